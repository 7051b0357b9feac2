/*
 * Checks that messages queued while a JournalDrain is alive are gone from the journal once its
 * scope has ended.
 */
#include "journal/fuzz/JournalDrain.h"

#include "journal/Journal.h"

#include <gtest/gtest.h>

TEST(JournalDrain, EmptiesTheQueueWhenTheInputIsDone) {
    {
        const fuzzing::JournalDrain drain;
        Journal::warning() << "a line of the reader" << std::endl;
        Journal::error() << "another line" << std::endl;
        ASSERT_TRUE(Journal::getInstance()->has_log());
    }
    EXPECT_FALSE(Journal::getInstance()->has_log());
}
