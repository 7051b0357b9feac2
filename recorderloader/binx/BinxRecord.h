#pragma once

#include "recorderloader/binx/BINX_GridGeo.h"
#include "recorderloader/binx/BINX_Quadrupole.h"
#include "recorderloader/binx/BINX_TxStatus.h"
#include "recorderloader/binx/BinxWindowTable.h"

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

// The stored fields of one BINX measurement record, in file order, with the
// defaults of a record built in memory. Dates are serial days (see
// HighPrecisionTime::convertDateTime), 0 for none. The fields marked
// "carried" mean nothing to the system: they are read, kept and written back.
struct BinxRecord {
    static constexpr std::int32_t currentVersion = 16;
    static constexpr std::size_t stackCurveSize = 800;
    static constexpr std::int32_t noName = -1;

    std::int32_t version = currentVersion;
    double vStartDate = 0.0;
    double iStartDate = 0.0;
    std::int32_t overloadFlag = 0;
    std::int32_t stackCount = 0;
    double selfPotential = 0.0;
    double vp = 0.0;
    double injectedCurrent = 0.0;
    double m = 0.0; // 9999 marks an ignored chargeability
    BinxWindowValues windowChargeabilities{};
    double geometricFactor = 0.0;
    double resistivity = 0.0;
    double relativeDeviation = 0.0; // of the resistance, in percent
    double mError = 0.0;
    double rsCheck = 0.0;
    float vab = 0.0f;
    float txBattery = 0.0f;
    float txTemperature = 0.0f;
    float rxBattery = 0.0f;
    float rxTemperature = 0.0f;
    std::array<float, stackCurveSize> stackCurve{};
    std::string origFile;
    float txCurrent = 0.0f;
    double vabMaxTx = 0.0; // an int32 before version 3
    std::int16_t electrodeArrayCode = 10;
    std::uint32_t stackMin = 0;
    std::uint32_t stackMax = 0;
    double crenErrorRho = 0.0;
    double crenErrorM = 0.0;
    std::int32_t injectionTime = 0; // ms
    std::int32_t vDelay = 0;
    std::int32_t firstWindowStart = 0;
    std::array<std::int32_t, binxWindowCount> windowWidths{};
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
    std::uint32_t auxiliaryA = 0; // carried
    std::uint32_t trigSyncChannel = 0;
    std::uint32_t auxiliaryB = 0; // carried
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
    BINX_Quadrupole quadrupole;
    BINX_GridGeo gridOrigin;
    std::uint8_t alarm = 0;
    std::uint8_t typeOfRemote = 0;
    std::uint8_t shutdownRs = 0;
    std::uint8_t com0Enabled = 0;
    std::uint8_t com1Enabled = 0;
    std::uint8_t rs485Enabled = 0;
    std::uint8_t wifiEnabled = 0;
    std::uint8_t gpsEnabled = 0;
    std::uint8_t lastDataStored = 0;
    std::uint8_t statusC0 = 0; // carried
    std::uint8_t ignore = 0;
    double vGpsX = 0.0;
    double vGpsY = 0.0;
    std::int16_t deviceCode = 0;
    std::int32_t iNameIndex = noName;       // into the recorder file names
    std::int32_t vNameIndex = noName;       // into the recorder file names
    std::int32_t projectNameIndex = noName; // into the project file names
    std::string keyText1;
    std::string keyText2;
    double coleColeTau = 0.0;
    double coleColeM = 0.0;
    double coleColeC = 0.0;
    std::uint8_t ppsFlag1 = 0;
    std::int32_t quadripoleCount = 0;
    std::int32_t remoteQuadripoleCount = 0;
    std::int32_t gapFillerCount = 0;
    std::int32_t minInjectionCount = 0;
    std::int32_t skippedQuadripoleCount = 0;
    std::int32_t skippedElectrodeCount = 0;
    std::int32_t injectionCount = 0;
    std::uint8_t waitRsCheck = 0;
    std::uint32_t rsCheckStored = 0;
    std::uint32_t rsCheckSaved = 0;
    std::uint8_t externalBattery = 0;
    std::uint8_t statusC1 = 0; // carried
    std::uint8_t statusC2 = 0; // carried
    std::uint32_t txInAsked = 0;
    std::uint32_t monitoring = 0;
    std::uint32_t switchError = 0;
    std::uint32_t scriptCmdIndex = 0;
    std::uint32_t statusW1 = 0; // carried
    std::uint32_t trigOffset = 0;
    std::uint16_t vUserSerial = 0;
    std::array<std::uint32_t, 4> statusW2toW5{}; // carried
    std::uint8_t abUsed = 0;
    std::uint8_t mnUsed = 0;
    std::uint8_t statusC3 = 0; // carried
    std::uint8_t statusC4 = 0; // carried
    std::uint8_t switchQuosh = 0;
    std::uint32_t copyOrMoveOnUsb = 0;
    std::array<std::uint8_t, 3> statusC5toC7{}; // carried
    std::uint8_t ppsFlag2 = 0;
    std::uint32_t numberOfSamrel = 0;
    std::uint32_t samrelNumber = 0;
    std::int32_t multiTxKey = 0;
    std::uint8_t typeOfSyncMultiSeq = 0;
    std::int16_t switchFirstElectrodeId = 0;
    std::int16_t switchLastElectrodeId = 0;
    float waterDepth = 0.0f;
    std::uint16_t spacing10cm = 0;
    std::uint16_t sounderOffsetCm = 0;
    std::uint16_t delayBeforeAcquisition = 0;
    float waterResistivity = 0.0f;
    std::uint8_t continuousSurvey = 0;
    std::uint8_t continuousSurveyGps = 0;
    std::uint8_t statusC8 = 0; // carried
    std::uint8_t continuousSurveyMarker = 0;
    std::uint8_t statusC9 = 0; // carried
    std::uint8_t externalTxBattery = 0;
    BINX_TxStatus txStatus;
    std::int32_t statusW6 = 0; // carried
    std::uint32_t vSerial = 0;
    std::uint32_t iSerial = 0;
    std::uint16_t iUserSerial = 0;
    double iGpsX = 0.0;
    double iGpsY = 0.0;
    std::int32_t txVersion = 0;
    std::uint64_t resultId = std::numeric_limits<std::uint64_t>::max(); // all ones: none
    std::uint8_t computationType = 0;
    std::uint8_t polarizationComputeType = 1;
    std::set<std::uint64_t> associatedResultIds;
    BinxWindowTable windowTable;
    std::uint8_t statusC10 = 0; // carried
    bool globalGrid = false;
};
