/*
 * Loads a small local page in a real browser host and checks what the page's scripts can bring
 * about. Scripts run through evaluate, and their effects are read from three places: the value
 * returned, the signals of HtmlCtrlPage and the lines in the journal. The parameterized suite at
 * the end starts no navigation of its own but asks isAllowedNavigation directly, one url at a
 * time.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/map/windows/browser/CHtmlCtrl.h"
#include "viewer/map/windows/browser/HtmlCtrlPage.h"
#include "viewer/map/windows/browser/tests/WebEngineTesting.h"

#include <QSignalSpy>
#include <QWebEngineView>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using webenginetesting::evaluate;

class HtmlCtrlTest : public testing::Test {
protected:
    HtmlCtrlTest() {
        testsupport::writeFileBytes(page, "<html><body><p id='text'>page</p></body></html>");
        host.resize(320, 240);
        host.setAllowedHostPattern("{s}.tile.example.org");
        loaded = webenginetesting::loadBy(host.view(), [this] { host.navigate(page); });
        // Drops what the load itself logged, so that a test finds only the lines its own script
        // caused.
        drainJournal();
    }

    static bool logged(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The order of the members matters: a QWidget needs the application to exist first, and page
    // is built from folder. Destruction runs backwards, so the host is gone before its folder.
    QApplication& application = webenginetesting::application();
    testsupport::TemporaryDirectory folder;
    std::filesystem::path page = folder.path() / "page.html";
    CHtmlCtrl host;
    bool loaded = false;
};

TEST_F(HtmlCtrlTest, ShowsTheLocalPage) {
    ASSERT_TRUE(loaded);
    EXPECT_EQ(evaluate(host.page(), "document.getElementById('text').textContent").toString(),
              "page");
}

TEST_F(HtmlCtrlTest, AlertShowsNoDialogAndIsLogged) {
    ASSERT_TRUE(loaded);
    // The 42 comes after the alert, so getting it back shows that the script ran on without
    // waiting for anyone.
    EXPECT_EQ(evaluate(host.page(), "alert('hello'); 42").toInt(), 42);
    EXPECT_TRUE(logged(drainJournal(Journal::Severity::warning), "CHtmlCtrl : alert : hello\n"));
}

TEST_F(HtmlCtrlTest, ConfirmationAndPromptAnswerNo) {
    ASSERT_TRUE(loaded);
    EXPECT_EQ(evaluate(host.page(), "confirm('sure?')").toBool(), false);
    EXPECT_TRUE(evaluate(host.page(), "prompt('name?', 'x') === null").toBool());
}

TEST_F(HtmlCtrlTest, ConsoleMessagesGoToTheLog) {
    ASSERT_TRUE(loaded);
    evaluate(host.page(), "console.error('broken map'); 0");
    std::vector<std::string> errors;
    // The console message may arrive later than the script's value. waitFor calls the condition
    // once more after it has held, so the lines are gathered in a vector that outlives each drain.
    EXPECT_TRUE(webenginetesting::waitFor([&] {
        for (const std::string& line : drainJournal(Journal::Severity::error)) {
            errors.push_back(line);
        }
        return !errors.empty();
    }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("CHtmlCtrl : ")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(" : broken map\n")) << errors[0];
}

TEST_F(HtmlCtrlTest, NavigationToAnOutsideHostIsRefused) {
    ASSERT_TRUE(loaded);
    QSignalSpy refused(&host.page(), &HtmlCtrlPage::navigationRefused);
    evaluate(host.page(), "window.location.href = 'https://example.com/take-over'; 0");
    // The signal may already have come while evaluate ran its event loop, and wait would then look
    // for a second one; hence the test for an empty spy first.
    ASSERT_TRUE(!refused.isEmpty() || refused.wait(webenginetesting::s_limit_ms));
    EXPECT_EQ(refused.first().first().toUrl(), QUrl("https://example.com/take-over"));
    // The old document still answers, so the refused request did not replace it.
    EXPECT_EQ(evaluate(host.page(), "document.getElementById('text').textContent").toString(),
              "page");
    EXPECT_TRUE(logged(drainJournal(Journal::Severity::warning),
                       "CHtmlCtrl : navigation refused : https://example.com/take-over\n"));
}

TEST_F(HtmlCtrlTest, NewWindowsAreRefused) {
    ASSERT_TRUE(loaded);
    QSignalSpy refused(&host.page(), &HtmlCtrlPage::newWindowRefused);
    evaluate(host.page(), "window.open('https://example.com/'); 0");
    ASSERT_TRUE(!refused.isEmpty() || refused.wait(webenginetesting::s_limit_ms));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_TRUE(
        logged(drainJournal(Journal::Severity::warning), "CHtmlCtrl : new window refused\n"));
}

struct NavigationCase {
    const char* name;
    const char* url; // "PAGE" stands for the shown page
    bool allowed;
};

// The lookalike host begins with a matching name but ends in another domain, and the ftp case has
// a matching host under a refused scheme.
const NavigationCase s_navigation_cases[] = {
    {"ShownPage", "PAGE", true},
    {"TileServer", "https://b.tile.example.org/12/3/4.png", true},
    {"TileServerPlainHttp", "http://c.tile.example.org/", true},
    {"OtherHost", "https://example.org/", false},
    {"LookalikeHost", "https://a.tile.example.org.evil.net/", false},
    {"OtherLocalFile", "file:///etc/passwd", false},
    {"TileHostOverOtherScheme", "ftp://a.tile.example.org/", false},
    {"ScriptUrl", "javascript:alert(1)", false},
    {"DataUrl", "data:text/html,<p>x</p>", false},
};

class HtmlCtrlNavigationTest : public HtmlCtrlTest,
                               public testing::WithParamInterface<NavigationCase> {};

TEST_P(HtmlCtrlNavigationTest, GoesOnlyToThePageAndTheTileServer) {
    const std::string url = GetParam().url;
    // The page lies in a temporary folder, so its url is known only at run time and cannot stand
    // in the table.
    const QUrl target = url == "PAGE" ? QUrl::fromLocalFile(QString::fromStdString(page.string()))
                                      : QUrl(QString::fromStdString(url));
    EXPECT_EQ(host.page().isAllowedNavigation(target), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Urls, HtmlCtrlNavigationTest, testing::ValuesIn(s_navigation_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
