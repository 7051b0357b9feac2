#pragma once

#include <QWidget>

class GlobalGridModel;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The UTM page of the global grid: easting, northing, zone and hemisphere,
// and the list of the starts' GPS positions in UTM/UPS, whose "Use" button
// fills them.
class CEditUtmPage : public QWidget {
    Q_OBJECT
public:
    CEditUtmPage(const GlobalGridModel& model, QWidget* parent);

    // Each value when its whole text is a number, else 0; the hemisphere
    // as the check box shows it (ticked: north).
    void getUtm(double& easting, double& northing, bool& north, int& zone) const;
    // Easting and northing in fixed notation with six decimals, the zone in
    // decimal.
    void setUtm(double easting, double northing, bool north, int zone);

private:
    void OnBnClickedButtonUseUtm();

    const GlobalGridModel& m_model;
    QLineEdit* m_easting;
    QLineEdit* m_northing;
    QLineEdit* m_zone;
    QCheckBox* m_north;
    QComboBox* m_starts;
};
