// The result-file registry (a registry of its own, apart from the recording
// readers') and the base operations of a result record.

#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_FileImpl.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A record that answers defaults, with distinct converted coordinates.
class StubResultReader : public Result_Reader {
public:
// Expands to one overriding getter for each type and name pair in SIGNALCORE_STATUS_GETTERS, so
// the stub follows that list without being edited. The macro is undefined right after use to keep
// its name local.
#define RESULTTEST_STUB_GETTER(type, name)                                                         \
    type name() const override {                                                                   \
        return type{};                                                                             \
    }
    SIGNALCORE_STATUS_GETTERS(RESULTTEST_STUB_GETTER)
#undef RESULTTEST_STUB_GETTER
    bool getIgnore() const override {
        // Here and in the getters below, the empty braces value-initialise the return type: false
        // for a flag, zero for a number, an empty string or a default-constructed object.
        return {};
    }
    bool getIgnoreM() const override {
        return {};
    }
    ElectrodeDisposition getElectrodeDisposition() const override {
        return {};
    }
    double waterDepth() const override {
        return {};
    }
    double waterResistivity() const override {
        return {};
    }
    std::uint8_t statRegC() const override {
        return {};
    }
    std::uint8_t statRegI() const override {
        return {};
    }
    std::uint8_t statRegP() const override {
        return {};
    }
    std::uint32_t samrelNumber() const override {
        return {};
    }
    std::uint32_t trigSyncChannel() const override {
        return {};
    }
    std::uint16_t spacing10cm() const override {
        return {};
    }
    std::uint16_t offsetSounderCm() const override {
        return {};
    }
    std::uint16_t delayBeforeAcquisition() const override {
        return {};
    }
    std::uint8_t getGainIndex(bool) const override {
        return {};
    }
    bool isABused(bool) const override {
        return {};
    }
    bool isMNused(bool) const override {
        return {};
    }
    double getGain(bool) const override {
        return {};
    }
    double getOffset(bool) const override {
        return {};
    }
    std::uint32_t getTrigSynchro() const override {
        return {};
    }
    std::uint32_t getTrigOffset() const override {
        return {};
    }
    bool isGapFiller(bool) const override {
        return {};
    }
    std::uint16_t getSerialNumber(bool) const override {
        return {};
    }
    std::uint16_t getUserSerialNumber(bool) const override {
        return {};
    }
    DeviceType_t getType(bool) const override {
        return {};
    }
    HighPrecisionTime getStartTime(bool) const override {
        return {};
    }
    HighPrecisionTime getSampleTime(bool) const override {
        return {};
    }
    double getRsCheck() const override {
        return {};
    }
    double getTxCurrent(bool) const override {
        return {};
    }
    int getGmtOffset(bool) const override {
        return {};
    }
    double getRxBat(bool) const override {
        return {};
    }
    double getRxTemp(bool) const override {
        return {};
    }
    double getTxBat(bool) const override {
        return {};
    }
    double getTxTemp(bool) const override {
        return {};
    }
    int getMultiTxKey(bool) const override {
        return {};
    }
    double getMaxRxV(bool) const override {
        return {};
    }
    double getGpsX(bool) const override {
        return {};
    }
    double getGpsY(bool) const override {
        return {};
    }
    double getGpsZ(bool) const override {
        return {};
    }
    GeoSpec getGpsSpec(bool) const override {
        return GeoSpec(GeoSpec::CoordType::Undefined, true);
    }
    // The two results differ so that a caller which drops or inverts the flag is noticed.
    double getGridOrientation(bool isV) const override {
        return isV ? 30.0 : 40.0;
    }
    double getOffsetX(bool) const override {
        return {};
    }
    double getOffsetY(bool) const override {
        return {};
    }
    std::uint64_t getElectrodeNum(ElectrodeName) const override {
        return {};
    }
    bool getElectrodeOfV(ElectrodeName) const override {
        return {};
    }
    // The bases 1, 10, 100 and 1000 separate X, Y, Z and depth, and the electrode's enum value is
    // added on top. A default that forwards to the wrong coordinate or a fixed electrode therefore
    // returns a different number.
    double getElectrodeX(ElectrodeName electrode) const override {
        return 1.0 + static_cast<double>(electrode);
    }
    double getElectrodeY(ElectrodeName electrode) const override {
        return 10.0 + static_cast<double>(electrode);
    }
    double getElectrodeZ(ElectrodeName electrode) const override {
        return 100.0 + static_cast<double>(electrode);
    }
    double getElectrodeDepth(ElectrodeName electrode) const override {
        return 1000.0 + static_cast<double>(electrode);
    }
    GeoSpec getElectrodeSpec(ElectrodeName) const override {
        return GeoSpec(GeoSpec::CoordType::Undefined, true);
    }
    bool hasSexagesimalGpsLatLong() const override {
        return {};
    }
    bool hasElecNum(bool) const override {
        return {};
    }
    double getSpontaneousPotential() const override {
        return {};
    }
    double getSpontaneousPotentialError() const override {
        return {};
    }
    // The fill methods leave their output argument untouched, so whatever the caller had in it
    // stays there.
    void fillStackSampleIndexes(bool, StackBoundaries&) const override {}
    std::uint64_t getStart(bool) const override {
        return {};
    }
    std::uint64_t getChan(bool) const override {
        return {};
    }
    std::uint64_t getVDelay() const override {
        return {};
    }
    std::uint64_t getVEnd() const override {
        return {};
    }
    void fillTM(std::vector<std::uint64_t>&) const override {}
    void fillStackData(bool, std::vector<double>&) const override {}
    void fillStackError(bool, std::vector<double>&) const override {}
    std::uint64_t getNStack(bool) const override {
        return {};
    }
    std::uint64_t getPeriod(bool) const override {
        return {};
    }
    double getPolarizationVoltage(bool) const override {
        return {};
    }
    double getInjectedCurrent(bool) const override {
        return {};
    }
    double getPolarizationVoltageError(bool) const override {
        return {};
    }
    double getInjectedCurrentError(bool) const override {
        return {};
    }
    double getIp(bool, bool) const override {
        return {};
    }
    double getIpError(bool, bool) const override {
        return {};
    }
    double getColeColeM(bool, bool) const override {
        return {};
    }
    double getColeColeTau(bool, bool) const override {
        return {};
    }
    double getColeColeC(bool, bool) const override {
        return {};
    }
    double getColeColeMError(bool, bool) const override {
        return {};
    }
    double getColeColeTauError(bool, bool) const override {
        return {};
    }
    double getColeColeCError(bool, bool) const override {
        return {};
    }
    void fillCurve(bool, bool, std::vector<double>&) const override {}
    void fillCurveError(bool, bool, std::vector<double>&) const override {}
    void fillMIp(bool, bool, std::vector<double>&) const override {}
    void fillMIpError(bool, bool, std::vector<double>&) const override {}
    bool getLostPPS() const override {
        return {};
    }
    int getPPSOffset() const override {
        return {};
    }
    bool isNoisy() const override {
        return {};
    }
    InjectionType getInjectionType() const override {
        return {};
    }
    bool isRXOnly() const override {
        return {};
    }
    std::string getFrontDetectorName() const override {
        return {};
    }
    FilterList getDataFilters() const override {
        return {};
    }
    std::string getPSExtractor() const override {
        return {};
    }
    FilterList getPostProcessingFilters() const override {
        return {};
    }
    std::string getOrigFile() const override {
        return {};
    }
    std::string getSeqFile() const override {
        return {};
    }
    std::uint64_t getOverloadedSamples(bool) const override {
        return {};
    }
    StatisticFunctionType getStatFunction() const override {
        return {};
    }
    PolarizationComputeType getPolarizationComputeType() const override {
        return {};
    }
    MErrorUnit getMErrorUnit() const override {
        return {};
    }
    ResultComputationType getComputationType() const override {
        return {};
    }
};

// The file readers of the tests. Their records are not read; the constructor
// reports its progress as a reader does.
template <class T> class TestResultFile : public Result_FileImpl<T> {
public:
    // A recognisable value shared by both file types, which lets a test prove that the constructor
    // received the caller's callback.
    static constexpr unsigned s_text_id = 1234;

    // Reports exactly one text and then publishes the single record. The list stores the address
    // of a member, so a copied object would still point at the record of the original; instances
    // are meant to stay where they were built.
    TestResultFile(const std::string& path, ProgressCallback& callback) : Result_FileImpl<T>(path) {
        callback.SetBarText(s_text_id);
        m_results.push_back(&m_record);
    }
    // The pointers do not own anything: they refer to m_record and are valid only as long as the
    // file object lives.
    const std::vector<Result_Reader*>& getResults() const override { return m_results; }

private:
    StubResultReader m_record;
    std::vector<Result_Reader*> m_results;
};

// Passes itself as the template argument down to Result_FileImpl. Neither this class nor
// TestResultFile defines create, so the factory used at registration comes from that base.
class BinxFile : public TestResultFile<BinxFile> {
public:
    using TestResultFile::TestResultFile;
    static inline const std::string s_type_name = "BINX";
    static inline const std::vector<std::string> s_extensions_list{".binx"};
    // Zero is also a valid id, so the value means something only after registerTestTypes has
    // stored the registered one.
    static inline std::uint64_t s_registration_id = 0;
};

class BinFile : public TestResultFile<BinFile> {
public:
    using TestResultFile::TestResultFile;
    static inline const std::string s_type_name = "BIN";
    // Lists one extension in two spellings. Within a single type this is accepted: the extension
    // table ends up with one ".bin" entry, while getExtensionsList still returns both spellings.
    static inline const std::vector<std::string> s_extensions_list{".bin", ".BIN"};
    static inline std::uint64_t s_registration_id = 0;
};

// Matches the factory signature but builds nothing, since the recording registry is only checked
// for its table of extensions.
IV_File_Reader* noRecordingReader(const std::string&, ProgressCallback&) {
    return nullptr;
}

// Factory for registrations in which only the acceptance, the extension table or the id matters.
Result_File* noResultFile(const std::string&, ProgressCallback&) {
    return nullptr;
}

// Registers, once per process and before any other result-file type, a
// recording reader named "BINX" and then the two result-file types: the
// registries are independent, so the names and extensions do not clash.
void registerTestTypes() {
    // A local static is initialised once, on the first call, so the lambda runs a single time.
    // Each registry test calls this function first and can therefore also run alone; a second
    // registration of the same names would throw.
    static const bool registered = [] {
        IV_File_Reader::registerFileReader("BINX", {".binx", ".iab"}, &noRecordingReader);
        // The order matters: ids are given out in sequence, so BINX gets 0 and BIN gets 1, as the
        // tests expect.
        BinxFile::s_registration_id = Result_File::registerResultReader(
            BinxFile::s_type_name, BinxFile::s_extensions_list, &BinxFile::create);
        BinFile::s_registration_id = Result_File::registerResultReader(
            BinFile::s_type_name, BinFile::s_extensions_list, &BinFile::create);
        return true;
    }();
    (void)registered;
}

// Records the text ids instead of showing them. The using declaration keeps the base class's other
// SetBarText overloads visible, which the override would otherwise hide.
class CountingCallback : public DummyProgressCallback {
public:
    using DummyProgressCallback::SetBarText;
    void SetBarText(unsigned int textId) override { text_ids.push_back(textId); }
    std::vector<unsigned int> text_ids;
};

// BINX gets id 0 although a recording reader was registered before it, which shows that the two
// registries count separately.
TEST(ResultFileRegistryTest, IdsCountFromZeroWhateverTheRecordingReaders) {
    registerTestTypes();
    EXPECT_EQ(BinxFile::s_registration_id, 0u);
    EXPECT_EQ(BinFile::s_registration_id, 1u);
}

TEST(ResultFileRegistryTest, ExtensionTablesStayApart) {
    registerTestTypes();
    const std::map<std::string, std::string> results{{".bin", "BIN"}, {".binx", "BINX"}};
    // Compares the whole table, so an additional entry fails as well.
    // DuplicatesThrowAndRegisterNothing adds ".lower" for the rest of the process and has to run
    // after this test, as it does in definition order.
    EXPECT_EQ(Result_File::getExtensionTypeNameList(), results);
    const std::map<std::string, std::string> recordings =
        IV_File_Reader::getExtensionTypeNameList();
    // The extension ".binx" belongs to both registries at once without a clash, while ".bin",
    // registered for results only, must not appear among the recordings.
    EXPECT_EQ(recordings.at(".binx"), "BINX");
    EXPECT_EQ(recordings.at(".iab"), "BINX");
    EXPECT_FALSE(recordings.contains(".bin"));
}

// One path and the type name expected for it; the path also serves as the label in test output.
struct LookupCase {
    const char* path;
    const char* type_name; // null: no reader
};

// GoogleTest finds this overload by argument-dependent lookup. Without it the struct would be
// printed as raw bytes, including pointer values that can change from run to run.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class ResultFileLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ResultFileLookupTest, ChoosesTheTypeByWholeExtensionInAnyCase) {
    registerTestTypes();
    const LookupCase& c = GetParam();
    CountingCallback callback;
    // buildResultReader returns a raw pointer that the caller has to delete, so it goes straight
    // into a unique_ptr.
    const std::unique_ptr<Result_File> file(Result_File::buildResultReader(c.path, callback));
    // When no type matches, no constructor may have run, so the callback must have stayed silent.
    // The early return keeps the checks below from dereferencing null.
    if (c.type_name == nullptr) {
        EXPECT_EQ(file, nullptr);
        EXPECT_TRUE(callback.text_ids.empty());
        return;
    }
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getTypeName(), c.type_name);
    // The path is kept as given, with its directory and letter case, even though matching the
    // extension ignores case.
    EXPECT_EQ(file->getFileName(), c.path);
    // Exactly one report is expected. Naming BinxFile is right for BIN files too, because both
    // classes inherit the same constant value.
    EXPECT_EQ(callback.text_ids, std::vector<unsigned int>{BinxFile::s_text_id});
    EXPECT_EQ(file->getResults().size(), 1u);
}

// Only the last extension counts, so "archive.binx.bak" finds nothing, and neither does a name
// that consists of ".binx" alone or has no dot. "line1.iab" is rejected because ".iab" is known
// only to the recording readers, while ".BinX" and ".BIN" match regardless of case.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResultFileLookupTest,
    ::testing::Values(LookupCase{"DATA.BINX", "BINX"}, LookupCase{"/survey/line1.BinX", "BINX"},
                      LookupCase{"data.bin", "BIN"}, LookupCase{"DATA.BIN", "BIN"},
                      LookupCase{"archive.binx.bak", nullptr}, LookupCase{".binx", nullptr},
                      LookupCase{"binx", nullptr}, LookupCase{"line1.iab", nullptr},
                      LookupCase{"", nullptr}));

// Uses the overload without a callback and checks that a built file reports the id and extension
// list of its own type. The list keeps the registered spellings and order, as ".bin" and ".BIN"
// show.
TEST(ResultFileRegistryTest, ReadersReportTheirRegistration) {
    registerTestTypes();
    const std::unique_ptr<Result_File> binx(Result_File::buildResultReader("DATA.BINX"));
    ASSERT_NE(binx, nullptr);
    EXPECT_EQ(binx->getTypeId(), 0u);
    EXPECT_EQ(binx->getExtensionsList(), std::vector<std::string>{".binx"});
    const std::unique_ptr<Result_File> bin(Result_File::buildResultReader("x.bin"));
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->getTypeId(), 1u);
    EXPECT_EQ(bin->getExtensionsList(), (std::vector<std::string>{".bin", ".BIN"}));
}

TEST(ResultFileRegistryTest, DuplicatesThrowAndRegisterNothing) {
    registerTestTypes();
    // Taken before the failing calls, so that the comparison below shows whether either of them
    // left an entry behind.
    const auto before = Result_File::getExtensionTypeNameList();
    try {
        // The new ".txt" stands before the clashing ".BinX", so a registration that stored
        // extensions one by one while checking them would leave ".txt" in the table. The clash
        // with ".binx" is found despite the different case, and the message repeats the spelling
        // passed in.
        Result_File::registerResultReader("Other", {".txt", ".BinX"}, &noResultFile);
        // Records a failure and leaves the test if the call returns normally; it throws nothing
        // itself by default, so the handler is not involved.
        FAIL() << "duplicate extension accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "trying to register several times the file reader reading extension: .BinX");
    }
    try {
        // Here the extension is new and only the type name repeats, so this reaches the name check
        // on its own.
        Result_File::registerResultReader("BINX", {".new"}, &noResultFile);
        FAIL() << "duplicate name accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "trying to register several times the file reader type name: BINX");
    }
    // Neither ".txt" nor ".new" may have been added, and the next line confirms that a path ending
    // in ".txt" still finds no reader.
    EXPECT_EQ(Result_File::getExtensionTypeNameList(), before);
    EXPECT_EQ(Result_File::buildResultReader("notes.txt"), nullptr);
    // Names compare case-sensitively, and the failed calls took no id.
    EXPECT_EQ(Result_File::registerResultReader("binx", {".lower"}, &noResultFile), 2u);
}

TEST(ResultReaderTest, RawCoordinatesAndOrientationAreTheConvertedOnesByDefault) {
    // The stub does not override the raw getters, so the calls below run the defaults of
    // Result_Reader, which have to forward to the converted getters.
    const StubResultReader record;
    for (const ElectrodeName electrode :
         {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N}) {
        // For each electrode the raw and converted values must be identical, so exact comparison
        // of doubles is right: no arithmetic should lie between them.
        EXPECT_EQ(record.getElectrodeRawX(electrode), record.getElectrodeX(electrode));
        EXPECT_EQ(record.getElectrodeRawY(electrode), record.getElectrodeY(electrode));
        EXPECT_EQ(record.getElectrodeRawZ(electrode), record.getElectrodeZ(electrode));
        EXPECT_EQ(record.getElectrodeRawDepth(electrode), record.getElectrodeDepth(electrode));
    }
    // Checks both flag values, because a default that ignored the flag would return the same
    // orientation twice.
    EXPECT_EQ(record.getGridOrientationRaw(true), 30.0);
    EXPECT_EQ(record.getGridOrientationRaw(false), 40.0);
}

} // namespace
