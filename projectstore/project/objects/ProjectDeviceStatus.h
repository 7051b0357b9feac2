#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/objects/MadeOnFirstUse.h"
#include "projectstore/storage/StatusRecord.h"
#include "projectstore/storage/StatusTable.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/BareForwardingStatus.h"
#include "signalcore/model/DeviceStatus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ProjectDevice;
class ProjectFile;

// One row of the status table (one start) as a BareDeviceStatus: a
// snapshot of the row taken when it is built. Getters answer from memory,
// setters change memory only, and save() writes the row back. The start
// and sample times always agree with their two columns each.
class ProjectBareDeviceStatus : public virtual BareDeviceStatus, public Project_Status_t {
public:
    // The device comes from the project's device cache and the source file
    // name from the start's time series; the project is not kept.
    ProjectBareDeviceStatus(const std::shared_ptr<StatusTable>& table, ProjectFile& project,
                            std::uint64_t id);
    ProjectBareDeviceStatus(const ProjectBareDeviceStatus&) = default;
    ProjectBareDeviceStatus& operator=(const ProjectBareDeviceStatus&) = default;
    virtual ~ProjectBareDeviceStatus() = default;

    // The recording the samples came from, or "no timeseries".
    const std::string& getOrigFile() const override { return m_orig_file; }
    int getGmtOffset() const override { return gmt_offset; }
    void setGmtOffset(int offset) override { gmt_offset = offset; }
    // A temperature of -300 marks a start without receiver (transmitter).
    bool hasRx() const override { return rx_temp != s_default_temp; }
    double getRxBat() const override { return rx_bat; }
    double getRxTemp() const override { return rx_temp; }
    bool hasTx() const override { return tx_temp != s_default_temp; }
    double getTxBat() const override { return tx_bat; }
    double getTxTemp() const override { return tx_temp; }
    int getMultiTxKey() const override { return multi_tx; }
    // Depth 0: the row has no depth column.
    const GeographicPoint& getGps() const override { return m_gps; }
    double getLocalX() const override { return local_x; }
    double getLocalY() const override { return local_y; }
    std::uint64_t getStart() const override { return startIndex; }
    std::uint64_t getNsample() const override { return n_sample; }
    const HighPrecisionTime& getStartTime() const override { return m_start_time; }
    const HighPrecisionTime& getSampleTime() const override { return m_sample_time; }
    double getTxCurrent() const override { return tx_current; }
    void setTxCurrent(double current) override { tx_current = current; }
    std::shared_ptr<Device> getDevice() const override;
    double getRawOrientation() const override { return raw_orientation; }
    void setStartTime(const HighPrecisionTime& startTime) override;
    std::uint32_t getTrigOffset() const override { return trigOffset; }
    std::uint32_t getTrigSynchro() const override { return trigSynchro; }
    double getVAB() const override { return VAB; }
    std::uint8_t getContinousSurveyMarker() const override { return continuousSurveyMarker; }
    double getVABMaxTx() const override { return VABMaxTx; }
    std::uint32_t getStackMin() const override { return stackMin; }
    std::uint32_t getStackMax() const override { return stackMax; }
    double getCrenErrorRho() const override { return crenErrorRho; }
    double getCrenErrorM() const override { return crenErrorM; }
    bool hasEmergency() const override { return emergency; }
    bool hasOverCurrent() const override { return overCurrent; }
    bool hasOpenLine() const override { return openLine; }
    bool hasOverHeat() const override { return overHeat; }
    bool hasLowBat() const override { return lowBat; }
    std::uint8_t getComputeFilter() const override { return computeFilter; }
    std::uint8_t getVMNRequest() const override { return VMNRequest; }
    std::uint8_t getVABRequest() const override { return VABRequest; }
    std::uint8_t getTypeOfTxRegulation() const override { return TXRegType; }
    bool hasGainAuto() const override { return gainAuto; }
    std::uint8_t getTimeSet() const override { return timeSet; }
    std::uint8_t getTimeMode() const override { return timeMode; }
    std::uint8_t getTypeOfSwitch() const override { return switchType; }
    std::uint8_t getStartSynchro() const override { return startSynchro; }
    std::uint8_t getTypeOfSequence() const override { return sequenceType; }
    int getQuadripoleMeasured() const override { return quadMeasured; }
    int getNQuadripole() const override { return quadN; }
    int getNRemoteQuadripole() const override { return remoteQuadN; }
    int getNGapFiller() const override { return gapFillerN; }
    int getNInjectionMin() const override { return injectionMinN; }
    int getNSkippedQuadripole() const override { return skippedQuadN; }
    int getNSkippedElectrode() const override { return skippedElecN; }
    int getFirstQuadripoleId() const override { return firstQuadId; }
    int getLastQuadripoleId() const override { return lastQuadId; }
    int getNElectrode() const override { return elecN; }
    int getFirstElectrodeId() const override { return firstElecId; }
    int getLastElectrodeId() const override { return lastElecId; }
    int getNInjection() const override { return injectionN; }
    double getSpacing() const override { return spacing; }
    bool hasAlarm() const override { return alarm; }
    std::uint8_t getTypeOfRemote() const override { return remoteType; }
    bool isShutdownRs() const override { return shutdownRS; }
    bool isCom0Enabled() const override { return com0; }
    bool isCom1Enabled() const override { return com1; }
    bool isRS485Enabled() const override { return RS485; }
    bool isWifiEnabled() const override { return wifi; }
    bool isGpsEnabled() const override { return gps; }
    bool isLastDataStored() const override { return lastDataStored; }
    std::uint8_t getScriptCmdIndex() const override { return scriptCmdIndex; }
    std::uint8_t getWaitRsCheck() const override { return waitRSCheck; }
    bool isRsCheckStored() const override { return RSCheckStored; }
    bool isRsCheckSaved() const override { return RSCheckSaved; }
    bool isTxInAsked() const override { return TXInAsked; }
    bool isMonitoring() const override { return monitoring; }
    std::uint8_t getContinuousSurvey() const override { return continuousSurvey; }
    std::uint8_t getContinuousSurveyGps() const override { return continuousSurveyGps; }
    bool hasExternalBat() const override { return batExt; }
    bool hasSwitchError() const override { return switchError; }
    bool isSwitchQuoshOn() const override { return switchQuosh; }
    std::uint8_t getCopyOrMoveOnUsb() const override { return copyOrMoveUsb; }
    bool hasExternalTxBat() const override { return TXBatExt; }
    std::uint32_t getNumberOfSamrel() const override { return samrelN; }
    std::uint8_t getTypeOfSyncMultiSeq() const override { return typeOfSyncMultiSeq; }
    int getSwitchFirstElectrodeId() const override { return switchFirstElecId; }
    int getSwitchLastElectrodeId() const override { return switchLastElecId; }
    int getTxVersion() const override { return TXVersion; }
    int getRxVersion() const override { return RXVersion; }
    // The three getters hide the record's columns of the same names.
    std::uint8_t statRegC() const override { return Project_Status_t::statRegC; }
    std::uint8_t statRegI() const override { return Project_Status_t::statRegI; }
    std::uint8_t statRegP() const override { return Project_Status_t::statRegP; }
    ElectrodeDisposition getElectrodeDisposition() const override { return elecDispo; }
    void setElectrodeDisposition(ElectrodeDisposition disposition) override {
        elecDispo = disposition;
    }
    bool isTxUsed() const override { return TXused; }

    std::uint64_t getID() const { return ID; }

    // Writes the record to its row. Throws std::runtime_error "could not
    // overwrite device status" when the table is gone.
    void save() const;

protected:
    friend class ProjectFile;

    // The sample count, set while a recording is imported.
    void setNsample(std::uint64_t nSample) { n_sample = nSample; }

private:
    std::weak_ptr<StatusTable> m_table;
    std::shared_ptr<ProjectDevice> m_device;
    GeographicPoint m_gps;
    HighPrecisionTime m_start_time;
    HighPrecisionTime m_sample_time;
    std::string m_orig_file;
};

// A start with the PPS flags of its time series, as a DeviceStatus. Every
// BareDeviceStatus operation, setters included, goes to the bare status it
// stands for, so that both views of a start always agree.
class ProjectDeviceStatus : public BareForwardingStatus<ProjectBareDeviceStatus> {
public:
    // Reads the whole PPS column of the start's time series; the project is
    // not kept.
    ProjectDeviceStatus(std::shared_ptr<ProjectBareDeviceStatus> bare, ProjectFile& project);
    // The same with the PPS flags taken on first use from `pps`, as
    // ProjectFile reads them with the samples of the start's channels.
    ProjectDeviceStatus(std::shared_ptr<ProjectBareDeviceStatus> bare,
                        MadeOnFirstUse<std::vector<bool>>::Maker pps);
    virtual ~ProjectDeviceStatus() = default;

    const std::vector<bool>& getPPS() const override { return m_pps.get(); }

    std::uint64_t getID() const { return m_bare->getID(); }
    // The bare status's save().
    void save() const { m_bare->save(); }

private:
    MadeOnFirstUse<std::vector<bool>> m_pps;
};
