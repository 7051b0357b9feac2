#include "setupdialogs/binxexport/tests/ExportTestProject.h"

#include "projectstore/storage/ResultDataGroupFiles.h"

namespace exporttests {

namespace {

// 0.001 degree of longitude at latitude 45 is about 78.8 m.
constexpr double s_latitude = 45.0;
constexpr double s_longitude = 5.0;
// About 100 m at this latitude: 1.27 * 78.8 m.
constexpr double s_step_degrees = 0.00127;

// Electrodes differ in longitude only, so they lie on an east-west line; `raw` holds x, y, z and
// depth and is independent of that position.
Project_Electrode_t electrodeAt(std::uint64_t number, double steps,
                                const std::array<double, 4>& raw) {
    return {.deviceID = ids::vDevice,
            .latitude = s_latitude,
            .longitude = s_longitude + steps * s_step_degrees,
            .altitude = 200.0,
            .raw_num = number,
            .raw_x = raw[0],
            .raw_y = raw[1],
            .raw_z = raw[2],
            .raw_depth = raw[3]};
}

Project_Status_t vStatus(const ProjectPlan& plan) {
    // Zeroes the fields not assigned below, so a test may expect 0 for them.
    Project_Status_t s{};
    s.deviceID = ids::vDevice;
    s.gmt_offset = s_v_gmt_offset;
    s.rx_bat = 12.5;
    // The two temperatures come from the plan, so a test can vary them without touching the other
    // fields.
    s.rx_temp = plan.rxTemperature;
    s.tx_bat = 24.5;
    s.tx_temp = plan.txTemperature;
    s.gps_lat = 45.25;
    s.gps_long = 5.75;
    s.local_x = 110.5;
    s.local_y = 220.5;
    s.start_time_s = s_v_start_second;
    s.sample_time_ns = s_sample_ns;
    s.n_sample = 1'000'000;
    s.tx_current = 2.25;
    s.VAB = 300.5;
    s.VABMaxTx = 400.5;
    s.spacing = 5.5;
    s.trigSynchro = 17;
    s.trigOffset = 19;
    s.stackMin = 3;
    s.stackMax = 9;
    s.crenErrorRho = 0.125;
    s.crenErrorM = 0.375;
    s.quadN = 40;
    s.injectionN = 41;
    s.elecN = 48;
    s.TXVersion = 1234;
    s.RXVersion = 10400;
    s.computeFilter = 6;
    s.scriptCmdIndex = 8;
    s.statRegC = 0x11;
    s.emergency = true;
    s.lowBat = true;
    s.gainAuto = true;
    s.wifi = true;
    s.switchFirstElecId = 2;
    s.switchLastElecId = 64;
    s.elecDispo = ElectrodeDisposition::Wenner;
    s.TXused = true;
    return s;
}

// Position and injection number differ from those of the V start (44.5 against 45.25, 77 against
// 41), so a value read from the wrong start shows.
Project_Status_t iStatus() {
    Project_Status_t s{};
    s.deviceID = ids::iDevice;
    s.gmt_offset = s_i_gmt_offset;
    s.gps_lat = 44.5;
    s.gps_long = 4.5;
    s.start_time_s = s_i_start_second;
    s.sample_time_ns = s_sample_ns;
    s.n_sample = 1'000'000;
    s.injectionN = 77;
    return s;
}

// rsCheck tells the channels apart: channel 1 has 2.5, channel 2 has 3.5 and channel 3 has 4.5.
Project_Channel_t vChannel(std::uint64_t index, std::uint64_t a) {
    return {.statusID = ids::vStart,
            .channelIndex = index,
            .AID = a,
            .BID = ids::b,
            .MID = ids::m,
            .NID = ids::n,
            .type = Channel_Data_t::V,
            .rsCheck = 1.5 + static_cast<double>(index),
            .maxRx = 6000.0,
            .gain = 2.5,
            .offset = 0.75,
            .gainIndex = 3,
            .ABUsed = true,
            .MNUsed = false,
            .gapFiller = true};
}

std::vector<Project_Polarization_t> windowsOf(const ResultPlan& plan) {
    std::vector<Project_Polarization_t> rows;
    for (std::size_t j = 0; j < plan.windowEnds.size(); ++j) {
        // at() throws when the plan has fewer values than ends; surplus values are ignored. The
        // one value fills four places of the row, each followed by a 0.
        const double v = plan.windowValues.at(j);
        rows.push_back({plan.windowEnds[j], v, 0.0, v, 0.0, v, 0.0, v, 0.0});
    }
    return rows;
}

// Successive stamps lie one stack length apart and alternate in phase, starting with Positive.
// With a length of 10 they are 5 to 15 and 15 to 25.
std::vector<Project_stack_sample_t> stampsOf(const ResultPlan& plan) {
    std::vector<Project_stack_sample_t> stamps;
    const std::uint64_t length = plan.vStack.size();
    for (std::uint64_t k = 0; k < plan.stacks; ++k)
        stamps.push_back({5 + k * length, 15 + k * length,
                          k % 2 == 0 ? StackPhase::Positive : StackPhase::Negative});
    return stamps;
}

} // namespace

Project_Result_t recordWithVp(double vp, ResultComputationType computation,
                              PolarizationComputeType polarization) {
    Project_Result_t r{};
    r.VchanID = ids::vChannel1;
    r.IchanID = ids::iChannel;
    r.Mdelay = 20;
    r.polarizationType = polarization;
    r.computationType = computation;
    r.injType = InjectionType::RhoAndIP;
    r.pos.Vp = vp;
    // Vp and In are both mirrored, so the two polarities give the same ratio: 0.5 / 2 and -0.5 /
    // -2 are both 0.25.
    r.neg.Vp = -vp;
    r.pos.In = 2.0;
    r.neg.In = -2.0;
    return r;
}

// path() is called while m_project is being initialised, so whatever it reads must be initialised
// before that member.
ExportProject::ExportProject(const ProjectPlan& plan)
    : m_project(std::make_unique<resulttests::ResultProbe>(path().string(), false)) {
    build(plan);
}

// The empty deleter leaves ownership with m_project; a normal one would delete the project twice.
// The ExportProject must therefore outlive every pointer returned here.
std::shared_ptr<ProjectFile> ExportProject::shared() {
    return std::shared_ptr<ProjectFile>(m_project.get(), [](ProjectFile*) {});
}

void ExportProject::build(const ProjectPlan& plan) {
    resulttests::ResultProbe& p = *m_project;
    p.m_devices->appendDevice({.type = plan.vType, .serial = 81, .user_serial = 7});
    p.m_devices->appendDevice({.type = DeviceType_t::ITarkel, .serial = 3456, .user_serial = 12});
    p.addElectrode(electrodeAt(1, 0.0, {500000.0, 5000000.0, 12.5, 0.25}));
    // Has the same position and raw coordinates as electrode 5 and differs from it in number only.
    p.addElectrode(electrodeAt(2, 3.0, {30.0, 0.0, 0.0, 0.0}));
    p.addElectrode(electrodeAt(3, 1.0, {10.0, 1.0, 2.0, 0.5}));
    p.addElectrode(electrodeAt(4, 2.0, {20.0, 0.0, 0.0, 0.0}));
    p.addElectrode(electrodeAt(5, 3.0, {30.0, 0.0, 0.0, 0.0}));
    p.addStatus(vStatus(plan));
    p.addStatus(iStatus());
    p.addChannel({.statusID = ids::iStart,
                  .channelIndex = 0,
                  .AID = ids::a,
                  .BID = ids::b,
                  .MID = ids::a,
                  .NID = ids::b,
                  .type = Channel_Data_t::I});
    // Channels 1 and 2 use the same four electrodes; channel 3 differs in its A electrode.
    p.addChannel(vChannel(1, ids::a));
    p.addChannel(vChannel(2, ids::a));
    p.addChannel(vChannel(3, ids::nearB));
}

std::uint64_t ExportProject::addResult(const ResultPlan& plan) {
    resulttests::ResultProbe& p = *m_project;
    // The record comes first, because its id names the data group created below.
    const std::uint64_t id = p.m_results->appendResult(plan.record);
    const ResultDataGroupSetup setup{.stackSamplesV = plan.vStack.size(),
                                     .stackSamplesI = 2,
                                     .polarizationRows = plan.windowEnds.size(),
                                     .curveRows = 1,
                                     .psExtractor = "alternating",
                                     .frontDetector = "edge",
                                     .origFile = "survey.bin",
                                     .seqFile = "sequence.seq"};
    ResultDataGroup group = createResultDataGroup(*p.m_vector_data, id, setup);
    // The flag selects the channel: true for V, false for I.
    group.setStackValue(true, plan.vStack);
    group.setStackError(true, std::vector<double>(plan.vStack.size(), 0.0));
    group.setStackValue(false, {1.0, -1.0});
    group.setStackError(false, {0.0, 0.0});
    group.setPolarization(windowsOf(plan));
    group.setCurves({Project_Curve_t{}});
    group.setStackSamples(stampsOf(plan));
    return id;
}

} // namespace exporttests
