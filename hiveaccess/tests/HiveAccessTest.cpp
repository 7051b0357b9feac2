/*
 * Checks the typed registry calls against a store under a temporary configuration directory. The
 * fixture points XDG_CONFIG_HOME there and empties the log queue before each test, so neither
 * values nor messages carry over. Tests write through HiveAccess and look at the raw bytes, or
 * plant raw bytes and read them through HiveAccess. Failure tests damage the store file or exceed
 * its size limit, then compare the queued messages word for word.
 */
#include "hiveaccess/HiveAccess.h"

#include "journal/Journal.h"
#include "platform/registry/RegistryStore.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The header's inline constant is defined earlier in this unit and is therefore initialised before
// this copy is made.
const std::string s_key = HiveAccess::keyOmbrel2Preferences;

// Keeps only the text of each message, dropping time and severity. The first call also creates the
// Journal, which redirects the standard streams.
std::vector<std::string> drainJournal() {
    std::vector<std::string> messages;
    while (Journal::getInstance()->has_log()) {
        messages.push_back(Journal::getInstance()->pop_log().second.second);
    }
    return messages;
}

class HiveAccessTest : public testing::Test {
protected:
    // The queue belongs to the whole process, so messages of an earlier test would otherwise show
    // up in this one's comparison.
    void SetUp() override { drainJournal(); }

    // Stores raw bytes of any type, as another program could.
    static void storeRaw(const std::string& name, DWORD type, const std::string& bytes) {
        // ASSERT macros return from the enclosing function, which must therefore be void; a
        // failure here ends this helper but not the calling test.
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, s_key, &key), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key, name, type, reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // Gives the stored bytes and sets type. It returns a value, so it can use only EXPECT checks.
    // Values longer than the 64-byte buffer do not fit.
    static std::string rawValue(const std::string& name, DWORD& type) {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, s_key, &key), ERROR_SUCCESS);
        unsigned char buffer[64] = {};
        DWORD size = sizeof buffer;
        EXPECT_EQ(RegQueryValueExA(key, name, &type, buffer, &size), ERROR_SUCCESS);
        RegCloseKey(key);
        return std::string(reinterpret_cast<char*>(buffer), size);
    }
    static void corruptStore() {
        // The store's directory may not exist yet, and the file could not be opened without it.
        std::filesystem::create_directories(RegistryStore::location().parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the next registry call.
        std::ofstream(RegistryStore::location()) << "corrupted\n";
    }

    // Must stay declared before m_environment, which takes its path during construction and is
    // destroyed first.
    testsupport::TemporaryDirectory m_config;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_config.path().string()};
};

}  // namespace

// The paths are spelled out again because a changed constant would cut programs off from values
// already stored. The two Ombrel2 paths have an underscore in the second level where the other
// preference paths have a space.
TEST_F(HiveAccessTest, KeyPathsAreTheFixedOnes) {
    EXPECT_EQ(HiveAccess::keyOmbrel2Preferences, "Software\\Zelvo_Rozurizored\\Ombrel2\\Preferences");
    EXPECT_EQ(HiveAccess::keyOmbrel2Workspace, "Software\\Zelvo_Rozurizored\\Ombrel2\\Workspace");
    EXPECT_EQ(HiveAccess::keyKippelQuoshPreferences, "Software\\Zelvo Rozurizored\\KippelQuosh\\Preferences");
    EXPECT_EQ(HiveAccess::keyDornelPreferences, "Software\\Zelvo Rozurizored\\Dornel\\Preferences");
    EXPECT_EQ(HiveAccess::keyFraltPreferences, "Software\\Zelvo Rozurizored\\Fralt\\Preferences");
    EXPECT_EQ(HiveAccess::keyZrtPreferences, "Software\\Zelvo Rozurizored\\ZRT\\Preferences");
    EXPECT_EQ(HiveAccess::keyBrowserEmulation,
              "Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION");
    EXPECT_EQ(HiveAccess::keyPelmarkPreferences, "Software\\Zelvo Rozurizored\\Pelmark\\Preferences");
}

TEST_F(HiveAccessTest, ValuesRoundTripWithTheirStoredForm) {
    ASSERT_TRUE(HiveAccess::setValue(-2, "int", s_key, HKEY_CURRENT_USER));
    ASSERT_TRUE(HiveAccess::setValue(true, "bool", s_key, HKEY_CURRENT_USER));
    ASSERT_TRUE(HiveAccess::setValue(std::string("Défaut"), "text", s_key, HKEY_CURRENT_USER));
    ASSERT_TRUE(HiveAccess::setValue("literal", "literal", s_key, HKEY_CURRENT_USER));
    EXPECT_EQ(HiveAccess::getValue("int", s_key, 0, HKEY_CURRENT_USER), -2);
    EXPECT_TRUE(HiveAccess::getValue("bool", s_key, false, HKEY_CURRENT_USER));
    EXPECT_EQ(HiveAccess::getValue("text", s_key, std::string(), HKEY_CURRENT_USER), "Défaut");
    EXPECT_EQ(HiveAccess::getValue("literal", s_key, "", HKEY_CURRENT_USER), "literal");

    DWORD type = 0;
    // -2 in two's complement, lowest byte first.
    EXPECT_EQ(rawValue("int", type), std::string("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(type, REG_DWORD);
    // The explicit length is needed because a plain literal would end at its first zero byte.
    EXPECT_EQ(rawValue("bool", type), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(rawValue("text", type), std::string("Défaut") + '\0');
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(rawValue("literal", type), std::string("literal") + '\0');
    EXPECT_EQ(type, REG_SZ);
}

TEST_F(HiveAccessTest, EmptyTextIsOneZeroByte) {
    ASSERT_TRUE(HiveAccess::setValue(std::string(), "empty", s_key, HKEY_CURRENT_USER));
    DWORD type = 0;
    EXPECT_EQ(rawValue("empty", type), std::string(1, '\0'));
    // A stored empty text is a value of its own and does not fall back to the default.
    EXPECT_EQ(HiveAccess::getValue("empty", s_key, std::string("default"), HKEY_CURRENT_USER), "");
}

TEST_F(HiveAccessTest, ReadingUnderAMissingKeyCreatesItAndGivesTheDefault) {
    // Subkey and path join to exactly s_key, the key that the read below creates.
    EXPECT_FALSE(HiveAccess::isKeyExist("Preferences", "Software\\Zelvo_Rozurizored\\Ombrel2", HKEY_CURRENT_USER));
    EXPECT_EQ(HiveAccess::getValue("language", s_key, 7, HKEY_CURRENT_USER), 7);
    EXPECT_TRUE(HiveAccess::isKeyExist("Preferences", "Software\\Zelvo_Rozurizored\\Ombrel2", HKEY_CURRENT_USER));
    // Looking for a subkey of a missing key is answered with false as well.
    EXPECT_FALSE(HiveAccess::isKeyExist("ChildFrame", HiveAccess::keyOmbrel2Workspace, HKEY_CURRENT_USER));
    EXPECT_EQ(drainJournal().size(), 0U);
}

namespace {

struct MismatchCase {
    const char* what;
    DWORD type;
    std::string bytes;
};

class StoredFormMismatch : public HiveAccessTest, public testing::WithParamInterface<MismatchCase> {};

}  // namespace

// The int default 42 and the bool default true differ from what the bytes would decode to as an
// int, or from false for the all-zero ones, so a read that ignored type or size would show.
TEST_P(StoredFormMismatch, IntegerReadGivesTheDefault) {
    storeRaw("value", GetParam().type, GetParam().bytes);
    EXPECT_EQ(HiveAccess::getValue("value", s_key, 42, HKEY_CURRENT_USER), 42);
    EXPECT_TRUE(HiveAccess::getValue("value", s_key, true, HKEY_CURRENT_USER));
}

// The first two cases fail on their type, the last two on their size: 2 and 5 bytes instead of 4.
INSTANTIATE_TEST_SUITE_P(Cases, StoredFormMismatch,
                         testing::Values(MismatchCase{"qword", REG_QWORD, std::string(8, '\0')},
                                         MismatchCase{"text", REG_SZ, std::string("0\0", 2)},
                                         MismatchCase{"short dword", REG_DWORD, std::string(2, '\0')},
                                         MismatchCase{"long dword", REG_DWORD, std::string(5, '\0')}));

// Each default is the opposite of the expected result, so falling back to it would fail the test.
TEST_F(HiveAccessTest, BoolIsAnyNonZeroDword) {
    storeRaw("two", REG_DWORD, std::string("\x02\x00\x00\x00", 4));
    storeRaw("zero", REG_DWORD, std::string(4, '\0'));
    EXPECT_TRUE(HiveAccess::getValue("two", s_key, false, HKEY_CURRENT_USER));
    EXPECT_FALSE(HiveAccess::getValue("zero", s_key, true, HKEY_CURRENT_USER));
}

TEST_F(HiveAccessTest, TextIsCutAtItsFirstZeroByteOrTheEnd) {
    // Five bytes with the zero at index 2, so the read keeps the first two.
    storeRaw("inner", REG_SZ, std::string("ab\0cd", 5));
    storeRaw("unterminated", REG_SZ, "abc");
    storeRaw("dword", REG_DWORD, std::string(4, '\0'));
    EXPECT_EQ(HiveAccess::getValue("inner", s_key, "x", HKEY_CURRENT_USER), "ab");
    EXPECT_EQ(HiveAccess::getValue("unterminated", s_key, "x", HKEY_CURRENT_USER), "abc");
    EXPECT_EQ(HiveAccess::getValue("dword", s_key, "x", HKEY_CURRENT_USER), "x");
}

TEST_F(HiveAccessTest, FailedTextWriteLogsItsContext) {
    // The damaged store makes key creation fail, so the first of the two text-write messages is
    // expected, with number and system text.
    corruptStore();
    EXPECT_FALSE(HiveAccess::setValue(std::string("v"), "name", s_key, HKEY_CURRENT_USER));
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"Fail create key in registry (key registry : " + s_key +
                                       ") error 1009 : The configuration registry database is corrupt.\n"});
}

TEST_F(HiveAccessTest, FailedTextSetLogsItsContext) {
    const std::string big(1U << 20U, 'x');  // with its zero byte, one byte over the store's limit
    // Here the key is created and only the value is refused: 1048576 characters plus the zero byte
    // make 1048577. The message repeats the whole value.
    EXPECT_FALSE(HiveAccess::setValue(big, "name", s_key, HKEY_CURRENT_USER));
    EXPECT_EQ(drainJournal(), std::vector<std::string>{"Fail set value " + big + " in registry (id : name key registry : " +
                                                       s_key + ") error 87 : The parameter is incorrect.\n"});
}

TEST_F(HiveAccessTest, FailedIntegerWriteLogsOnlyTheSystemText) {
    corruptStore();
    EXPECT_FALSE(HiveAccess::setValue(1, "name", s_key, HKEY_CURRENT_USER));
    // The bool overload goes through the int one and so logs the same bare text.
    EXPECT_FALSE(HiveAccess::setValue(true, "name", s_key, HKEY_CURRENT_USER));
    const std::string text = "The configuration registry database is corrupt.\n";
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(drainJournal(), (std::vector<std::string>{text, text}));
    EXPECT_EQ(HiveAccess::getValue("name", s_key, 5, HKEY_CURRENT_USER), 5);
}

TEST_F(HiveAccessTest, ErrorTextOfSuccess) {
    EXPECT_EQ(HiveAccess::getError(0), "The operation completed successfully.\n");
    EXPECT_EQ(HiveAccess::getError(2), "The system cannot find the file specified.\n");
}

// The executable's name serves as the value name. The default 0 shows that 11001 really came from
// the store.
TEST_F(HiveAccessTest, BrowserEmulationValue) {
    HiveAccess::upgradeIeBrowserEmulation("Ombrel2");
    EXPECT_EQ(HiveAccess::getValue("Ombrel2", HiveAccess::keyBrowserEmulation, 0, HKEY_CURRENT_USER), 11001);
}
