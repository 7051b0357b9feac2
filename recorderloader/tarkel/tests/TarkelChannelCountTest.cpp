// Tarkel V recordings of 1 to 8 channels from the standard generated survey,
// their headers filled as the units fill them (battery, temperature, the Rs
// checks of channels 0 and 1), read through the recorder-file registry as
// the import reads them: every channel answers everything the import asks
// of it, whatever the channel count.
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recordings/StandardSurvey.h"

#include <cstddef>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ChannelCountCase {
    const char* name;
    std::size_t channels;
};

void PrintTo(const ChannelCountCase& c, std::ostream* out) {
    *out << c.name;
}

// 20 s of one period of 8 s over dipoles of 1, 2, ... Ohm.
recordings::SurveyPlan planOf(std::size_t channels) {
    recordings::SurveyPlan plan;
    plan.periods = 1;
    plan.samples = 2000;
    plan.voltageUnits[0].earths.clear();
    for (std::size_t k = 1; k <= channels; ++k)
        plan.voltageUnits[0].earths.push_back({.resistance = static_cast<double>(k)});
    return plan;
}

class TarkelVoltageChannels : public testing::TestWithParam<ChannelCountCase> {
protected:
    // The V recording written and read back through the registry.
    std::unique_ptr<IV_File_Reader> readVoltageRecording() const {
        const std::filesystem::path path = m_survey.writeTarkelFiles(m_folder.path()).at(1);
        return std::unique_ptr<IV_File_Reader>(IV_File_Reader::buildFileReader(path.string()));
    }

    const testsupport::TemporaryDirectory m_folder;
    const recordings::StandardSurvey m_survey{planOf(GetParam().channels)};
};

TEST_P(TarkelVoltageChannels, EveryChannelAnswersWithTheUnitsHeader) {
    const std::unique_ptr<IV_File_Reader> file = readVoltageRecording();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getTypeId(), IAB_VMN_File::s_registration_id);
    const recordings::SurveySetup& setup = m_survey.setup();
    EXPECT_DOUBLE_EQ(file->getRxBat(0), setup.voltageRecorder.batteryVolts);
    EXPECT_EQ(file->getRxTemp(0), setup.voltageRecorder.temperature);
    ASSERT_EQ(file->getNChannels(0), GetParam().channels);
    for (std::uint64_t c = 0; c < GetParam().channels; ++c) {
        const recordings::VoltageChannel& channel = setup.channels[c];
        // The header keeps the Rs checks of the first two channels only.
        const double rsCheck = c < 2 ? static_cast<float>(channel.rsCheck) : 0.0;
        EXPECT_EQ(file->getRsCheck(0, c), rsCheck) << "channel " << c;
        EXPECT_EQ(file->getMaxRxV(0, c), 14980.0) << "channel " << c;
        EXPECT_TRUE(file->isMNused(0, c)) << "channel " << c;
        EXPECT_FALSE(file->isGapFiller(0, c)) << "channel " << c;
        EXPECT_EQ(file->getElectrodeX(0, c, ElectrodeName::A), setup.aEast) << "channel " << c;
        EXPECT_EQ(file->getElectrodeX(0, c, ElectrodeName::B), setup.bEast) << "channel " << c;
        EXPECT_EQ(file->getElectrodeX(0, c, ElectrodeName::M), channel.mEast) << "channel " << c;
        EXPECT_EQ(file->getElectrodeX(0, c, ElectrodeName::N), channel.nEast) << "channel " << c;
        std::vector<double> samples;
        file->fillData(0, c, samples);
        const std::vector<double>& generated = m_survey.survey().voltages[c].samples;
        ASSERT_EQ(samples.size(), generated.size()) << "channel " << c;
        for (std::size_t n = 0; n < samples.size(); ++n)
            ASSERT_EQ(samples[n], static_cast<float>(generated[n]))
                << "channel " << c << " sample " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TarkelVoltageChannels,
    testing::Values(ChannelCountCase{"OneChannel", 1}, ChannelCountCase{"TwoChannels", 2},
                    ChannelCountCase{"ThreeChannels", 3}, ChannelCountCase{"FourChannels", 4},
                    ChannelCountCase{"FiveChannels", 5}, ChannelCountCase{"SixChannels", 6},
                    ChannelCountCase{"SevenChannels", 7}, ChannelCountCase{"EightChannels", 8}),
    [](const testing::TestParamInfo<ChannelCountCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
