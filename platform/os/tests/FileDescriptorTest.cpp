#include "platform/os/FileDescriptor.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utility>

namespace {

bool isOpen(int descriptor) {
    return fcntl(descriptor, F_GETFD) != -1;
}

int openNull() {
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// Each case hands two fresh descriptors to the code under test and says
// which of them must be open afterwards.
struct OwnershipCase {
    const char* name;
    std::function<void(int first, int second)> use;
    bool firstOpen;
    bool secondOpen;
};

void PrintTo(const OwnershipCase& c, std::ostream* out) {
    *out << c.name;
}

class FileDescriptorOwnership : public testing::TestWithParam<OwnershipCase> {};

TEST_P(FileDescriptorOwnership, ClosesExactlyWhatItNoLongerHolds) {
    const OwnershipCase& c = GetParam();
    const int first = openNull();
    const int second = openNull();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    c.use(first, second);
    EXPECT_EQ(isOpen(first), c.firstOpen);
    EXPECT_EQ(isOpen(second), c.secondOpen);
    for (const int descriptor : {first, second}) {
        if (isOpen(descriptor)) {
            close(descriptor);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileDescriptorOwnership,
    testing::Values(OwnershipCase{"DestructionCloses",
                                  [](int first, int) { os::FileDescriptor held(first); }, false,
                                  true},
                    OwnershipCase{"ResetClosesTheOldOneAndHoldsTheNew",
                                  [](int first, int second) {
                                      os::FileDescriptor held(first);
                                      held.reset(second);
                                      EXPECT_EQ(held.get(), second);
                                  },
                                  false, false},
                    OwnershipCase{"ResetToNothingCloses",
                                  [](int first, int) {
                                      os::FileDescriptor held(first);
                                      held.reset();
                                      EXPECT_FALSE(held.isOpen());
                                      EXPECT_FALSE(isOpen(first));
                                  },
                                  false, true},
                    OwnershipCase{"ResetToTheHeldDescriptorKeepsItOpen",
                                  [](int first, int) {
                                      os::FileDescriptor held(first);
                                      held.reset(first);
                                      EXPECT_TRUE(isOpen(first));
                                  },
                                  false, true},
                    OwnershipCase{"MoveConstructionHandsOver",
                                  [](int first, int) {
                                      os::FileDescriptor source(first);
                                      os::FileDescriptor target(std::move(source));
                                      EXPECT_EQ(source.get(), -1);
                                      EXPECT_EQ(target.get(), first);
                                      source.reset();
                                      EXPECT_TRUE(isOpen(first));
                                  },
                                  false, true},
                    OwnershipCase{"MoveAssignmentClosesTheTargetsOld",
                                  [](int first, int second) {
                                      os::FileDescriptor source(first);
                                      os::FileDescriptor target(second);
                                      target = std::move(source);
                                      EXPECT_FALSE(isOpen(second));
                                      EXPECT_EQ(target.get(), first);
                                      EXPECT_EQ(source.get(), -1);
                                  },
                                  false, false},
                    OwnershipCase{"SelfMoveAssignmentKeepsIt",
                                  [](int first, int) {
                                      os::FileDescriptor held(first);
                                      os::FileDescriptor& alias = held;
                                      held = std::move(alias);
                                      EXPECT_EQ(held.get(), first);
                                      EXPECT_TRUE(isOpen(first));
                                  },
                                  false, true}),
    [](const testing::TestParamInfo<OwnershipCase>& info) { return info.param.name; });

} // namespace
