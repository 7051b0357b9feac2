#pragma once

#include "commonkit/Language.h"
#include "setupdialogs/configuration/ProcessOM.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The rows of the filters grid and every rule of their editing, apart from any
// widget: each row shows a filter by its name in the grid's language and its
// scale; rows move up and down, are removed and added; the scale is typed as
// decimal digits. The editing operations ignore a row out of range;
// getRow throws std::out_of_range for it.
class FilterChainModel {
public:
    struct Row {
        std::string shownName;
        std::uint64_t scale = 0;
    };

    // The largest scale, what a configuration keeps of it.
    static constexpr std::uint64_t s_maximumScale = 4294967295;

    // The selectable types are the registered smoothing filter types.
    explicit FilterChainModel(AppLanguage language);

    // Replaces the selectable types (type names, in the order of the choices).
    void setNameFilters(std::vector<std::string> typeNames);
    // The names shown in the type drop-down: every selectable type but
    // "NoOpFilter", in the grid's language.
    std::vector<std::string> getChoices() const;

    // Appends a row showing the type's name in the grid's language.
    void addRow(const std::string& typeName, std::uint64_t scale);
    // Appends the first registered smoothing filter type (an empty name when
    // none is registered) with scale 1.
    void addDefaultRow();

    // Each returns whether the rows changed.
    bool moveUp(std::size_t row);
    bool moveDown(std::size_t row);
    bool remove(std::size_t row);

    std::size_t rowCount() const { return m_rows.size(); }
    const Row& getRow(std::size_t row) const { return m_rows.at(row); }

    // A name chosen in the drop-down.
    bool setShownName(std::size_t row, const std::string& shownName);
    // The text typed as a scale: decimal digits only, empty for 0, at most
    // s_maximumScale; any other text is refused and leaves the scale as it
    // was.
    bool setScaleText(std::size_t row, const std::string& text);
    std::string getScaleText(std::size_t row) const;

    // The hint over the scale of the row, in the user's language.
    std::string getScaleHint(std::size_t row) const;

    // The type names and scales, top to bottom.
    ProcessOM::FilterList getFilters() const;

private:
    AppLanguage m_language;
    std::vector<std::string> m_nameFilters;
    std::vector<Row> m_rows;
};
