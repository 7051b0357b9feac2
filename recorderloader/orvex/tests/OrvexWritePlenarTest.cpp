/*
 * Checks which files writePlenar leaves in a folder after different downloads. The usual course is
 * to script and run a download, call writePlenar with a path in a temporary folder, and compare
 * the folder's entries and the file's bytes with what the meter sent. The extension follows the
 * kind of data, .vmn for V and .iab for I, whatever the given path ended in. Further tests cover a
 * missing folder, a write that breaks off, failed transfers and a stopped download.
 */
#include "recorderloader/orvex/tests/OrvexDownloadTest.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/devicemeter/MeterWire.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

class OrvexWritePlenar : public OrvexDownloadTest {
protected:
    // Runs a complete download and returns the bytes the meter was given, for comparison with the
    // written file. They are a pattern and not encoded pages, so the tests rest on the bytes being
    // copied, not on their being decoded.
    std::string downloadDataSet(std::int32_t kind, std::size_t size = 1500) {
        std::string pages = devicemeter::patternBytes(size);
        devicemeter::scriptWaveformDownload(rig.meter, static_cast<std::uint32_t>(kind), pages);
        run();
        return pages;
    }

    std::vector<std::string> folderEntries() const {
        // The qualified name is needed: inside the class, folderEntries alone would find this
        // member and not the helper.
        return testsupport::folderEntries(folder.path());
    }

    // GoogleTest makes a new fixture object for each test, so each has its own folder and can
    // compare the complete list of entries.
    testsupport::TemporaryDirectory folder;
};

struct ExtensionCase {
    const char* label;
    std::int32_t kind;
    std::string given;
    std::string written;
};

class OrvexPlenarExtension : public OrvexWritePlenar,
                             public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(OrvexPlenarExtension, NamesTheFileAfterTheUnit) {
    const std::string pages = downloadDataSet(GetParam().kind);
    orvex.writePlenar(folder.path() / GetParam().given);
    // The complete list shows that there is no file under the given name either, nor a temporary
    // one left over.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{GetParam().written});
    EXPECT_TRUE(testsupport::readFileBytes(folder.path() / GetParam().written) == pages);
}

// The last extension alone is replaced, so site.2024.raw becomes site.2024.vmn and keeps its
// middle part. A name without an extension gets one: meter becomes meter.iab.
INSTANTIATE_TEST_SUITE_P(
    Names, OrvexPlenarExtension,
    ::testing::Values(ExtensionCase{"VDataInPlaceOfBin", SamrelOrvex_File::RAW_DOWNLOAD_VERSION,
                                    "meter.bin", "meter.vmn"},
                      ExtensionCase{"IDataAfterANameWithoutExtension",
                                    SamrelOrvex_File::CURRAW_DOWNLOAD_VERSION, "meter",
                                    "meter.iab"},
                      ExtensionCase{"VDataInPlaceOfTheLastExtension",
                                    SamrelOrvex_File::RAW_DOWNLOAD_VERSION, "site.2024.raw",
                                    "site.2024.vmn"},
                      ExtensionCase{"IDataInPlaceOfVmn", SamrelOrvex_File::CURRAW_DOWNLOAD_VERSION,
                                    "meter.vmn", "meter.iab"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OrvexWritePlenar, WritesNothingAfterAMeasureDownload) {
    devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 1));
    run();
    // Measures alone are no data set, so the call must return quietly: neither a file nor an
    // exception.
    orvex.writePlenar(folder.path() / "meter.bin");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{});
}

TEST_F(OrvexWritePlenar, WritesNothingBeforeAnyDownload) {
    orvex.writePlenar(folder.path() / "meter.bin");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{});
}

TEST_F(OrvexWritePlenar, WritesTheWholeDataSetEachTime) {
    const std::string pages = downloadDataSet(SamrelOrvex_File::RAW_DOWNLOAD_VERSION);
    std::string read(100, '\0');
    // Moves the stream's read position 100 bytes on. A write that began where the last reader
    // stopped would lack those bytes in first.vmn, and one that left the position at the end would
    // make second.vmn empty.
    orvex.getRawStream().read(read.data(), static_cast<std::streamsize>(read.size()));
    orvex.writePlenar(folder.path() / "first");
    orvex.writePlenar(folder.path() / "second");
    EXPECT_TRUE(testsupport::readFileBytes(folder.path() / "first.vmn") == pages);
    EXPECT_TRUE(testsupport::readFileBytes(folder.path() / "second.vmn") == pages);
}

TEST_F(OrvexWritePlenar, ReplacesAnExistingFile) {
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the new file is written.
    std::ofstream(folder.path() / "meter.iab") << "previous content";
    const std::string pages = downloadDataSet(SamrelOrvex_File::CURRAW_DOWNLOAD_VERSION);
    orvex.writePlenar(folder.path() / "meter.bin");
    EXPECT_TRUE(testsupport::readFileBytes(folder.path() / "meter.iab") == pages);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"meter.iab"});
}

TEST_F(OrvexWritePlenar, AFileThatCannotBeCreatedIsReported) {
    downloadDataSet(SamrelOrvex_File::RAW_DOWNLOAD_VERSION);
    // The parent folder does not exist, so the file cannot be opened. The message names the path
    // with its new extension, meter.vmn, and not the meter.bin that was given.
    const fs::path unreachable = folder.path() / "no such folder" / "meter.bin";
    expectMessage<std::runtime_error>(
        [&] { orvex.writePlenar(unreachable); },
        "cannot write file " + (folder.path() / "no such folder" / "meter.vmn").string());
}

// The size limit of the process makes the write fail part way: the earlier
// file stays as it was and no partial file is left behind.
TEST_F(OrvexWritePlenar, AFailedWriteLeavesThePreviousFileInPlace) {
    const std::string good = downloadDataSet(SamrelOrvex_File::RAW_DOWNLOAD_VERSION, 1000);
    orvex.writePlenar(folder.path() / "meter");
    downloadDataSet(SamrelOrvex_File::RAW_DOWNLOAD_VERSION, 20000);

    rlimit previous{};
    // Asserted before anything is changed, so a failure here leaves the test with the limit and
    // the signal handler untouched.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. While it is
    // ignored, the write itself fails and the error can be reported.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // The soft limit alone is lowered, as a process may raise it again up to the hard limit. With
    // 1000 + 1000 = 2000 bytes allowed, the 20000 bytes of the second data set begin to be written
    // and then fail.
    limited.rlim_cur = good.size() + 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message;
    // The limit holds for the whole process, so the message is just stored here and checked once
    // limit and handler are back. If nothing is thrown, it stays empty and the check below fails.
    try {
        orvex.writePlenar(folder.path() / "meter");
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message, "cannot write file " + (folder.path() / "meter.vmn").string());
    EXPECT_TRUE(testsupport::readFileBytes(folder.path() / "meter.vmn") == good);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"meter.vmn"});
}

// A transfer that fails holds no data set: the file of the download before
// stays as it was, and no other file is written.
struct FailedTransferCase {
    const char* label;
    devicemeter::MeterFault fault;
};

class OrvexPlenarAfterAFailedTransfer : public OrvexWritePlenar,
                                        public ::testing::WithParamInterface<FailedTransferCase> {};

TEST_P(OrvexPlenarAfterAFailedTransfer, LeavesTheEarlierFileAsItWas) {
    const std::string good = downloadDataSet(SamrelOrvex_File::RAW_DOWNLOAD_VERSION, 1000);
    orvex.writePlenar(folder.path() / "meter");
    devicemeter::CBlockSender::Script script;
    // The fault is there at every repeat, so the transfer cannot recover from it.
    script.faults.add(2, GetParam().fault, devicemeter::FaultSchedule::ALWAYS);
    devicemeter::scriptWaveformDownload(rig.meter, SamrelOrvex_File::RAW_DOWNLOAD_VERSION,
                                        devicemeter::patternBytes(1500), script);
    run();
    // Makes sure that the second transfer did fail, and the first did not; otherwise the checks
    // below would look at an ordinary second write.
    ASSERT_EQ(dataErrors.size(), 1u);
    EXPECT_FALSE(orvex.isContainOM());
    // The same name as before, so a write at this point would replace the good file.
    orvex.writePlenar(folder.path() / "meter");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"meter.vmn"});
    EXPECT_TRUE(testsupport::readFileBytes(folder.path() / "meter.vmn") == good);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OrvexPlenarAfterAFailedTransfer,
    ::testing::Values(FailedTransferCase{"TooManyRepeats", devicemeter::MeterFault::badSum},
                      FailedTransferCase{"SilentMeter", devicemeter::MeterFault::silence},
                      FailedTransferCase{"ShortBlock", devicemeter::MeterFault::shortData}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OrvexWritePlenar, AStoppedDataSetIsWrittenAsPartial) {
    const std::string pages = runStoppedDataSet();
    ASSERT_TRUE(orvex.isPartial());
    // Empties the journal of what the download logged, so that the one entry expected below comes
    // from writePlenar.
    drainJournal();
    orvex.writePlenar(folder.path() / "meter.bin");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"meter-partial.vmn"});
    // The file holds the 528 bytes that came before the stop, and no padding up to the full size.
    // Its name differs from that of a complete data set, so meter.vmn is not taken for this one.
    EXPECT_TRUE(testsupport::readFileBytes(folder.path() / "meter-partial.vmn") ==
                pages.substr(0, 528));
    const std::vector<std::string> logged = drainJournal();
    // Asserted, since the next line reads the first entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("stopped before its end"), std::string::npos) << logged[0];
}

} // namespace
