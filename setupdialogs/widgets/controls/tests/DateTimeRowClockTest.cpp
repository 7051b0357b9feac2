#include "setupdialogs/widgets/controls/DateTimeRowClock.h"

#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// 1970-01-01 00:30:00 UTC.
const HighPrecisionTime s_half_past_epoch(1800, 0);

TEST(DateTimeRowClock, YearBefore1970AtTheOffsetThrows) {
    EXPECT_THROW(shownFields(s_half_past_epoch, -3600), std::out_of_range);
    EXPECT_NO_THROW(shownFields(s_half_past_epoch, -1800));
    EXPECT_THROW(shownFields(HighPrecisionTime(-3600, 0), 0), std::out_of_range);
    EXPECT_NO_THROW(shownFields(HighPrecisionTime(-3600, 0), 3600));
}

TEST(DateTimeRowClock, FieldsAreThoseOfTheOffset) {
    const std::tm fields = shownFields(s_half_past_epoch, 5 * 3600);
    EXPECT_EQ(fields.tm_year, 70);
    EXPECT_EQ(fields.tm_mday, 1);
    EXPECT_EQ(fields.tm_hour, 5);
    EXPECT_EQ(fields.tm_min, 30);
    // +5:30 and -3:45 move the minutes too: 06:00 and 1969-12-31 20:45.
    EXPECT_EQ(shownFields(s_half_past_epoch, 19'800).tm_hour, 6);
    EXPECT_EQ(shownFields(s_half_past_epoch, 19'800).tm_min, 0);
    EXPECT_THROW(shownFields(s_half_past_epoch, -13'500), std::out_of_range);
}

// Fields shown and read back at the same offset give the instant again, to
// the second, whatever zone the system is in.
TEST(DateTimeRowClock, RoundTripIgnoresTheSystemZone) {
    const testsupport::ScopedEnvironment zone("TZ", "XYZ+07");
    const HighPrecisionTime t(1'700'000'123, 456'000'000);
    for (const int offset : {-43'200, -25'200, -13'500, 0, 3'600, 19'800, 25'200, 50'400}) {
        EXPECT_EQ(instantOfShownFields(shownFields(t, offset), offset),
                  HighPrecisionTime(1'700'000'123, 0))
            << offset;
    }
}

} // namespace
