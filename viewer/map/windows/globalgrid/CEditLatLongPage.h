#pragma once

#include <QWidget>

class GlobalGridModel;
class QComboBox;
class StepTextBox;

// The latitude/longitude page of the global grid: the two coordinates and
// the list of the starts' GPS positions, whose "Use" button fills them.
class CEditLatLongPage : public QWidget {
    Q_OBJECT
public:
    // The model gives the project's starts and reads their positions.
    CEditLatLongPage(const GlobalGridModel& model, QWidget* parent);

    // The number each edit's text begins with (0 when none).
    double getLatitude() const;
    double getLongitude() const;
    // Shows both in fixed notation with six decimals.
    void setLatLong(double latitude, double longitude);

private:
    void OnBnClickedButtonUseLatLong();

    const GlobalGridModel& m_model;
    StepTextBox* m_latitude;
    StepTextBox* m_longitude;
    QComboBox* m_starts;
};
