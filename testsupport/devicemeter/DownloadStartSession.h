#pragma once

#include "testsupport/devicemeter/MeterSession.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devicemeter {

// The Orvex starting a download: as soon as it starts it announces the
// download kind and the record size (4-byte words), then it takes the range
// of measures asked for (first and last, 4 bytes each) and, for a measure
// download, the text (up to a 0 byte, at most 11 bytes). The end byte 0x81
// in place of the range ends it: the system gave the download up.
class DownloadStartSession : public MeterSession {
public:
    struct Script {
        // None: the meter stays silent from there on.
        std::optional<std::uint32_t> kind;
        std::optional<std::uint32_t> recordSize;
        bool takesText = true;
    };

    explicit DownloadStartSession(Script script);

    void start(MeterLine& line) override;
    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return m_finished; }

    std::uint32_t first() const;
    std::uint32_t last() const;
    // The text bytes heard, its 0 byte included.
    const std::string& text() const { return m_text; }
    bool givenUp() const { return m_given_up; }

private:
    Script m_script;
    std::string m_range;
    std::string m_text;
    bool m_given_up = false;
    bool m_finished = false;
};

} // namespace devicemeter
