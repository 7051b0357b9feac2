/*
 * Keeps the roll-along grid as text and turns it into import records. Cells are parsed when a
 * change of form or OK needs their numbers, and text that is no number is overwritten at that
 * moment, so the methods that read numbers are not const. Computed values go back through fixed4,
 * so a change of form rounds them to four decimals. accept checks the files first and then builds
 * the records in x and y, whichever form is shown.
 */
#include "viewer/document/rollalong/RollAlongModel.h"

#include "commonkit/TextUtilities.h"
#include "electrodegeometry/MathUtils.h"
#include "viewer/document/rollalong/RollAlongTexts.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

std::string fixed4(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::string rollAlongText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}

bool nameExists(const std::string& name) {
    std::error_code error;
    // The overload with an error code does not throw on a file system error; a name that cannot be
    // checked counts as missing.
    return std::filesystem::exists(name, error);
}

// The x and y of an offset and its orientation in degrees.
std::array<double, 2> toXY(double offset, double orientation) {
    // The orientation counts from the x axis towards y. An offset of 10 at 90 degrees gives theta
    // 0, so x is 10 * sin(0) = 0 and y is 10 * cos(0) = 10.
    const double theta = CommonKit::mathUtils::degToRad(90.0 - orientation);
    return {offset * std::sin(theta), offset * std::cos(theta)};
}

} // namespace

int RollAlongModel::addRow() {
    const std::string zero = fixed4(0.0);
    m_rows.push_back({"", zero, zero, zero, "Delete"});
    return rowCount();
}

void RollAlongModel::deleteRow(int row) {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("invalid row");
    m_rows.erase(m_rows.begin() + row);
}

const std::string& RollAlongModel::text(int column, int row) const {
    // A negative index becomes a huge unsigned value, so at() throws std::out_of_range for it too.
    return m_rows.at(row).at(column);
}

void RollAlongModel::setText(int column, int row, const std::string& text) {
    m_rows.at(row).at(column) = text;
}

bool RollAlongModel::isEditable(int column, int row) {
    return column != deleteColumn && (row != 0 || column == fileColumn);
}

std::string RollAlongModel::columnTitle(AppLanguage language, int column) const {
    switch (column) {
    case fileColumn:
        return rollAlongText(language, findStringEntry(s_rollAlongStrings, 257));
    case firstColumn:
        return stepLabels(language)[0];
    case secondColumn:
        return stepLabels(language)[1];
    case zColumn:
        return "Z";
    default:
        return rollAlongText(language, findStringEntry(s_rollAlongStrings, 177));
    }
}

std::array<std::string, 2> RollAlongModel::stepLabels(AppLanguage language) const {
    if (m_form == RollAlongForm::XY)
        return {"X", "Y"};
    return {rollAlongText(language, findStringEntry(s_rollAlongStrings, 258)),
            rollAlongText(language, findStringEntry(s_rollAlongStrings, 61254))};
}

void RollAlongModel::setForm(RollAlongForm form) {
    // Without this return, values already in the wanted form would be converted a second time.
    if (form == m_form)
        return;
    for (int row = 1; row < rowCount(); ++row) {
        // Both numbers are read before either cell is written, since each converted value depends
        // on the two old ones. From X and Y, 3 and 4 become "5.0000" and "53.1301".
        const double first = getNumber(firstColumn, row);
        const double second = getNumber(secondColumn, row);
        std::array<double, 2> converted{};
        if (form == RollAlongForm::OffsetOrientation)
            RollAlong::offsetToOrientation(first, second, converted[0], converted[1]);
        else
            converted = toXY(first, second);
        setNumber(firstColumn, row, converted[0]);
        setNumber(secondColumn, row, converted[1]);
    }
    m_form = form;
}

std::string RollAlongModel::getFileName(int row) const {
    return text(fileColumn, row);
}

double RollAlongModel::getNumber(int column, int row) {
    return readNumber(m_rows.at(row).at(column));
}

void RollAlongModel::apply() {
    const double second = readNumber(secondStep);
    const double first = readNumber(firstStep);
    for (int row = 1; row < rowCount(); ++row) {
        // The value comes from the row index and not from the row above, so applying twice gives
        // the same result: with a first step of 100, row 2 gets "200.0000".
        setNumber(firstColumn, row, row * first);
        setNumber(secondColumn, row, row * second);
    }
}

std::vector<std::string> RollAlongModel::listMissingFiles() const {
    std::vector<std::string> missing;
    for (int row = 0; row < rowCount(); ++row) {
        const std::string name = getFileName(row);
        if (name.empty() || !nameExists(name))
            missing.push_back(name);
    }
    return missing;
}

RollAlongAcceptance RollAlongModel::accept(AppLanguage language) {
    RollAlongAcceptance acceptance;
    const std::vector<std::string> missing = listMissingFiles();
    if (!missing.empty()) {
        bool unnamed = false;
        for (const std::string& name : missing) {
            unnamed = unnamed || name.empty();
            // Each missing file gets its own line, while rows without a name share one request
            // added after the loop.
            if (!name.empty())
                acceptance.message +=
                    name + " " + rollAlongText(language, findStringEntry(s_rollAlongStrings, 260)) +
                    "\n";
        }
        if (unnamed)
            acceptance.message += rollAlongText(language, findStringEntry(s_rollAlongStrings, 259));
        // Returns before any number is read, so a refused OK leaves the number cells as typed.
        return acceptance;
    }
    for (int row = 0; row < rowCount(); ++row) {
        const auto [x, y] = shiftXY(row);
        acceptance.records.emplace_back(getFileName(row), x, y, getNumber(zColumn, row));
    }
    // Reached with no records only when the grid has no rows, since an empty grid has no missing
    // files either.
    if (acceptance.records.empty())
        acceptance.message = rollAlongText(language, findStringEntry(s_rollAlongStrings, 61255));
    return acceptance;
}

std::array<double, 2> RollAlongModel::shiftXY(int row) {
    const double first = getNumber(firstColumn, row);
    const double second = getNumber(secondColumn, row);
    if (m_form == RollAlongForm::XY)
        return {first, second};
    // setForm does not convert row 0, so its cells are not taken as offset and orientation.
    if (row == 0)
        return {0.0, 0.0};
    return toXY(first, second);
}

void RollAlongModel::setNumber(int column, int row, double value) {
    m_rows.at(row).at(column) = fixed4(value);
}

// Takes the cell or step field by reference so that the grid shows the value used: "abc" becomes
// "0" and counts as 0.0, while "2.5" keeps its text.
double RollAlongModel::readNumber(std::string& text) {
    double value = 0.0;
    if (!CommonKit::isNumber(text, value)) {
        text = "0";
        return 0.0;
    }
    return value;
}
