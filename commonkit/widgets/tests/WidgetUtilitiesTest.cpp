/*
 * Checks the system scale factor by running the probe program and comparing the number it prints.
 * SetUp unsets Qt's scaling variables, factorOnScreen describes a screen through a file and the
 * environment, and probe starts the program and parses its output.
 */
#include "testsupport/ExternalProgram.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The factor is computed once per process, so each screen gets a process of
// its own: the probe program on an offscreen screen of the given logical dpi.
class ScaleFactor : public testing::Test {
protected:
    void SetUp() override {
        // Settings of the user's own session must not reach the probe.
        for (const char* name : {"QT_FONT_DPI", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                 "QT_USE_PHYSICAL_DPI"}) {
            // The guards live in a member because a local one would end with the loop body, before
            // the probe runs.
            m_cleared.push_back(
                std::make_unique<testsupport::ScopedEnvironment>(name, std::nullopt));
        }
    }

    double factorOnScreen(int dpi, const std::optional<std::string>& scaling = std::nullopt) {
        const std::filesystem::path config =
            m_folder.path() / ("screen" + std::to_string(dpi) + ".json");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the probe reads it.
        std::ofstream(config)
            << "{\"screens\": [{\"name\": \"probe\", \"x\": 0, \"y\": 0, \"width\": 1280, "
               "\"height\": 800, \"logicalDpi\": "
            << dpi << ", \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
        const testsupport::ScopedEnvironment platform("QT_QPA_PLATFORM",
                                                      "offscreen:configfile=" + config.string());
        // Without a value the variable stays unset. Both guards last until probe has returned.
        const testsupport::ScopedEnvironment highDpi("QT_ENABLE_HIGHDPI_SCALING", scaling);
        return probe({});
    }

    static double probe(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{SCALE_FACTOR_PROBE};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const testsupport::ProgramOutput output = testsupport::runProgram(argv);
        EXPECT_EQ(output.exitCode, 0) << output.err;
        // The probe prints 17 significant digits, enough to get the same double back, so exact
        // comparison works.
        return std::stod(output.out);
    }

    testsupport::TemporaryDirectory m_folder;
    std::vector<std::unique_ptr<testsupport::ScopedEnvironment>> m_cleared;
};

} // namespace

TEST_F(ScaleFactor, ScreenDpiOverNinetySixAtLeastOne) {
    struct DpiCase {
        int dpi;
        double factor;
    };
    // 72 dpi would give 0.75 and is raised to 1.0, while 100 dpi gives about 1.0417, unrounded.
    for (const DpiCase c : {DpiCase{72, 1.0}, DpiCase{96, 1.0}, DpiCase{100, 100.0 / 96.0},
                            DpiCase{120, 1.25}, DpiCase{144, 1.5}, DpiCase{192, 2.0}}) {
        EXPECT_DOUBLE_EQ(factorOnScreen(c.dpi), c.factor) << c.dpi << " dpi";
    }
}

TEST_F(ScaleFactor, SameWithQtScalingOff) {
    EXPECT_DOUBLE_EQ(factorOnScreen(120, "0"), 1.25);
    EXPECT_DOUBLE_EQ(factorOnScreen(72, "0"), 1.0);
}

TEST_F(ScaleFactor, OneWithoutAScreen) {
    EXPECT_EQ(probe({"--no-application"}), 1.0);
}
