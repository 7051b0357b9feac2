/*
 * Checks the export commands through the harness, which runs handlers and update rules by command
 * id and lets the tests inspect what reached the windows, the prompt and the external programs.
 * Two parameterised suites cover the images, one for the handlers and one for the enabling by a
 * shown curve. The remaining tests follow the CSV export from the dialog to the file, including a
 * cancelled dialog and a missing document, and the globe view up to the file it opens.
 */
#include "viewer/shell/commands/display/tests/DisplayCommandsTest.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace RibbonCommand;
using testing::ElementsAre;
using testing::IsEmpty;

// The name becomes the suffix of the generated test, so GoogleTest needs it to be unique and free
// of blanks and punctuation.
struct ImageCase {
    const char* name;
    unsigned int id;
    ChartImage chart;
};

const ImageCase s_imageCases[] = {
    {"RawData", ID_EXPORT_RAW_DATA_IMG, ChartImage::rawData},
    {"Stack", ID_EXPORT_AVERAGE_VALUE_IMG, ChartImage::stack},
    {"ChargeabilityDecay", ID_EXPORT_CHARGEABILITY_DECAY_IMG, ChartImage::chargeabilityDecay},
    {"ChargeabilityRising", ID_EXPORT_CHARGEABILITY_RISING_IMG, ChartImage::chargeabilityRising},
    {"Fft", ID_EXPORT_FFT_IMG, ChartImage::fft},
};

class ImageExport : public DisplayCommandsTest, public testing::WithParamInterface<ImageCase> {};

} // namespace

// The expected text carries the enumerator's number: ChartImage::stack comes second, so the Stack
// row expects "exportImage 1". ElementsAre also fails on any further call. No survey is opened,
// because the handler does not consult the enabling rule.
TEST_P(ImageExport, ExportsTheImageOfItsGraph) {
    commands.run(GetParam().id, document.get());
    EXPECT_THAT(windows().calls,
                ElementsAre("exportImage " + std::to_string(static_cast<int>(GetParam().chart))));
}

INSTANTIATE_TEST_SUITE_P(Table, ImageExport, testing::ValuesIn(s_imageCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Without a synchronised injection (a stored result shown from the project),
// an image export follows the curve of the pane it exports.
struct ShownCurveCase {
    const char* name;
    unsigned int id;
    std::set<ChartImage> shownCurves;
    bool enabled;
};

// The Empty rows show another pane's curve or none at all, so a rule that accepted just any curve
// would fail on them.
const ShownCurveCase s_shownCurveCases[] = {
    {"StackShown", ID_EXPORT_AVERAGE_VALUE_IMG, {ChartImage::stack}, true},
    {"StackEmpty", ID_EXPORT_AVERAGE_VALUE_IMG, {ChartImage::chargeabilityDecay}, false},
    {"DecayShown", ID_EXPORT_CHARGEABILITY_DECAY_IMG, {ChartImage::chargeabilityDecay}, true},
    {"DecayEmpty", ID_EXPORT_CHARGEABILITY_DECAY_IMG, {ChartImage::stack}, false},
    {"RisingShown", ID_EXPORT_CHARGEABILITY_RISING_IMG, {ChartImage::chargeabilityRising}, true},
    {"RisingEmpty", ID_EXPORT_CHARGEABILITY_RISING_IMG, {}, false},
};

class ImageOfAShownCurve : public DisplayCommandsTest,
                           public testing::WithParamInterface<ShownCurveCase> {};

} // namespace

TEST_P(ImageOfAShownCurve, IsEnabledWhileItsPaneShowsACurve) {
    windows().shownCurves = GetParam().shownCurves;
    EXPECT_EQ(commands.update(GetParam().id, document.get()),
              (RibbonElementState{GetParam().enabled, false}));
    // shownCurves is still set here, so the Shown rows also prove that a curve without a document
    // is not enough.
    EXPECT_EQ(commands.update(GetParam().id, nullptr), (RibbonElementState{false, false}))
        << "no document, no image";
}

INSTANTIATE_TEST_SUITE_P(Table, ImageOfAShownCurve, testing::ValuesIn(s_shownCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayCommandsTest, RawDataCsvGoesToTheChosenPath) {
    openSurveyPair();
    const std::filesystem::path target = context.folder() / "chosen.csv";
    // The answer has to be queued before the run, because the handler asks for the path while it
    // is running.
    context.prompt.filesToSave.push_back(target);
    commands.run(ID_EXPORT_RAW_ALL_CHANNEL, document.get());

    ASSERT_EQ(context.prompt.fileDialogs.size(), 1U);
    const FileDialogRequest& dialog = context.prompt.fileDialogs.front();
    EXPECT_EQ(dialog.initialFileName, "survey.csv");
    EXPECT_EQ(dialog.defaultExtension, "csv");
    ASSERT_EQ(dialog.filters.size(), 1U);
    EXPECT_EQ(dialog.filters.front().name, "Comma-separated values (*.csv)");
    EXPECT_THAT(dialog.filters.front().patterns, ElementsAre("*.csv"));
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_GT(std::filesystem::file_size(target), 0U);
}

TEST_F(DisplayCommandsTest, RawDataCsvProposesTheProjectNameInAnyFolder) {
    // Only the text of the path matters for the proposal. The folders, one with a blank in its
    // name, are dropped, and "site.h5" becomes "site.csv".
    document->projectPath = "/data/line 4/site.h5";
    commands.run(ID_EXPORT_RAW_ALL_CHANNEL, document.get());
    ASSERT_EQ(context.prompt.fileDialogs.size(), 1U);
    EXPECT_EQ(context.prompt.fileDialogs.front().initialFileName, "site.csv");
}

TEST_F(DisplayCommandsTest, RawDataCsvCancelledWritesNothing) {
    openSurveyPair();
    // No path is queued, which plays the cancelled dialog: the handler receives an empty path and
    // does not call the document's export.
    commands.run(ID_EXPORT_RAW_ALL_CHANNEL, document.get());
    EXPECT_THAT(context.prompt.messages(), IsEmpty());
    // A default-constructed directory iterator marks the end, so the distance is the number of
    // entries in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(context.folder()), {}), 1)
        << "only the project";
}

TEST_F(DisplayCommandsTest, RawDataCsvWithoutDocumentAsksNothing) {
    commands.run(ID_EXPORT_RAW_ALL_CHANNEL, nullptr);
    EXPECT_THAT(context.prompt.asked, IsEmpty());
}

TEST_F(DisplayCommandsTest, GoogleEarthOpensTheElectrodesWithTheDesktop) {
    openSurveyPair();
    document->workFolder = context.folder();
    commands.run(ID_VIEW_ON_GOOGLE_EARTH, document.get());
    ASSERT_EQ(context.programs.openedFiles.size(), 1U);
    const std::filesystem::path opened = context.programs.openedFiles.front();
    EXPECT_EQ(opened.extension(), ".kml");
    EXPECT_TRUE(std::filesystem::is_regular_file(opened));
    // Opened files and launched programs are recorded apart; this command must use only the first
    // way.
    EXPECT_THAT(context.programs.launches, IsEmpty());
}
