#include "viewer/shell/commands/selection/ForceIVChannel.h"

#include "journal/Journal.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <exception>
#include <set>
#include <sstream>

namespace {

constexpr StringEntry s_selectionStrings[] = {
    {207, "IDS_DEVICE", "Device", "device"},
    {243, "IDS_WITH_START", "with start", ""},
    {244, "IDS_AND_CHANNEL", "and channel", ""},
    {245, "IDS_NOT_FOUND", "not found", ""},
};
static_assert(hasUniqueIds(s_selectionStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_selectionStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

constexpr std::uint64_t s_none = COmbrel2Doc::none;

// What one side asks for.
struct SideRequest {
    const std::string& deviceName;
    double startDate;
    int channelIndex;
    Channel_Data_t kind;
};

// The ids found for one side; set as a whole when a channel matches.
struct FoundSide {
    std::uint64_t device = s_none;
    std::uint64_t start = s_none;
    std::uint64_t channel = s_none;

    bool isEmpty() const { return device == s_none && start == s_none && channel == s_none; }
};

void logError(const std::exception& error) {
    Journal::error() << "CMainFrame::forceIVChannel"
                     << " : " << error.what() << std::endl;
}

// Instants compare to the whole second.
std::string secondText(const HighPrecisionTime& time) {
    return time.getDateTime(0, 0);
}

// The instant of a serial date, to the nearest millisecond: a date in days
// holds the time of day only to about a microsecond, so 10:00:00 may arrive
// as 09:59:59.9999998 and would fall in the second before.
HighPrecisionTime requestedInstant(double serialDate) {
    const HighPrecisionTime instant = HighPrecisionTime::convertDateTime(serialDate);
    const std::int64_t milliseconds =
        (std::int64_t{instant.get_nanoseconds()} + 500'000) / 1'000'000;
    return HighPrecisionTime(instant.get_timestamp(), milliseconds * 1'000'000);
}

// The requested local date falls in the same second as the stored start.
bool startMatches(ProjectFile& project, std::uint64_t startId, double localStartDate) {
    const auto start = project.getProjectBareStatus(startId);
    HighPrecisionTime requested = requestedInstant(localStartDate);
    requested.addSeconds(-start->getGmtOffset());
    return secondText(requested) == secondText(start->getStartTime());
}

// The channel of the start with that index, or none.
std::uint64_t channelOfIndex(ProjectFile& project, const ProjectFile::ChannelsByStatus& channels,
                             std::uint64_t startId, int channelIndex) {
    const auto ofStart = channels.find(startId);
    if (ofStart == channels.end()) {
        return s_none;
    }
    for (const std::uint64_t channelId : ofStart->second) {
        if (project.getProjectBareChannel(channelId)->getChannel() ==
            static_cast<std::uint64_t>(channelIndex)) {
            return channelId;
        }
    }
    return s_none;
}

// The first channel of the index, by device and start id, in a start of
// the named devices at the requested second. A device name, or a date, that
// names nothing is logged: the side is then not found.
FoundSide searchSide(ProjectFile& project, const SideRequest& request) {
    try {
        const std::set<std::uint64_t> devices = project.getDeviceId(request.deviceName);
        const ProjectFile::ChannelsByStatus channels =
            project.listChansByStatus(request.kind, true);
        for (const std::uint64_t device : devices) {
            for (const std::uint64_t start : project.listStatusByDevice(device)) {
                if (!startMatches(project, start, request.startDate)) {
                    continue;
                }
                const std::uint64_t channel =
                    channelOfIndex(project, channels, start, request.channelIndex);
                if (channel != s_none) {
                    return {device, start, channel};
                }
            }
        }
    } catch (const std::exception& error) {
        logError(error);
    }
    return {};
}

// The first I start, by device and start id, associated with the V start;
// without an I channel.
FoundSide associatedIStart(const COmbrel2Doc& document, const FoundSide& v) {
    const auto iChannels = document.projectFile->listChansByStatusByDevice(Channel_Data_t::I, true);
    for (const auto& [device, starts] : iChannels) {
        for (const auto& [start, channels] : starts) {
            if (document.associatiedIV.getListStatusV(device, start, v.device).contains(v.start)) {
                return {device, start, s_none};
            }
        }
    }
    return {};
}

// The requested date as the report shows it; the number itself when it
// names no instant.
std::string requestedDateText(double startDate) {
    try {
        return secondText(requestedInstant(startDate));
    } catch (const std::exception&) {
        std::ostringstream number;
        number << startDate;
        return number.str();
    }
}

void reportMissingSide(std::ostringstream& report, AppLanguage language, const char* side,
                       const SideRequest& request, const FoundSide& found) {
    if (!found.isEmpty() || request.deviceName.empty() || request.startDate == 0.0 ||
        request.channelIndex == -1) {
        return;
    }
    const auto text = [language](const StringEntry& entry) { return viewerText(language, entry); };
    report << side << " " << text(findStringEntry(s_selectionStrings, 207)) << " "
           << request.deviceName << " " << text(findStringEntry(s_selectionStrings, 243)) << " "
           << requestedDateText(request.startDate) << " "
           << text(findStringEntry(s_selectionStrings, 244)) << " " << request.channelIndex + 1
           << " " << text(findStringEntry(s_selectionStrings, 245)) << std::endl;
}

// Only a result of the channels found is kept.
std::uint64_t acceptedResult(ProjectFile& project, std::int64_t result, const FoundSide& v,
                             const FoundSide& i) {
    if (result == -1) {
        return s_none;
    }
    const auto id = static_cast<std::uint64_t>(result);
    const bool accepted =
        project.listResults().contains(id) && v.channel != s_none &&
        project.listResultByChan(v.channel).contains(id) &&
        (i.channel == s_none || project.listResultByIVChan(v.channel, i.channel).contains(id));
    return accepted ? id : s_none;
}

} // namespace

void forceIVChannel(COmbrel2Doc* document, bool iWaveChecked, int vChannel, int iChannel,
                    double vStart, double iStart, const std::string& iDevice,
                    const std::string& vDevice, std::int64_t result) {
    if (document == nullptr || !document->projectFile) {
        return;
    }
    ProjectFile& project = *document->projectFile;
    const SideRequest iRequest{iDevice, iStart, iChannel, Channel_Data_t::I};
    const SideRequest vRequest{vDevice, vStart, vChannel, Channel_Data_t::V};
    FoundSide i = iDevice.empty() ? FoundSide{} : searchSide(project, iRequest);
    const FoundSide v = vDevice.empty() ? FoundSide{} : searchSide(project, vRequest);
    if (document->context().frame.showOnlyVMatchI && iWaveChecked && i.start == s_none &&
        v.start != s_none) {
        i = associatedIStart(*document, v);
    }

    std::ostringstream report;
    const AppLanguage language = document->context().app.language;
    reportMissingSide(report, language, "I", iRequest, i);
    reportMissingSide(report, language, "V", vRequest, v);
    if (!report.str().empty()) {
        document->context().prompt.showMessage(report.str(), MessageIcon::Warning);
    }

    document->forcedIDevice = i.device;
    document->forcedIStart = i.start;
    document->forcedIChannel = i.channel;
    document->forcedVDevice = v.device;
    document->forcedVStart = v.start;
    document->forcedVChannel = v.channel;
    document->forcedResult = acceptedResult(project, result, v, i);
    document->UpdateAllViews(ViewHint::forcedSelectionReady);
}
