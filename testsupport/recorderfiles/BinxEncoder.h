#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Builds BINX result files byte by byte from their layout tables, for the
// tests of the BINX reader and writer. A record can be encoded in any record
// version 1 to 16: each field is written only from the version that carries
// it, in the form of that version. Every field is settable, the carried ones
// included; the defaults are those of a record built in memory. Counts and
// lengths can be overridden to describe hostile files. Little-endian.
namespace testsupport {

inline constexpr std::size_t binxStackCurvePoints = 800;

struct BinxEncodedGeoSpec {
    std::uint32_t unusedNode = 0;
    std::int16_t coordType = 0;
    std::uint32_t utmGridChar = 0;
    std::uint32_t utmZone = 0;
    std::uint32_t electrodeIndex = 0;
    std::uint8_t north = 0; // from record version 5

    bool operator==(const BinxEncodedGeoSpec&) const = default;
};

struct BinxEncodedGeo {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double depth = 0.0; // the orientation in the grid origin
    BinxEncodedGeoSpec geoSpec;

    bool operator==(const BinxEncodedGeo&) const = default;
};

struct BinxEncodedGrid {
    BinxEncodedGeo origin;
    double localX = 0.0;
    double localY = 0.0;

    bool operator==(const BinxEncodedGrid&) const = default;
};

// The eight bytes of record versions 6 and above; versions 3 to 5 pack them
// into one uint32 (registers in bytes 0 to 2, flags as bits 24 to 28, a
// flag counting as set when nonzero).
struct BinxEncodedTxStatus {
    std::uint8_t regC = 0;
    std::uint8_t regI = 0;
    std::uint8_t regP = 0;
    std::uint8_t emergency = 0;
    std::uint8_t overCurrent = 0;
    std::uint8_t openLine = 0;
    std::uint8_t overHeat = 0;
    std::uint8_t lowBattery = 0;

    bool operator==(const BinxEncodedTxStatus&) const = default;
};

// One entry of the listed window table (record versions 15 and above).
struct BinxEncodedWindowEntry {
    std::uint8_t computationType = 0;
    std::uint8_t polarizationComputeType = 0;
    std::array<double, 20> windows{};
    double further = 0.0;

    bool operator==(const BinxEncodedWindowEntry&) const = default;
};

struct BinxEncodedRecord {
    std::int32_t version = 16;
    double vStartDate = 0.0;
    double iStartDate = 0.0;
    std::int32_t overloadFlag = 0;
    std::int32_t stackCount = 0;
    double selfPotential = 0.0;
    double vp = 0.0;
    double injectedCurrent = 0.0;
    double m = 0.0;
    std::array<double, 20> windowChargeabilities{};
    double geometricFactor = 0.0;
    double resistivity = 0.0;
    double relativeDeviation = 0.0;
    double mError = 0.0;
    double rsCheck = 0.0;
    float vab = 0.0f;
    float txBattery = 0.0f;
    float txTemperature = 0.0f;
    float rxBattery = 0.0f;
    float rxTemperature = 0.0f;
    std::array<float, binxStackCurvePoints> stackCurve{};
    std::string origFile;
    std::optional<std::uint32_t> origFileLength; // written in place of the length
    float txCurrent = 0.0f;
    double vabMaxTx = 0.0; // truncated to an int32 before version 3
    std::int16_t electrodeArrayCode = 10;
    std::uint32_t stackMin = 0;
    std::uint32_t stackMax = 0;
    double crenErrorRho = 0.0;
    double crenErrorM = 0.0;
    std::int32_t injectionTime = 0;
    std::int32_t vDelay = 0;
    std::int32_t firstWindowStart = 0;
    std::array<std::int32_t, 20> windowWidths{};
    std::uint8_t computeFilter = 0;
    std::uint32_t trigSynchro = 0;
    std::int32_t samplingRateCode = 0;
    std::uint8_t vmnRequest = 0;
    std::uint8_t vabRequest = 0;
    std::uint8_t typeOfTxRegulation = 0;
    std::uint8_t injectionMode = 0;
    std::uint8_t gainAuto = 0;
    std::uint8_t timeSet = 0;
    std::uint8_t timeMode = 0;
    std::uint8_t typeOfSwitch = 0;
    std::uint8_t startSynchro = 0;
    std::int32_t gmtOffset = 0;
    std::uint8_t mErrorUnitCode = 0;
    std::string seqFile;
    std::uint32_t typeOfSequence = 0;
    std::uint32_t auxiliaryA = 0;
    std::uint32_t trigSyncChannel = 0;
    std::uint32_t auxiliaryB = 0;
    std::int32_t quadripoleMeasured = 0;
    std::int32_t firstQuadripoleId = 0;
    std::int32_t lastQuadripoleId = 0;
    std::int32_t electrodeCount = 0;
    std::int32_t firstElectrodeId = 0;
    std::int32_t lastElectrodeId = 0;
    double spacing = 0.0;
    std::int32_t vChannel = 0;
    std::int32_t iChannel = 0;
    std::uint8_t gapFiller = 0;
    std::uint8_t inputRangeFlag = 0;
    std::uint8_t gainIndex = 0;
    double gain = 0.0;
    double offset = 0.0;
    std::array<BinxEncodedGeo, 4> electrodes{}; // A, B, M, N
    BinxEncodedGrid grid;
    std::uint8_t alarm = 0;
    std::uint8_t typeOfRemote = 0;
    std::uint8_t shutdownRs = 0;
    std::uint8_t com0Enabled = 0;
    std::uint8_t com1Enabled = 0;
    std::uint8_t rs485Enabled = 0;
    std::uint8_t wifiEnabled = 0;
    std::uint8_t gpsEnabled = 0;
    std::uint8_t lastDataStored = 0;
    std::uint8_t statusC0 = 0;
    std::uint8_t ignore = 0;
    double vGpsX = 0.0;
    double vGpsY = 0.0;
    std::int16_t deviceCode = 0;
    std::int32_t iNameIndex = -1;
    std::int32_t vNameIndex = -1;
    std::int32_t projectNameIndex = -1;
    std::string keyText1; // strings from version 2
    std::string keyText2;
    std::array<char, 28> keyBlock1{}; // version 1 only
    std::array<char, 28> keyBlock2{};
    double coleColeTau = 0.0;
    double coleColeM = 0.0;
    double coleColeC = 0.0;
    std::uint8_t ppsFlag1 = 0;
    std::array<std::uint8_t, 48> legacyBlocks{}; // versions below 9 only
    std::int32_t quadripoleCount = 0;
    std::int32_t remoteQuadripoleCount = 0;
    std::int32_t gapFillerCount = 0;
    std::int32_t minInjectionCount = 0;
    std::int32_t skippedQuadripoleCount = 0;
    std::int32_t skippedElectrodeCount = 0;
    std::int32_t injectionCount = 0; // from version 3
    std::uint8_t waitRsCheck = 0;
    std::uint32_t rsCheckStored = 0;
    std::uint32_t rsCheckSaved = 0;
    std::uint8_t externalBattery = 0;
    std::uint8_t statusC1 = 0;
    std::uint8_t statusC2 = 0;
    std::uint32_t txInAsked = 0;
    std::uint32_t monitoring = 0;
    std::uint32_t switchError = 0;
    std::uint32_t scriptCmdIndex = 0;
    std::uint32_t statusW1 = 0;
    std::uint32_t trigOffset = 0;
    std::uint16_t vUserSerial = 0;
    std::array<std::uint32_t, 4> statusW2toW5{};
    // From version 3.
    std::uint8_t abUsed = 0;
    std::uint8_t mnUsed = 0;
    std::uint8_t statusC3 = 0;
    std::uint8_t statusC4 = 0;
    std::uint8_t switchQuosh = 0;
    std::uint32_t copyOrMoveOnUsb = 0;
    std::array<std::uint8_t, 3> statusC5toC7{};
    std::uint8_t ppsFlag2 = 0;
    std::uint32_t numberOfSamrel = 0;
    std::uint32_t samrelNumber = 0;
    std::int32_t multiTxKey = 0;
    std::uint8_t typeOfSyncMultiSeq = 0;
    std::int16_t switchFirstElectrodeId = 0;
    std::int16_t switchLastElectrodeId = 0;
    // From version 4.
    float waterDepth = 0.0f;
    std::uint16_t spacing10cm = 0;
    std::uint16_t sounderOffsetCm = 0;
    std::uint16_t delayBeforeAcquisition = 0;
    float waterResistivity = 0.0f;
    std::uint8_t continuousSurvey = 0;
    std::uint8_t continuousSurveyGps = 0;
    std::uint8_t statusC8 = 0;
    std::uint8_t continuousSurveyMarker = 0;
    std::uint8_t statusC9 = 0;
    std::uint8_t externalTxBattery = 0;
    BinxEncodedTxStatus txStatus; // from version 3
    std::int32_t statusW6 = 0;    // from version 7
    std::uint32_t vSerial = 0;    // from version 8
    std::uint32_t iSerial = 0;
    std::uint16_t iUserSerial = 0;
    double iGpsX = 0.0; // from version 10
    double iGpsY = 0.0;
    std::int32_t txVersion = 0;
    std::uint64_t resultId = std::numeric_limits<std::uint64_t>::max();
    std::uint8_t computationType = 0;               // from version 11
    std::uint8_t polarizationComputeType = 1;       // from version 14
    std::vector<std::uint64_t> associatedResultIds; // from version 11, written as given
    std::optional<std::uint32_t> associatedIdCount; // written in place of the count
    // Versions 11 to 14: the windows of the entries (0, 1) and (2, 3), and
    // from version 12 their further values.
    std::array<double, 20> windows01{};
    std::array<double, 20> windows23{};
    double further01 = 0.0;
    double further23 = 0.0;
    std::vector<BinxEncodedWindowEntry> windowEntries; // from version 15
    std::optional<std::uint32_t> windowEntryCount;     // written in place of the count
    std::uint8_t statusC10 = 0;                        // from version 16
    std::uint8_t globalGrid = 0;                       // version 13 and from version 15

    bool operator==(const BinxEncodedRecord&) const = default;
};

struct BinxEncodedFile {
    std::int32_t fileVersion = 6;
    std::uint8_t fileType = 14;
    std::uint8_t softwareCode = 0; // the software fields from file version 6 on
    std::array<std::int16_t, 3> softwareVersion{};
    // Each block is written as its length and that many bytes of its
    // content, padded with zeros or cut.
    std::uint32_t headerBlockLength = 1024;
    std::string headerBlock;
    std::uint32_t folderBlockLength = 260;
    std::string folderBlock;
    std::vector<std::string> recorderNames;
    // Each followed by the terminator that its length counts, unless
    // projectNameTerminators is false.
    std::vector<std::string> projectNames;
    bool projectNameTerminators = true;
    // Written in place of the counts when set.
    std::optional<std::uint32_t> recorderNameCount;
    std::optional<std::uint32_t> projectNameCount;
    std::optional<std::uint32_t> recordCount;
    std::vector<BinxEncodedRecord> records;
};

std::string encodeBinxRecord(const BinxEncodedRecord& record);
std::string encodeBinxFile(const BinxEncodedFile& file);
// The size of the encoded header, up to and with the record count.
std::size_t binxHeaderSize(const BinxEncodedFile& file);

// The record as a reader of that record version sees it: every field that
// the version does not carry back at its default (the version-1 key blocks
// and the legacy blocks, which only some versions carry, included), the
// version set. Fields that are written in another form in that version
// (VAB max Tx, the packed transmitter status) are given the value that
// form keeps.
BinxEncodedRecord carriedBy(const BinxEncodedRecord& record, std::int32_t version);

} // namespace testsupport
