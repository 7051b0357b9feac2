/*
 * Renders the spectrum pane and the decay pane with the real chart kit and exports each as a PNG.
 * The factory given to a pane keeps the chart it creates, and the test exports through that chart
 * after the pane has been filled. The checks cover the export and a non-empty file; how the
 * picture looks is left to the person who opens it.
 */
#include "chartbridge/QCustomPlotKit.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/panes/windows/charts/ChargeabilityView.h"
#include "viewer/panes/windows/charts/FFTView.h"
#include "viewer/panes/windows/charts/tests/DrawnSpectrum.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Keeps the chart window that the pane creates, to take its picture.
struct PictureFactory {
    std::shared_ptr<chart::ChartKit> kit;

    chart::ChartKitFactory factory() {
        // The lambda refers to this object, which must therefore outlive its use by the pane; as a
        // fixture member it does.
        return [this](const chart::ChartWindow& window) {
            kit = chart::qcustomplotFactory()(window);
            return kit;
        };
    }
};

std::filesystem::path pictureFile(const std::string& name) {
    const std::filesystem::path folder = CHARTPANES_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    return folder / name;
}

// The panes over the pair (I 0, V 0) of the generated survey and its stored
// result, drawn offscreen for the developer to look at.
class ChartPanesPictureTest : public surveydocument::SurveyDocumentTest {
protected:
    // Qt needs its application object before the first widget is built.
    ChartPanesPictureTest() { offscreenApplication(); }

    void SetUp() override {
        openSurvey(true);
        selectPair(iChannels().at(0), vChannels().at(0));
        document->setCurrentResult(
            *project().listResultByIVChan(vChannels().at(0), iChannels().at(0)).begin(), false);
        ASSERT_NE(document->injectionResult, nullptr);
    }

    PictureFactory pictures;
};

TEST_F(ChartPanesPictureTest, SpectrumOnALogarithmicAxis) {
    FFTView pane(*document, "FFT", nullptr, pictures.factory());
    pane.resize(800, 450);
    // The spectrum arrives asynchronously, so the export has to wait until it is drawn.
    ASSERT_TRUE(drawSpectrum(pane));
    const std::filesystem::path file = pictureFile("fft.png");
    ASSERT_TRUE(pictures.kit->exportImage(file, 800, 450));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

TEST_F(ChartPanesPictureTest, DecayWithBandsWindowsAndModels) {
    ChargeabilityView pane(*document, ChargeabilityKind::decay, "Decay", nullptr,
                           pictures.factory());
    // Both flags come before the update, because the curves follow them only then.
    pane.setErrorGraph(true);
    pane.setShowColeCole(true);
    pane.resize(800, 450);
    pane.UpdateGraph();
    const std::filesystem::path file = pictureFile("chargeability-decay.png");
    ASSERT_TRUE(pictures.kit->exportImage(file, 800, 450));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

} // namespace
