/*
 * Checks that the document takes its processing parameters from the frame's setup: the detector
 * and extractor built by name, the type of process, the windowing and the user windows, and also
 * that the BINX path follows the project path. Each test writes a value into the setup or the
 * document, calls the method concerned and compares the outcome. The injection periods are shared
 * between tests, so the one that alters them restores them afterwards.
 */
#include "commonkit/tests/JournalCapture.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProcessingParametersTest : public testing::Test {
protected:
    // Empties the journal of lines left by earlier tests, so the checks below see only what their
    // own call has logged.
    ProcessingParametersTest() { drainJournal(); }

    // Declared before the document, which is made from it, and therefore destroyed after it.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

// --- Front detector and drift extractor -------------------------------------

TEST_F(ProcessingParametersTest, ARegisteredFrontDetectorNameBuildsANewDetector) {
    // Taken from the registry itself, so the test does not depend on a particular detector being
    // registered.
    const std::string name = FrontDetector::getTypeNameList().back();
    context.frame.setup.setFrontDetector(name);
    const FrontDetector* before = document->frontDetector.get();
    document->updateFrontDetector();
    ASSERT_NE(document->frontDetector, nullptr);
    // Comparing addresses is sound here: the new detector is built while the old one still exists,
    // so it cannot land at the same place. The old pointer is only compared, never followed, as
    // its object is gone.
    EXPECT_NE(document->frontDetector.get(), before);
    EXPECT_EQ(document->frontDetector->getTypeName(), name);
}

TEST_F(ProcessingParametersTest, AnUnknownFrontDetectorNameIsRefusedAndTheDetectorKept) {
    const FrontDetector* before = document->frontDetector.get();
    // Without a detector to begin with, the comparison below would hold for two null pointers and
    // prove nothing.
    ASSERT_NE(before, nullptr);
    context.frame.setup.setFrontDetector("NoSuchDetector");
    document->updateFrontDetector();
    EXPECT_EQ(document->frontDetector.get(), before);
    // Reading the journal here also checks that exactly one error line was written.
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre(HasSubstr("COmbrel2Doc::updateFrontDetector : front detector "
                                      "\"NoSuchDetector\" is not registered")));
}

TEST_F(ProcessingParametersTest, ARegisteredDriftExtractorNameBuildsANewExtractor) {
    const std::string name = PSExtractor::getTypeNameList().back();
    context.frame.setup.setSpExtractor(name);
    const PSExtractor* before = document->psExtractor.get();
    document->updatePSExtractor();
    ASSERT_NE(document->psExtractor, nullptr);
    // As for the detector, old and new extractor exist together for a moment, so different
    // addresses prove a replacement.
    EXPECT_NE(document->psExtractor.get(), before);
    EXPECT_EQ(document->psExtractor->getTypeName(), name);
}

TEST_F(ProcessingParametersTest, AnUnknownDriftExtractorNameIsRefusedAndTheExtractorKept) {
    const PSExtractor* before = document->psExtractor.get();
    ASSERT_NE(before, nullptr);
    context.frame.setup.setSpExtractor("");
    document->updatePSExtractor();
    EXPECT_EQ(document->psExtractor.get(), before);
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre(HasSubstr("COmbrel2Doc::updatePSExtractor : drift extractor \"\" is "
                                      "not registered")));
}

// --- Type of process, windowing, user windows ------------------------------

TEST_F(ProcessingParametersTest, TypeOfProcessAndWindowingComeFromTheFramesSetup) {
    context.frame.setup.setTypeOfProcess(TypeOfProcess::Manual);
    context.frame.setup.setIpWindowing(InjectionPeriodData::IPWindowing::Logarithmic);
    EXPECT_EQ(document->getTypeOfProcess(), TypeOfProcess::Manual);
    EXPECT_EQ(document->getIpWindowing(), InjectionPeriodData::IPWindowing::Logarithmic);
}

TEST_F(ProcessingParametersTest, WithoutWindowsOrSynchronisedInjectionTheUserWindowsAreEmpty) {
    // The new document has no synchronised injection either, so both sources of windows are
    // missing and the list is empty.
    context.frame.setup.setUserWindowPP({});
    EXPECT_TRUE(document->getUserWindows().empty());
}

// The schemes of the shared injection periods, put back after the test.
class UserWindowingTest : public ProcessingParametersTest {
protected:
    // The programmable scheme is the one that setUserWindowing replaces, so it is the one to save,
    // for each period.
    UserWindowingTest() {
        for (const auto& [period, data] : InjectionFrequencyList::getPeriodDataList())
            m_saved.emplace(period,
                            data->getScheme(InjectionPeriodData::IPWindowing::Programmable));
    }
    // Runs even when an assertion has failed, so later tests find the schemes unchanged. The
    // periods must be the same as at construction, since at() throws for one that was not saved.
    ~UserWindowingTest() override {
        for (const auto& [period, data] : InjectionFrequencyList::getPeriodDataList())
            data->setUserWindowing(m_saved.at(period));
    }

private:
    std::map<HighPrecisionTime, InjectionAnalysisScheme> m_saved;
};

TEST_F(UserWindowingTest, TheSetupsWindowsAreInstalledInEveryPeriod) {
    context.frame.setup.setUserWindowPP({20, 40, 80});
    // The setup's list comes back as it is, before any scheme is involved.
    EXPECT_EQ(document->getUserWindows(), (std::vector<std::uint64_t>{20, 40, 80}));
    document->applyUserWindowing();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(InjectionFrequencyList::getPeriodDataList().empty());
    for (const auto& [period, data] : InjectionFrequencyList::getPeriodDataList()) {
        // Read back in milliseconds, the unit in which the windows were installed; another unit
        // would give other numbers than 20, 40 and 80.
        EXPECT_EQ(data->getScheme(InjectionPeriodData::IPWindowing::Programmable)
                      .get_m_windows_interval(HighPrecisionTime::s_millisecond),
                  (std::vector<std::uint64_t>{20, 40, 80}));
    }
}

// --- BINX path ----------------------------------------------------------------

struct BinxCase {
    std::string name;
    std::string projectPath;
    std::string binxPath;
};

class BinxPathTest : public testing::TestWithParam<BinxCase> {
protected:
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

// Only strings are compared, so the paths need not exist on disk.
TEST_P(BinxPathTest, ReplacesTheExtension) {
    document->projectPath = GetParam().projectPath;
    EXPECT_EQ(document->getBinxPath(), GetParam().binxPath);
}

// A path without an extension gains one, and only the part after the last dot of the file name is
// replaced: line.1.h5 becomes line.1.binx. A dot in a folder name is left alone.
INSTANTIATE_TEST_SUITE_P(
    Paths, BinxPathTest,
    testing::Values(BinxCase{"Project", "/survey/line1.h5", "/survey/line1.binx"},
                    BinxCase{"UpperCaseExtension", "/survey/line1.H5", "/survey/line1.binx"},
                    BinxCase{"NoExtension", "/survey/line1", "/survey/line1.binx"},
                    BinxCase{"OnlyTheLastDot", "/survey/line.1.h5", "/survey/line.1.binx"},
                    BinxCase{"DotInTheFolder", "/sur.vey/line1", "/sur.vey/line1.binx"}),
    [](const testing::TestParamInfo<BinxCase>& info) { return info.param.name; });

} // namespace
