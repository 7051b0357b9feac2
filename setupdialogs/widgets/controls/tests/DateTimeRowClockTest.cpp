#include "setupdialogs/widgets/controls/DateTimeRowClock.h"

#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// 1970-01-01 00:30:00 UTC.
const HighPrecisionTime s_half_past_epoch(1800, 0);

TEST(DateTimeRowClock, YearBefore1970AtTheOffsetThrows) {
    EXPECT_THROW(shownFields(s_half_past_epoch, -1), std::out_of_range);
    EXPECT_THROW(shownFields(HighPrecisionTime(-3600, 0), 0), std::out_of_range);
    EXPECT_NO_THROW(shownFields(HighPrecisionTime(-3600, 0), 1));
}

TEST(DateTimeRowClock, FieldsAreThoseOfTheOffset) {
    const std::tm fields = shownFields(s_half_past_epoch, 5);
    EXPECT_EQ(fields.tm_year, 70);
    EXPECT_EQ(fields.tm_mday, 1);
    EXPECT_EQ(fields.tm_hour, 5);
    EXPECT_EQ(fields.tm_min, 30);
}

// Fields shown and read back at the same offset give the instant again, to
// the second, whatever zone the system is in.
TEST(DateTimeRowClock, RoundTripIgnoresTheSystemZone) {
    const testsupport::ScopedEnvironment zone("TZ", "XYZ+07");
    const HighPrecisionTime t(1'700'000'123, 456'000'000);
    for (const int offset : {-12, -7, 0, 1, 7, 14}) {
        EXPECT_EQ(instantOfShownFields(shownFields(t, offset), offset),
                  HighPrecisionTime(1'700'000'123, 0))
            << offset;
    }
}

} // namespace
