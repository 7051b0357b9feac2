#pragma once

#include "commonkit/Language.h"
#include "viewer/map/core/globalgrid/GlobalGridModel.h"

#include <QWidget>
#include <functional>
#include <memory>

class CEditLatLongPage;
class CEditUtmPage;
class ProjectFile;
class QComboBox;
class QPushButton;
class QStackedWidget;
class StepTextBox;
class ViewerPrompt;

// The child window that edits the project's global grid: the origin in
// latitude/longitude or UTM (a list switches the form and converts the
// point), the orientation as the stored value + 90 degrees, a start's
// recorded orientation to take, and OK, which writes the grid, relocates
// the electrodes and calls onApplied, then afterApplied. It has no caption
// or Cancel and stays open after OK. Without a project OK is disabled.
class CGlobalGridDialog : public QWidget {
    Q_OBJECT
public:
    // Both callbacks are required (std::invalid_argument otherwise).
    CGlobalGridDialog(std::shared_ptr<ProjectFile> project, std::function<void()> onApplied,
                      std::function<void()> afterApplied, ViewerPrompt& prompt,
                      AppLanguage language, QWidget* parent);
    ~CGlobalGridDialog() override;

    const GlobalGridModel& model() const { return m_model; }

private:
    void OnCbnSelchangeComboTypeCoordi();
    void OnBnClickedOk();
    void OnBnClickedButtonUseOrientation();
    std::optional<OriginForm> selectedForm() const;
    LatLongFields latLongFields() const;
    UtmFields utmFields() const;

    GlobalGridModel m_model;
    std::function<void()> m_on_applied;
    std::function<void()> m_after_applied;
    QComboBox* m_forms;
    QStackedWidget* m_pages;
    CEditLatLongPage* m_lat_long_page;
    CEditUtmPage* m_utm_page;
    StepTextBox* m_orientation;
    QComboBox* m_start_orientations;
    QPushButton* m_ok;
};
