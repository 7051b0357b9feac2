// Samples shared with their owner are read where the owner keeps them; a
// change through any holder touches only that holder's samples.

#include "signalcore/processing/SharedSamples.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;

struct Owner {
    Values samples{1.0, 2.0, 3.0};
};

TEST(SharedSamples, ReadTheOwnersSamplesAndKeepItAlive) {
    auto owner = std::make_shared<Owner>();
    const Values* kept = &owner->samples;
    const SharedSamples shared = SharedSamples::of(owner, owner->samples);
    const std::weak_ptr<Owner> watched = owner;
    owner.reset();
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(&static_cast<const Values&>(shared), kept);
    EXPECT_EQ(shared.size(), 3u);
}

struct ChangeCase {
    std::string name;
    std::function<void(SharedSamples&)> change;
    Values changed;
};

const std::vector<ChangeCase> s_changes = {
    {"one sample", [](SharedSamples& s) { s[1] = -2.0; }, {1.0, -2.0, 3.0}},
    {"shortened", [](SharedSamples& s) { s.resize(1); }, {1.0}},
};

// Every holder of the same samples: the owner's, a copy of samples of its
// own, and a holder whose copy has gone.
TEST(SharedSamples, AChangeTouchesOnlyItsHolder) {
    for (const ChangeCase& c : s_changes) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_shared<Owner>();
        SharedSamples shared = SharedSamples::of(owner, owner->samples);
        c.change(shared);
        EXPECT_EQ(static_cast<const Values&>(shared), c.changed);
        EXPECT_EQ(owner->samples, (Values{1.0, 2.0, 3.0}));

        SharedSamples own(Values{1.0, 2.0, 3.0});
        const SharedSamples copy = own;
        c.change(own);
        EXPECT_EQ(static_cast<const Values&>(own), c.changed);
        EXPECT_EQ(static_cast<const Values&>(copy), (Values{1.0, 2.0, 3.0}));

        // Alone with samples of its own, a holder changes them in place.
        SharedSamples alone(Values{1.0, 2.0, 3.0});
        const Values* place = &static_cast<const Values&>(alone);
        {
            const SharedSamples gone = alone;
        }
        c.change(alone);
        EXPECT_EQ(&static_cast<const Values&>(alone), place);
        EXPECT_EQ(static_cast<const Values&>(alone), c.changed);
    }
}

} // namespace
