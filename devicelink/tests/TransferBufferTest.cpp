#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/devicemeter/FrameSender.h"
#include "testsupport/devicemeter/MeterWire.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

using devicemeter::FrameSender;

// The transfer buffer after a protocol-a load of `data`.
class TransferBuffer : public OpenMeterLink {
protected:
    void load(const std::string& data) {
        rig.meter.add<FrameSender>(FrameSender::Protocol::a, data);
        rig.port.xbtaLoadBuffer(progress, static_cast<int>(data.size()));
    }

    testsupport::TemporaryDirectory folder;
};

TEST_F(TransferBuffer, SaveToFileWritesTheBytesAndTruncates) {
    const std::filesystem::path file = folder.path() / "transfer.bin";
    {
        std::ofstream previous(file, std::ios::binary);
        previous << std::string(500, 'x');
    }
    const std::string data = devicemeter::patternBytes(70);
    load(data);
    rig.port.saveToFile(file);
    std::ifstream input(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()),
              data);
}

TEST_F(TransferBuffer, AnUnwritableFileIsReportedWithItsPath) {
    load("abc");
    const std::filesystem::path file = folder.path() / "missing" / "transfer.bin";
    expectMessage<std::runtime_error>([&] { rig.port.saveToFile(file); },
                                      "cannot write file " + file.string());
}

TEST_F(TransferBuffer, CopyStreamAppends) {
    load("abc");
    std::stringstream stream;
    stream << "head:";
    rig.port.copyStream(stream);
    EXPECT_EQ(stream.str(), "head:abc");
}

TEST_F(TransferBuffer, EachLoadStartsEmpty) {
    load("first load");
    load("second");
    EXPECT_EQ(transferBuffer(), "second");
}

TEST_F(TransferBuffer, TempoSecondeWaitsWholeSeconds) {
    rig.port.tempoSeconde(3);
    EXPECT_EQ(elapsedMs(), 3000);
}

} // namespace
