// The main of the test programs that start the embedded browser. The
// application lives to the end of the process (OffscreenApplication.h), and
// the browser's own teardown among the statics at exit then crashes now and
// then, after every test has passed: the program ends without running the
// statics' destructors.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::fflush(nullptr);
    std::_Exit(result);
}
