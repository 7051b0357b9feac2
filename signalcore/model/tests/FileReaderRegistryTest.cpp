/*
 * Checks how IV_File_Reader chooses a reader by a path's extension, how registration gives out ids
 * and refuses duplicates, and how a reader's errors, progress and values reach the caller. The
 * registry is shared by the whole process, and what one test registers stays there for the tests
 * after it. Lookups therefore ask for single keys, and the ids of added readers are checked
 * against a lower bound instead of a fixed number.
 */
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/tests/TestReaders.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using testreaders::JournalTestReader;
using testreaders::RecorderTestReader;

// Only fills the factory argument of registerFileReader; no test here opens a path with an
// extension registered to it.
IV_File_Reader* dummyCreate(const std::string&, ProgressCallback&) {
    return nullptr;
}

struct LookupCase {
    const char* path;
    const char* typeName; // null when no reader takes the file
};

class BuildFileReaderTest : public ::testing::TestWithParam<LookupCase> {};

// The caller owns the returned pointer, hence the unique_ptr, and null is a normal answer for an
// unknown extension. Only the lookup ignores case: "LINE1.IAB" finds the reader of ".iab", while
// getFileName still gives the path as it was passed.
TEST_P(BuildFileReaderTest, ChoosesTheReaderByLowerCasedExtension) {
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(GetParam().path));
    if (GetParam().typeName == nullptr) {
        EXPECT_EQ(reader, nullptr);
        return;
    }
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getTypeName(), GetParam().typeName);
    EXPECT_EQ(reader->getFileName(), GetParam().path);
}

// Only the last extension of the last path component counts: "archive.iab.bak" is looked up as
// ".bak", and the dot in "folder.iab/line1" belongs to the folder. A leading dot, as in ".iab",
// starts a name and not an extension.
INSTANTIATE_TEST_SUITE_P(
    Paths, BuildFileReaderTest,
    ::testing::Values(LookupCase{"LINE1.IAB", "TEST_IAB_VMN"},
                      LookupCase{"line1.Iab", "TEST_IAB_VMN"},
                      LookupCase{"/data/survey.d/line1.vmn", "TEST_IAB_VMN"},
                      LookupCase{"day 2/LINE.JNR", "TEST_JNR"}, LookupCase{"line1", nullptr},
                      LookupCase{".iab", nullptr}, LookupCase{"archive.iab.bak", nullptr},
                      LookupCase{"folder.iab/line1", nullptr}, LookupCase{"line1.", nullptr},
                      LookupCase{"..", nullptr}, LookupCase{"", nullptr}));

// The two test readers have to be the first to register, recorder before journal; a registration
// ahead of them would shift these ids.
TEST(FileReaderRegistryTest, IdsFollowTheLibrarysRegistrationOrder) {
    EXPECT_EQ(RecorderTestReader::s_registration_id, 0u);
    EXPECT_EQ(JournalTestReader::s_registration_id, 1u);
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader("a.iab"));
    EXPECT_EQ(reader->getTypeId(), 0u);
    EXPECT_EQ(reader->getExtensionsList(), RecorderTestReader::s_extensions_list);
}

TEST(FileReaderRegistryTest, ExtensionTableListsLowerCasedKeysWithTypeNames) {
    const auto table = IV_File_Reader::getExtensionTypeNameList();
    EXPECT_EQ(table.at(".iab"), "TEST_IAB_VMN");
    EXPECT_EQ(table.at(".vmn"), "TEST_IAB_VMN");
    EXPECT_EQ(table.at(".jnr"), "TEST_JNR");
    // Keys are stored in lower case, so code that searches the table directly has to lower-case
    // its key first.
    EXPECT_FALSE(table.contains(".VMN"));
}

// Compares the whole message. An exception of another type is not caught here and fails the
// calling test.
template <class Call> void expectInvalidArgument(Call call, const std::string& message) {
    try {
        call();
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(FileReaderRegistryTest, DuplicatesThrowAndRegisterNothing) {
    const auto before = IV_File_Reader::getExtensionTypeNameList();
    expectInvalidArgument(
        [] {
            // ".Vmn" clashes with ".vmn" once lower-cased, and the message quotes the spelling
            // passed in. The free ".new1" stands before it, so an insertion made ahead of the full
            // check would show in the table comparison below.
            IV_File_Reader::registerFileReader("OTHER", {".new1", ".Vmn"}, dummyCreate);
        },
        "trying to register several times the file reader reading extension: .Vmn");
    expectInvalidArgument(
        [] { IV_File_Reader::registerFileReader("TEST_IAB_VMN", {".new2"}, dummyCreate); },
        "trying to register several times the file reader type name: TEST_IAB_VMN");
    EXPECT_EQ(IV_File_Reader::getExtensionTypeNameList(), before);

    // Names compare case-sensitively; the failed calls took no id.
    const std::uint64_t lower =
        IV_File_Reader::registerFileReader("test_iab_vmn", {".LowerName"}, dummyCreate);
    const std::uint64_t next =
        IV_File_Reader::registerFileReader("NEXT", {".nextext"}, dummyCreate);
    // Readers 0 and 1 are the library's own, so a new id is at least 2. The names and extensions
    // added here stay registered, so no other test may use them.
    EXPECT_GE(lower, 2u);
    EXPECT_EQ(next, lower + 1);
    EXPECT_EQ(IV_File_Reader::getExtensionTypeNameList().at(".lowername"), "test_iab_vmn");
}

TEST(FileReaderRegistryTest, ReaderErrorsReachTheCaller) {
    // The extension is a known one, so the lookup succeeds and the error comes from making the
    // reader; it is passed on, not turned into null.
    EXPECT_THROW(IV_File_Reader::buildFileReader("broken.iab"), std::runtime_error);
}

// Keeps the ids in call order, so one vector comparison checks both their values and the number of
// calls.
class CountingCallback : public DummyProgressCallback {
public:
    void SetBarText(unsigned int textId) override { shownTextIds.push_back(textId); }
    std::vector<unsigned> shownTextIds;
};

TEST(FileReaderRegistryTest, ReaderGetsTheCallersCallback) {
    CountingCallback callback;
    const std::unique_ptr<IV_File_Reader> reader(
        IV_File_Reader::buildFileReader("x.jnr", callback));
    ASSERT_NE(reader, nullptr);
    // A vector of one element: the text is set exactly once while the reader is built.
    EXPECT_EQ(callback.shownTextIds, std::vector<unsigned>{static_cast<unsigned>(
                                         IV_File_Reader::s_reading_file_page_text_id)});
}

TEST(IV_File_ReaderTest, BaseOperationsComeFromThePureOnes) {
    const std::unique_ptr<IV_File_Reader> recorder(IV_File_Reader::buildFileReader("a.iab"));
    const std::unique_ptr<IV_File_Reader> journal(IV_File_Reader::buildFileReader("a.jnr"));
    EXPECT_EQ(recorder->getNStarts(), 3u);
    EXPECT_EQ(recorder->getNChannels(1), 2u);
    EXPECT_EQ(recorder->getDataName(), "00012-00345");
    EXPECT_EQ(recorder->getGridOrientationRaw(0), 15.0);
    EXPECT_EQ(journal->getGridOrientationRaw(0), -1.0);
    // Each coordinate has its own value, 1 to 4, so a getter that forwards to the wrong one is
    // noticed.
    EXPECT_EQ(recorder->getElectrodeRawX(0, 0, ElectrodeName::A), 1.0);
    EXPECT_EQ(recorder->getElectrodeRawY(0, 0, ElectrodeName::B), 2.0);
    EXPECT_EQ(recorder->getElectrodeRawZ(0, 0, ElectrodeName::M), 3.0);
    EXPECT_EQ(recorder->getElectrodeRawDepth(0, 0, ElectrodeName::N), 4.0);
}

} // namespace
