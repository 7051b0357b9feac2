/*
 * Checks how one injection and a set of numbered injections write themselves as KML folders into a
 * property tree, report their counts and shift their start times. The two fakes keep their data in
 * maps and override only the lookups, so the inherited operations under test can reach that data
 * only through those overrides. Each test builds its injections with injectionAt, calls one
 * inherited operation, then inspects the tree or the fakes' public members directly.
 */
#include "electrodegeometry/KmlWriter.h"
#include "signalcore/model/IV_Injection.h"
#include "signalcore/model/IV_OrganizedData.h"
#include "signalcore/model/tests/FakeModel.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using boost::property_tree::ptree;
using fakes::FakeChannel;
using fakes::FakeDevice;
using fakes::FakeStatus;
using fakes::seconds;

class FakeInjection : public IV_Injection {
public:
    // Sample i of channel c holds c * 1000 + i, so a value tells both its channel and its
    // position: 2005 is sample 5 of channel 2. This stays unambiguous while a channel has at most
    // 1000 samples.
    FakeInjection(std::shared_ptr<FakeStatus> status, std::uint64_t nChannels)
        : status(std::move(status)) {
        for (std::uint64_t c = 0; c < nChannels; ++c) {
            // The parameter has been moved from by now and hides the member of the same name, so
            // the member must be reached through this->.
            std::vector<double> data(this->status->nsample);
            for (std::size_t i = 0; i < data.size(); ++i)
                data[i] = static_cast<double>(c * 1000 + i);
            channels[c] = std::make_shared<FakeChannel>(
                this->status, c, fakes::dipole(10.0 * c, 10.0 * c + 10), data);
        }
    }

    std::vector<std::uint64_t> getNChannel() const override {
        std::vector<std::uint64_t> numbers;
        for (const auto& [number, channel] : channels)
            numbers.push_back(number);
        return numbers;
    }
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override { return status; }
    // An unknown number makes at() throw std::out_of_range instead of yielding a null pointer or
    // adding an entry.
    std::shared_ptr<IV_Channel> getChannel(std::uint64_t channel) const override {
        return channels.at(channel);
    }
    std::shared_ptr<IV_Channel> getChannel(std::uint64_t channel) override {
        return channels.at(channel);
    }

    // The same status object is handed to each channel, so the injection and its channels do not
    // hold separate start times.
    std::shared_ptr<FakeStatus> status;
    // The ordered map makes getNChannel list the numbers in ascending order, which the folder test
    // relies on.
    std::map<std::uint64_t, std::shared_ptr<FakeChannel>> channels;
};

class FakeOrganizedData : public IV_OrganizedData {
public:
    std::vector<std::uint64_t> getNStart() const override {
        std::vector<std::uint64_t> numbers;
        for (const auto& [number, injection] : injections)
            numbers.push_back(number);
        return numbers;
    }
    std::shared_ptr<IV_Injection> getInjection(std::uint64_t start) const override {
        return injections.at(start);
    }
    std::shared_ptr<IV_Injection> getInjection(std::uint64_t start) override {
        return injections.at(start);
    }

    std::map<std::uint64_t, std::shared_ptr<FakeInjection>> injections;
};

std::shared_ptr<FakeInjection> injectionAt(std::int64_t startSecond, std::uint64_t nChannels) {
    auto status =
        std::make_shared<FakeStatus>(std::make_shared<FakeDevice>(1, 2), seconds(startSecond),
                                     HighPrecisionTime::s_millisecond, 20);
    return std::make_shared<FakeInjection>(status, nChannels);
}

// Lists the keys of the direct children only, in stored order and with repeats kept, so a
// comparison checks both order and multiplicity.
std::vector<std::string> childKeys(const ptree& node) {
    std::vector<std::string> keys;
    for (const auto& [key, child] : node)
        keys.push_back(key);
    return keys;
}

TEST(IV_InjectionTest, FolderHoldsNameGpsAndChannelsInOrder) {
    const auto injection = injectionAt(0, 3);
    ptree tree;
    // std::as_const forces the call through a const reference, so a const getPlacemarks must
    // exist.
    std::as_const(*injection).getPlacemarks(tree, "unit 1", true, false);
    ASSERT_EQ(tree.count("Folder"), 1u);
    const ptree& folder = tree.get_child("Folder");
    EXPECT_EQ(childKeys(folder),
              (std::vector<std::string>{"name", "Placemark", "Folder", "Folder", "Folder"}));
    EXPECT_EQ(folder.get<std::string>("name"), "unit 1");
    const ptree& gps = folder.get_child("Placemark");
    EXPECT_EQ(gps.get<std::string>("name"), "gps");
    EXPECT_EQ(gps.get<std::string>("styleUrl"), KmlWriter::getGpsStyleName());
    EXPECT_EQ(gps.get<int>("visibility"), 1);
    // Advances only on "Folder" children, so three channels must appear as "channel 0", "channel
    // 1" and "channel 2" in that order.
    int channel = 0;
    for (const auto& [key, child] : folder) {
        if (key != "Folder")
            continue;
        EXPECT_EQ(child.get<std::string>("name"), "channel " + std::to_string(channel++));
        EXPECT_EQ(child.count("Placemark"), 4u);
    }
}

TEST(IV_InjectionTest, ChannelCountIsTheSizeOfTheList) {
    EXPECT_EQ(injectionAt(0, 3)->getNChannels(), 3u);
    EXPECT_EQ(injectionAt(0, 0)->getNChannels(), 0u);
}

TEST(IV_OrganizedDataTest, PlacemarksOfOneStartAreNamedByItsNumber) {
    FakeOrganizedData data;
    data.injections[7] = injectionAt(0, 1);
    ptree tree;
    std::as_const(data).getPlacemarks(tree, 7, true, true);
    EXPECT_EQ(tree.get<std::string>("Folder.name"), "start 7");
}

TEST(IV_OrganizedDataTest, OffsetTimeMovesEveryStartAndKeepsTheSamples) {
    FakeOrganizedData data;
    const std::int64_t starts[] = {100, 200, 300};
    // The starts are numbered 0, 2 and 4. Code that took a position for a start number would ask
    // for 1 and get an exception from at().
    for (std::uint64_t i = 0; i < 3; ++i)
        data.injections[i * 2] = injectionAt(starts[i], 2);
    std::vector<std::vector<double>> before;
    for (const auto& [start, injection] : data.injections)
        for (const auto& [number, channel] : injection->channels)
            before.push_back(channel->data);
    // 1.5 ms, deliberately not a whole number of milliseconds, so rounding the shift to that step
    // would show.
    const HighPrecisionTime delta = HighPrecisionTime::fromNanoseconds(1'500'000);

    data.offsetTime(delta, true);
    std::size_t i = 0;
    std::vector<std::vector<double>> after;
    for (const auto& [start, injection] : data.injections) {
        EXPECT_EQ(injection->status->getStartTime(), seconds(starts[i++]) + delta);
        EXPECT_EQ(injection->status->getNsample(), 20u);
        for (const auto& [number, channel] : injection->channels)
            after.push_back(channel->data);
    }
    EXPECT_EQ(after, before);

    // Passing false undoes the earlier shift, so the start times must return to exactly 100, 200
    // and 300 s.
    data.offsetTime(delta, false);
    i = 0;
    for (const auto& [start, injection] : data.injections)
        EXPECT_EQ(injection->status->getStartTime(), seconds(starts[i++]));
    EXPECT_EQ(data.getNStarts(), 3u);
}

TEST(IV_OrganizedDataTest, EmptySetHasNoStartsAndOffsetDoesNothing) {
    FakeOrganizedData data;
    EXPECT_EQ(data.getNStarts(), 0u);
    EXPECT_NO_THROW(data.offsetTime(HighPrecisionTime::s_second, true));
}

} // namespace
