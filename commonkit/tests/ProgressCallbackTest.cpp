#include "commonkit/ProgressCallback.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

// Text ids are handed out from one process-wide counter in call order. Nothing
// else in this test program asks for one, so the first call sees 0.
TEST(ProgressCallbackTest, TextIdsCountFromZeroInCallOrder) {
    EXPECT_EQ(ProgressCallback::addTextId(), 0u);
    EXPECT_EQ(ProgressCallback::addTextId(), 1u);
    EXPECT_EQ(ProgressCallback::addTextId(), 2u);
}

TEST(ProgressCallbackTest, DummyIgnoresEverythingAndNeverCancels) {
    DummyProgressCallback dummy;
    ProgressCallback& callback = dummy;
    callback.SetRange(0, 100, 5);
    callback.SetPos(50);
    callback.Step();
    callback.SetMarquee(true);
    callback.SetBarText(3u);
    callback.SetBarText(4u, "first", "second");
    callback.SetBarText(std::string("shown text"));
    EXPECT_FALSE(callback.IsCancelled());
    EXPECT_EQ(callback.GetMin(), 0);
    EXPECT_EQ(callback.GetMax(), 0);
    EXPECT_EQ(callback.GetStep(), 0);
    EXPECT_EQ(callback.GetPos(), 0);
    EXPECT_EQ(callback.GetBarText(), "");
}

// Progress windows are owned through the interface: deleting one through it
// runs the window's own destructor.
TEST(ProgressCallbackTest, DeletingThroughTheInterfaceRunsTheDerivedDestructor) {
    struct RecordedCallback : DummyProgressCallback {
        explicit RecordedCallback(bool& destroyed) : m_destroyed(destroyed) {}
        ~RecordedCallback() override { m_destroyed = true; }
        bool& m_destroyed;
    };
    bool destroyed = false;
    std::unique_ptr<ProgressCallback> callback = std::make_unique<RecordedCallback>(destroyed);
    callback.reset();
    EXPECT_TRUE(destroyed);
}

TEST(ProgressCallbackTest, OneDummyServesManyThreads) {
    DummyProgressCallback shared;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&shared] {
            for (int i = 0; i < 1000; ++i) {
                shared.SetPos(i);
                shared.Step();
                EXPECT_FALSE(shared.IsCancelled());
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
}
