/*
 * Closes a document that holds a project, a selected pair and an overlap list, then checks what is
 * left of each. The journal, the document's fields and the recorded view hints are compared with
 * their expected state after one call.
 */
#include "projectstore/project/processing/ProjectProcessor.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CloseDocumentTest : public surveydocument::SurveyDocumentTest {};

TEST_F(CloseDocumentTest, ClearsTheSelectionAndTellsTheViews) {
    openSurvey(true);
    selectPair(iChannels()[0], vChannels()[1]);
    document->associatiedIV = ProjectProcessor::checkOverlap(
        document->projectFile, project().listChansByStatusByDevice(true).at(Channel_Data_t::I),
        project().listChansByStatusByDevice(true).at(Channel_Data_t::V));
    // Without this check the later test for an empty list could pass on a list that was never
    // filled.
    ASSERT_FALSE(document->associatiedIV.getListChannels().empty());
    // Copied now because closing clears the path that the journal line is compared with.
    const std::string path = document->projectPath;
    drainJournal();

    document->OnCloseDocument();

    EXPECT_THAT(drainJournal(Journal::Severity::event),
                ElementsAre("Close document : " + path + "\n"));
    EXPECT_THAT(document->iChannels, IsEmpty());
    EXPECT_THAT(document->vChannels, IsEmpty());
    for (const std::uint64_t id :
         {document->currentIDevice, document->currentIStart, document->currentIChannel,
          document->currentVDevice, document->currentVStart, document->currentVChannel}) {
        EXPECT_EQ(id, COmbrel2Doc::none);
    }
    EXPECT_EQ(document->projectPath, "");
    EXPECT_THAT(document->associatiedIV.getListChannels(), IsEmpty());
    // The match is on the whole list, so a second notification while closing would fail here.
    EXPECT_THAT(context.views.hints, ElementsAre(329));
}

} // namespace
