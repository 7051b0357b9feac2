#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/shell/core/ports/HintSink.h"

#include <array>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint64_t s_none = COmbrel2Doc::none;

// The six selection ids: I device, start, channel, then V device, start,
// channel.
using Selection = std::array<std::uint64_t, 6>;

Selection selectionOf(const COmbrel2Doc& document) {
    return {document.currentIDevice, document.currentIStart, document.currentIChannel,
            document.currentVDevice, document.currentVStart, document.currentVChannel};
}

// Keeps the document's selection as it stands at each hint.
class SelectionAtHints : public HintSink {
public:
    // Only the reference is kept, so the document must outlive this sink.
    explicit SelectionAtHints(const COmbrel2Doc& document) : m_document(document) {}

    // Both lists grow together, so the selection at index n belongs to the hint at index n.
    void UpdateAllViews(std::int64_t hint) override {
        hints.push_back(hint);
        selections.push_back(selectionOf(m_document));
    }

    std::vector<std::int64_t> hints;
    std::vector<Selection> selections;

private:
    const COmbrel2Doc& m_document;
};

// A survey of two starts with its results, the first start's I channel
// and first V channel selected with their devices and starts.
class DeleteRecordingTest : public surveydocument::SurveyDocumentTest {
protected:
    // The order matters: the ids are copied once the whole selection stands, and the views are
    // attached after that, so the hints of the setup are not recorded. Draining the journal last
    // leaves only the lines of the deletion for the tests.
    DeleteRecordingTest() {
        openSurvey(true, 2);
        sizeBefore = std::filesystem::file_size(document->projectPath);
        const auto channels = project().listChansByStatusByDevice(true);
        // The channels come nested as kind, device, start, then channel ids, so the first entry at
        // each level gives one device with its first start and first channel.
        const auto& [iDevice, iStarts] = *channels.at(Channel_Data_t::I).begin();
        const auto& [vDevice, vStarts] = *channels.at(Channel_Data_t::V).begin();
        selectPair(*iStarts.begin()->second.begin(), *vStarts.begin()->second.begin());
        document->currentIDevice = iDevice;
        document->currentIStart = iStarts.begin()->first;
        document->currentVDevice = vDevice;
        document->currentVStart = vStarts.begin()->first;
        selected = selectionOf(*document);
        document->setViews(&views);
        drainJournal();
    }

    std::vector<std::string> windowTitles() const {
        std::vector<std::string> titles;
        for (const ProgressRequest& request : context.progress.requests) {
            titles.push_back(request.title);
        }
        return titles;
    }

    std::uintmax_t sizeBefore = 0;
    Selection selected{};
    // Initialised after the base class and before the constructor body, so the base must already
    // have created the document.
    SelectionAtHints views{*document};
};

enum class Erased { device, start, channel };

// What is deleted, of which side, the selection right after the side's
// reset (N: none, k: the id the fixture selected), and what the project
// holds afterwards: I channels, V channels, results and the channels of the
// overlap association.
struct DeletionCase {
    std::string name;
    Erased erased;
    bool isV;
    std::array<bool, 6> resetToNone;
    std::size_t iChannels, vChannels, results, associated;
};

constexpr bool N = true;
constexpr bool k = false;

const DeletionCase s_deletions[] = {
    {"VDevice", Erased::device, true, {k, k, k, N, N, N}, 2, 0, 0, 0},
    {"IDevice", Erased::device, false, {N, N, N, k, k, k}, 0, 6, 0, 0},
    {"VStart", Erased::start, true, {k, k, k, k, N, N}, 2, 3, 3, 4},
    {"IStart", Erased::start, false, {k, N, N, k, k, k}, 1, 6, 3, 4},
    {"VChannel", Erased::channel, true, {k, k, k, k, k, N}, 2, 5, 5, 7},
    {"IChannel", Erased::channel, false, {k, k, N, k, k, k}, 1, 6, 3, 4},
};

class DeletionTest : public DeleteRecordingTest, public testing::WithParamInterface<DeletionCase> {
protected:
    void runDeletion(const DeletionCase& deletion) {
        const std::size_t side = deletion.isV ? 3 : 0;
        const std::uint64_t device = selected[side];
        const std::uint64_t start = selected[side + 1];
        const std::uint64_t channel = selected[side + 2];
        switch (deletion.erased) {
        case Erased::device:
            document->deleteDevice(device, deletion.isV);
            break;
        case Erased::start:
            document->deleteStart(start, deletion.isV);
            break;
        case Erased::channel:
            document->deleteSingleChannel(channel, deletion.isV);
            break;
        }
    }
};

TEST_P(DeletionTest, ResetsTheSideErasesRepacksAndChecksTheOverlap) {
    const DeletionCase& deletion = GetParam();

    runDeletion(deletion);

    // Stops the test here when no hint came, since front() and back() below need a recorded entry.
    ASSERT_FALSE(views.selections.empty());
    Selection afterReset = selected;
    for (std::size_t id = 0; id < afterReset.size(); ++id) {
        if (deletion.resetToNone[id]) {
            afterReset[id] = s_none;
        }
    }
    EXPECT_EQ(views.selections.front(), afterReset) << "at the first hint, before the erase";
    // The first reset touches one side only; by the end the repack worker has emptied both, so
    // every id is none whatever was deleted.
    EXPECT_EQ(selectionOf(*document), Selection({s_none, s_none, s_none, s_none, s_none, s_none}));
    EXPECT_THAT(document->iChannels, IsEmpty());
    EXPECT_THAT(document->vChannels, IsEmpty());
    EXPECT_EQ(views.hints.back(), 0);

    EXPECT_EQ(iChannels().size(), deletion.iChannels);
    EXPECT_EQ(vChannels().size(), deletion.vChannels);
    EXPECT_EQ(project().listResults().size(), deletion.results);
    EXPECT_EQ(document->associatiedIV.getListChannels().size(), deletion.associated);
    // The shrunken file shows that the repack took place, beyond the erase itself.
    EXPECT_LT(std::filesystem::file_size(document->projectPath), sizeBefore);
    EXPECT_EQ(project().getName(), document->projectPath);
    // Contains accepts further windows beside the repack, so this does not fix their number or
    // order.
    EXPECT_THAT(windowTitles(), testing::Contains("Repack file"));
    EXPECT_THAT(drainJournal(Journal::Severity::error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Recordings, DeletionTest, testing::ValuesIn(s_deletions),
                         [](const auto& info) { return info.param.name; });

// The selection ids stay set although the project is gone, so a deletion that reset its side
// before testing for a project would fail here.
TEST_F(DeleteRecordingTest, WithoutAProjectNothingHappens) {
    document->projectFile.reset();
    document->deleteDevice(selected[3], true);
    document->deleteStart(selected[4], true);
    document->deleteSingleChannel(selected[5], true);
    document->deleteResult(0);
    document->deleteChannel({selected[5]});
    document->removeAllDataDontMatch();
    EXPECT_EQ(selectionOf(*document), selected);
    EXPECT_THAT(context.progress.requests, IsEmpty());
    EXPECT_THAT(views.hints, IsEmpty());
}

} // namespace
