#include "devicelink/tests/OpenMeterLink.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

struct SettingCase {
    const char* name;
    std::function<void(TPortUSB&)> set;
    Calls calls;
    std::function<int(TPortUSB&)> get;
    int kept;
};

class PortUsbSetting : public OpenMeterLink, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(PortUsbSetting, ReachesTheConverterAndKeepsTheValue) {
    GetParam().set(rig.port);
    EXPECT_EQ(rig.backend.calls, GetParam().calls);
    EXPECT_EQ(GetParam().get(rig.port), GetParam().kept);
}

TEST_P(PortUsbSetting, DoesNothingOnAClosedLink) {
    rig.port.setDeviceLinkOpen(0);
    const int before = GetParam().get(rig.port);
    GetParam().set(rig.port);
    EXPECT_TRUE(rig.backend.calls.empty());
    EXPECT_EQ(GetParam().get(rig.port), before);
}

const auto data_bits = [](TPortUSB& p) { return p.getDataBits(); };
const auto stop_bits = [](TPortUSB& p) { return p.getStopBits(); };
const auto parity = [](TPortUSB& p) { return p.getParity(); };
const auto xon_xoff = [](TPortUSB& p) { return p.getXonXoff(); };
const auto dtr_dsr = [](TPortUSB& p) { return p.getDtrDsr(); };
const auto dtr = [](TPortUSB& p) { return p.getDtr(); };
const auto rts = [](TPortUSB& p) { return p.getRts(); };
const auto baud_rate = [](TPortUSB& p) { return p.getBaudRate(); };

INSTANTIATE_TEST_SUITE_P(
    TPortUSB, PortUsbSetting,
    ::testing::Values(
        SettingCase{"sevenDataBits",
                    [](TPortUSB& p) { p.setDataBits(7); },
                    {"setDataCharacteristics 7 0 0"},
                    data_bits,
                    7},
        SettingCase{"fiveDataBitsKeepEight",
                    [](TPortUSB& p) { p.setDataBits(5); },
                    {"setDataCharacteristics 8 0 0"},
                    data_bits,
                    8},
        SettingCase{"twoStopBits",
                    [](TPortUSB& p) { p.setStopBits(2); },
                    {"setDataCharacteristics 8 2 0"},
                    stop_bits,
                    2},
        SettingCase{"oneStopBitIsCode0",
                    [](TPortUSB& p) { p.setStopBits(1); },
                    {"setDataCharacteristics 8 0 0"},
                    stop_bits,
                    1},
        SettingCase{"spaceParity",
                    [](TPortUSB& p) { p.setParity(4); },
                    {"setDataCharacteristics 8 0 4"},
                    parity,
                    4},
        SettingCase{"parity7KeepsNone",
                    [](TPortUSB& p) { p.setParity(7); },
                    {"setDataCharacteristics 8 0 0"},
                    parity,
                    0},
        SettingCase{"xonXoff",
                    [](TPortUSB& p) { p.setXonXoff(1); },
                    {"setFlowControl 1024 17 19"},
                    xon_xoff,
                    1},
        SettingCase{
            "dtrDsr", [](TPortUSB& p) { p.setDtrDsr(3); }, {"setFlowControl 512 0 0"}, dtr_dsr, 1},
        SettingCase{
            "dtrDsrOff", [](TPortUSB& p) { p.setDtrDsr(0); }, {"setFlowControl 0 0 0"}, dtr_dsr, 0},
        SettingCase{"rtsCtsClearsTheOthers",
                    [](TPortUSB& p) {
                        p.setXonXoff(1);
                        p.setRtsCts(1);
                    },
                    {"setFlowControl 1024 17 19", "setFlowControl 256 0 0"},
                    xon_xoff,
                    0},
        SettingCase{"dtrOff", [](TPortUSB& p) { p.setDtr(0); }, {"setDtr 0"}, dtr, 0},
        SettingCase{
            "rtsKeepsTheValueGiven", [](TPortUSB& p) { p.setRts(5); }, {"setRts 1"}, rts, 5},
        // The link keeps no line speed.
        SettingCase{"baudRate",
                    [](TPortUSB& p) { p.setBaudRate(9600); },
                    {"setBaudRate 9600"},
                    baud_rate,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

class PortUsbLine : public OpenMeterLink {};

TEST_F(PortUsbLine, TheLatencyIsSetWhateverTheState) {
    rig.port.setLatency(16);
    rig.port.setDeviceLinkOpen(0);
    rig.port.setLatency(300);
    EXPECT_EQ(rig.backend.calls, (Calls{"setLatencyTimer 16", "setLatencyTimer 255"}));
}

TEST_F(PortUsbLine, AFailedOpenStillCountsAsActive) {
    rig.port.setDeviceLinkOpen(static_cast<unsigned>(-1));
    EXPECT_FALSE(rig.port.isDeviceLinkOpen());
    rig.port.setDataBits(7);
    EXPECT_EQ(rig.port.getDataBits(), 7);
    EXPECT_EQ(rig.backend.calls, (Calls{"setDataCharacteristics 7 0 0"}));
}

TEST_F(PortUsbLine, TheQueuesCountWaitingBytesOrAnswerMinusOneWhenClosed) {
    rig.meter.send("abc");
    EXPECT_EQ(rig.port.getSpaceUsedInRxBuffer(), 3);
    EXPECT_EQ(rig.port.getSpaceUsedInTxBuffer(), 0);
    rig.backend.converter.transmitStuck = true;
    EXPECT_EQ(rig.port.getSpaceUsedInTxBuffer(), 1);
    rig.port.setDeviceLinkOpen(0);
    EXPECT_EQ(rig.port.getSpaceUsedInRxBuffer(), -1);
    EXPECT_EQ(rig.port.getSpaceUsedInTxBuffer(), -1);
}

TEST_F(PortUsbLine, ClearingTheQueuesPurgesTheirSide) {
    rig.meter.send("abc");
    rig.port.clearTxBuffer();
    EXPECT_EQ(rig.port.getSpaceUsedInRxBuffer(), 3);
    rig.port.clearRxBuffer();
    EXPECT_EQ(rig.port.getSpaceUsedInRxBuffer(), 0);
    EXPECT_EQ(rig.backend.calls, (Calls{"purge 2", "purge 1"}));
}

TEST_F(PortUsbLine, DsrIsBit0x20OfTheModemStatus) {
    EXPECT_EQ(rig.port.getDsr(), 0);
    rig.backend.converter.dsr = true;
    EXPECT_EQ(rig.port.getDsr(), 1);
}

TEST_F(PortUsbLine, TheOpenStateIsWhatWasStored) {
    rig.port.setDeviceLinkOpen(7);
    EXPECT_EQ(rig.port.getDeviceLinkOpen(), 7);
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
    rig.port.setDeviceLinkOpen(static_cast<unsigned>(-1));
    EXPECT_EQ(rig.port.getDeviceLinkOpen(), -1);
}

TEST_F(PortUsbLine, FixedAnswers) {
    EXPECT_EQ(rig.port.getMaximalSpeed(), 273000);
    EXPECT_EQ(rig.port.getInterfaceName(), "USB");
    rig.port.setPortNumber(4);
    EXPECT_EQ(rig.port.getPortNumber(), 0);
}

struct VersionCase {
    const char* name;
    std::optional<std::uint32_t> driver;
    std::optional<std::uint32_t> library;
    const char* text;
};

class DriverVersion : public OpenMeterLink, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(DriverVersion, IsWrittenInHexadecimal) {
    rig.backend.converter.driverVersion = GetParam().driver;
    rig.backend.libraryVersionWord = GetParam().library;
    EXPECT_EQ(rig.port.getDriverVersion(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    TPortUSB, DriverVersion,
    ::testing::Values(VersionCase{"driverAndLibrary", 0x020C10, 0x010500,
                                  "DRV v2.c.10\nDLL v1.5.0"},
                      VersionCase{"noLeadingZeros", 0x00FF0A, std::nullopt, "DRV v0.ff.a"},
                      VersionCase{"unreadableDriver", std::nullopt, 0x010500, "Unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverVersion, OfAClosedLinkIsNA) {
    rig.port.close();
    EXPECT_EQ(rig.port.getDriverVersion(), "NA");
}

} // namespace
