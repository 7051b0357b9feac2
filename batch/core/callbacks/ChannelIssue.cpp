#include "batch/core/callbacks/ChannelIssue.h"

#include "batch/core/callbacks/CallbackStrings.h"
#include "batch/core/callbacks/TextColumns.h"
#include "commonkit/TextUtilities.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::size_t s_startTimeWidth = 21;
constexpr std::string_view s_separatorCharacter = "—";

// The column titles in the language. Lower-casing touches ASCII letters
// only, so the UTF-8 sequences of translated titles stay whole.
struct ColumnTitles {
    explicit ColumnTitles(AppLanguage language)
        : currentFile(lowerText(language, callbackString(74))),
          voltageFile(lowerText(language, callbackString(75))),
          start(lowerText(language, callbackString(32))),
          startNumber(start + " " + loadCallbackText(language, callbackString(22))),
          currentChannel(lowerText(language, callbackString(18))),
          voltageChannel(lowerText(language, callbackString(60))),
          message(lowerText(language, callbackString(97))) {}

    static std::string lowerText(AppLanguage language, const StringEntry& entry) {
        return CommonKit::tolower(loadCallbackText(language, entry));
    }

    std::string currentFile;
    std::string voltageFile;
    std::string start;
    std::string startNumber;
    std::string currentChannel;
    std::string voltageChannel;
    std::string message;
};

// The widths, in characters, of the columns of a table.
struct ColumnWidths {
    ColumnWidths(const ColumnTitles& titles, std::size_t nameWidth, std::size_t textWidth)
        : file(std::max(
              {nameWidth, characterCount(titles.currentFile), characterCount(titles.voltageFile)})),
          startNumber(characterCount(titles.startNumber)),
          iChannel(characterCount(titles.currentChannel)),
          vChannel(characterCount(titles.voltageChannel)), text(textWidth) {}

    std::string separator() const {
        return ChannelIssue::tableSeparator(file, startNumber, iChannel, vChannel, text);
    }

    std::size_t file;
    std::size_t startNumber;
    std::size_t iChannel;
    std::size_t vChannel;
    std::size_t text;
};

// "|", then each cell padded to its width and followed by "|", then the line end.
std::string tableLine(const std::array<std::pair<std::string, std::size_t>, 9>& cells) {
    std::string line = "|";
    for (const auto& [text, width] : cells) {
        line += padded(text, width) + "|";
    }
    return line + "\n";
}

// A start or channel number, 1-based.
std::string oneBased(std::int32_t number) {
    return std::to_string(std::int64_t{number} + 1);
}

} // namespace

ChannelIssue::ChannelIssue(ChannelIssueKind kind, std::string vDeviceName, std::int32_t vStart,
                           std::string vStartTime, std::int32_t vChannel, std::string iDeviceName,
                           std::int32_t iStart, std::string iStartTime, std::int32_t iChannel,
                           std::string detail)
    : iDeviceName(std::move(iDeviceName)), vDeviceName(std::move(vDeviceName)), iStart(iStart),
      vStart(vStart), iChannel(iChannel), vChannel(vChannel), iStartTime(std::move(iStartTime)),
      vStartTime(std::move(vStartTime)), kind(kind), detail(std::move(detail)) {}

std::string ChannelIssue::text(AppLanguage language) const {
    switch (kind) {
    case ChannelIssueKind::synchronisedOnCurrent:
        return loadCallbackText(language, callbackString(111)) + detail;
    case ChannelIssueKind::ppsLost:
        return loadCallbackText(language, callbackString(61)) + detail;
    case ChannelIssueKind::processingError:
        return loadCallbackText(language, callbackString(99)) + detail;
    case ChannelIssueKind::rhoError:
        return loadCallbackText(language, callbackString(104)) + detail;
    }
    return {};
}

std::string ChannelIssue::tableRow(AppLanguage language, std::size_t nameWidth,
                                   std::size_t textWidth) const {
    const ColumnWidths widths(ColumnTitles(language), nameWidth, textWidth);
    const bool hasCurrent = iChannel != -1;
    const bool hasCurrentStart = hasCurrent && iStart != -1;
    const bool hasVoltageStart = vStart != -1;
    return widths.separator() + tableLine({{
                                    {hasCurrent ? iDeviceName : " ", widths.file},
                                    {hasCurrentStart ? oneBased(iStart) : " ", widths.startNumber},
                                    {hasCurrentStart ? iStartTime : " ", s_startTimeWidth},
                                    {hasCurrent ? oneBased(iChannel) : " ", widths.iChannel},
                                    {vDeviceName, widths.file},
                                    {hasVoltageStart ? oneBased(vStart) : " ", widths.startNumber},
                                    {hasVoltageStart ? vStartTime : " ", s_startTimeWidth},
                                    {vChannel != -1 ? oneBased(vChannel) : " ", widths.vChannel},
                                    {text(language), widths.text},
                                }});
}

std::string ChannelIssue::tableHeader(AppLanguage language, std::size_t nameWidth,
                                      std::size_t textWidth) {
    const ColumnTitles titles(language);
    const ColumnWidths widths(titles, nameWidth, textWidth);
    return widths.separator() + tableLine({{
                                    {titles.currentFile, widths.file},
                                    {titles.startNumber, widths.startNumber},
                                    {titles.start, s_startTimeWidth},
                                    {titles.currentChannel, widths.iChannel},
                                    {titles.voltageFile, widths.file},
                                    {titles.startNumber, widths.startNumber},
                                    {titles.start, s_startTimeWidth},
                                    {titles.voltageChannel, widths.vChannel},
                                    {titles.message, widths.text},
                                }});
}

std::string ChannelIssue::tableFooter(AppLanguage language, std::size_t nameWidth,
                                      std::size_t textWidth) {
    return ColumnWidths(ColumnTitles(language), nameWidth, textWidth).separator();
}

std::string ChannelIssue::tableSeparator(std::size_t fileWidth, std::size_t startNumberWidth,
                                         std::size_t iChannelWidth, std::size_t vChannelWidth,
                                         std::size_t textWidth) {
    std::string line = "+";
    for (std::size_t width :
         {fileWidth, startNumberWidth, s_startTimeWidth, iChannelWidth, fileWidth, startNumberWidth,
          s_startTimeWidth, vChannelWidth, textWidth}) {
        for (std::size_t n = 0; n < std::max<std::size_t>(width, 1); ++n) {
            line += s_separatorCharacter;
        }
        line += "+";
    }
    return line + "\n";
}
