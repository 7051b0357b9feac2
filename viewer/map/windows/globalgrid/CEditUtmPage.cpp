/*
 * Edits a UTM point as three text fields and a check box, which are the only place where the point
 * is held. setUtm writes the fields and getUtm parses them again at each call. The "Use" button
 * passes the id stored in the chosen list entry to the model and shows the position it returns
 * through setUtm.
 */
#include "viewer/map/windows/globalgrid/CEditUtmPage.h"

#include "commonkit/TextUtilities.h"
#include "viewer/map/core/globalgrid/FieldNumbers.h"
#include "viewer/map/core/globalgrid/GlobalGridModel.h"
#include "viewer/map/core/globalgrid/StartChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

CEditUtmPage::CEditUtmPage(const GlobalGridModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_easting(new QLineEdit(this)),
      m_northing(new QLineEdit(this)), m_zone(new QLineEdit(this)),
      m_north(new QCheckBox(tr("North hemisphere"), this)), m_starts(new QComboBox(this)) {
    m_easting->setObjectName("easting");
    m_northing->setObjectName("northing");
    m_zone->setObjectName("zone");
    m_north->setObjectName("north");
    m_starts->setObjectName("utmStarts");
    // The pattern keeps signs, points and letters from being typed but sets no upper limit, so 99
    // can be entered. It also takes an empty text, which getUtm reads as 0.
    m_zone->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_zone));
    for (const StartChoice& choice : startUtmChoices(model.project()))
        m_starts->addItem(QString::fromStdString(choice.text),
                          QVariant::fromValue<qulonglong>(choice.startId));
    auto* use = new QPushButton(tr("Use"), this);
    use->setObjectName("useUtm");
    connect(use, &QPushButton::clicked, this, &CEditUtmPage::OnBnClickedButtonUseUtm);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_starts, 0, 0, 1, 4);
    layout->addWidget(use, 0, 4);
    layout->addWidget(new QLabel(tr("Easting"), this), 1, 0);
    layout->addWidget(m_easting, 1, 1);
    layout->addWidget(new QLabel(tr("Zone"), this), 1, 2);
    layout->addWidget(m_zone, 1, 3);
    layout->addWidget(new QLabel(tr("Northing"), this), 2, 0);
    layout->addWidget(m_northing, 2, 1);
    layout->addWidget(m_north, 2, 2, 1, 2);
    // Gives the fields a defined content before the first conversion: 0.000000 twice, zone 0 and
    // the north box ticked.
    setUtm(0.0, 0.0, true, 0);
}

void CEditUtmPage::getUtm(double& easting, double& northing, bool& north, int& zone) const {
    // The whole text has to be a number here: "500000 m" gives 0, whereas the latitude/longitude
    // page would read the leading 500000.
    easting = fieldnumbers::wholeNumber(m_easting->text().toStdString());
    northing = fieldnumbers::wholeNumber(m_northing->text().toStdString());
    zone = fieldnumbers::wholeInteger(m_zone->text().toStdString());
    north = m_north->isChecked();
}

void CEditUtmPage::setUtm(double easting, double northing, bool north, int zone) {
    m_easting->setText(QString::fromStdString(CommonKit::fixedText(easting, 6)));
    m_northing->setText(QString::fromStdString(CommonKit::fixedText(northing, 6)));
    m_zone->setText(QString::number(zone));
    m_north->setChecked(north);
}

void CEditUtmPage::OnBnClickedButtonUseUtm() {
    // Without starts there is no current entry and nothing to look up.
    if (m_starts->currentIndex() < 0)
        return;
    // A start without a position from the model leaves all four fields as they were.
    if (const auto fields = m_model.startUtm(m_starts->currentData().toULongLong()))
        setUtm(fields->easting, fields->northing, fields->north, fields->zone);
}
