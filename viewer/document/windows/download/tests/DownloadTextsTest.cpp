#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "viewer/document/windows/download/DownloadMessages.h"
#include "viewer/document/windows/download/DownloadProgressTexts.h"

#include <algorithm>
#include "setupdialogs/names/FieldSubstitution.h"

#include <gtest/gtest.h>
#include <string>

namespace {

unsigned int synchronizationId() {
    return static_cast<unsigned int>(SamrelOrvex_File::s_synchronization_text_id);
}

unsigned int connectedId() {
    return static_cast<unsigned int>(SamrelOrvex_File::s_connected_to_at_text_id);
}

TEST(DownloadMessages, AreComposedFromTheTexts) {
    const AppLanguage english = AppLanguage::English;
    EXPECT_EQ(connectDeviceText(english, TPortVirt::TypePort::usb),
              "Connect USB link between computer and SAMREL/VELST,\nthen press < OK > button");
    EXPECT_EQ(connectDeviceText(english, TPortVirt::TypePort::wifi),
              "Connect Vantrel on SAMREL/VELST,\nthen press < OK > button");
    EXPECT_EQ(portInUseText(english),
              "Another software is using the communication port, close it and try again");
    EXPECT_EQ(selectDownloadText(english), "Select <Data download> and click <OK Button>");
    EXPECT_EQ(downloadFailureText("no link"), "Error while downloading data : no link");
}

struct DataErrorCase {
    const char* label;
    int code;
    const char* text;
    const char* message;
};

class DataErrorMessage : public testing::TestWithParam<DataErrorCase> {};

TEST_P(DataErrorMessage, CarriesTheCodeAndAnyText) {
    EXPECT_EQ(dataErrorText(AppLanguage::English, GetParam().code, GetParam().text),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Errors, DataErrorMessage,
                         testing::Values(DataErrorCase{"WithText", 3, "Time out size ???",
                                                       "Error on data : 3 : Time out size ???"},
                                         DataErrorCase{"WithoutText", 0, "", "Error on data : 0"},
                                         DataErrorCase{"NegativeCode", -2, "x",
                                                       "Error on data : -2 : x"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(DownloadProgressTexts, ShowTheTwoDownloadTexts) {
    const DownloadProgressTexts texts(AppLanguage::English);
    EXPECT_EQ(texts.text(synchronizationId()), "Synchronization...");
    EXPECT_EQ(texts.text(connectedId(), "ORVEX 2 v4.07", "SN 0815"),
              "Connected to ORVEX 2 v4.07 at SN 0815");
}

TEST(DownloadProgressTexts, AnotherIdClearsTheText) {
    const DownloadProgressTexts texts(AppLanguage::English);
    const unsigned int other = std::max(synchronizationId(), connectedId()) + 1;
    EXPECT_EQ(texts.text(other), "");
    EXPECT_EQ(texts.text(other, "a", "b"), "");
}

struct PlaceholderCase {
    const char* label;
    const char* text;
    const char* filled;
};

class Placeholders : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(Placeholders, AreFilledInOrderOnce) {
    EXPECT_EQ(substituteFields(GetParam().text, "{}a", "b"), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Texts, Placeholders,
                         testing::Values(PlaceholderCase{"Two", "to {} at {}", "to {}a at b"},
                                         PlaceholderCase{"Adjacent", "{}{}", "{}ab"},
                                         PlaceholderCase{"OneOnly", "at {}.", "at {}a."},
                                         PlaceholderCase{"None", "plain", "plain"},
                                         PlaceholderCase{"AThirdIsKept", "{} {} {}", "{}a b {}"},
                                         PlaceholderCase{"AnOpenBraceAlone", "{ {}", "{ {}a"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
