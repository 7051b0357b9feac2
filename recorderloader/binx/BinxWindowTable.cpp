/*
 * Gives records of every version the same keyed table, whether the file stores a list, two fixed
 * entries or nothing. The writer produces only the list.
 */
#include "recorderloader/binx/BinxWindowTable.h"

#include "recorderloader/binx/BinxOutput.h"

namespace {

constexpr std::int32_t s_first_stored_version = 11;
constexpr std::int32_t s_first_further_version = 12;
constexpr std::int32_t s_first_listed_version = 15;

constexpr BinxWindowKey s_device_key{0, 1};
constexpr BinxWindowKey s_batch_key{2, 3};

// Two bytes of key, 20 windows and the further value.
constexpr std::uint64_t s_listed_entry_size = 2 + (binxWindowCount + 1) * sizeof(double);

BinxWindowTable readFixedEntries(BinxInput& in, std::int32_t recordVersion, double vp) {
    BinxWindowTable table;
    // Creating the second entry leaves this reference valid, since inserting into a std::map does
    // not move its elements.
    BinxWindowSet& device = table[s_device_key];
    BinxWindowSet& batch = table[s_batch_key];
    in.read(device.windows);
    in.read(batch.windows);
    // Version 11 stores no further values, so vp stands in; from version 12 on the stored ones
    // overwrite it. They follow both window sets, not each its own.
    device.further = vp;
    batch.further = vp;
    if (recordVersion >= s_first_further_version) {
        in.read(device.further);
        in.read(batch.further);
    }
    return table;
}

BinxWindowTable readListedEntries(BinxInput& in) {
    BinxWindowTable table;
    // An entry takes 2 + 21 * 8 = 170 bytes, which bounds the count by what the stream can hold.
    const std::uint32_t count = in.readCount(s_listed_entry_size);
    for (std::uint32_t i = 0; i < count; ++i) {
        BinxWindowKey key;
        in.read(key.first);
        in.read(key.second);
        BinxWindowSet entry;
        in.read(entry.windows);
        in.read(entry.further);
        table[key] = entry;
    }
    return table;
}

} // namespace

BinxWindowTable readBinxWindowTable(BinxInput& in, std::int32_t recordVersion,
                                    const BinxWindowValues& windowChargeabilities, double vp) {
    if (recordVersion >= s_first_listed_version)
        return readListedEntries(in);
    if (recordVersion >= s_first_stored_version)
        return readFixedEntries(in, recordVersion, vp);
    // Nothing is read here, and the table has no entry for the batch key.
    return BinxWindowTable{{s_device_key, BinxWindowSet{windowChargeabilities, vp}}};
}

void writeBinxWindowTable(std::ostream& out, const BinxWindowTable& table) {
    writeField(out, static_cast<std::uint32_t>(table.size()));
    for (const auto& [key, entry] : table) {
        writeField(out, key.first);
        writeField(out, key.second);
        writeArray(out, entry.windows);
        writeField(out, entry.further);
    }
}
