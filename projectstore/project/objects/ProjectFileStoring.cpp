#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/UndoStep.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/objects/StackStamps.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "signalcore/model/InjectionResult.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The project's bare channel that a channel of a result is, or stands for.
std::shared_ptr<ProjectBareIV_Channel>
bareChannelOf(const std::shared_ptr<BareIV_Channel>& channel) {
    if (auto bare = std::dynamic_pointer_cast<ProjectBareIV_Channel>(channel))
        return bare;
    if (const auto full = std::dynamic_pointer_cast<ProjectIV_Channel>(channel))
        return full->getBare();
    return nullptr;
}

std::uint64_t stacksOfPhase(const std::vector<Project_stack_sample_t>& stamps, StackPhase phase) {
    return static_cast<std::uint64_t>(
        std::ranges::count(stamps, phase, &Project_stack_sample_t::phase));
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
    return tm.empty() ? std::vector<std::uint64_t>() : std::vector(tm.begin() + 1, tm.end());
}

ResultDataGroupSetup setupOf(const InjectionResult& result,
                             const std::vector<Project_stack_sample_t>& stamps) {
    return {.filters = result.getDataFilters().size(),
            .stackSamplesV = result.getVStackData().size(),
            .stackSamplesI = result.getIStackData().size(),
            .polarizationRows = windowTimesOf(result).size(),
            .curveRows = result.getPosResult().getAsc().getCurve().size(),
            .psExtractor = result.getPSExtractor(),
            .frontDetector = result.getFrontDetectorName(),
            .positiveStacks = stacksOfPhase(stamps, StackPhase::Positive),
            .negativeStacks = stacksOfPhase(stamps, StackPhase::Negative),
            .postFilters = result.getPostProcessingFilters().size(),
            .origFile = result.getOrigFile(),
            .seqFile = result.getSeqFile()};
}

void writePhase(ResultDataGroup& group, bool positive, bool ascending,
                const IPPartialResult& part) {
    group.setCurveValue(positive, ascending, part.getCurve());
    group.setCurveError(positive, ascending, part.getCurveError());
    group.setPolarizationValue(positive, ascending, part.getMIp());
    group.setPolarizationError(positive, ascending, part.getMIpError());
}

// The data group of a new result, created and written whole.
std::shared_ptr<ResultDataGroup>
createResultData(h5::Group& vectorData, std::uint64_t id, const InjectionResult& result,
                 const std::vector<Project_stack_sample_t>& stamps) {
    auto group = std::make_shared<ResultDataGroup>(
        createResultDataGroup(vectorData, id, setupOf(result, stamps)));
    group->setFilters(result.getDataFilters());
    group->setPostFilters(result.getPostProcessingFilters());
    group->setStackValue(true, result.getVStackData());
    group->setStackError(true, result.getVStackError());
    group->setStackValue(false, result.getIStackData());
    group->setStackError(false, result.getIStackError());
    group->setPolarizationTime(windowTimesOf(result));
    for (const bool positive : {false, true}) {
        const IPResult& polarity = positive ? result.getPosResult() : result.getNegResult();
        writePhase(*group, positive, false, polarity.getDesc());
        writePhase(*group, positive, true, polarity.getAsc());
    }
    group->setStackSamples(stamps);
    return group;
}

} // namespace

std::shared_ptr<ProjectBareIV_Channel>
ProjectFile::storedChannelOf(const std::shared_ptr<BareIV_Channel>& channel) {
    const std::shared_ptr<ProjectBareIV_Channel> bare = bareChannelOf(channel);
    if (!bare)
        throw std::runtime_error("cannot store a result not associated with stored channel");
    if (!m_channels->getKnownIds().contains(bare->getID()) ||
        getProjectBareChannel(bare->getID()) != bare)
        throw std::runtime_error(
            "cannot store a result associated with a channel stored in another file");
    return bare;
}

std::shared_ptr<ProjectInjectionResult>
ProjectFile::addResult(const std::shared_ptr<const InjectionResult>& result) {
    if (!result)
        throw std::invalid_argument("cannot store an empty result");
    const std::shared_ptr<ProjectBareIV_Channel> vChannel = storedChannelOf(result->getVChan());
    const std::shared_ptr<BareIV_Channel> iSource = result->getIChan();
    const std::shared_ptr<ProjectBareIV_Channel> iChannel =
        iSource ? storedChannelOf(iSource) : nullptr;
    const std::vector<Project_stack_sample_t> stamps = pairedStackStamps(
        result->getStackSamplesV(), result->getStackSamplesI(), iChannel != nullptr);
    const std::uint64_t id = m_results->appendResult(recordOf(*result, *vChannel, iChannel.get()));
    try {
        return getProjectResult(id, createResultData(*m_vector_data, id, *result, stamps));
    } catch (...) {
        removeUnfinishedResult(id);
        throw;
    }
}

void ProjectFile::removeUnfinishedResult(std::uint64_t id) noexcept {
    const std::string name = std::to_string(id);
    const std::string what = "the unfinished result " + name;
    undoStep(what, [&] {
        if (m_vector_data->exists(name))
            m_vector_data->unlink(name);
    });
    undoStep(what, [&] { m_results->deleteResult(id); });
}

std::shared_ptr<ProjectElectrode> ProjectFile::addElectrode(std::uint64_t deviceId) {
    if (!m_devices->getKnownIds().contains(deviceId))
        throw std::runtime_error("cannot add electrode to unknown device");
    Project_Electrode_t electrode{};
    electrode.deviceID = deviceId;
    electrode.infinity = false;
    return getProjectElectrode(m_electrodes->appendElectrode(electrode, true));
}
