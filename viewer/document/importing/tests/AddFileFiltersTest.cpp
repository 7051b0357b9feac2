/*
 * Checks the requests that the dialogs for adding files are opened with: the filter rows, their
 * English names and their patterns. One request offers all formats, the other a single one.
 */
#include "viewer/document/importing/AddFileFilters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Patterns = std::vector<std::string>;

TEST(AddFileFiltersTest, OffersEveryAcceptedFormatRowByRow) {
    const FileDialogRequest request = addFilesDialogRequest(AppLanguage::English);
    // A wrong count must stop the test here, because the loop below indexes the rows by the
    // expected list.
    ASSERT_EQ(request.filters.size(), 9u);
    // Vectors compare in order, so the Dornel row expects bin before binx among its patterns
    // although its name shows them the other way round. The first row has no qvt, which is offered
    // in a row of its own.
    const std::vector<std::pair<std::string, Patterns>> expected = {
        {"All accepted files (*.h5, *.vmn, *.iab, *.jnr, *.vom, *.tmq, *.binx, *.bin)",
         {"*.h5", "*.vmn", "*.iab", "*.jnr", "*.vom", "*.tmq", "*.binx", "*.bin"}},
        {"Tarkel survey (*.h5)", {"*.h5"}},
        {"V Tarkel file (*.vmn)", {"*.vmn"}},
        {"I Tarkel file (*.iab)", {"*.iab"}},
        {"Quosh Plenar file (*.jnr)", {"*.jnr"}},
        {"VOMA file (*.vom)", {"*.vom"}},
        {"QVT plenar file (*.qvt)", {"*.qvt"}},
        {"TMQ file (*.tmq)", {"*.tmq"}},
        {"Dornel file (*.binx, *.bin)", {"*.bin", "*.binx"}},
    };
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        EXPECT_EQ(request.filters[row].name, expected[row].first);
        EXPECT_EQ(request.filters[row].patterns, expected[row].second);
    }
    EXPECT_TRUE(request.defaultExtension.empty());
    EXPECT_TRUE(request.initialFileName.empty());
}

TEST(AddFileFiltersTest, OffersOnlyJnrRecordingsToAddAsCurrent) {
    const FileDialogRequest request = jnrAsIDialogRequest(AppLanguage::English);
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].name, "Quosh Plenar file (*.jnr)");
    EXPECT_EQ(request.filters[0].patterns, Patterns{"*.jnr"});
}

} // namespace
