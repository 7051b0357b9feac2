#pragma once

#include "commonkit/ProgressCallback.h"
#include "electrodegeometry/DeviceType.h"
#include "electrodegeometry/ElectrodeDisposition.h"
#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeoSpec.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/SignalCoreContainer.h"
#include "signalcore/model/StatusGetters.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A reader of one recording file: one unit, one or more starts, each with
// several channels of samples, their settings, electrode positions and the
// unit's status values. Starts and channels are addressed by the indexes of
// the reader's own lists. Readers derive from IV_File_ReaderImpl, are
// registered by file extension when their library loads, and are built by
// buildFileReader as raw owning pointers. The order of the virtual
// operations is part of the interface.
class IV_File_Reader {
public:
    using Creator = IV_File_Reader* (*)(const std::string& path, ProgressCallback& callback);

    // Progress text id shown while the pages of a file are read.
    static const std::uint64_t s_reading_file_page_text_id;

    explicit IV_File_Reader(const std::string& path);
    IV_File_Reader(const IV_File_Reader&) = default;
    IV_File_Reader& operator=(const IV_File_Reader&) = default;
    virtual ~IV_File_Reader() = default;

    virtual DeviceType_t getType() const = 0;
    virtual std::vector<std::uint64_t> getNStart() const = 0;
    virtual std::uint64_t getNStarts() const;
    virtual std::uint16_t getSerialNumber() const = 0;
    virtual std::uint16_t getUserSerialNumber() const = 0;
    virtual std::vector<std::uint64_t> getNChannel(std::uint64_t start) const = 0;
    virtual std::uint64_t getNChannels(std::uint64_t start) const;
    virtual std::uint64_t getNsample(std::uint64_t start) const = 0;
    virtual HighPrecisionTime getStartTime(std::uint64_t start) const = 0;
    virtual HighPrecisionTime getSampleTime(std::uint64_t start) const = 0;
    virtual SignalCoreContainer getDataContainer(std::uint64_t start) const = 0;
    virtual void fillData(std::uint64_t start, std::uint64_t channel,
                          std::vector<double>& data) = 0;
    virtual void fillOverload(std::uint64_t start, std::uint64_t channel,
                              std::vector<bool>& overloads) = 0;
    virtual void fillPPS(std::uint64_t start, std::vector<bool>& pps) = 0;
    virtual double getRsCheck(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual double getTxCurrent(std::uint64_t start) const = 0;
    virtual double getMaxRxV(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual std::uint8_t getGainIndex(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual bool isABused(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual bool isMNused(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual double getGain(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual double getOffset(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual std::uint32_t getTrigSynchro(std::uint64_t start) const = 0;
    virtual std::uint32_t getTrigOffset(std::uint64_t start) const = 0;
#define SIGNALCORE_DECLARE_GETTER(type, name) virtual type name(std::uint64_t start) const = 0;
    SIGNALCORE_STATUS_GETTERS(SIGNALCORE_DECLARE_GETTER)
#undef SIGNALCORE_DECLARE_GETTER
    virtual std::uint8_t statRegC(std::uint64_t start) const = 0;
    virtual std::uint8_t statRegI(std::uint64_t start) const = 0;
    virtual std::uint8_t statRegP(std::uint64_t start) const = 0;
    virtual bool isGapFiller(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual int getGmtOffset(std::uint64_t start) const = 0;
    virtual double getRxBat(std::uint64_t start) const = 0;
    virtual double getRxTemp(std::uint64_t start) const = 0;
    virtual double getTxBat(std::uint64_t start) const = 0;
    virtual double getTxTemp(std::uint64_t start) const = 0;
    virtual int getMultiTxKey(std::uint64_t start) const = 0;
    virtual double getGpsX(std::uint64_t start) const = 0;
    virtual double getGpsY(std::uint64_t start) const = 0;
    virtual double getGpsZ(std::uint64_t start) const = 0;
    virtual GeoSpec getGpsSpec(std::uint64_t start) const = 0;
    virtual double getGridOrientation(std::uint64_t start) const = 0;
    // The orientation as the file records it; getGridOrientation by default.
    virtual double getGridOrientationRaw(std::uint64_t start) const;
    virtual double getOffsetX(std::uint64_t start) const = 0;
    virtual double getOffsetY(std::uint64_t start) const = 0;
    virtual double getElectrodeX(std::uint64_t start, std::uint64_t channel,
                                 ElectrodeName electrode) const = 0;
    virtual double getElectrodeY(std::uint64_t start, std::uint64_t channel,
                                 ElectrodeName electrode) const = 0;
    virtual double getElectrodeZ(std::uint64_t start, std::uint64_t channel,
                                 ElectrodeName electrode) const = 0;
    virtual double getElectrodeDepth(std::uint64_t start, std::uint64_t channel,
                                     ElectrodeName electrode) const = 0;
    virtual GeoSpec getElectrodeSpec(std::uint64_t start, std::uint64_t channel,
                                     ElectrodeName electrode) const = 0;
    virtual bool hasSexagesimalGpsLatLong() const = 0;
    virtual bool isV(std::uint64_t start, std::uint64_t channel) const = 0;
    virtual bool hasElecNum(std::uint64_t start) const = 0;
    // The coordinates as the file records them; the converted ones by default.
    virtual double getElectrodeRawX(std::uint64_t start, std::uint64_t channel,
                                    ElectrodeName electrode) const;
    virtual double getElectrodeRawY(std::uint64_t start, std::uint64_t channel,
                                    ElectrodeName electrode) const;
    virtual double getElectrodeRawZ(std::uint64_t start, std::uint64_t channel,
                                    ElectrodeName electrode) const;
    virtual double getElectrodeRawDepth(std::uint64_t start, std::uint64_t channel,
                                        ElectrodeName electrode) const;
    virtual ElectrodeDisposition getElectrodeDisposition(std::uint64_t start) const = 0;
    virtual bool isTxUsed(std::uint64_t start) const = 0;
    virtual std::uint64_t getTypeId() const = 0;
    virtual std::string getTypeName() const = 0;
    virtual std::vector<std::string> getExtensionsList() const = 0;

    const std::string& getFileName();
    // The unit's device name, as Device::generateName writes it.
    std::string getDataName() const;

    // Registers a reader type under its extensions (compared in lower case)
    // and returns its id, counted from 0 in registration order. Throws
    // std::invalid_argument, registering nothing, when an extension or the
    // (case-sensitive) name is already registered.
    static std::uint64_t registerFileReader(const std::string& typeName,
                                            const std::vector<std::string>& extensions,
                                            Creator create);
    // A new reader of the file, chosen by its extension, or null when no
    // reader takes that extension. The reader's own exceptions pass through.
    static IV_File_Reader* buildFileReader(const std::string& path, ProgressCallback& callback);
    static IV_File_Reader* buildFileReader(const std::string& path);
    // Every registered extension key with the type name that reads it.
    static std::map<std::string, std::string> getExtensionTypeNameList();

private:
    std::string m_file_name;
};
