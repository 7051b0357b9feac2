#pragma once

#include "projectstore/project/processing/AssociatiedIV.h"
#include "projectstore/project/processing/ProjectProcessorMissingCallback.h"
#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "projectstore/project/processing/ProjectProcessorOverlapCallback.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace h5 {
class MetadataCacheReserve;
}

class ProjectFile;

// Work over a whole project: the I and V channels with samples to work on,
// which V starts overlap which I starts in absolute time, the starts
// without partner and the gaps in the numbering of starts and devices, and
// the processing of every match. Used by one thread at a time, as its
// project file is.
class ProjectProcessor {
public:
    using ChannelMap = AssociatiedIV::ChannelMap;
    using GroupSpan = std::pair<AssociatiedIV::IGroup, AssociatiedIV::Interval>;
    // isV -> the status ids without partner.
    using NoOverlaps = std::map<bool, std::vector<std::uint64_t>>;
    // isV -> previous user serial -> the next one present.
    using MissingUserSerials = std::map<bool, std::map<std::uint16_t, std::uint16_t>>;
    // isV -> device id -> previous start index -> the next one present.
    using MissingStarts =
        std::map<bool, std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>>>;

    // Progress text ids that hosts register their texts for.
    static const std::uint64_t s_checking_overlap_text_id;
    static const std::uint64_t s_processing_data_text_id;
    // The default number of pipeline tokens of processData.
    static constexpr std::uint32_t default_MTlevel = 10;

    // Appends what the overlap check reports to the containers it is given.
    class defaultProjectProcessorOverlapCallback : public ProjectProcessorOverlapCallback {
    public:
        defaultProjectProcessorOverlapCallback(NoOverlaps& noOverlaps,
                                               std::vector<GroupSpan>& multiTxs)
            : m_noOverlaps(noOverlaps), m_multiTxs(multiTxs) {}

        void noOverlap(bool isV, std::uint64_t statusId) override;
        void multiTx(const AssociatiedIV::IGroup& group,
                     const AssociatiedIV::Interval& interval) override;

    private:
        NoOverlaps& m_noOverlaps;
        std::vector<GroupSpan>& m_multiTxs;
    };

    // Enters what the gap check reports into the maps it is given.
    class defaultProjectProcessorMissingCallback : public ProjectProcessorMissingCallback {
    public:
        defaultProjectProcessorMissingCallback(MissingUserSerials& userSerials,
                                               MissingStarts& starts)
            : m_userSerials(userSerials), m_starts(starts) {}

        void missingStart(bool isV, std::uint64_t deviceId, std::uint64_t previous,
                          std::uint64_t startIndex) override;
        void missingUserSerial(bool isV, std::uint16_t previous, std::uint16_t userSerial) override;

    private:
        MissingUserSerials& m_userSerials;
        MissingStarts& m_starts;
    };

    // Every I and every V channel with samples.
    explicit ProjectProcessor(std::shared_ptr<ProjectFile> file);
    // Of those, the I channels of `iIds` and the V channels of `vIds`.
    ProjectProcessor(std::shared_ptr<ProjectFile> file, const std::set<std::uint64_t>& iIds,
                     const std::set<std::uint64_t>& vIds);
    // Of those, the channels of `ids`, of either kind.
    ProjectProcessor(std::shared_ptr<ProjectFile> file, const std::set<std::uint64_t>& ids);

    const ChannelMap& getI() const { return m_i; }
    const ChannelMap& getV() const { return m_v; }
    // Empty until checkOverlap.
    const AssociatiedIV& getIVOverlap() const { return m_association; }

    // Builds the association of the channels; a failing check keeps the
    // previous one.
    void checkOverlap(ProjectProcessorOverlapCallback& callback);
    void checkOverlap();
    // The reports are appended to the containers.
    void checkOverlap(NoOverlaps& noOverlaps, std::vector<GroupSpan>& multiTxs);

    // The association of the I and V channels of the maps over the spans of
    // their starts; reports the starts without partner (I starts first,
    // each kind in ascending id) and the groups of several I channels.
    static AssociatiedIV checkOverlap(const std::shared_ptr<ProjectFile>& file, const ChannelMap& i,
                                      const ChannelMap& v,
                                      ProjectProcessorOverlapCallback& callback);
    static AssociatiedIV checkOverlap(const std::shared_ptr<ProjectFile>& file, const ChannelMap& i,
                                      const ChannelMap& v);
    // Every channel with samples, I or V, that belongs to no group;
    // std::out_of_range when the project has no channel with samples of one
    // of the two kinds.
    static std::set<std::uint64_t> noIVOverlap(const std::shared_ptr<ProjectFile>& file);

    // Reports the gaps in the start indexes of each device and in the user
    // serials of the devices, I channels first.
    void checkMissing(ProjectProcessorMissingCallback& callback);
    // The reports are added to the maps.
    void checkMissing(MissingUserSerials& userSerials, MissingStarts& starts);

    // Processes every match of the association, or every V start alone when
    // there is no I channel; then writes the project to disk, as every
    // change of a project ends (ProjectFile::writeToDisk's failure is thrown
    // here), and repacks it, after which the channel maps and the
    // association name the ids that the repack gave.
    void processData(const ProjectProcessorOptions& options,
                     ProjectProcessorProcessCallback& callback, unsigned mtLevel = default_MTlevel);

protected:
    void processDataOnlyV(const ProjectProcessorOptions& options,
                          ProjectProcessorProcessCallback& callback, unsigned mtLevel);

    std::shared_ptr<ProjectFile> m_file;
    ChannelMap m_i;
    ChannelMap m_v;
    AssociatiedIV m_association;

private:
    // Writes the run's results to disk, then repacks the project; `runCache`
    // is the run's hold of the metadata cache, let go before a repack.
    void endRun(std::optional<h5::MetadataCacheReserve>& runCache);
    void checkMissing(const ChannelMap& channels, bool isV,
                      ProjectProcessorMissingCallback& callback) const;
};
