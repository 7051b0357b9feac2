#pragma once

// TMQ result files for the reader tests, written byte by byte from the
// 4096-byte record table; the configuration, quadrupole and grid words come
// from the JNR packing tables (JnrEncoder.h). The defaults describe a valid
// record of firmware 10100.

#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace jnrfiles {

constexpr std::size_t s_tmq_record_size = 4096;

// The extension block (offsets 868-895), written from firmware 10004 on.
struct TmqExtensionFields {
    JnrTxStatusFields txStatus;              // 868
    std::uint8_t numberOfSamrel = 0;         // 872 bits 0-3
    std::uint8_t samrelNumber = 0;           // 872 bits 4-7
    std::uint16_t multiTxKey = 0;            // 872 bits 8-23
    std::uint8_t typeOfSyncMultiSeq = 0;     // 872 bits 24-26
    std::uint16_t switchFirst = 0;           // 876
    std::uint16_t switchLast = 0;            // 878
    float waterDepth = 0.0f;                 // 880
    std::uint16_t spacing10cm = 0;           // 884
    std::uint8_t sounderOffsetCm = 0;        // 886
    std::uint8_t delayBeforeAcquisition = 0; // 887
    float waterResistivity = 0.0f;           // 888
    std::uint32_t preciseCounter = 0;        // 892
};

struct TmqRecordFields {
    std::uint32_t version = jnrVersion(1, 10100); // 0
    std::uint32_t serialWord = 3456;              // 4 (serial in bits 0-15)
    std::string directory = "SURVEY";             // 8
    std::string origFile = "LINE1.JNR";           // 24
    JnrMeasureConfigFields config;                // 56, 34 words with the sequence
    JnrSequenceFields sequence;
    JnrQuadrupoleFields quadrupole;     // 328
    JnrGridFields grid;                 // 496
    std::uint8_t inputRange = 0;        // 552
    std::uint8_t gainIndex = 0;         // 553
    std::uint16_t userSerial = 12;      // 554
    std::int32_t gmtOffset = 0;         // 556
    double gain = 0.0;                  // 560
    double offset = 0.0;                // 568
    Word status = 0;                    // 576
    std::int32_t vChannel = 1;          // 584
    std::uint32_t trigSyncChannel = 0;  // 588
    std::uint32_t date = 1'000'000'000; // 592
    std::uint32_t trigOffset = 0;       // 596
    std::int32_t overloadedSamples = 0; // 600
    std::int32_t storedStacks = 6;      // 604 (the stack count - 2)
    double sp = 0.0;                    // 608
    double vp = 0.0;                    // 616
    double in = 0.0;                    // 624
    double m = 0.0;                     // 632
    std::array<double, 20> windowM{};   // 640
    double vpDeviation = 0.0;           // 816
    double mDeviation = 0.0;            // 824
    double rsCheck = 0.0;               // 832
    double vab = 0.0;                   // 840
    float txBattery = 0.0f;             // 848
    float txTemperature = 0.0f;         // 852
    float rxBattery = 0.0f;             // 856
    float rxTemperature = 0.0f;         // 860
    std::uint32_t txVersion = 0;        // 864
    TmqExtensionFields extension;       // 868 (from firmware 10004)
    std::array<float, 800> curve{};     // 896, raw
};

std::string encodeTmqRecord(const TmqRecordFields& record);
std::string encodeTmqFile(const std::vector<TmqRecordFields>& records);

} // namespace jnrfiles
