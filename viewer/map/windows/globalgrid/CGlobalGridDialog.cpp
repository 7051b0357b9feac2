/*
 * Puts the two coordinate pages, the orientation box and the list of recorded orientations around
 * one GlobalGridModel, which does the conversions and the writing. Values live as text in the
 * widgets and are parsed when a handler needs them. A change in the form list converts the point
 * from the page being left to the page being shown; OK hands everything to the model and runs the
 * two callbacks only when the model reports success.
 */
#include "viewer/map/windows/globalgrid/CGlobalGridDialog.h"

#include "commonkit/TextUtilities.h"
#include "viewer/map/core/globalgrid/StartChoices.h"
#include "viewer/map/windows/globalgrid/CEditLatLongPage.h"
#include "viewer/map/windows/globalgrid/CEditUtmPage.h"
#include "viewer/map/windows/globalgrid/StepTextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <stdexcept>

// The model is declared ahead of the widgets because both pages keep a reference to it. The pages
// are Qt children and are deleted by the base class after the model is gone, so their destructors
// must not use it.
CGlobalGridDialog::CGlobalGridDialog(std::shared_ptr<ProjectFile> project,
                                     std::function<void()> onApplied,
                                     std::function<void()> afterApplied, ViewerPrompt& prompt,
                                     AppLanguage language, QWidget* parent)
    : QWidget(parent), m_model(std::move(project), prompt, language),
      m_on_applied(std::move(onApplied)), m_after_applied(std::move(afterApplied)),
      m_forms(new QComboBox(this)), m_pages(new QStackedWidget(this)),
      m_lat_long_page(new CEditLatLongPage(m_model, m_pages)),
      m_utm_page(new CEditUtmPage(m_model, m_pages)),
      m_orientation(new StepTextBox(0.0, 360.0, 2, this)),
      m_start_orientations(new QComboBox(this)), m_ok(new QPushButton(tr("OK"), this)) {
    // OnBnClickedOk calls both without testing them, so an empty one is turned away here.
    if (!m_on_applied || !m_after_applied)
        throw std::invalid_argument("the global grid dialog needs both callbacks");
    m_forms->setObjectName("forms");
    m_orientation->setObjectName("orientation");
    m_start_orientations->setObjectName("startOrientations");
    m_ok->setObjectName("ok");
    m_ok->setDefault(true);
    m_ok->setEnabled(m_model.hasProject());

    // The form is stored as the entry's data, and selectedForm reads it from there, so the order
    // of the entries can change without touching the handlers.
    m_forms->addItem(QString::fromStdString(m_model.formText(OriginForm::LatLong)),
                     static_cast<int>(OriginForm::LatLong));
    m_forms->addItem(QString::fromStdString(m_model.formText(OriginForm::Utm)),
                     static_cast<int>(OriginForm::Utm));
    m_pages->addWidget(m_lat_long_page);
    m_pages->addWidget(m_utm_page);
    // The dialog opens on this page. The UTM page keeps its initial zeros until the first switch
    // converts the point into it.
    m_lat_long_page->setLatLong(m_model.origin().latitude(), m_model.origin().longitude());
    m_orientation->setText(QString::fromStdString(m_model.openingOrientationText()));
    for (const OrientationChoice& choice : startOrientationChoices(m_model.project()))
        m_start_orientations->addItem(QString::fromStdString(choice.text), choice.orientation);

    auto* useOrientation = new QPushButton(tr("Use orientation"), this);
    useOrientation->setObjectName("useOrientation");
    useOrientation->setEnabled(m_start_orientations->count() > 0);

    auto* origin = new QGroupBox(tr("Origin grid"), this);
    (new QVBoxLayout(origin))->addWidget(m_pages);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_forms, 0, 0);
    layout->addWidget(origin, 1, 0, 1, 4);
    layout->addWidget(m_start_orientations, 2, 0);
    layout->addWidget(useOrientation, 2, 1);
    layout->addWidget(new QLabel(tr("Orientation grid :"), this), 3, 0);
    layout->addWidget(m_orientation, 3, 1);
    layout->addWidget(m_ok, 3, 3);
    layout->setColumnStretch(2, 1);

    // Connected after the lists are filled: the first addItem makes entry 0 current, which would
    // otherwise already run a conversion.
    connect(m_forms, &QComboBox::currentIndexChanged, this,
            &CGlobalGridDialog::OnCbnSelchangeComboTypeCoordi);
    connect(m_ok, &QPushButton::clicked, this, &CGlobalGridDialog::OnBnClickedOk);
    connect(useOrientation, &QPushButton::clicked, this,
            &CGlobalGridDialog::OnBnClickedButtonUseOrientation);
}

CGlobalGridDialog::~CGlobalGridDialog() = default;

std::optional<OriginForm> CGlobalGridDialog::selectedForm() const {
    if (m_forms->currentIndex() < 0)
        return std::nullopt;
    return static_cast<OriginForm>(m_forms->currentData().toInt());
}

LatLongFields CGlobalGridDialog::latLongFields() const {
    return {m_lat_long_page->getLatitude(), m_lat_long_page->getLongitude()};
}

UtmFields CGlobalGridDialog::utmFields() const {
    UtmFields fields;
    m_utm_page->getUtm(fields.easting, fields.northing, fields.north, fields.zone);
    return fields;
}

void CGlobalGridDialog::OnCbnSelchangeComboTypeCoordi() {
    const std::optional<OriginForm> form = selectedForm();
    if (form == OriginForm::Utm) {
        // The source is the text of the other page, so a switch carries over what the user typed
        // there, at the precision shown. The target is filled before it comes to the front.
        const UtmFields utm = m_model.toUtm(latLongFields());
        m_utm_page->setUtm(utm.easting, utm.northing, utm.north, utm.zone);
        m_pages->setCurrentWidget(m_utm_page);
    } else if (form == OriginForm::LatLong) {
        const LatLongFields latLong = m_model.toLatLong(utmFields());
        m_lat_long_page->setLatLong(latLong.latitude, latLong.longitude);
        m_pages->setCurrentWidget(m_lat_long_page);
    }
}

void CGlobalGridDialog::OnBnClickedOk() {
    // The fields of both pages go along with the selected form. On false neither callback runs,
    // and the user's entries stay in place to be corrected.
    if (!m_model.apply(selectedForm(), latLongFields(), utmFields(),
                       m_orientation->text().toStdString()))
        return;
    m_on_applied();
    m_after_applied();
}

void CGlobalGridDialog::OnBnClickedButtonUseOrientation() {
    if (m_start_orientations->currentIndex() < 0)
        return;
    // Written with six decimals although the box steps with two: 102.75 shows as 102.750000, and
    // the up arrow then makes it 103.75. The value is taken as listed, with no 90 degrees added.
    m_orientation->setText(QString::fromStdString(
        CommonKit::fixedText(m_start_orientations->currentData().toDouble(), 6)));
}
