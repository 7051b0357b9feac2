/*
 * Holds a latitude and a longitude as free text in two step boxes. setLatLong writes them as text
 * and the getters parse that text anew at each call, so no number is kept beside the boxes. A
 * chosen start takes the same way in: its id goes to the model, and the fields that come back go
 * to setLatLong.
 */
#include "viewer/map/windows/globalgrid/CEditLatLongPage.h"

#include "commonkit/TextUtilities.h"
#include "viewer/map/core/globalgrid/FieldNumbers.h"
#include "viewer/map/core/globalgrid/GlobalGridModel.h"
#include "viewer/map/core/globalgrid/StartChoices.h"
#include "viewer/map/windows/globalgrid/StepTextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CEditLatLongPage::CEditLatLongPage(const GlobalGridModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_latitude(new StepTextBox(-90.0, 90.0, 6, this)),
      m_longitude(new StepTextBox(-180.0, 180.0, 6, this)), m_starts(new QComboBox(this)) {
    m_latitude->setObjectName("latitude");
    m_longitude->setObjectName("longitude");
    m_starts->setObjectName("latLongStarts");
    m_latitude->setText("0");
    m_longitude->setText("0");
    // The list is filled once, here. Each entry carries the start's id as its data, so the lookup
    // does not depend on the text shown.
    for (const StartChoice& choice : startLatLongChoices(model.project()))
        m_starts->addItem(QString::fromStdString(choice.text),
                          QVariant::fromValue<qulonglong>(choice.startId));
    auto* use = new QPushButton(tr("Use"), this);
    use->setObjectName("useLatLong");
    connect(use, &QPushButton::clicked, this, &CEditLatLongPage::OnBnClickedButtonUseLatLong);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_starts, 0, 0, 1, 3);
    layout->addWidget(use, 0, 3);
    layout->addWidget(new QLabel(tr("Latitude"), this), 1, 0);
    layout->addWidget(m_latitude, 1, 1);
    layout->addWidget(new QLabel(tr("Longitude"), this), 2, 0);
    layout->addWidget(m_longitude, 2, 1);
    layout->setColumnStretch(2, 1);
}

double CEditLatLongPage::getLatitude() const {
    // The box's range binds only its arrows: a typed 95 comes back as 95, and "12abc" as 12.
    return fieldnumbers::leadingNumber(m_latitude->text().toStdString());
}

double CEditLatLongPage::getLongitude() const {
    return fieldnumbers::leadingNumber(m_longitude->text().toStdString());
}

void CEditLatLongPage::setLatLong(double latitude, double longitude) {
    m_latitude->setText(QString::fromStdString(CommonKit::fixedText(latitude, 6)));
    m_longitude->setText(QString::fromStdString(CommonKit::fixedText(longitude, 6)));
}

void CEditLatLongPage::OnBnClickedButtonUseLatLong() {
    // An empty list has the current index -1.
    if (m_starts->currentIndex() < 0)
        return;
    // When the model gives no position, both boxes keep their text.
    if (const auto fields = m_model.startLatLong(m_starts->currentData().toULongLong()))
        setLatLong(fields->latitude, fields->longitude);
}
