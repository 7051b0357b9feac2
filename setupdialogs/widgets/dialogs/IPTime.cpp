/*
 * Shows the windows as rows of text fields and keeps three places in step: the fields, the model's
 * texts and the caller's vector. Typed text is first copied from the fields to the model, which
 * applies the rules and hands back what to show or store. Filling goes the other way, from the
 * vector through the model to the fields. The vector is written on a change of unit and on OK, not
 * on each keystroke.
 */
#include "setupdialogs/widgets/dialogs/IPTime.h"

#include "journal/Journal.h"
#include "setupdialogs/names/UserLanguage.h"
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace {

const QColor s_background(191, 219, 255);

QString userText(unsigned int id, const char* defaultText, const char* symbol) {
    return QString::fromStdString(loadStringInUserLanguage(id, defaultText, symbol));
}

} // namespace

IPTime::IPTime(AppLanguage language, std::vector<std::uint64_t>* windows,
               const HighPrecisionTime& samplePeriod, QWidget* parent)
    : IPTime(language, windows, std::optional<HighPrecisionTime>(samplePeriod), parent) {}

IPTime::IPTime(AppLanguage language, std::vector<std::uint64_t>* windows, QWidget* parent)
    : IPTime(language, windows, std::optional<HighPrecisionTime>(), parent) {}

// Both public constructors end here; an empty period is how the dialog for milliseconds alone is
// expressed.
IPTime::IPTime(AppLanguage language, std::vector<std::uint64_t>* windows,
               std::optional<HighPrecisionTime> samplePeriod, QWidget* parent)
    : CDllDialog(language, parent), m_windows(windows), m_model(samplePeriod) {
    setWindowTitle(userText(83, "IP Time", "IDS_IP_TIME"));
    AdjustedListCtrl* mDelayList = makeList(0, 1);
    AdjustedListCtrl* tmList = makeList(1, IpWindowsModel::s_windowCount);
    // This list holds a single row, so its height is fixed to that row plus the frame above and
    // below, leaving the spare height to the windows' list.
    mDelayList->setFixedHeight(mDelayList->getSizes().rowHeight + 2 * mDelayList->frameWidth());
    // Starts at 1 because the M delay neither counts in the sum nor ends the list of windows. The
    // rows exist only after both makeList calls.
    for (std::size_t row = 1; row < IpWindowsModel::s_rowCount; ++row) {
        m_rows[row]->setCallbackOnEdit([this] { onEdit(); });
    }

    m_sum = new QLineEdit;
    m_sum->setReadOnly(true);
    m_sum->setMaximumWidth(120);
    auto* ok = new QPushButton(userText(111, "OK", "IDS_OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(userText(29, "Cancel", "IDS_CANCEL"));
    connect(ok, &QPushButton::clicked, this, &IPTime::accept);
    connect(cancel, &QPushButton::clicked, this, &IPTime::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_sum);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeUnits());
    layout->addWidget(mDelayList);
    layout->addWidget(tmList, 1);
    layout->addWidget(new QLabel(QStringLiteral("Sum of durations :")));
    layout->addLayout(bottom);

    // Needs the rows and the sum field, so it comes after they have been created.
    fillMDelayAndTm();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, s_background);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(370, 460);
}

// The windows' callbacks must not reach the dialog while its rows go.
IPTime::~IPTime() {
    for (std::size_t row = 1; row < IpWindowsModel::s_rowCount; ++row) {
        m_rows[row]->setCallbackOnEdit({});
    }
}

QWidget* IPTime::makeUnits() {
    auto* units = new QGroupBox(userText(108, "Units", "IDS_UNITS"));
    m_milliseconds = new QRadioButton(userText(110, "Milliseconds", "IDS_MILLISECONDS"));
    m_sample = new QRadioButton(userText(109, "Sample", "IDS_SAMPLE"));
    m_milliseconds->setChecked(true);
    // Without a usable sample period there is nothing to convert with, so the choice is shown but
    // cannot be made.
    m_sample->setEnabled(m_model.isSampleAvailable());
    // Uses clicked, which setChecked does not emit, so restoring a button after a failed
    // conversion does not start another one.
    connect(m_milliseconds, &QRadioButton::clicked, this,
            [this] { switchTo(IpWindowsModel::Unit::Milliseconds); });
    connect(m_sample, &QRadioButton::clicked, this,
            [this] { switchTo(IpWindowsModel::Unit::Samples); });
    auto* layout = new QHBoxLayout(units);
    layout->addWidget(m_milliseconds);
    layout->addWidget(m_sample);
    return units;
}

// Creates the fields for a run of rows and records them in m_rows under their model row number.
// The first row selects the title: row 0 gets the plain M delay text, while later rows get their
// number appended, so rows 1, 2 and 3 end in 1, 2 and 3.
AdjustedListCtrl* IPTime::makeList(std::size_t firstRow, std::size_t rowCount) {
    const std::string title =
        firstRow == 0 ? loadStringInUserLanguage(82, "M delay", "IDS_M_DELAY")
                      : loadStringInUserLanguage(80, "TM", "IDS_ABV_TIME_CHARGEABILITY");
    auto* list = new AdjustedListCtrl;
    for (std::size_t row = firstRow; row < firstRow + rowCount; ++row) {
        m_rows[row] = new AdjustedEditUnsignedInteger(
            firstRow == 0 ? title : title + std::to_string(row), std::string());
        list->AddElement(m_rows[row]);
    }
    return list;
}

// Text is copied as typed, valid or not; the model's methods work on these copies, so this has to
// run before they are asked about the current input.
void IPTime::readRows() {
    for (std::size_t row = 0; row < IpWindowsModel::s_rowCount; ++row) {
        m_model.setText(row, m_rows[row]->getText());
    }
}

void IPTime::fillMDelayAndTm() {
    // An empty vector shows the model's defaults, which do not reach the vector until a change of
    // unit or OK.
    m_model.fill(*m_windows);
    for (std::size_t row = 0; row < IpWindowsModel::s_rowCount; ++row) {
        m_rows[row]->setEditText(m_model.getText(row), false);
    }
    fillSumOfDurations();
}

void IPTime::fillSumOfDurations() {
    // Reads the fields again, so the sum matches what is on screen after a fill or an automatic
    // rewrite.
    readRows();
    m_sum->setText(QString::number(m_model.getSumOfDurations()));
}

// A window of 0 or empty ends the list of windows.
void IPTime::onEdit() {
    readRows();
    // Writes back only the rows the model changed, leaving the field being typed in alone. A 0 in
    // row 5 puts "0" in row 6 and those after it.
    for (std::size_t row : m_model.endListAtFirstZero()) {
        m_rows[row]->setEditText(m_model.getText(row), true);
    }
    fillSumOfDurations();
}

void IPTime::switchTo(IpWindowsModel::Unit unit) {
    // The model converts its own texts, so the latest typing must reach it first.
    readRows();
    try {
        // No value comes back when the unit is already the current one or there is no sample
        // period; vector and fields then stay as they are.
        if (const std::optional<std::vector<std::uint64_t>> converted = m_model.switchTo(unit)) {
            *m_windows = *converted;
            fillMDelayAndTm();
        }
    } catch (const std::exception& error) {
        // The click has already moved the radio mark, but the model changes its unit only after a
        // successful conversion. The mark is therefore put back to the unit the numbers are still
        // in.
        const bool inMilliseconds = m_model.getUnit() == IpWindowsModel::Unit::Milliseconds;
        (inMilliseconds ? m_milliseconds : m_sample)->setChecked(true);
        reportConversionError(error);
    }
}

void IPTime::accept() {
    // Applies the end-of-list rule before validation. Unreadable text in row 7 after a 0 in row 5
    // has become "0" by then and does not hold up OK, whereas the same text in row 3 does.
    onEdit();
    const IpWindowsModel::ReadBack shown = m_model.readBack();
    *m_windows = shown.windows;
    // Returning without the base accept keeps the dialog open. The vector has been overwritten by
    // then, with 0 for the invalid rows, so its content counts only once the dialog ends with OK.
    if (!shown.invalidRows.empty()) {
        for (std::size_t row : shown.invalidRows) {
            m_rows[row]->setTextColorError();
        }
        showMessage(loadStringInUserLanguage(112, "Input not valid", "IDS_INPUT_NOT_VALID") + "(" +
                    loadStringInUserLanguage(113, "red value", "IDS_RED_VALUE") + ")");
        return;
    }
    try {
        *m_windows = m_model.toMilliseconds(shown.windows);
    } catch (const std::exception& error) {
        // A failed conversion also keeps the dialog open, with the fields unchanged so that the
        // user can lower a value.
        reportConversionError(error);
        return;
    }
    CDllDialog::accept();
}

// Windows that a time cannot hold once converted.
void IPTime::reportConversionError(const std::exception& error) {
    // The same text goes to the journal and to the user.
    Journal::error() << error.what() << std::endl;
    showMessage(error.what());
}

void IPTime::showMessage(const std::string& text) {
    QMessageBox message(QMessageBox::Warning, windowTitle(), QString::fromStdString(text),
                        QMessageBox::Ok, this);
    // Blocks until the message is dismissed, so the caller continues only afterwards.
    message.exec();
}
