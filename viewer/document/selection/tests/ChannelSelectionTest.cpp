#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "testsupport/viewerprojects/SurveyRecordings.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using surveydocument::SurveyDocumentTest;
using testing::ElementsAre;
using testing::IsEmpty;

// --- Reloading a side -----------------------------------------------------------

struct ReloadCase {
    // One reload: the side, the two switches that decide which hints are sent, and those hints in
    // the order expected.
    std::string name;
    bool vSide;
    bool notify;
    bool autoSynchro;
    std::vector<std::int64_t> hints;
};

class ReloadTest : public SurveyDocumentTest, public testing::WithParamInterface<ReloadCase> {
protected:
    void reload() {
        if (GetParam().vSide)
            document->reloadVChannel(GetParam().notify);
        else
            document->reloadIChannel(GetParam().notify);
    }
    COmbrel2Doc::ChannelMap& side() {
        return GetParam().vSide ? document->vChannels : document->iChannels;
    }
};

// The hints depend on notify and autoSynchro alone, not on the side.
TEST_P(ReloadTest, RefillsTheSideFromItsChannelAndTellsTheViews) {
    openSurvey(false);
    const std::uint64_t channel = GetParam().vSide ? vChannels().at(1) : iChannels().at(0);
    (GetParam().vSide ? document->currentVChannel : document->currentIChannel) = channel;
    // The key differs from the current channel's, so a size of 1 after the reload proves that old
    // entries are removed and not merely added to.
    side().emplace(channel + 1000, nullptr); // left from an earlier selection
    context.frame.autoSynchro = GetParam().autoSynchro;
    // Switched on beforehand so that the check below shows the reload switching it off, in the
    // silent cases too.
    context.frame.rejectStackMode = true;

    reload();

    // An assertion, because the lines after it dereference begin().
    ASSERT_EQ(side().size(), 1u);
    EXPECT_EQ(side().begin()->first, channel);
    EXPECT_EQ(side().begin()->second->getID(), channel);
    EXPECT_FALSE(context.frame.rejectStackMode);
    EXPECT_EQ(context.views.hints, GetParam().hints);
}

// The views get the same hints as with a channel: emptying a side is also a change they must
// follow.
TEST_P(ReloadTest, WithoutACurrentChannelTheSideStaysEmpty) {
    openSurvey(false);
    side().emplace(5, nullptr);
    context.frame.autoSynchro = GetParam().autoSynchro;
    reload();
    EXPECT_THAT(side(), IsEmpty());
    EXPECT_EQ(context.views.hints, GetParam().hints);
}

// A silent reload sends no hint even with autoSynchro on. With notify, the first hint is
// timeWindowReset under automatic synchronisation and synchroChanged otherwise, and
// selectionChanged comes second in both.
INSTANTIATE_TEST_SUITE_P(
    Sides, ReloadTest,
    testing::Values(ReloadCase{"ISilent", false, false, true, {}},
                    ReloadCase{"IAutoSynchro",
                               false,
                               true,
                               true,
                               {ViewHint::timeWindowReset, ViewHint::selectionChanged}},
                    ReloadCase{"IManual",
                               false,
                               true,
                               false,
                               {ViewHint::synchroChanged, ViewHint::selectionChanged}},
                    ReloadCase{"VSilent", true, false, true, {}},
                    ReloadCase{"VAutoSynchro",
                               true,
                               true,
                               true,
                               {ViewHint::timeWindowReset, ViewHint::selectionChanged}},
                    ReloadCase{"VManual",
                               true,
                               true,
                               false,
                               {ViewHint::synchroChanged, ViewHint::selectionChanged}}),
    [](const testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

// --- Channel accessors -----------------------------------------------------------

TEST_F(SurveyDocumentTest, ACurrentChannelMissingFromItsMapIsOutOfRange) {
    // The current ids are set without a reload, so they name real channels that the maps do not
    // contain.
    openSurvey(false);
    document->currentIChannel = iChannels().at(0);
    document->currentVChannel = vChannels().at(0);
    try {
        document->getCurrentBareVChannel();
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        // The text matters beyond this test: loadInjectionResult writes it into its journal line.
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
    EXPECT_THROW(document->getCurrentBareIChannel(), std::out_of_range);
}

TEST_F(SurveyDocumentTest, TheCurrentChannelsComeWithTheirSamples) {
    openSurvey(false);
    selectPair(iChannels().at(0), vChannels().at(2));
    const auto current = document->getCurrentIChannel();
    const auto voltage = document->getCurrentVChannel();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(voltage, nullptr);
    EXPECT_EQ(current->getID(), iChannels().at(0));
    EXPECT_EQ(voltage->getID(), vChannels().at(2));
    // The size shows that the samples were read along with the channel, not just its description.
    EXPECT_EQ(current->getData().size(), viewerprojects::s_samples_per_start);
    // The bare accessor finds the channel as well, since selectPair has filled the map.
    EXPECT_EQ(document->getCurrentBareVChannel()->getID(), vChannels().at(2));
}

TEST_F(SurveyDocumentTest, ASideWithoutCurrentChannelGivesNoChannel) {
    openSurvey(false);
    selectPair(COmbrel2Doc::none, vChannels().at(0));
    EXPECT_EQ(document->getIChannel(iChannels().at(0)), nullptr);
    EXPECT_NE(document->getVChannel(vChannels().at(1)), nullptr);
}

TEST_F(SurveyDocumentTest, AChannelThatCannotBeReadIsLoggedAndEmpty) {
    openSurvey(false);
    selectPair(iChannels().at(0), vChannels().at(0));
    // A failed read comes back as null with a single error line; no exception reaches the caller.
    EXPECT_EQ(document->getVChannel(987654321), nullptr);
    const auto errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(errors[0].rfind("COmbrel2Doc::getVChannel : ", 0), 0u) << errors[0];
}

TEST(ChannelAccessorsTest, WithoutProjectThereIsNoChannel) {
    TestDocumentContext context;
    const auto document = context.makeDocument();
    // A current id alone is not enough: without a project both accessors return null instead of
    // throwing.
    document->currentIChannel = 1;
    EXPECT_EQ(document->getCurrentIChannel(), nullptr);
    EXPECT_EQ(document->getCurrentProjectResult(), nullptr);
}

// --- Samples held for the selection ------------------------------------------------

// What happens between taking the current V channel's samples and asking for
// them again; whether the first samples were still held.
struct HoldCase {
    std::string name;
    std::function<void(COmbrel2Doc&, std::uint64_t otherVChannel)> change;
    bool held;
};

// Whether samples are still held is seen through weak pointers, which do not keep a channel alive
// themselves.
class HeldSamplesTest : public SurveyDocumentTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(HeldSamplesTest, TheSelectedChannelsAreReadOnceWhileSelected) {
    openSurvey(false);
    selectPair(iChannels().at(0), vChannels().at(0));
    // The shared pointer returned by the accessor dies at the end of this statement, so from here
    // on only the document can keep the channel alive.
    const std::weak_ptr<ProjectIV_Channel> first = document->getCurrentVChannel();
    const std::weak_ptr<ProjectIV_Channel> current = document->getCurrentIChannel();
    GetParam().change(*document, vChannels().at(1));
    EXPECT_EQ(!first.expired(), GetParam().held);
    EXPECT_EQ(!current.expired(), GetParam().held);
    // The same address means that the channel was handed out again and not read a second time.
    // After a release there is nothing left to compare with.
    if (GetParam().held) {
        EXPECT_EQ(document->getCurrentVChannel(), first.lock());
        EXPECT_EQ(document->getCurrentIChannel(), current.lock());
    }
}

// The last case keeps the selection and changes only the project's content, as samples read before
// that may be out of date.
INSTANTIATE_TEST_SUITE_P(
    Changes, HeldSamplesTest,
    testing::Values(HoldCase{"NoChange", [](COmbrel2Doc&, std::uint64_t) {}, true},
                    HoldCase{"AnotherPairSelected",
                             [](COmbrel2Doc& document, std::uint64_t other) {
                                 document.currentIChannel = COmbrel2Doc::none;
                                 document.currentVChannel = other;
                                 document.reloadIChannel(false);
                                 document.reloadVChannel(false);
                             },
                             false},
                    HoldCase{"SelectionReset",
                             [](COmbrel2Doc& document, std::uint64_t) { document.reset(); }, false},
                    HoldCase{"ProjectContentChanged",
                             [](COmbrel2Doc& document, std::uint64_t) {
                                 document.UpdateAllViews(ViewHint::contentChanged);
                             },
                             false}),
    [](const testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

// The V side can hold more rows than the current channel; here V 2 is added next to the current V
// 0.
TEST_F(SurveyDocumentTest, EveryChannelOfTheVRowsIsHeld) {
    openSurvey(false);
    selectPair(iChannels().at(0), vChannels().at(0));
    document->addVChannel(vChannels().at(2));
    // Without this call the added row would not be covered by what selectPair had already set up.
    document->holdSelectedChannels();
    const std::weak_ptr<ProjectIV_Channel> added = document->getVChannel(vChannels().at(2));
    // Locked once and kept, so that the channel cannot disappear between the null check and the
    // reading of its samples.
    const std::shared_ptr<ProjectIV_Channel> held = added.lock();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getData().size(), viewerprojects::s_samples_per_start);
}

// --- Display GMT offset ------------------------------------------------------------

struct ZoneCase {
    // Which starts are selected, and the offset that getDisplayGmtOffset must then return.
    std::string name;
    bool iStart;
    bool vStart;
    int expected;
};

class DisplayGmtOffsetTest : public SurveyDocumentTest,
                             public testing::WithParamInterface<ZoneCase> {};

TEST_P(DisplayGmtOffsetTest, AnIStartAloneShowsItsOwnZone) {
    openSurvey(false, 1, 7200);
    // Different from the survey's 7200, so the value returned tells which of the two sources was
    // used.
    document->displayGmtOffset = -3600;
    if (GetParam().iStart)
        document->currentIStart =
            project().listChansByStatus(Channel_Data_t::I, true).begin()->first;
    if (GetParam().vStart)
        document->currentVStart =
            project().listChansByStatus(Channel_Data_t::V, true).begin()->first;
    EXPECT_EQ(document->getDisplayGmtOffset(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, DisplayGmtOffsetTest,
                         testing::Values(ZoneCase{"IStartAlone", true, false, 7200},
                                         ZoneCase{"BothStarts", true, true, -3600},
                                         ZoneCase{"VStartAlone", false, true, -3600},
                                         ZoneCase{"NoStart", false, false, -3600}),
                         [](const testing::TestParamInfo<ZoneCase>& info) {
                             return info.param.name;
                         });

} // namespace
