/*
 * Stands in for a recorded file by answering a reader's questions from an in-memory table of
 * starts. A query goes from start number to channel index to electrode role, and an unknown start
 * or channel stops it with an exception before a value is returned. Three macros stamp out the
 * plain getters, one for each level of that path, while getters whose value lies outside the
 * shared records are written by hand. countingStart builds a table entry whose samples, marks and
 * positions follow simple formulas, so a test can work out the expected value of any cell.
 */
#include "projectstore/project/tests/FakeRecordingReader.h"

#include <stdexcept>
#include <utility>

namespace importtests {

// The path goes to the base class and the lookups below never use it. The starts are taken by
// value and moved in, so later changes to the caller's own vector don't reach the reader.
FakeRecordingReader::FakeRecordingReader(const std::string& path, FakeUnit unit,
                                         std::vector<FakeStart> starts)
    : IV_File_Reader(path), m_unit(unit), m_starts(std::move(starts)) {}

// Searches by recorded number, not by position: in a table numbered 3 and 7, start(7) gives the
// second entry and start(1) throws. With duplicate numbers the first entry wins. The reference
// points into m_starts, so growing the vector through starts() can leave it dangling.
const FakeStart& FakeRecordingReader::start(std::uint64_t number) const {
    for (const FakeStart& start : m_starts)
        if (start.number == number)
            return start;
    throw std::out_of_range("no such fake start");
}

// The parameter named start hides the member function of that name, so the call has to be written
// this->start. An unknown start throws from there, with its own message, before any channel is
// compared.
const FakeChannel& FakeRecordingReader::channel(std::uint64_t start, std::uint64_t index) const {
    for (const FakeChannel& channel : this->start(start).channels)
        if (channel.index == index)
            return channel;
    throw std::out_of_range("no such fake channel");
}

// The array access is unchecked and relies on electrodeIndex giving 0 to 3, the slots a channel
// has.
const FakeElectrode& FakeRecordingReader::electrode(std::uint64_t start, std::uint64_t channel,
                                                    ElectrodeName name) const {
    return this->channel(start, channel).electrodes[electrodeIndex(name)];
}

// Gives the numbers in table order, neither sorted nor freed of duplicates; an empty table gives
// an empty list.
std::vector<std::uint64_t> FakeRecordingReader::getNStart() const {
    std::vector<std::uint64_t> numbers;
    for (const FakeStart& start : m_starts)
        numbers.push_back(start.number);
    return numbers;
}

// These are the indices that channel() accepts, not positions in the vector. An unknown start
// throws instead of giving an empty list.
std::vector<std::uint64_t> FakeRecordingReader::getNChannel(std::uint64_t start) const {
    std::vector<std::uint64_t> indices;
    for (const FakeChannel& channel : this->start(start).channels)
        indices.push_back(channel.index);
    return indices;
}

// The count is a field of its own, not the length of a sample vector, so a test that changes one
// has to change the other.
std::uint64_t FakeRecordingReader::getNsample(std::uint64_t start) const {
    return this->start(start).nSample;
}

HighPrecisionTime FakeRecordingReader::getStartTime(std::uint64_t start) const {
    return this->start(start).startTime;
}

HighPrecisionTime FakeRecordingReader::getSampleTime(std::uint64_t start) const {
    return this->start(start).sampleTime;
}

// A column is the channel's position in the table, not its index: with channels 2 and 5, column 0
// holds channel 2 and column 1 holds channel 5. The failsSamples flag has no effect on this path.
SignalCoreContainer FakeRecordingReader::getDataContainer(std::uint64_t start) const {
    const FakeStart& fake = this->start(start);
    SignalCoreContainer container(fake.nSample, fake.channels.size());
    for (std::uint64_t sample = 0; sample < fake.nSample; ++sample) {
        // at() makes a vector shorter than nSample throw std::out_of_range instead of reading past
        // its end; entries beyond nSample are left out.
        container.setPPS(sample, fake.pps.at(sample));
        for (std::uint64_t column = 0; column < fake.channels.size(); ++column)
            container.setData(sample, column, fake.channels[column].samples.at(sample));
    }
    return container;
}

void FakeRecordingReader::fillData(std::uint64_t start, std::uint64_t channel,
                                   std::vector<double>& data) {
    // The flag is tested before the channel is looked up, so a flagged start gives this error even
    // for a channel it doesn't hold, and the caller's vector stays as it was.
    if (this->start(start).failsSamples)
        throw std::runtime_error("damaged samples");
    // Replaces the caller's content and size with the whole stored vector, whatever nSample says.
    data = this->channel(start, channel).samples;
}

void FakeRecordingReader::fillOverload(std::uint64_t start, std::uint64_t channel,
                                       std::vector<bool>& overloads) {
    // Overloads still answer for a start whose samples fail.
    overloads = this->channel(start, channel).overloads;
}

void FakeRecordingReader::fillPPS(std::uint64_t start, std::vector<bool>& pps) {
    pps = this->start(start).pps;
}

// Defines one getter from its return type, its name and the settings column it reads. The
// signature must match the declaration in the class, or the definition doesn't compile.
#define FAKE_CHANNEL_GETTER(type, name, column)                                                    \
    type FakeRecordingReader::name(std::uint64_t start, std::uint64_t channel) const {             \
        return this->channel(start, channel).settings.column;                                      \
    }
FAKE_CHANNEL_GETTER(double, getRsCheck, rsCheck)
FAKE_CHANNEL_GETTER(double, getMaxRxV, maxRx)
FAKE_CHANNEL_GETTER(std::uint8_t, getGainIndex, gainIndex)
FAKE_CHANNEL_GETTER(bool, isABused, ABUsed)
FAKE_CHANNEL_GETTER(bool, isMNused, MNUsed)
FAKE_CHANNEL_GETTER(double, getGain, gain)
FAKE_CHANNEL_GETTER(double, getOffset, offset)
FAKE_CHANNEL_GETTER(bool, isGapFiller, gapFiller)
#undef FAKE_CHANNEL_GETTER

bool FakeRecordingReader::isV(std::uint64_t start, std::uint64_t channel) const {
    // This flag sits on the channel itself and not in its settings, so the macro above can't reach
    // it.
    return this->channel(start, channel).isV;
}

#define FAKE_START_GETTER(type, name, column)                                                      \
    type FakeRecordingReader::name(std::uint64_t start) const {                                    \
        return this->start(start).status.column;                                                   \
    }
// The class takes part of these declarations from SIGNALCORE_STATUS_GETTERS, but the definitions
// are paired with their columns by hand because the names differ. A getter added to that list
// needs a line here too, or the class has an undefined override.
FAKE_START_GETTER(double, getTxCurrent, tx_current)
FAKE_START_GETTER(std::uint32_t, getTrigSynchro, trigSynchro)
FAKE_START_GETTER(std::uint32_t, getTrigOffset, trigOffset)
FAKE_START_GETTER(std::uint8_t, statRegC, statRegC)
FAKE_START_GETTER(std::uint8_t, statRegI, statRegI)
FAKE_START_GETTER(std::uint8_t, statRegP, statRegP)
FAKE_START_GETTER(int, getGmtOffset, gmt_offset)
FAKE_START_GETTER(double, getRxBat, rx_bat)
FAKE_START_GETTER(double, getRxTemp, rx_temp)
FAKE_START_GETTER(double, getTxBat, tx_bat)
FAKE_START_GETTER(double, getTxTemp, tx_temp)
FAKE_START_GETTER(int, getMultiTxKey, multi_tx)
FAKE_START_GETTER(double, getGridOrientationRaw, raw_orientation)
FAKE_START_GETTER(double, getOffsetX, local_x)
FAKE_START_GETTER(double, getOffsetY, local_y)
FAKE_START_GETTER(ElectrodeDisposition, getElectrodeDisposition, elecDispo)
FAKE_START_GETTER(bool, isTxUsed, TXused)
// The status run.
FAKE_START_GETTER(double, getVAB, VAB)
FAKE_START_GETTER(std::uint8_t, getContinousSurveyMarker, continuousSurveyMarker)
FAKE_START_GETTER(double, getVABMaxTx, VABMaxTx)
FAKE_START_GETTER(std::uint32_t, getStackMin, stackMin)
FAKE_START_GETTER(std::uint32_t, getStackMax, stackMax)
FAKE_START_GETTER(double, getCrenErrorRho, crenErrorRho)
FAKE_START_GETTER(double, getCrenErrorM, crenErrorM)
FAKE_START_GETTER(bool, hasEmergency, emergency)
FAKE_START_GETTER(bool, hasOverCurrent, overCurrent)
FAKE_START_GETTER(bool, hasOpenLine, openLine)
FAKE_START_GETTER(bool, hasOverHeat, overHeat)
FAKE_START_GETTER(bool, hasLowBat, lowBat)
FAKE_START_GETTER(std::uint8_t, getComputeFilter, computeFilter)
FAKE_START_GETTER(std::uint8_t, getVMNRequest, VMNRequest)
FAKE_START_GETTER(std::uint8_t, getVABRequest, VABRequest)
FAKE_START_GETTER(std::uint8_t, getTypeOfTxRegulation, TXRegType)
FAKE_START_GETTER(bool, hasGainAuto, gainAuto)
FAKE_START_GETTER(std::uint8_t, getTimeSet, timeSet)
FAKE_START_GETTER(std::uint8_t, getTimeMode, timeMode)
FAKE_START_GETTER(std::uint8_t, getTypeOfSwitch, switchType)
FAKE_START_GETTER(std::uint8_t, getStartSynchro, startSynchro)
FAKE_START_GETTER(std::uint8_t, getTypeOfSequence, sequenceType)
FAKE_START_GETTER(int, getQuadripoleMeasured, quadMeasured)
FAKE_START_GETTER(int, getNQuadripole, quadN)
FAKE_START_GETTER(int, getNRemoteQuadripole, remoteQuadN)
FAKE_START_GETTER(int, getNGapFiller, gapFillerN)
FAKE_START_GETTER(int, getNInjectionMin, injectionMinN)
FAKE_START_GETTER(int, getNSkippedQuadripole, skippedQuadN)
FAKE_START_GETTER(int, getNSkippedElectrode, skippedElecN)
FAKE_START_GETTER(int, getFirstQuadripoleId, firstQuadId)
FAKE_START_GETTER(int, getLastQuadripoleId, lastQuadId)
FAKE_START_GETTER(int, getNElectrode, elecN)
FAKE_START_GETTER(int, getFirstElectrodeId, firstElecId)
FAKE_START_GETTER(int, getLastElectrodeId, lastElecId)
FAKE_START_GETTER(int, getNInjection, injectionN)
FAKE_START_GETTER(double, getSpacing, spacing)
FAKE_START_GETTER(bool, hasAlarm, alarm)
FAKE_START_GETTER(std::uint8_t, getTypeOfRemote, remoteType)
FAKE_START_GETTER(bool, isShutdownRs, shutdownRS)
FAKE_START_GETTER(bool, isCom0Enabled, com0)
FAKE_START_GETTER(bool, isCom1Enabled, com1)
FAKE_START_GETTER(bool, isRS485Enabled, RS485)
FAKE_START_GETTER(bool, isWifiEnabled, wifi)
FAKE_START_GETTER(bool, isGpsEnabled, gps)
FAKE_START_GETTER(bool, isLastDataStored, lastDataStored)
FAKE_START_GETTER(std::uint8_t, getScriptCmdIndex, scriptCmdIndex)
FAKE_START_GETTER(std::uint8_t, getWaitRsCheck, waitRSCheck)
FAKE_START_GETTER(bool, isRsCheckStored, RSCheckStored)
FAKE_START_GETTER(bool, isRsCheckSaved, RSCheckSaved)
FAKE_START_GETTER(bool, isTxInAsked, TXInAsked)
FAKE_START_GETTER(bool, isMonitoring, monitoring)
FAKE_START_GETTER(std::uint8_t, getContinuousSurvey, continuousSurvey)
FAKE_START_GETTER(std::uint8_t, getContinuousSurveyGps, continuousSurveyGps)
FAKE_START_GETTER(bool, hasExternalBat, batExt)
FAKE_START_GETTER(bool, hasSwitchError, switchError)
FAKE_START_GETTER(bool, isSwitchQuoshOn, switchQuosh)
FAKE_START_GETTER(std::uint8_t, getCopyOrMoveOnUsb, copyOrMoveUsb)
FAKE_START_GETTER(bool, hasExternalTxBat, TXBatExt)
FAKE_START_GETTER(std::uint32_t, getNumberOfSamrel, samrelN)
FAKE_START_GETTER(std::uint8_t, getTypeOfSyncMultiSeq, typeOfSyncMultiSeq)
FAKE_START_GETTER(int, getSwitchFirstElectrodeId, switchFirstElecId)
FAKE_START_GETTER(int, getSwitchLastElectrodeId, switchLastElecId)
FAKE_START_GETTER(int, getTxVersion, TXVersion)
FAKE_START_GETTER(int, getRxVersion, RXVersion)
#undef FAKE_START_GETTER

double FakeRecordingReader::getGpsX(std::uint64_t start) const {
    return this->start(start).gpsX;
}

double FakeRecordingReader::getGpsY(std::uint64_t start) const {
    return this->start(start).gpsY;
}

double FakeRecordingReader::getGpsZ(std::uint64_t start) const {
    return this->start(start).gpsZ;
}

GeoSpec FakeRecordingReader::getGpsSpec(std::uint64_t start) const {
    return this->start(start).gpsSpec;
}

double FakeRecordingReader::getGridOrientation(std::uint64_t start) const {
    // A quarter is exact in binary, so a stored 30.5 comes back as exactly 30.75.
    return this->start(start).status.raw_orientation + 0.25;
}

bool FakeRecordingReader::hasElecNum(std::uint64_t start) const {
    return this->start(start).hasElecNum;
}

// Takes a whole expression instead of a column. The expression is placed where the local named
// fake is in scope, so that name is part of the macro's contract.
#define FAKE_ELECTRODE_GETTER(type, name, expression)                                              \
    type FakeRecordingReader::name(std::uint64_t start, std::uint64_t channel,                     \
                                   ElectrodeName electrode) const {                                \
        const FakeElectrode& fake = this->electrode(start, channel, electrode);                    \
        return expression;                                                                         \
    }
FAKE_ELECTRODE_GETTER(double, getElectrodeX, fake.position[0])
FAKE_ELECTRODE_GETTER(double, getElectrodeY, fake.position[1])
FAKE_ELECTRODE_GETTER(double, getElectrodeZ, fake.position[2])
FAKE_ELECTRODE_GETTER(double, getElectrodeDepth, fake.position[3])
FAKE_ELECTRODE_GETTER(double, getElectrodeRawX, fake.recorded[0])
FAKE_ELECTRODE_GETTER(double, getElectrodeRawY, fake.recorded[1])
FAKE_ELECTRODE_GETTER(double, getElectrodeRawZ, fake.recorded[2])
FAKE_ELECTRODE_GETTER(double, getElectrodeRawDepth, fake.recorded[3])
FAKE_ELECTRODE_GETTER(GeoSpec, getElectrodeSpec, fake.geoSpec)
#undef FAKE_ELECTRODE_GETTER

FakeStart countingStart(std::uint64_t number, std::int64_t startSecond, std::uint64_t nSample,
                        const std::vector<std::uint64_t>& channels) {
    // Fields not set below keep their defaults, among them the sample time, the status, the GPS
    // values and failsSamples.
    FakeStart start;
    start.number = number;
    start.startTime = HighPrecisionTime(startSecond, 0);
    start.nSample = nSample;
    // Marks samples 0, 4, 8 and so on, so ten samples carry three marks.
    for (std::uint64_t sample = 0; sample < nSample; ++sample)
        start.pps.push_back(sample % 4 == 0);
    for (const std::uint64_t index : channels) {
        FakeChannel channel;
        channel.index = index;
        for (std::uint64_t sample = 0; sample < nSample; ++sample) {
            // Start 3, channel 2, sample 5 gives 2000 + 5 + 0.375 = 2005.375. Values stay distinct
            // while the start number is below 8 and there are at most 1000 samples: number 8 would
            // add a whole 1 and look like the next sample. Dividing by 8.0 keeps the fraction that
            // integer division would drop.
            channel.samples.push_back(1000.0 * index + sample + number / 8.0);
            // Channel 1 is overloaded at samples 1, 4 and 7. Neighbouring channels differ, but
            // channels 0 and 3 share a pattern.
            channel.overloads.push_back(sample % 3 == index % 3);
        }
        for (std::size_t role = 0; role < 4; ++role) {
            const double x = 10.0 * index + role;
            const double y = role;
            // Converted and recorded positions start out equal, so a test that must tell them
            // apart has to change one of them. Role 3 of channel 2 gets x = 23 and y = 3 in both.
            channel.electrodes[role].position = {x, y, 0.0, 0.0};
            channel.electrodes[role].recorded = {x, y, 0.0, 0.0};
        }
        start.channels.push_back(channel);
    }
    return start;
}

} // namespace importtests
