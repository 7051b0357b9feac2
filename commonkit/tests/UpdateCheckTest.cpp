#include "commonkit/UpdateCheck.h"

#include "commonkit/SoftwareZelvo.h"
#include "commonkit/tests/JournalCapture.h"
#include "platform/os/tests/LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace {

const CommonKit::SoftwareVersion s_local{2, 1, 0, 5};

std::string versionList(const std::string& ombrelVersion) {
    return "{\"dornelII\": {\"url\": \"https://x/SetupDornelII.exe\", \"version\": {\"maj\": 9, "
           "\"min\": 9}},"
           " \"ombrelII\": {\"url\": \"https://x/SetupOmbrel2.exe\", \"version\": " +
           ombrelVersion + "}}";
}

// A loopback server stands for the maker's web server; the notifier records
// what the user would be told.
class UpdateCheck : public testing::Test {
protected:
    void SetUp() override {
        CommonKit::setUpdateServer(m_server.baseUrl());
        CommonKit::setUpdateNotifier([this](const std::string& text) { m_told.push_back(text); });
    }
    void TearDown() override {
        CommonKit::setUpdateServer("");
        CommonKit::setUpdateNotifier(nullptr);
    }
    bool check(SoftwareZelvo software = SoftwareZelvo::Ombrel2) {
        bool launched = true;
        const bool newer = CommonKit::checkUpdateSoft(software, s_local, launched,
                                                      "Would you download it ?", "Ombrel II");
        EXPECT_FALSE(launched);
        return newer;
    }

    LoopbackHttpServer m_server;
    std::vector<std::string> m_told;
};

struct ListCase {
    std::string what;
    int status;
    std::string body;
    bool newer;
    std::string told;
};

class UpdateAnswers : public UpdateCheck, public testing::WithParamInterface<ListCase> {};

} // namespace

TEST_P(UpdateAnswers, OnlyANewerVersionIsReported) {
    const ListCase& c = GetParam();
    m_server.respond(c.status, "application/json", c.body);
    EXPECT_EQ(check(), c.newer);
    EXPECT_EQ(m_told,
              c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    EXPECT_EQ(m_server.requestedPaths(), std::vector<std::string>{"/Download/versions.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateAnswers,
    testing::Values(
        ListCase{"equal", 200, versionList(R"({"maj": 2, "min": 1, "release": 0, "build": 5})"),
                 false, ""},
        ListCase{"newer release", 200,
                 versionList(R"({"maj": 2, "min": 1, "release": 1, "build": 0})"), true,
                 "Ombrel II : 2.1.1.0 Would you download it ?"},
        ListCase{"newer build", 200,
                 versionList(R"({"maj": 2, "min": 1, "release": 0, "build": 6})"), true,
                 "Ombrel II : 2.1.0.6 Would you download it ?"},
        ListCase{"older", 200, versionList(R"({"maj": 1, "min": 9, "release": 9, "build": 9})"),
                 false, ""},
        ListCase{"older build", 200,
                 versionList(R"({"maj": 2, "min": 1, "release": 0, "build": 4})"), false, ""},
        ListCase{"no build", 200, versionList(R"({"maj": 2, "min": 1, "release": 1})"), true,
                 "Ombrel II : 2.1.1.0 Would you download it ?"},
        ListCase{"non-integer counts 0", 200,
                 versionList(R"({"maj": "x", "min": 1, "release": 1})"), false, ""},
        ListCase{"malformed", 200, "{\"ombrelII\": {\"url\": ", false, ""},
        ListCase{"nested too deep", 200, "{\"ombrelII\": " + std::string(200'000, '['), false, ""},
        ListCase{"no version", 200, "{\"ombrelII\": {\"url\": \"https://x\"}}", false, ""},
        ListCase{"no url", 200, "{\"ombrelII\": {\"version\": {\"maj\": 9}}}", false, ""},
        ListCase{"other program only", 200,
                 "{\"brevan\": {\"url\": \"u\", \"version\": {\"maj\": 9}}}", false, ""},
        ListCase{"error page", 404, "<html><body>404 Not Found</body></html>", false, ""}),
    [](const testing::TestParamInfo<ListCase>& info) {
        std::string name;
        for (const char c : info.param.what) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A version list is read up to 1 MiB; a longer reply is a failed check (false,
// a warning), never an exception, which only a failed request may raise.
TEST_F(UpdateCheck, ReplySizeIsCappedWithoutThrowing) {
    const std::size_t cap = 1U << 20U;
    const std::string newer = versionList(R"({"maj": 2, "min": 1, "release": 1, "build": 0})");
    struct SizeCase {
        const char* what;
        std::size_t size;
        bool newer;
        std::vector<std::string> logged;
    };
    const SizeCase cases[] = {
        {"at the cap", cap, true, {}},
        {"one byte over",
         cap + 1,
         false,
         {"update check failed: response larger than 1048576 bytes\n"}},
        {"far over", 8 * cap, false, {"update check failed: response larger than 1048576 bytes\n"}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_told.clear();
        drainJournal();
        m_server.respond(200, "application/json", newer + std::string(c.size - newer.size(), ' '));
        bool result = !c.newer;
        EXPECT_NO_THROW(result = check());
        EXPECT_EQ(result, c.newer);
        EXPECT_EQ(m_told.size(), c.newer ? 1U : 0U);
        EXPECT_EQ(drainJournal(), c.logged);
    }
}

TEST_F(UpdateCheck, LocalVersionAheadIsNotNewer) {
    m_server.respond(200, "application/json",
                     versionList(R"({"maj": 2, "min": 9, "release": 9, "build": 9})"));
    bool launched = true;
    EXPECT_FALSE(
        CommonKit::checkUpdateSoft(SoftwareZelvo::Ombrel2, {3, 0, 0, 0}, launched, "q", "h"));
    EXPECT_FALSE(launched);
}

TEST_F(UpdateCheck, ProgramsWithoutInstallerAskNothing) {
    EXPECT_FALSE(check(SoftwareZelvo::SetupDialogs));
    EXPECT_FALSE(check(static_cast<SoftwareZelvo>(15)));
    EXPECT_TRUE(m_server.requestedPaths().empty());
}

TEST_F(UpdateCheck, UnconfiguredServerAsksNothing) {
    CommonKit::setUpdateServer("");
    EXPECT_FALSE(check());
    EXPECT_TRUE(m_server.requestedPaths().empty());
}

TEST_F(UpdateCheck, FailedRequestAsksAboutTheConnection) {
    std::string base;
    {
        LoopbackHttpServer gone;
        base = gone.baseUrl();
    }
    CommonKit::setUpdateServer(base);
    try {
        check();
        FAIL() << "no exception";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Error send request (7)\nAre you connected to internet?");
    }
}

TEST_F(UpdateCheck, PlainHttpToAnotherHostIsRefused) {
    CommonKit::setUpdateServer("http://update.example.invalid");
    EXPECT_THROW(check(), std::runtime_error);
}

TEST(SoftwareZelvo, DisplayNamesAndInstallers) {
    const std::vector<std::string> names = {
        "Dornel II",      "Dornel III",       "Ombrel",        "Ombrel II",     "Plenar Designer",
        "Plenar Network", "Brevan",           "Zelvo Updater", "Setup Dialogs", "Duvid",
        "Kippel Quosh",   "Dockable journal", "Pelmark",       "Fralt",         "Dornel launcher"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        const auto software = static_cast<SoftwareZelvo>(k);
        EXPECT_EQ(toString(software), names[k]);
        EXPECT_EQ(getUpdateEntry(software) != nullptr, k < 8) << k;
    }
    EXPECT_EQ(toString(static_cast<SoftwareZelvo>(15)), "");
    EXPECT_EQ(toString(static_cast<SoftwareZelvo>(-1)), "");
    EXPECT_EQ(getUpdateEntry(SoftwareZelvo::Ombrel)->versionListMember, "plenarViewer");
    EXPECT_EQ(getUpdateEntry(SoftwareZelvo::Ombrel2)->installerFileName, "SetupOmbrel2.exe");
}
