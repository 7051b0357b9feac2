/*
 * Provides the export items and the globe view. The raw-data export asks for a path and lets the
 * document write the file, while the images come from a table and are handed to the main window's
 * export dialog. Enabling is judged on the document's channels or synchronised injection, and for
 * three images on the pane's curve as well; the tick is always off. The handlers do not repeat
 * these conditions: they guard at most against a missing document.
 */
#include "viewer/shell/commands/display/ExportCommands.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <array>
#include <filesystem>

namespace {

using namespace RibbonCommand;

// csvDialog looks this entry up by 140, so the two numbers must change together. The assertion
// below stops the build if two entries share an id.
constexpr StringEntry s_exportStrings[] = {
    {140, "IDS_CSV", "Comma-separated values", ""},
};
static_assert(hasUniqueIds(s_exportStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_exportStrings);
    }
};
// Constructing this object registers the texts during static initialisation; nothing refers to it
// afterwards.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

bool hasCurrentChannel(const COmbrel2Doc* document) {
    return document != nullptr && (document->currentIChannel != COmbrel2Doc::none ||
                                   document->currentVChannel != COmbrel2Doc::none);
}

bool hasSynchronizedInjection(const COmbrel2Doc* document) {
    return document != nullptr && document->synchronizedInjection != nullptr;
}

bool hasCurrentVChannel(const COmbrel2Doc* document) {
    return document != nullptr && document->currentVChannel != COmbrel2Doc::none;
}

FileDialogRequest csvDialog(AppLanguage language, const std::string& projectPath) {
    FileDialogRequest request;
    request.filters = {
        {viewerText(language, findStringEntry(s_exportStrings, 140)) + " (*.csv)", {"*.csv"}}};
    request.defaultExtension = "csv";
    // Keeps only the last path component and replaces what follows its last dot: "/data/a.b.h5"
    // gives "a.b.csv".
    request.initialFileName =
        std::filesystem::path(projectPath).filename().replace_extension("csv").string();
    return request;
}

void exportRawData(FrameCommandContext& context, COmbrel2Doc* document) {
    if (!document) {
        return;
    }
    const std::filesystem::path path =
        context.prompt.chooseFileToSave(csvDialog(context.app.language, document->projectPath));
    // An empty path means that no file was chosen; the document is then not asked to write.
    if (!path.empty()) {
        document->exportRawData(path.string());
    }
}

// An image export is enabled by its rule on the document, or, when it
// follows its pane, as soon as the pane shows a curve: a stored result shown
// from the project draws the stack and the chargeability curves without any
// synchronised injection.
struct ImageExport {
    unsigned int id;
    ChartImage chart;
    bool (*enabled)(const COmbrel2Doc* document);
    bool followsItsPane;
};

// imageCommand captures these rows by reference, so they must outlive the commands.
constexpr std::array<ImageExport, 5> s_imageExports{{
    {ID_EXPORT_RAW_DATA_IMG, ChartImage::rawData, hasCurrentChannel, false},
    {ID_EXPORT_AVERAGE_VALUE_IMG, ChartImage::stack, hasSynchronizedInjection, true},
    {ID_EXPORT_CHARGEABILITY_DECAY_IMG, ChartImage::chargeabilityDecay, hasSynchronizedInjection,
     true},
    {ID_EXPORT_CHARGEABILITY_RISING_IMG, ChartImage::chargeabilityRising, hasSynchronizedInjection,
     true},
    {ID_EXPORT_FFT_IMG, ChartImage::fft, hasCurrentVChannel, false},
}};

FrameCommand imageCommand(const ImageExport& image) {
    return {image.id,
            [&image](FrameCommandContext& context, COmbrel2Doc*) {
                context.windows.exportImage(image.chart);
            },
            [&image](FrameCommandContext& context, COmbrel2Doc* document) {
                // The document is tested before the pane is asked, so a curve still on show cannot
                // enable the export without a document.
                const bool shown = image.followsItsPane && document != nullptr &&
                                   context.windows.showsCurve(image.chart);
                return RibbonElementState{image.enabled(document) || shown, false};
            }};
}

RibbonElementState withCurrentChannel(FrameCommandContext&, COmbrel2Doc* document) {
    return {hasCurrentChannel(document), false};
}

} // namespace

std::vector<FrameCommand> exportCommands() {
    std::vector<FrameCommand> commands{
        {ID_EXPORT, nullptr, withCurrentChannel}, // opens its menu only
        {ID_EXPORT_RAW_ALL_CHANNEL, exportRawData, withCurrentChannel},
        {ID_VIEW_ON_GOOGLE_EARTH,
         [](FrameCommandContext&, COmbrel2Doc* document) {
             if (document) {
                 document->showOnGoogleEarth();
             }
         },
         withCurrentChannel},
    };
    for (const ImageExport& image : s_imageExports) {
        commands.push_back(imageCommand(image));
    }
    return commands;
}
