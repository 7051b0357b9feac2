// One generated measurement written as a Tarkel V file, a JNR file, a QVT
// file and a VOMA file, each read back through the recorder-file registry,
// which picks the reader by the file's extension. Every reader gives the
// recorder's sample count, start time and sample time, the generated PPS
// marks where its format carries them, and samples that agree with the
// generated ones within half the format's quantum q, the step between two
// values the format can hold near the sample:
//   Tarkel  float32 values: q = 2^-23 |v| at most.
//   JNR     doubles in thousandths, rounded once when written (x 1000) and
//           once when read (/ 1000), each within half a double step:
//           q = 2^-51 |v|.
//   QVT     int32 counts: q = |gain| / 1000, times 6.25e6 / 8388607 when the
//           counts are multiplied on reading.
//   VOMA    int32 counts: q = |W104 / (W112 * 1000)| for channel 0 and
//           |W108 / (W116 * 1000)| for channel 1.
// Any two readers therefore agree within half the sum of their quanta.
#include "readers/jnrloader/JNR_File.h"
#include "readers/qvtloader/QVT_File.h"
#include "readers/vomaloader/VOMA_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/readerfiles/qvtvoma/QvtEncoder.h"
#include "testsupport/readerfiles/qvtvoma/VoltageSurvey.h"
#include "testsupport/readerfiles/qvtvoma/VomaEncoder.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t s_samples = 2000; // 20 s at 10 ms: PPS on samples 0, 100 ... 1900

const testsupport::VoltageMeasurement& measurement() {
    static const testsupport::VoltageMeasurement generated =
        testsupport::twoChannelVoltageMeasurement(s_samples);
    return generated;
}

const testsupport::QvtScaling s_qvt_scaling{{-2.5, 4.0}, {0.5, 2.0}, true};
const testsupport::VomaScaling s_voma_scaling{.w104 = 5, .w108 = -3, .w112 = 2, .w116 = 2};

std::string tarkelFile(const recordings::Survey& survey, const recordings::Recorder& recorder) {
    testsupport::TarkelHeaderPage header;
    header.gmtOffset = 1.0f;
    return testsupport::encodeTarkelRecording(survey, recorder, testsupport::TarkelUnit::Voltage,
                                              header);
}

std::string jnrFile(const recordings::Survey& survey, const recordings::Recorder& recorder) {
    jnrfiles::JnrHeaderBlock header;
    header.gmtOffset = 3600;
    return jnrfiles::encodeJnrRecording(survey, recorder, header);
}

std::string qvtFile(const recordings::Survey& survey, const recordings::Recorder& recorder) {
    return testsupport::encodeQvtRecording(survey, recorder, s_qvt_scaling);
}

std::string vomaFile(const recordings::Survey& survey, const recordings::Recorder& recorder) {
    return testsupport::encodeVomaRecording(survey, recorder, s_voma_scaling);
}

double tarkelQuantumAt(std::size_t, double sample) {
    return std::ldexp(std::abs(sample), -23);
}
double jnrQuantumAt(std::size_t, double sample) {
    return std::ldexp(std::abs(sample), -51);
}
double qvtQuantumAt(std::size_t channel, double) {
    return testsupport::qvtQuantum(s_qvt_scaling, channel);
}
double vomaQuantumAt(std::size_t channel, double) {
    return testsupport::vomaQuantum(s_voma_scaling, channel);
}

template <class Reader> bool isA(const IV_File_Reader& reader) {
    return dynamic_cast<const Reader*>(&reader) != nullptr;
}

struct FormatCase {
    const char* name;
    const char* fileName;
    std::string (*encode)(const recordings::Survey&, const recordings::Recorder&);
    bool (*isItsReader)(const IV_File_Reader&);
    double (*quantum)(std::size_t channel, double sample);
    bool carriesCurrent; // as the channel after the V channels
    bool carriesPps;
};

void PrintTo(const FormatCase& format, std::ostream* out) {
    *out << format.name;
}

// The generated traces that the format holds, in its channel order.
std::vector<const recordings::Trace*> carriedTraces(const recordings::Survey& survey,
                                                    const FormatCase& format) {
    std::vector<const recordings::Trace*> traces;
    for (const recordings::Trace& trace : survey.voltages)
        traces.push_back(&trace);
    if (format.carriesCurrent)
        traces.push_back(&survey.current);
    return traces;
}

class CrossFormatTest : public testing::TestWithParam<FormatCase> {
protected:
    std::unique_ptr<IV_File_Reader> readBack(const FormatCase& format) const {
        const std::string path = (m_folder.path() / format.fileName).string();
        testsupport::writeFileBytes(
            path, format.encode(measurement().survey, measurement().setup.voltageRecorder));
        return std::unique_ptr<IV_File_Reader>(IV_File_Reader::buildFileReader(path));
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST(CrossFormatMeasurement, MarksTheFirstSampleOfEverySecond) {
    const std::vector<bool>& pps = measurement().survey.voltagePps;
    ASSERT_EQ(pps.size(), s_samples);
    EXPECT_EQ(std::count(pps.begin(), pps.end(), true), 20);
    for (std::size_t j = 0; j < s_samples; j += 100)
        EXPECT_TRUE(pps[j]) << "sample " << j;
}

TEST_P(CrossFormatTest, ReadsBackTheGeneratedMeasurement) {
    const FormatCase& format = GetParam();
    const std::unique_ptr<IV_File_Reader> reader = readBack(format);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(format.isItsReader(*reader)) << reader->getTypeName();
    const recordings::Recorder& recorder = measurement().setup.voltageRecorder;
    ASSERT_EQ(reader->getNStarts(), 1u);
    EXPECT_EQ(reader->getStartTime(0), recorder.start);
    EXPECT_EQ(reader->getSampleTime(0), recorder.sampleTime);
    ASSERT_EQ(reader->getNsample(0), recorder.sampleCount);

    const std::vector<const recordings::Trace*> traces =
        carriedTraces(measurement().survey, format);
    ASSERT_EQ(reader->getNChannels(0), traces.size());
    for (std::size_t c = 0; c < traces.size(); ++c) {
        std::vector<double> values;
        reader->fillData(0, c, values);
        const std::vector<double>& expected = traces[c]->samples;
        ASSERT_EQ(values.size(), expected.size()) << "channel " << c;
        for (std::size_t j = 0; j < values.size(); ++j)
            ASSERT_NEAR(values[j], expected[j], format.quantum(c, expected[j]) * (0.5 + 1e-9))
                << "channel " << c << " sample " << j;
    }
    if (format.carriesPps) {
        std::vector<bool> pps;
        reader->fillPPS(0, pps);
        EXPECT_EQ(pps, measurement().survey.voltagePps);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CrossFormatTest,
    testing::Values(
        FormatCase{"TarkelV", "measurement.vmn", tarkelFile, isA<IAB_VMN_File>, tarkelQuantumAt,
                   false, true},
        FormatCase{"Jnr", "measurement.jnr", jnrFile, isA<JNR_File>, jnrQuantumAt, true, true},
        FormatCase{"Qvt", "measurement.qvt", qvtFile, isA<QVT_File>, qvtQuantumAt, false, false},
        FormatCase{"Voma", "measurement.vom", vomaFile, isA<VOMA_File>, vomaQuantumAt, false,
                   true}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

} // namespace
