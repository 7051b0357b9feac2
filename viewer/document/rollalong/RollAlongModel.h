#pragma once

#include "commonkit/Language.h"
#include "projectstore/project/imports/RollAlong.h"

#include <array>
#include <string>
#include <vector>

// The form in which the grid shows the offsets of the files: X and Y, or the
// horizontal offset and its orientation in degrees.
enum class RollAlongForm { XY = 0, OffsetOrientation = 1 };

// What OK gives: the records of the rows, or the message that keeps the
// dialog open.
struct RollAlongAcceptance {
    std::vector<RollAlong> records;
    std::string message; // empty when accepted

    bool accepted() const { return message.empty(); }
};

// The rows of the roll-along grid, as texts per cell, and the two step fields
// of its dialog. Row 0 is the reference file: only its file name can be
// edited, its offsets stay 0. Numbers are shown fixed with 4 decimals; a cell
// that is not wholly a number is replaced by "0" where it is read.
class RollAlongModel {
public:
    static constexpr int fileColumn = 0;
    static constexpr int firstColumn = 1;  // X, or the offset
    static constexpr int secondColumn = 2; // Y, or the orientation
    static constexpr int zColumn = 3;
    static constexpr int deleteColumn = 4;
    static constexpr int columnCount = 5;

    // Appends a row without file, at offset 0; answers the new row count.
    int addRow();
    void deleteRow(int row);
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    const std::string& text(int column, int row) const;
    // The text that an edit of the cell leaves.
    void setText(int column, int row, const std::string& text);
    // Whether editing the cell may start.
    static bool isEditable(int column, int row);

    std::string columnTitle(AppLanguage language, int column) const;
    // The labels of the first and the second step field.
    std::array<std::string, 2> stepLabels(AppLanguage language) const;

    RollAlongForm form() const { return m_form; }
    // Converts the offsets of every row but the first to the form.
    void setForm(RollAlongForm form);

    std::string getFileName(int row) const;
    // The cell read as a number, "0" written back when it is not one.
    double getNumber(int column, int row);

    // Row i (from 1) gets i times the first step in column 1 and i times the
    // second step in column 2.
    void apply();

    // The file names that are empty or name nothing existing, in row order.
    std::vector<std::string> listMissingFiles() const;
    // The checks and the records of OK.
    RollAlongAcceptance accept(AppLanguage language);

    // The texts of the two step fields.
    std::string firstStep = "0";
    std::string secondStep = "0";

private:
    using Row = std::array<std::string, columnCount>;

    // The row's shift as x and y, whatever the form.
    std::array<double, 2> shiftXY(int row);
    void setNumber(int column, int row, double value);
    static double readNumber(std::string& text);

    std::vector<Row> m_rows;
    RollAlongForm m_form = RollAlongForm::XY;
};
