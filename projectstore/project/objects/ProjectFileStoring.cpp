/*
 * Turns computed injection results into stored ones, each with a row in the result table and a
 * data group named by the row's id. Single, batched and already prepared results all pass through
 * writeResults(): it checks the whole batch and builds the records, appends the rows to learn the
 * ids, then has the data prepared and written under those ids. When preparing or writing throws,
 * removeUnfinishedResult() is called for each id of the batch and the error goes on to the caller.
 * The last method adds an electrode row to a known device.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/UndoStep.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/objects/StackStamps.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultDataPreparation.h"
#include "projectstore/storage/ResultDataWriter.h"
#include "projectstore/storage/ResultRowAssembly.h"
#include "signalcore/model/InjectionResult.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The project's bare channel that a channel of a result is, or stands for.
std::shared_ptr<ProjectBareIV_Channel>
bareChannelOf(const std::shared_ptr<BareIV_Channel>& channel) {
    // An empty pointer fails both casts just as a channel of another kind does, so both give null
    // here, which storedChannelOf() turns into its error.
    if (auto bare = std::dynamic_pointer_cast<ProjectBareIV_Channel>(channel))
        return bare;
    if (const auto full = std::dynamic_pointer_cast<ProjectIV_Channel>(channel))
        return full->getBare();
    return nullptr;
}

Project_Result_Phase_t phaseRecordOf(const BareIPPartialResult& part) {
    return {.M = part.getIp(),
            .stderr_M = part.getIpError(),
            .colecole_M = part.getColeColeM(),
            .stderr_colecole_M = part.getColeColeMError(),
            .colecole_c = part.getColeColeC(),
            .stderr_colecole_c = part.getColeColeCError(),
            .colecole_tau = part.getColeColeTau(),
            .stderr_colecole_tau = part.getColeColeTauError()};
}

Project_Result_Polarity_t polarityRecordOf(const BareIPResult& polarity) {
    return {.Vp = polarity.getPolarizationVoltage(),
            .stderr_Vp = polarity.getPolarizationVoltageError(),
            .In = polarity.getInjectedCurrent(),
            .stderr_In = polarity.getInjectedCurrentError(),
            .asc = phaseRecordOf(polarity.getAsc()),
            .desc = phaseRecordOf(polarity.getDesc())};
}

// Whether the result's quadrupole takes A from the I channel: the very
// electrode object of the I channel's A.
bool usesIPosition(const InjectionResult& result, const ProjectBareIV_Channel* iChannel) {
    return iChannel != nullptr && result.getQuadrupole().getA() == iChannel->getQuadrupole().getA();
}

// The row of a new result; its ID is given by the table.
Project_Result_t recordOf(const InjectionResult& result, const ProjectBareIV_Channel& vChannel,
                          const ProjectBareIV_Channel* iChannel) {
    const std::vector<std::uint64_t>& tm = result.getTM();
    Project_Result_t record;
    record.VchanID = vChannel.getID();
    record.IchanID = iChannel != nullptr ? iChannel->getID() : ResultTable::s_no_i_channel;
    record.Sp = result.getSpontaneousPotential();
    record.stderr_Sp = result.getSpontaneousPotentialError();
    record.Vdelay = result.getVDelay();
    record.Vend = result.getVEnd();
    // The first time is the M delay and the rest are window boundaries: with times 40, 60 and 100
    // the row gets 40 and windowTimesOf() returns 60 and 100. Without times the delay is 0.
    record.Mdelay = tm.empty() ? 0 : tm.front();
    record.PPSdesync = result.getPPSOffset();
    record.polarizationType = result.getPolarizationComputeType();
    record.computationType = result.getComputationType();
    record.noisy = result.isNoisy();
    record.useIpos = usesIPosition(result, iChannel);
    record.lostPPS = result.getLostPPS();
    record.ignore = result.getIgnore();
    record.ignoreM = result.getIgnoreM();
    record.RXOnly = result.isRXOnly();
    record.Voverload = result.getOverloadedSamplesV();
    record.Ioverload = result.getOverloadedSamplesI();
    record.statFunction = result.getStatFunction();
    record.injType = result.getInjectionType();
    record.WaterDepth = result.waterDepth();
    record.WaterResistivity = result.waterResistivity();
    record.SamrelNumber = result.samrelNumber();
    record.TrigSyncChannel = result.trigSyncChannel();
    record.Spacing10cm = result.spacing10cm();
    record.SounderOffset = result.offsetSounderCm();
    record.DelayBeforeAcq = result.delayBeforeAcquisition();
    record.pos = polarityRecordOf(result.getPosResult());
    record.neg = polarityRecordOf(result.getNegResult());
    return record;
}

// The IP-window boundaries after the M delay.
std::vector<std::uint64_t> windowTimesOf(const InjectionResult& result) {
    const std::vector<std::uint64_t>& tm = result.getTM();
    // The empty case must be caught first, since begin() + 1 would lie beyond the end. A single
    // time gives no windows.
    return tm.empty() ? std::vector<std::uint64_t>() : std::vector(tm.begin() + 1, tm.end());
}

std::vector<Project_Stack_t> stackRowsOf(const std::vector<double>& values,
                                         const std::vector<double>& errors) {
    // The values set the number of rows and the errors have to match it: three values with two
    // errors end in std::length_error.
    ResultRowAssembly<Project_Stack_t> rows(values.size(), false);
    rows.setColumn(values, &Project_Stack_t::value, StackTable::s_data_length_message);
    rows.setColumn(errors, &Project_Stack_t::error, StackTable::s_data_length_message);
    return rows.takeRows();
}

// The curves and the polarization of the result, their columns taken in
// the order of the negative polarity first, of the descending phase first.
void addCurveRows(const InjectionResult& result, ResultDataContents& contents) {
    const std::vector<std::uint64_t> windowTimes = windowTimesOf(result);
    // One row per boundary after the M delay, so each M and M error vector must be one shorter
    // than a non-empty list of times.
    ResultRowAssembly<Project_Polarization_t> windows(windowTimes.size(), true);
    windows.setColumn(windowTimes, &Project_Polarization_t::time,
                      PolarizationTable::s_data_length_message);
    // The positive ascending curve sets the number of rows, although its column is filled last;
    // the other three curves and all the errors must have that length too.
    ResultRowAssembly<Project_Curve_t> curves(result.getPosResult().getAsc().getCurve().size(),
                                              true);
    // Each pass fills the columns of one polarity and phase: negative descending, negative
    // ascending, positive descending, positive ascending.
    for (const bool positive : {false, true}) {
        const IPResult& polarity = positive ? result.getPosResult() : result.getNegResult();
        for (const bool ascending : {false, true}) {
            const IPPartialResult& part = ascending ? polarity.getAsc() : polarity.getDesc();
            curves.setColumn(part.getCurve(), curveValueMember<Project_Curve_t>(positive, ascending),
                             CurveTable::s_data_length_message);
            curves.setColumn(part.getCurveError(),
                             curveErrorMember<Project_Curve_t>(positive, ascending),
                             CurveTable::s_error_length_message);
            windows.setColumn(part.getMIp(),
                              curveValueMember<Project_Polarization_t>(positive, ascending),
                              PolarizationTable::s_data_length_message);
            windows.setColumn(part.getMIpError(),
                              curveErrorMember<Project_Polarization_t>(positive, ascending),
                              PolarizationTable::s_error_length_message);
        }
    }
    contents.polarization = windows.takeRows();
    contents.curves = curves.takeRows();
}

// The whole data group of a new result; std::length_error, with the message
// of the group's setter, for vectors of lengths that do not go together.
ResultDataContents contentsOf(const InjectionResult& result,
                              std::vector<Project_stack_sample_t> stamps) {
    // Works on the result alone and touches no file, so a length error here leaves nothing written
    // by this step.
    ResultDataContents contents;
    contents.filters = result.getDataFilters();
    contents.postFilters = result.getPostProcessingFilters();
    contents.vStack = stackRowsOf(result.getVStackData(), result.getVStackError());
    contents.iStack = stackRowsOf(result.getIStackData(), result.getIStackError());
    contents.stamps = std::move(stamps);
    contents.psExtractor = result.getPSExtractor();
    contents.frontDetector = result.getFrontDetectorName();
    contents.origFile = result.getOrigFile();
    contents.seqFile = result.getSeqFile();
    addCurveRows(result, contents);
    return contents;
}

// The data groups of the results, prepared on the calling thread when
// they are asked for.
std::function<std::vector<PreparedResultData>()>
preparing(std::span<const std::shared_ptr<const InjectionResult>> results,
          const ResultDataWriter& writer) {
    // Captures the span and a reference to the writer, not copies. The caller's results and writer
    // must therefore outlive the function; addResults() and storeResults() use it up within one
    // call of writeResults().
    return [results, &writer] {
        std::vector<PreparedResultData> prepared;
        prepared.reserve(results.size());
        for (const std::shared_ptr<const InjectionResult>& result : results)
            prepared.push_back(ProjectFile::prepareResult(*result, writer.preparer()));
        return prepared;
    };
}

} // namespace

std::shared_ptr<ProjectBareIV_Channel>
ProjectFile::storedChannelOf(const std::shared_ptr<BareIV_Channel>& channel) {
    const std::shared_ptr<ProjectBareIV_Channel> bare = bareChannelOf(channel);
    if (!bare)
        throw std::runtime_error("cannot store a result not associated with stored channel");
    // The id alone is not enough, because two files may both have a channel 7. The id must be
    // known here, and the object this project hands out for it must be the very one the result
    // holds. Testing the id first keeps an unknown one from being looked up.
    if (!m_channels->getKnownIds().contains(bare->getID()) ||
        getProjectBareChannel(bare->getID()) != bare)
        throw std::runtime_error(
            "cannot store a result associated with a channel stored in another file");
    return bare;
}

std::shared_ptr<ProjectInjectionResult>
ProjectFile::addResult(const std::shared_ptr<const InjectionResult>& result) {
    // Stores a batch of one: the span points at the caller's pointer, and front() is valid because
    // one result went in.
    ResultDataWriter writer = openResultDataWriter();
    return addResults(std::span(&result, 1), writer).front();
}

ResultDataWriter ProjectFile::openResultDataWriter() const {
    return ResultDataWriter(*m_vector_data);
}

h5::MetadataCacheReserve ProjectFile::holdMetadataCache() const {
    return ResultDataWriter::holdMetadataCache(*m_vector_data);
}

PreparedResultData ProjectFile::prepareResult(const InjectionResult& result,
                                              const ResultDataPreparer& preparer) {
    return preparer.prepare(contentsOf(
        result, pairedStackStamps(result.getStackSamplesV(), result.getStackSamplesI(),
                                  result.getIChan() != nullptr)));
}

ProjectFile::StoredResults
ProjectFile::writeResults(std::span<const std::shared_ptr<const InjectionResult>> results,
                          const std::function<std::vector<PreparedResultData>()>& prepare,
                          ResultDataWriter& writer) {
    // The first loop only checks and collects. An empty pointer, a foreign channel or unpaired
    // stacks in the last result thus stop the batch before the first row is appended.
    std::vector<Project_Result_t> records;
    for (const std::shared_ptr<const InjectionResult>& result : results) {
        if (!result)
            throw std::invalid_argument("cannot store an empty result");
        const std::shared_ptr<ProjectBareIV_Channel> vChannel =
            storedChannelOf(result->getVChan());
        const std::shared_ptr<BareIV_Channel> iSource = result->getIChan();
        const std::shared_ptr<ProjectBareIV_Channel> iChannel =
            iSource ? storedChannelOf(iSource) : nullptr;
        // The stacks are checked before anything is written; the data group
        // pairs them again as it is prepared.
        pairedStackStamps(result->getStackSamplesV(), result->getStackSamplesI(),
                          iChannel != nullptr);
        records.push_back(recordOf(*result, *vChannel, iChannel.get()));
    }
    // The rows come first because the ids they receive name the data groups.
    StoredResults stored{.ids = m_results->appendResults(records), .groups = {}};
    try {
        // prepare() is called inside the try block and finishes before write() starts, so an error
        // while preparing also takes the new rows back.
        stored.groups = writer.write(stored.ids, prepare());
    } catch (...) {
        // Covers the whole batch, including results whose group was never written.
        for (const std::uint64_t id : stored.ids)
            removeUnfinishedResult(id);
        // Passes on the original exception, with its type and message.
        throw;
    }
    return stored;
}

std::vector<std::shared_ptr<ProjectInjectionResult>>
ProjectFile::addResults(std::span<const std::shared_ptr<const InjectionResult>> results,
                        ResultDataWriter& writer) {
    // Rows and groups are complete from here on; what follows builds the objects to return.
    const StoredResults written = writeResults(results, preparing(results, writer), writer);
    std::vector<std::shared_ptr<ProjectInjectionResult>> stored;
    // Building an object can fail as well. The caller then gets no ids, so the stored batch is
    // taken back instead of being left behind unreported. Passing groups[k] along with ids[k]
    // saves opening the group a second time.
    try {
        for (std::size_t k = 0; k < written.ids.size(); ++k)
            stored.push_back(getProjectResult(written.ids[k], written.groups[k]));
    } catch (...) {
        for (const std::uint64_t id : written.ids)
            removeUnfinishedResult(id);
        throw;
    }
    return stored;
}

std::vector<std::uint64_t>
ProjectFile::storeResults(std::span<const std::shared_ptr<const InjectionResult>> results,
                          ResultDataWriter& writer) {
    // Returns the ids without building result objects, unlike addResults().
    return writeResults(results, preparing(results, writer), writer).ids;
}

std::vector<std::uint64_t>
ProjectFile::storeResults(std::span<const std::shared_ptr<const InjectionResult>> results,
                          std::span<PreparedResult> prepared, ResultDataWriter& writer) {
    // Entry k of the prepared data belongs to result k, so the counts must agree; this is checked
    // before a row is appended.
    if (prepared.size() != results.size())
        throw std::invalid_argument("every result to store needs its prepared data");
    // Moves the data out of the caller's entries, which can therefore be stored once. The function
    // runs inside writeResults() after the rows were appended.
    const auto taken = [prepared] {
        std::vector<PreparedResultData> data;
        data.reserve(prepared.size());
        for (PreparedResult& result : prepared) {
            // A failure kept from preparing surfaces here. If the second of three results carries
            // one, three rows have been appended by then; all three are removed and the caller
            // receives the kept exception.
            if (result.failure)
                std::rethrow_exception(result.failure);
            data.push_back(std::move(result.data));
        }
        return data;
    };
    return writeResults(results, taken, writer).ids;
}

// Called from catch blocks, hence noexcept: an exception leaving it would end the program instead
// of letting the first error reach the caller.
void ProjectFile::removeUnfinishedResult(std::uint64_t id) noexcept {
    const std::string name = std::to_string(id);
    const std::string what = "the unfinished result " + name;
    // The group may not exist yet, for example when preparing failed before anything was written,
    // so it is looked for before it is unlinked.
    undoStep(what, [&] {
        if (m_vector_data->exists(name))
            m_vector_data->unlink(name);
    });
    // A step of its own, apart from removing the group.
    undoStep(what, [&] { m_results->deleteResult(id); });
}

std::shared_ptr<ProjectElectrode> ProjectFile::addElectrode(std::uint64_t deviceId) {
    // Refused before the row is appended, so that no electrode refers to a device the table does
    // not know.
    if (!m_devices->getKnownIds().contains(deviceId))
        throw std::runtime_error("cannot add electrode to unknown device");
    Project_Electrode_t electrode{};
    electrode.deviceID = deviceId;
    electrode.infinity = false;
    // The appended row's id goes through the normal lookup, so the electrode is built from the
    // stored row and shared through the cache like one that was there before.
    return getProjectElectrode(m_electrodes->appendElectrode(electrode, true));
}
