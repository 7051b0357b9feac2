#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/AssociatiedIV.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class FrontDetector;
class HintSink;
class IV_SynchronizedInjection;
class InjectionData;
class InjectionResult;
class PSExtractor;
class ProjectBareIV_Channel;
class ProjectFile;
struct DocumentContext;

// The viewer's document of one project: the open project file, a private
// work folder, the current selection of devices, starts, channels and
// result, the synchronised injection and the result of the current I/V pair,
// the processing objects built from the frame's setup, the split lists and
// the rejected stacks. The views and panes read its members directly and
// receive its hints through their HintSink. Interface thread only.
//
// The operations of each family are declared in their own section below and
// defined in the family's folder.
class COmbrel2Doc {
public:
    static constexpr std::uint64_t none = std::numeric_limits<std::uint64_t>::max();

    using SplitKey = std::pair<HighPrecisionTime, int>; // (start of the cut, GMT offset in s)
    using SplitList = std::map<SplitKey, bool>;         // keep
    using ChannelMap = std::map<std::uint64_t, std::shared_ptr<ProjectBareIV_Channel>>;

    explicit COmbrel2Doc(DocumentContext& context);
    virtual ~COmbrel2Doc();
    COmbrel2Doc(const COmbrel2Doc&) = delete;
    COmbrel2Doc& operator=(const COmbrel2Doc&) = delete;

    // The document's views (not owned); none until the shell sets them.
    void setViews(HintSink* views) { m_views = views; }
    // Sends the hint to the views.
    void UpdateAllViews(std::int64_t hint);

    DocumentContext& context() const { return m_context; }

    std::shared_ptr<ProjectFile> projectFile;
    std::filesystem::path workFolder;
    std::string projectPath;
    bool isNew = false;
    bool hasPath = false;
    // The title a new project's working file is named after.
    std::string title = "TarkelSurvey1";

    SplitList splitListI;
    SplitList splitListV;
    std::set<std::uint64_t> splitStartIds;

    ChannelMap iChannels;
    ChannelMap vChannels;
    AssociatiedIV associatiedIV;

    std::uint64_t currentIDevice = none;
    std::uint64_t currentIStart = none;
    std::uint64_t currentVDevice = none;
    std::uint64_t currentVStart = none;
    std::uint64_t currentIChannel = none;
    std::uint64_t currentVChannel = none;
    std::uint64_t currentResult = none;
    bool coleColeFitted = false;

    std::shared_ptr<IV_SynchronizedInjection> synchronizedInjection;
    std::shared_ptr<InjectionResult> injectionResult;
    std::unique_ptr<InjectionData> imposedInjection;
    double tMin = 0.0;
    double tMax = 0.0;
    int displayGmtOffset = 0;
    std::unique_ptr<FrontDetector> frontDetector;
    std::unique_ptr<PSExtractor> psExtractor;
    std::set<std::uint64_t> rejectedStacks;

    std::uint64_t forcedIDevice = none;
    std::uint64_t forcedVDevice = none;
    std::uint64_t forcedIStart = none;
    std::uint64_t forcedVStart = none;
    std::uint64_t forcedIChannel = none;
    std::uint64_t forcedVChannel = none;
    std::uint64_t forcedResult = none;

    // --- Project: creation, opening, the save question, reset ---

private:
    DocumentContext& m_context;
    HintSink* m_views = nullptr;
};
