#include "viewer/panes/core/selector/tests/SelectorProject.h"

#include <functional>

namespace selectorproject {
namespace {

// The serial date (days since 1899-12-30) of a wall-clock time of the unit,
// given as UTC seconds and the unit's GMT offset.
double serialDate(std::int64_t utcSeconds, int gmtOffset) {
    // 25569 is the number of days from 1899-12-30 to 1970-01-01. T0 with offset 0 gives 19675.9259
    // + 25569 = 45244.9259, which is 22:13:20; with 7200 it gives 45245.0093, which is 00:13:20 on
    // the next day.
    return static_cast<double>(utcSeconds + gmtOffset) / 86400.0 + 25569.0;
}

class SelectorCommandLineTest : public SelectorTest {
protected:
    // A reference into the app object that the model was built with, so options set inside a test
    // reach the fills that follow.
    OMCommandLineInfo& line() { return context.app.cmdInfo; }
    void forThisProject() { line().fileName = document->projectPath; }
    // Passing none everywhere leaves the choice to the command line or, failing that, to the
    // default of each list.
    void fillAll() {
        model.fillIComboBox(none, none, none, false);
        model.fillVComboBoxes(none, none, none, false);
        model.fillResultComboBox(none, false);
    }
};

// One set of options and the document field it should decide. The expected id is a function
// because the cases are built before a fixture exists; it runs inside the test, where the project
// can be queried.
struct PreselectionCase {
    std::string name;
    std::function<void(OMCommandLineInfo&)> options;
    bool thisProject;
    // What the document then holds, read from the fixture project.
    std::function<std::uint64_t(SelectorTest&)> expected;
    // A pointer to member lets a single test body compare whichever current id the case is about.
    std::uint64_t COmbrel2Doc::*field;
};

class SelectorPreselectionTest : public SelectorCommandLineTest,
                                 public testing::WithParamInterface<PreselectionCase> {
public:
    // The lambdas of the case table stand outside the class and cannot call the fixture's
    // protected members, so these public statics do it for them. The cast holds because the test
    // passes itself as the argument.
    static std::uint64_t deviceOf(SelectorTest& test, const std::string& name) {
        return static_cast<SelectorPreselectionTest&>(test).device(name);
    }
    static std::uint64_t startOf(SelectorTest& test, const std::string& name, std::size_t k) {
        return static_cast<SelectorPreselectionTest&>(test).starts(name)[k];
    }
    static std::uint64_t channelOf(SelectorTest& test, const std::string& name, std::size_t k,
                                   std::size_t c) {
        return static_cast<SelectorPreselectionTest&>(test).channels(startOf(test, name, k))[c];
    }
};

// The other path ends in the same file name, selector.h5, so a match on the bare name would not be
// enough to accept the options.
TEST_P(SelectorPreselectionTest, SelectsWhatTheCommandLineNames) {
    if (GetParam().thisProject)
        forThisProject();
    else
        line().fileName = "/elsewhere/selector.h5";
    GetParam().options(line());
    fillAll();
    EXPECT_EQ((*document).*GetParam().field, GetParam().expected(*this));
}

using T = SelectorPreselectionTest;

INSTANTIATE_TEST_SUITE_P(
    Options, SelectorPreselectionTest,
    testing::Values(PreselectionCase{"IDevice", [](auto& l) { l.iGiven = true, l.i = s_iA; }, true,
                                     [](auto& t) { return T::deviceOf(t, s_iA); },
                                     &COmbrel2Doc::currentIDevice},
                    PreselectionCase{"IDeviceOfAnotherProject",
                                     [](auto& l) { l.iGiven = true, l.i = s_iA; }, false,
                                     [](auto& t) { return T::deviceOf(t, s_iB); },
                                     &COmbrel2Doc::currentIDevice},
                    PreselectionCase{"UnknownIDeviceSelectsTheFirst",
                                     [](auto& l) { l.iGiven = true, l.i = "00009-00009"; }, true,
                                     [](auto& t) { return T::deviceOf(t, s_iB); },
                                     &COmbrel2Doc::currentIDevice},
                    PreselectionCase{"IStartByDate",
                                     [](auto& l) {
                                         // Device A is second by name after B, so the expected id
                                         // cannot come from the default choice.
                                         l.iGiven = true, l.i = s_iA;
                                         l.siGiven = true, l.si = serialDate(s_t0 + 120, 0);
                                     },
                                     true, [](auto& t) { return T::startOf(t, s_iA, 0); },
                                     &COmbrel2Doc::currentIStart},
                    PreselectionCase{"IChannelByNumber",
                                     [](auto& l) {
                                         l.iGiven = true, l.i = s_iA;
                                         l.siGiven = true, l.si = serialDate(s_t0 + 120, 0);
                                         // Channel numbers count from one, as in the list texts,
                                         // so 1 means index 0.
                                         l.ciGiven = true, l.ci = 1;
                                     },
                                     true, [](auto& t) { return T::channelOf(t, s_iA, 0, 0); },
                                     &COmbrel2Doc::currentIChannel},
                    PreselectionCase{"VStartByLocalDate",
                                     [](auto& l) {
                                         l.vGiven = true, l.v = s_vC;
                                         // C runs at GMT +2 h, so T0 is given as 00:13:20 local
                                         // time. Its times are swapped too: the start at T0 is
                                         // index 1, while the default is index 0.
                                         l.sGiven = true, l.s = serialDate(s_t0, 7200);
                                     },
                                     true, [](auto& t) { return T::startOf(t, s_vC, 1); },
                                     &COmbrel2Doc::currentVStart},
                    PreselectionCase{"VChannelByNumber",
                                     [](auto& l) {
                                         l.vGiven = true, l.v = s_vC;
                                         l.sGiven = true, l.s = serialDate(s_t0, 7200);
                                         // Number 3 is index 2, the last of the three V channels.
                                         l.cGiven = true, l.c = 3;
                                     },
                                     true, [](auto& t) { return T::channelOf(t, s_vC, 1, 2); },
                                     &COmbrel2Doc::currentVChannel}),
    [](const auto& info) { return info.param.name; });

TEST_F(SelectorCommandLineTest, KeyNDoesNotNameTheVDeviceOfAnotherProject) {
    // Without the device of the project named on the command line, the
    // first V device (C) is shown, and key n lets its start be chosen by date.
    line().nFlag = true;
    line().vGiven = true, line().v = s_vC;
    line().sGiven = true, line().s = serialDate(s_t0, 7200);
    fillAll();
    EXPECT_EQ(document->currentVDevice, device(s_vC));
    EXPECT_EQ(document->currentVStart, starts(s_vC)[1]);
}

TEST_F(SelectorCommandLineTest, ResultById) {
    forThisProject();
    line().iGiven = true, line().i = s_iA;
    line().siGiven = true, line().si = serialDate(s_t0, 0);
    line().vGiven = true, line().v = s_vA;
    line().sGiven = true, line().s = serialDate(s_t0, 3600);
    fillAll();
    const auto results =
        project().listResultByIVChan(document->currentVChannel, document->currentIChannel);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(document->currentResult, *results.begin());
    line().resGiven = true;
    // Stored ids lie above 2^32 while the option is an int, so the mask keeps the low 31 bits:
    // 2^32 + 7 would become 7. No stored id has such a value, and the selection stays on the
    // pair's result.
    line().res = static_cast<int>(*project().listResults().begin() & 0x7fffffff);
    model.fillResultComboBox(none, false);
    EXPECT_EQ(document->currentResult, *results.begin()); // not among the pair's results
}

TEST_F(SelectorCommandLineTest, ZeroIDateThrows) {
    forThisProject();
    line().iGiven = true, line().i = s_iA;
    line().siGiven = true, line().si = 0.0;
    // EXPECT_THROW checks the type alone. The inner handler checks the text, then rethrows so that
    // the outer check still sees the exception.
    EXPECT_THROW(
        {
            try {
                model.fillIComboBox(none, none, none, false);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Not date time i");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(SelectorCommandLineTest, ZeroVDateIsLoggedByTheStartsAndThrownByTheChannels) {
    forThisProject();
    line().vGiven = true, line().v = s_vA;
    line().sGiven = true, line().s = 0.0;
    line().cGiven = true, line().c = 1;
    model.fillIComboBox(none, none, none, false);
    drainJournal();
    EXPECT_THROW(
        {
            try {
                model.fillVComboBoxes(none, none, none, false);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Not date time v");
                throw;
            }
        },
        std::runtime_error);
    const auto errors = drainJournal(Journal::Severity::error);
    // An assertion that stops the test, because errors[0] is read next and must exist.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("DataSelector::fillVStartComboBox : Not date time v"),
              std::string::npos);
}

} // namespace
} // namespace selectorproject
