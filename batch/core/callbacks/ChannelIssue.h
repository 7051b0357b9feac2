#pragma once

#include "commonkit/Language.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What happened to an I/V channel pair during a run.
enum class ChannelIssueKind : std::int32_t {
    synchronisedOnCurrent = 0, // a warning
    ppsLost = 1,               // a warning
    processingError = 2,       // an error
    rhoError = 3,              // a warning
};

// One warning or error of a run about an I/V channel pair, shown as a row of
// a text table in the run's report. Starts and channels are 0-based, -1 when
// the pair has none; an issue without current channel has empty current
// texts and -1 for its current numbers.
//
// A table is the header, the row of each issue and the footer, each written
// as one message. The name width is the width of the longest device name
// (current or voltage) of the table's issues and the text width that of the
// longest text, both in characters (characterCount of TextColumns.h).
struct ChannelIssue {
    ChannelIssue(ChannelIssueKind kind, std::string vDeviceName, std::int32_t vStart,
                 std::string vStartTime, std::int32_t vChannel, std::string iDeviceName,
                 std::int32_t iStart, std::string iStartTime, std::int32_t iChannel,
                 std::string detail);

    bool operator==(const ChannelIssue&) const = default;

    // The message cell: the text of the kind followed by the detail; empty
    // for a kind outside the enumeration.
    std::string text(AppLanguage language) const;

    // A separator line, then the issue's row.
    std::string tableRow(AppLanguage language, std::size_t nameWidth, std::size_t textWidth) const;
    // A separator line, then the row of column titles.
    static std::string tableHeader(AppLanguage language, std::size_t nameWidth,
                                   std::size_t textWidth);
    // A separator line.
    static std::string tableFooter(AppLanguage language, std::size_t nameWidth,
                                   std::size_t textWidth);
    // "+", then for the nine columns (current file, start number, start time,
    // current channel, voltage file, start number, start time, voltage
    // channel, message) as many "—" as the column is wide (at least one)
    // and a "+" each, then the line end.
    static std::string tableSeparator(std::size_t fileWidth, std::size_t startNumberWidth,
                                      std::size_t iChannelWidth, std::size_t vChannelWidth,
                                      std::size_t textWidth);

    std::string iDeviceName;
    std::string vDeviceName;
    std::int32_t iStart;
    std::int32_t vStart;
    std::int32_t iChannel;
    std::int32_t vChannel;
    std::string iStartTime;
    std::string vStartTime;
    ChannelIssueKind kind;
    std::string detail; // empty but for a rho error
};
