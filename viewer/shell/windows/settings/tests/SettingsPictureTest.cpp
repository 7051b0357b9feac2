#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/windows/settings/Settings.h"
#include "viewer/shell/windows/settings/tests/SettingsFixture.h"

#include <QImage>
#include <QTest>
#include <cstdio>
#include <filesystem>

// A picture of the dialog for the developer to look at once (kept beside
// the build, never compared pixel by pixel).

namespace {

class SettingsPicture : public SettingsFixture {};

TEST_F(SettingsPicture, DialogInFrench) {
    offscreenApplication();
    m_app.language = AppLanguage::French;
    Settings dialog(m_app, m_prompt);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const std::filesystem::path folder = SETTINGS_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "Settings.png";
    ASSERT_TRUE(dialog.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), dialog.size());
}

} // namespace
