#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/processing/AssociatiedIV.h"
#include "setupdialogs/configuration/TypeOfProcess.h"
#include "signalcore/model/InjectionPeriodData.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FrontDetector;
class HintSink;
class IV_SynchronizedInjection;
class InjectionData;
class InjectionResult;
class PSExtractor;
class ProjectBareIV_Channel;
class ProjectFile;
class ProjectIV_Channel;
class ProjectInjectionResult;
class ProgressCallback;
class ProgressWindow;
class RollAlong;
class SplitStartWindowModel;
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
    // Sends the hint to the views. The views rebuilding everything
    // (contentChanged) also lets go of the samples held for the selection,
    // which the change may have made stale.
    void UpdateAllViews(std::int64_t hint);
    // While held (the holds nest), the selection hints reach the views once,
    // when the outermost hold is released: a change that refills several
    // lists redraws the views once. Every other hint goes through at once.
    void holdSelectionHints();
    void releaseSelectionHints();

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
    // File New: a new project in the work folder, filled with the device
    // download the application holds, a roll-along set or the files the user
    // adds. False when the document is to be dropped.
    bool OnNewDocument();
    // File Open, and a path from the command line or from another program:
    // an existing readable file with the extension ".h5", in any case.
    bool OnOpenDocument(const std::string& path);
    // Opens the project file, offering a repair when it is damaged; false,
    // with the user told and no project left, when it cannot be used.
    bool openProject(const std::string& path);
    // Before the document closes: a new project that was never saved is
    // dropped only when the user says so, otherwise saved. False when the
    // document must stay open (the save was cancelled or failed).
    bool askSaveModified();
    // Clears the selection of devices, starts and channels; the current result
    // and the synchronised injection stay.
    void reset();

    // --- splitlists: the split marks of the I and V sides ---
    // isV chooses splitListV, else splitListI. Each operation logs an event
    // line; hint 418 tells the views of a change.
    void removeAllSplit(bool isV);
    // Sets the keep flag of the mark (start, gmtOffset), adding it when absent.
    void addToListSplit(bool isV, const HighPrecisionTime& start, bool keep, int gmtOffset,
                        bool notify);
    void keepSplit(bool isV, const HighPrecisionTime& start, bool keep, int gmtOffset, bool notify);
    // Removes the first mark of that GMT offset whose time in seconds equals
    // start's; nothing at all happens on an empty list.
    void removeSplit(bool isV, const HighPrecisionTime& start, int gmtOffset, bool notify);
    void setSplitStartIds(const std::set<std::uint64_t>& ids);

    // --- timespan: time span of the selection, switches of the setup ---
    // The earliest time of the selected channels; empty when none counts.
    std::shared_ptr<const HighPrecisionTime> getFirstTime(bool onlyOverlap) const;
    // Their end; std::runtime_error when no channel is selected.
    std::shared_ptr<const HighPrecisionTime> getEndTime(bool onlyOverlap) const;
    bool isApplyCaCbFromI() const;
    bool isAbsRho() const;
    bool isReversePolarity() const;
    // Brings the current result and the processing objects in line with the
    // frame's setup.
    void applySetup();

    // --- selection: current channels and result, processing parameters, rejected stacks ---
    // Refill the channel map of one side from its current channel id; with
    // notify the views learn of it and the pair's result is looked up.
    void reloadIChannel(bool notify);
    void reloadVChannel(bool notify);
    // Inserts the bare V channel of the id into vChannels.
    void addVChannel(std::uint64_t channelId);
    // Selects a stored result, or none.
    void setCurrentResult(std::uint64_t resultId, bool notify);
    // Selects the stored result of the current pair, when there is one.
    bool loadInjectionResult(bool notify);

    std::shared_ptr<ProjectFile> getProjectFile() const;
    // projectPath with the extension ".binx".
    std::string getBinxPath() const;
    ChannelMap getIChannels() const;
    ChannelMap getVChannels() const;
    // std::out_of_range when the current channel is not in its map.
    std::shared_ptr<ProjectBareIV_Channel> getCurrentBareIChannel() const;
    std::shared_ptr<ProjectBareIV_Channel> getCurrentBareVChannel() const;
    // The channel with its samples; empty without a project or a current
    // channel of that side, or when it cannot be read.
    std::shared_ptr<ProjectIV_Channel> getIChannel(std::uint64_t id) const;
    std::shared_ptr<ProjectIV_Channel> getVChannel(std::uint64_t id) const;
    std::shared_ptr<ProjectIV_Channel> getCurrentIChannel() const;
    std::shared_ptr<ProjectIV_Channel> getCurrentVChannel() const;
    // Keeps the samples of every channel of iChannels and vChannels in
    // memory, reading those not held yet (the channels of one start
    // together), and lets go of the others: a selected channel is read once
    // while it stays selected. A channel that cannot be read is left to the
    // getters above, which read it alone and log its error. Like the getters,
    // it may run in the worker of a progress window while the interface
    // waits for it.
    void holdSelectedChannels() const;
    std::shared_ptr<ProjectInjectionResult> getCurrentProjectResult() const;
    // Seconds.
    int getDisplayGmtOffset() const;

    TypeOfProcess getTypeOfProcess() const;
    InjectionPeriodData::IPWindowing getIpWindowing() const;
    // The lengths of the chargeability windows in milliseconds, in order.
    std::vector<std::uint64_t> getUserWindows() const;
    // Installs the user windows in every standard injection period.
    void applyUserWindowing();
    // Rebuild the processing objects from the names in the frame's setup.
    void updateFrontDetector();
    void updatePSExtractor();

    void addRejectedStack(std::uint64_t index);
    // Extends the rejected block of stacks up to the index.
    void addRejectedStackRange(std::uint64_t index);
    void resetRejectedStacks(bool fromResult);

    // --- resultedits: A/B electrodes, polarity, globe export ---
    // Applies the setup's A/B electrode choice to the current result, stores
    // it when it is a stored one, and hands the results to Dornel.
    void updateCaCbPositions();
    // The current result takes its quadrupole again from its channels, whose
    // electrodes a position edit may have replaced, so that its geometric
    // factor and rho follow the new positions; the views are told as for
    // updateCaCbPositions.
    void updateResultPositions();
    // Brings the polarity of the current result in line with the setup's
    // reverse-polarity switch: the result this document reversed stays
    // reversed while the switch is on, and is turned back once it is off.
    void reversePolarity();
    // The current result as this document reversed it; empty otherwise.
    std::weak_ptr<InjectionResult> reversedResult;
    // Writes the electrodes of the project to a KML file and opens it.
    void showOnGoogleEarth();

    // --- numericalexport: HDF5 copy for numerical tools, Dornel hand-over ---
    // Asks for a target file and writes the copy there.
    void exportMatlab();
    void exportMatlabThread(ProgressWindow& window, const std::string& path);
    // Hands every stored result to the Dornel process that started the
    // viewer, when there is one.
    void updateDornel();

    // --- csvexport: raw samples of the current I and V starts as CSV ---
    // Writes the samples of every channel of the current starts to path in a
    // progress window and tells the user the outcome.
    void exportRawData(const std::string& path);
    // The worker: one row per V sample, with the I sample of the same instant.
    // The rows go to a new file beside path, which replaces path only once
    // every row is written; after a failure or a cancel path is as it was.
    // *failure receives the reason of a failure that is not the file's.
    void exportRawDataThread(const std::string& path, ProgressWindow& window, std::string* failure);

    // --- splitting: cutting starts at the times of a split list ---
    // Opens the split window over the starts of the current channels of the
    // I side (isV false) or the V side, or hides it (show false): its split
    // grid spans them with one kept row, its start grid ticks them. Nothing
    // without a channel on that side.
    void splitStart(bool show, bool isV);
    // The split window, from its first opening on.
    std::shared_ptr<SplitStartWindowModel> splitStartWindow;
    // Splits each start of ids at the times of list (time -> keep) in a
    // progress window, checks the I/V overlap again and refreshes the views
    // (hint 0). True when every start was split.
    bool splitStartWithList(std::set<std::uint64_t> ids,
                            const std::map<HighPrecisionTime, bool>& list);
    // The worker: each start's first span takes the Keep flag of the list's
    // first entry, and list times after the start's end are left out. The
    // results of a start's channels are erased only when its cuts are valid;
    // a start that cannot be split keeps them. result becomes false when a
    // start was not split.
    void splitStartWithListThread(ProgressWindow& window, const std::set<std::uint64_t>& ids,
                                  const std::map<HighPrecisionTime, bool>& list, bool& result);

    // --- importing: recordings, result files and projects added to the project ---
    // The file dialog of every accepted format, then addFiles.
    void addFilesFromDialog();
    // A folder picker, scanFolder, then addFiles.
    void addFilesFromFolder();
    // Imports the files in their order (a set: in path order) in a progress
    // window, shows what was not added and refreshes the views; nothing
    // without a project.
    void addFiles(const std::vector<std::string>& paths);
    void addFiles(const std::set<std::string>& paths);
    // The worker of addFiles: it fills the summary and stops between two
    // files when the window is cancelled.
    void AddFileThread(const std::vector<std::string>& paths, std::string* summary,
                       ProgressWindow* window);
    // The JNR file dialog, then addJnrFilesAsI.
    void OnAddJnrAsI();
    // As addFiles, each file read as a JNR current (I) recording.
    void addJnrFilesAsI(const std::vector<std::string>& paths);
    void AddJnrAsIFileThread(const std::vector<std::string>& paths, std::string* summary,
                             ProgressWindow* window);
    // The end of an import worker that was not cancelled: the I/V overlap
    // is checked again and the window finished.
    void finishImport(ProgressWindow& window, ProgressCallback& callback);

    // --- rollalong: roll-along sets ---
    // Imports the files, each shifted by its offset, in a progress window,
    // shows the failure when there was one and refreshes the views; nothing
    // without a project.
    void addRollAlongFiles(const std::vector<RollAlong>& files);
    void AddRollAlongFileThread(const std::vector<RollAlong>& files, std::string* summary,
                                ProgressWindow* window);

    // --- saving: flushing, saving under another path, storing the result, closing ---
    // Flushes the project and, for a path other than projectPath, copies the
    // file there and works on the copy. True when the project is at path.
    bool OnSaveDocument(const std::string& path);
    // The flush worker; *flushFailed tells the caller that the flush threw.
    void saveDocument(ProgressWindow& window, bool* flushFailed);
    // Stores the current result, replacing the results stored for the
    // current pair; it reports nothing to the caller.
    void saveResult();
    // Logs, clears the selection and the overlap association and tells the
    // views (hint 329); the owner then destroys the document.
    void OnCloseDocument();

    // --- deletion: erasing devices, starts, channels and results, repacking ---
    // Each resets the selection of its side, erases, repacks, checks the
    // overlap again and rebuilds the views (hint 0); nothing without a project.
    void deleteDevice(std::uint64_t deviceId, bool isV);
    void deleteStart(std::uint64_t startId, bool isV);
    void deleteSingleChannel(std::uint64_t channelId, bool isV);
    // Drops the current result, erases the stored one, repacks, rebuilds the
    // views and hands the remaining results to Dornel.
    void deleteResult(std::uint64_t resultId);
    // Erases the channels in one call, nothing else.
    void deleteChannel(const std::set<std::uint64_t>& channelIds);
    // Erases every channel that belongs to no I/V match, then repacks.
    void removeAllDataDontMatch();
    // The repack worker: empties the selection, then repacks the file.
    void repackFileThread(ProgressWindow& window);
    void removeAllDataDontMatchThread(ProgressWindow& window);

    // --- synchro: synchronisation and result runs, the I/V overlap ---
    // Synchronises the current pair and computes its result in a progress
    // window when forced or under automatic synchronisation; otherwise selects
    // the pair's stored result, or drops the injection and the result. Only a
    // run that ends done is stored (storeResult). The run's errors are shown
    // after it under automatic synchronisation or with showErrors. Hint 343.
    void updateSynchroCurrentData(bool force, bool storeResult, bool showErrors, bool notify);
    // The worker: synchronises the current pair with the frame's choices into
    // synchronizedInjection and injectionResult, adds what went wrong to
    // errors and ends the window. It shows nothing.
    void updateSynchroCurrentDataThread(ProgressWindow& window, std::string& errors);
    // Recomputes the result of the synchronised injection with the current
    // choices (never the anti-spikes filter) in a progress window, stores it
    // unless the run was cancelled or failed, then hint 343.
    void processCurrentResult();
    void processCurrentResultThread(ProgressWindow& window);
    // checkSyncho in a progress window.
    void runCheckSyncho();
    // Recomputes associatiedIV from the project's channels with samples; it
    // stays empty without a project or when the check fails.
    void checkSyncho(ProgressCallback& callback);

private:
    std::shared_ptr<ProjectIV_Channel>
    channelWithSamples(std::uint64_t currentChannel, std::uint64_t id, const char* caller) const;
    void releaseUnselectedChannels() const;

    DocumentContext& m_context;
    HintSink* m_views = nullptr;
    int m_selectionHintHolds = 0;
    bool m_selectionHintHeld = false;
    // The samples of the selected channels, read from m_heldFrom.
    mutable std::map<std::uint64_t, std::shared_ptr<ProjectIV_Channel>> m_heldChannels;
    mutable const ProjectFile* m_heldFrom = nullptr;
};
