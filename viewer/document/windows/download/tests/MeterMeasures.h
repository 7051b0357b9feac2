#pragma once

#include "testsupport/devicemeter/MeasureSender.h"
#include "testsupport/devicemeter/OrvexMeasureRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Timed measure records (the meter's download kind 2) numbered from
// `first`, each from distinct fields.
inline std::vector<devicemeter::MeasureSender::Measure> timedMeasures(std::size_t count,
                                                                      std::uint32_t first) {
    std::vector<devicemeter::MeasureSender::Measure> list;
    for (std::size_t k = 0; k < count; ++k) {
        list.push_back({first + static_cast<std::uint32_t>(k),
                        devicemeter::encodeOrvexZMeasure(
                            devicemeter::distinctOrvexMeasure(static_cast<int>(k))),
                        1'700'000'000U + static_cast<std::uint32_t>(k)});
    }
    return list;
}
