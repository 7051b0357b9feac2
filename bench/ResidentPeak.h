#pragma once

// The peak of the resident set over a part of a benchmark: the rise of
// "VmHWM" of /proc/self/status over the resident set when the part began,
// the freed heap given back and the peak started anew then.

#include <fstream>
#include <malloc.h>
#include <string>

namespace residentpeak {

// The resident set in bytes: "VmRSS" or "VmHWM" of /proc/self/status.
inline double residentBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key + ":") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
    return 0.0;
}

// Gives the freed heap back and starts the peak of the resident set anew;
// returns the resident set then.
inline double restartResidentPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentBytes("VmRSS");
}

// Started on construction; rise() is the peak since then over the resident
// set then.
class ResidentPeak {
public:
    ResidentPeak() : m_base(restartResidentPeak()) {}
    double rise() const { return residentBytes("VmHWM") - m_base; }

private:
    double m_base;
};

} // namespace residentpeak
