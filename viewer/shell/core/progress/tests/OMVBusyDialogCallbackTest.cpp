/*
 * Builds the callback over a recorded window, sets a text by the id that a worker would send and
 * reads back what the bar shows. It also checks that arguments fill a text's placeholders and that
 * cancelling the window reaches the callback.
 */
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "testsupport/viewer/SynchronousProgressRunner.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

struct TextCase {
    std::string name;
    // Taken from the class that reports the progress, so the test breaks if the constructor links
    // an id to the wrong string.
    std::uint64_t textId;
    std::string expected;
};

class ViewerProgressTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ViewerProgressTexts, ShowsTheTextOfTheIdInEnglish) {
    // Two bars with the callback on the second, so that a text sent to the wrong bar is noticed:
    // bar 0 must stay empty.
    RecordedProgressWindow window(2, std::nullopt);
    OMVBusyDialogCallback callback(&window, 1, AppLanguage::English);

    // The ids are 64 bits wide here, while SetBarText takes an unsigned int. Without further
    // arguments the connection text keeps its {} marks, as its row expects.
    callback.SetBarText(static_cast<unsigned int>(GetParam().textId));

    EXPECT_EQ(window.bars[1].text, GetParam().expected);
    EXPECT_EQ(window.bars[0].text, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerProgressTexts,
    testing::Values(TextCase{"ReadingPages", IV_File_Reader::s_reading_file_page_text_id,
                             "Reading file pages"},
                    TextCase{"Stacks", IV_SynchronizedInjection::s_prossessing_stacks_text_id,
                             "Processing stacks"},
                    TextCase{"ColeCole", IV_SynchronizedInjection::s_fitting_colecole_text_id,
                             "Fitting cole-cole"},
                    TextCase{"SpontaneousPotential",
                             IV_SynchronizedInjection::s_extracting_ps_text_id, "Extracting PS"},
                    TextCase{"DownloadSynchronization", SamrelOrvex_File::s_synchronization_text_id,
                             "Synchronization..."},
                    TextCase{"Connection", SamrelOrvex_File::s_connected_to_at_text_id,
                             "Connected to {} at {}"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// The arguments replace the {} marks in the order given: the port first, then the speed.
TEST(ViewerProgressCallback, FillsTheConnectionTextWithPortAndSpeed) {
    RecordedProgressWindow window(1, std::nullopt);
    OMVBusyDialogCallback callback(&window, 0, AppLanguage::English);

    callback.SetBarText(static_cast<unsigned int>(SamrelOrvex_File::s_connected_to_at_text_id),
                        "COM3", "115200");

    EXPECT_EQ(window.bars[0].text, "Connected to COM3 at 115200");
}

// The callback is asked before and after, which shows that the answer comes from the window's
// cancel and is not true from the start.
TEST(ViewerProgressCallback, CancelOfTheWindowCancelsTheCallback) {
    RecordedProgressWindow window(1, std::nullopt);
    OMVBusyDialogCallback callback(&window, 0, AppLanguage::English);
    EXPECT_FALSE(callback.IsCancelled());

    window.cancel();

    EXPECT_TRUE(callback.IsCancelled());
}

} // namespace
