#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "setupdialogs/widgets/CDllDialog.h"
#include "setupdialogs/widgets/dialogs/IpWindowsModel.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

class AdjustedEditUnsignedInteger;
class AdjustedListCtrl;
class QLineEdit;
class QRadioButton;

// Edits the IP windows of the caller's vector in place: the M delay, then the
// durations TM1 to TM20, in milliseconds or, given a sample period, in
// sample counts. A change of unit and OK rewrite the vector; after OK it
// holds milliseconds. The caller keeps the vector only when the dialog ends
// with OK.
class IPTime : public CDllDialog {
    Q_OBJECT

public:
    IPTime(AppLanguage language, std::vector<std::uint64_t>* windows,
           const HighPrecisionTime& samplePeriod, QWidget* parent = nullptr);
    // Milliseconds only.
    IPTime(AppLanguage language, std::vector<std::uint64_t>* windows, QWidget* parent = nullptr);
    ~IPTime() override;

    // Row 0 is the M delay, rows 1 to 20 the windows.
    AdjustedEditUnsignedInteger* getRow(std::size_t row) const { return m_rows.at(row); }
    QRadioButton* getMillisecondsButton() const { return m_milliseconds; }
    QRadioButton* getSampleButton() const { return m_sample; }
    QLineEdit* getSumOfDurations() const { return m_sum; }

    // Stays open, with the invalid rows in red, while a row holds no valid
    // number.
    void accept() override;

private:
    IPTime(AppLanguage language, std::vector<std::uint64_t>* windows,
           std::optional<HighPrecisionTime> samplePeriod, QWidget* parent);

    QWidget* makeUnits();
    AdjustedListCtrl* makeList(std::size_t firstRow, std::size_t rowCount);
    void readRows();
    void fillMDelayAndTm();
    void fillSumOfDurations();
    void onEdit();
    void switchTo(IpWindowsModel::Unit unit);
    void reportConversionError(const std::exception& error);
    void showMessage(const std::string& text);

    std::vector<std::uint64_t>* m_windows;
    IpWindowsModel m_model;
    std::array<AdjustedEditUnsignedInteger*, IpWindowsModel::s_rowCount> m_rows{};
    QRadioButton* m_milliseconds = nullptr;
    QRadioButton* m_sample = nullptr;
    QLineEdit* m_sum = nullptr;
};
