/*
 * Runs downloads against a scripted meter while the progress object cancels at a chosen query. A
 * cancelled measure download keeps the records already taken and sends the end byte before the
 * link closes. A cancelled data set keeps the leading part of its pages, counts as partial and
 * closes the link.
 */
#include "recorderloader/orvex/tests/OrvexDownloadTest.h"
#include "testsupport/devicemeter/MeterWire.h"

namespace {

class OrvexCancellation : public OrvexDownloadTest {};

// The measure loop asks for the cancellation before each request.
struct MeasureCancelCase {
    const char* label;
    // Queries count from 1, and one comes before each request, so a cancel at query 2 lets one
    // request and its record through: kept is cancelAtQuery - 1.
    int cancelAtQuery;
    std::size_t kept;
    std::string requests;
};

class OrvexMeasureCancellation : public OrvexDownloadTest,
                                 public ::testing::WithParamInterface<MeasureCancelCase> {};

TEST_P(OrvexMeasureCancellation, KeepsTheRecordsTakenAndTellsTheMeter) {
    const MeasureCancelCase& c = GetParam();
    const auto download = devicemeter::scriptMeasureDownload(rig.meter, 3, measures(3, 3));
    progress.cancelAtQuery(c.cancelAtQuery);
    run();
    EXPECT_EQ(orvex.getZMeasures().size(), c.kept);
    // The end byte 0x81 goes out where the next 0x55 would have gone: a record kept just before
    // the cancel is never acknowledged.
    EXPECT_EQ(download.sender.requests(), c.requests);
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    EXPECT_TRUE(endByteLast());
    EXPECT_TRUE(linkClosed());
}

INSTANTIATE_TEST_SUITE_P(
    Queries, OrvexMeasureCancellation,
    ::testing::Values(MeasureCancelCase{"BeforeTheFirstRequest", 1, 0, "\x81"},
                      MeasureCancelCase{"AfterTheFirstMeasure", 2, 1, "\x0F\x81"},
                      MeasureCancelCase{"AfterTheSecondMeasure", 3, 2, "\x0F\x55\x81"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OrvexCancellation, ACancelledDataSetKeepsWhatCameAndLeavesTheLinkClosed) {
    const std::string pages = runStoppedDataSet();
    const std::string held = orvex.getRawStream().str();
    EXPECT_FALSE(held.empty());
    EXPECT_LT(held.size(), pages.size());
    EXPECT_EQ(held, pages.substr(0, held.size()));
    EXPECT_TRUE(orvex.isContainOM());
    EXPECT_TRUE(orvex.isPartial());
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    // The cancelled transfer closed the link: no end byte goes.
    EXPECT_FALSE(endByteLast());
    EXPECT_TRUE(linkClosed());
}

} // namespace
