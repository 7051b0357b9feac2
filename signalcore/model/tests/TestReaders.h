#pragma once

#include "signalcore/model/tests/StubReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testreaders {

// Registered when the test-reader library loads, in this order.
class RecorderTestReader : public StubReader<RecorderTestReader> {
public:
    static const std::string s_type_name;                    // "TEST_IAB_VMN"
    static const std::vector<std::string> s_extensions_list; // ".iab", ".VMN"
    static const std::uint64_t s_registration_id;

    // Throws std::runtime_error for a file whose name contains "broken".
    RecorderTestReader(const std::string& path, ProgressCallback& callback);
};

class JournalTestReader : public StubReader<JournalTestReader> {
public:
    static const std::string s_type_name;                    // "TEST_JNR"
    static const std::vector<std::string> s_extensions_list; // ".jnr" listed twice
    static const std::uint64_t s_registration_id;

    JournalTestReader(const std::string& path, ProgressCallback& callback);

    // A reader that converts its coordinates reports the recorded ones.
    double getGridOrientationRaw(std::uint64_t) const override { return -1.0; }
};

} // namespace testreaders
