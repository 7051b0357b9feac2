#pragma once

#include "recorderloader/binx/BinxInput.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <utility>

constexpr std::size_t binxWindowCount = 20;

using BinxWindowValues = std::array<double, binxWindowCount>;

// The chargeability windows of one way of computing a result: 20 window
// values and one further value (Vp in the files that do not store it).
struct BinxWindowSet {
    BinxWindowValues windows{};
    double further = 0.0;

    bool operator==(const BinxWindowSet&) const = default;
};

// Keyed by (computation type, polarisation compute type).
using BinxWindowKey = std::pair<std::uint8_t, std::uint8_t>;
using BinxWindowTable = std::map<BinxWindowKey, BinxWindowSet>;

// The window table of a record of that version, read at the table's place
// in the record. Versions below 11 store none: their table is the one entry
// (0, 1) of the record's window chargeabilities and Vp. Versions 11 to 14
// store the windows of (0, 1) and (2, 3), whose further value is Vp, and
// from version 12 on the two further values; from version 15 on the table is
// a counted list of entries, a key met twice keeping its last values.
BinxWindowTable readBinxWindowTable(BinxInput& in, std::int32_t recordVersion,
                                    const BinxWindowValues& windowChargeabilities, double vp);
// The current form: the entry count, then each entry in key order.
void writeBinxWindowTable(std::ostream& out, const BinxWindowTable& table);
