// One generated measurement written in each recorder format, read through
// the recorder-file registry and imported: the project's channels give the
// reader's samples exactly, and those lie within half the format's quantum
// q of the generated ones (Tarkel float32: q = 2^-23 |v|; JNR thousandths in
// doubles: q = 2^-51 |v|; QVT and VOMA int32 counts: the encoder's quantum).
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "readers/jnrloader/JNR_File.h"
#include "readers/qvtloader/QVT_File.h"
#include "readers/vomaloader/VOMA_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/FileBytes.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/readerfiles/qvtvoma/QvtEncoder.h"
#include "testsupport/readerfiles/qvtvoma/VoltageSurvey.h"
#include "testsupport/readerfiles/qvtvoma/VomaEncoder.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t s_samples = 500;

const testsupport::VoltageMeasurement& measurement() {
    static const testsupport::VoltageMeasurement generated =
        testsupport::twoChannelVoltageMeasurement(s_samples);
    return generated;
}

const testsupport::QvtScaling s_qvt_scaling{{-2.5, 4.0}, {0.5, 2.0}, true};
const testsupport::VomaScaling s_voma_scaling{.w104 = 5, .w108 = -3, .w112 = 2, .w116 = 2};

std::string tarkelFile() {
    return testsupport::encodeTarkelRecording(measurement().survey,
                                              measurement().setup.voltageRecorder,
                                              testsupport::TarkelUnit::Voltage, {});
}
std::string jnrFile() {
    return jnrfiles::encodeJnrRecording(measurement().survey, measurement().setup.voltageRecorder,
                                        {});
}
std::string qvtFile() {
    return testsupport::encodeQvtRecording(measurement().survey,
                                           measurement().setup.voltageRecorder, s_qvt_scaling);
}
std::string vomaFile() {
    return testsupport::encodeVomaRecording(measurement().survey,
                                            measurement().setup.voltageRecorder, s_voma_scaling);
}

double tarkelQuantum(std::size_t, double sample) {
    return std::ldexp(std::abs(sample), -23);
}
double jnrQuantum(std::size_t, double sample) {
    return std::ldexp(std::abs(sample), -51);
}
double qvtQuantum(std::size_t channel, double) {
    return testsupport::qvtQuantum(s_qvt_scaling, channel);
}
double vomaQuantum(std::size_t channel, double) {
    return testsupport::vomaQuantum(s_voma_scaling, channel);
}

struct FormatCase {
    const char* name;
    const char* fileName;
    std::string (*encode)();
    // The type name of the reader that the registry picks.
    std::string (*readerType)();
    double (*quantum)(std::size_t channel, double sample);
    bool carriesPps;
};

void PrintTo(const FormatCase& format, std::ostream* out) {
    *out << format.name;
}

class FormatProbe : public objecttests::ProjectProbe {
public:
    using ProjectProbe::ProjectProbe;
};

class RecorderFormatImportTest : public testing::TestWithParam<FormatCase> {
protected:
    testsupport::TemporaryDirectory m_folder;
    FormatProbe m_project{(m_folder.path() / "formats.h5").string(), false};
};

TEST_P(RecorderFormatImportTest, ChannelsGiveTheRecordedSamples) {
    const FormatCase& format = GetParam();
    const std::string path = (m_folder.path() / format.fileName).string();
    testsupport::writeFileBytes(path, format.encode());
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getTypeName(), format.readerType());
    m_project.copy(*reader);

    const std::uint64_t device = m_project.m_devices->find(
        reader->getSerialNumber(), reader->getUserSerialNumber(), reader->getType());
    ASSERT_NE(device, DeviceTable::s_no_device);
    const std::uint64_t status = m_project.getStatusId(device, 0);
    const Project_Status_t row = m_project.m_statuses->getStatus(status);
    EXPECT_EQ(row.n_sample, s_samples);
    EXPECT_EQ(HighPrecisionTime(row.start_time_s, row.start_time_ns),
              measurement().setup.voltageRecorder.start);
    if (format.carriesPps) {
        EXPECT_EQ(m_project.getProjectStatus(status)->getPPS(), measurement().survey.voltagePps);
    }

    for (std::size_t c = 0; c < measurement().survey.voltages.size(); ++c) {
        std::vector<double> read;
        reader->fillData(0, c, read);
        const std::shared_ptr<ProjectIV_Channel> channel =
            m_project.getProjectChannel(m_project.getChannelId(status, c));
        const std::vector<double>& stored = channel->getData();
        ASSERT_EQ(stored, read) << "channel " << c;
        const std::vector<double>& generated = measurement().survey.voltages[c].samples;
        for (std::size_t j = 0; j < s_samples; ++j)
            ASSERT_NEAR(stored[j], generated[j], format.quantum(c, generated[j]) * (0.5 + 1e-9))
                << "channel " << c << " sample " << j;
    }
    EXPECT_NO_THROW(m_project.checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RecorderFormatImportTest,
    testing::Values(FormatCase{"TarkelV", "measurement.vmn", tarkelFile,
                               [] { return IAB_VMN_File::s_type_name; }, tarkelQuantum, true},
                    FormatCase{"Jnr", "measurement.jnr", jnrFile,
                               [] { return JNR_File::s_type_name; }, jnrQuantum, true},
                    FormatCase{"Qvt", "measurement.qvt", qvtFile,
                               [] { return QVT_File::s_type_name; }, qvtQuantum, false},
                    FormatCase{"Voma", "measurement.vom", vomaFile,
                               [] { return VOMA_File::s_type_name; }, vomaQuantum, true}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

} // namespace
