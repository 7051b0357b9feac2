/*
 * Defines the numeric codes of the device parameters as scoped enumerations with a fixed
 * underlying type, 32 bits wide for some and 8 bits for the others. The numbers are written out
 * because they stand for stored values, so renumbering or reusing one would change the meaning of
 * existing data. A raw number of the right width can be cast to its enumeration even when no
 * enumerator matches, so code that switches on a value has to expect unlisted ones.
 */
#pragma once

#include <cstdint>

// The coded parameters that the Samrel resistivity meters store in their
// statuses and files, with the raw values the devices write.

enum class ETypeOfSequence : std::uint32_t {
    NotUsedSequence = 0,
    AutomaticSequence = 1,
    ManualSequence = 2,
    ManualSwitch = 3,
    PsAutomaticSequence = 4,
    SpeedSequence = 5,
};

// Stored in 32 bits, unlike most enumerations below; the width matters wherever a value is copied
// to or from raw bytes.
enum class EElArray : std::uint32_t {
    NotInit = 0,
    DipoleDipole = 1,
    PoleDipole = 2,
    PolePole = 3,
    Wenner = 4,
    WennerSchlumberger = 5,
    Gradient = 6,
    PolyDipole = 7,
    PolyPole = 8,
    EquatorielDipole = 9,
    Schlumberger = 10,
    NonConventionnal = 11,
    PoleDipoleReverse = 12,
    WennerSchlumReciprocal = 13,
    MultiGradient = 14,
    PoleDipoleOffset = 15,
    HoleSurface = 16,
    HoleHole = 17,
};

enum class EVmnRequest : std::uint8_t {
    SaveEnergie = 0,
    Vmn50 = 1,
    Vmn200 = 2,
    Vmn800 = 3,
    // A real setting with its own text and not a count of the enumerators: there are five, and Max
    // is 4.
    Max = 4,
};

enum class EVabRequest : std::uint8_t {
    Vab12 = 0,
    Vab25 = 1,
    Vab50 = 2,
    Vab100 = 3,
    Vab200 = 4,
    Vab400 = 5,
    Vab800 = 6,
    // As above, a selectable code and not the number of entries, which is eight.
    Max = 7,
};

enum class ETypeOfTxRegulation : std::uint8_t {
    VmnRequestedV = 0,
    VmnRequestedI = 1,
    VabRequested = 2,
    IabRequested = 3,
    ExternalDc = 4,
};

enum class ETypeAutoMan : std::uint8_t {
    AutoRhoSetting = 0,
    AutoRhoIpSetting = 1,
    ManualSetting = 2,
    FixedSetting = 3,
};

enum class ETypeOfTxRX : std::uint8_t {
    TxRxIp = 0,
    TxRxRho = 1,
    RxIpOnly = 2,
    RxRhoOnly = 3,
};

enum class ETimeSet : std::uint8_t {
    // The names do not hold the stored number: Time8000 is written as 0 and Time250 as 5.
    Time8000 = 0,
    Time4000 = 1,
    Time2000 = 2,
    Time1000 = 3,
    Time500 = 4,
    Time250 = 5,
};

enum class ETimeMode : std::uint8_t {
    Arithmetic = 0,
    SemiLogarithmic = 1,
    Logarithmic = 2,
    ColeCole = 3,
    Programmable = 4,
    Rho = 5,
};

enum class ETypeOfSwitch : std::uint8_t {
    NoSwitch = 0,
    SwitchQuosh = 1,
    SwitchPro = 2,
};

enum class EStartSyncho : std::uint8_t {
    Auto = 0,
    SyncPps = 1,
    Ext = 2,
    GpsPps = 3,
};

enum class EGeoType : std::uint8_t {
    NotDefine = 0,
    XyzMeter = 1,
    Utm = 2,
    Infini = 3,
    LatLong = 4,
    NumberOfElectrode = 5,
    // Kept so that codes 6 and 7 have names, and rows in the text table.
    Unused6 = 6,
    Unused7 = 7,
};

enum class EGainIndex : std::uint8_t {
    // An index and not the gain itself; it matches the power of two, as 2^0 = 1, 2^1 = 2 and 2^2 =
    // 4.
    Gain1 = 0,
    Gain2 = 1,
    Gain4 = 2,
};

enum class EInputRange : std::uint8_t {
    Range15V = 0,
    Range6V = 1,
};

enum class ETypeEtMpptUnit : std::uint8_t {
    MillivoltPerVolt = 0,
    PercentOfMpp = 1,
};

enum class ETypeOfRemote : std::uint8_t {
    Disabled = 0,
    Com = 1,
    WiFi = 2,
    Usb = 3,
    Rs485 = 4,
};

enum class EComputeFilter : std::uint8_t {
    Lowpass10Notch50 = 0,
    Lowpass10Notch60 = 1,
    Lowpass256 = 2,
    Brut = 3,
};

enum class EPlenarRecorded : std::uint8_t {
    NotStored = 0,
    StoredWithoutPps = 1,
    StoredWithPps = 2,
    StoredWithiWoPps = 3,
    StoredWithiWithPps = 4,
};

enum class EWaitRsCheck : std::uint8_t {
    NoWait = 0,
    WaitOnOpen = 1,
    WaitOver50k = 2,
    WaitOver20k = 3,
    WaitOver10k = 4,
    WaitOver5k = 5,
    WaitOver2k = 6,
};

enum class EPlenarHeaderType : std::uint8_t {
    // Starts at 1, so a value-initialized variable of this type holds 0, which is none of the
    // listed kinds.
    StartHeader = 1,
    EndHeader = 2,
    Data = 3,
};

enum class ETypeOfSyncMultiSeq : std::uint8_t {
    NotDefined = 0,
    DatedGps = 1,
    Radio = 2,
};

enum class EContinuousSurvey : std::uint32_t {
    NoContinuousSurvey = 0,
    MarineContinuousSurvey = 1,
    GroundContinuous = 2,
};

enum class EContinuousSurveyGps : std::uint32_t {
    InternalGps = 0,
    SounderHighSpeed = 1,
    SounderStandard = 2,
    // The value skips 3, so the codes are not contiguous and a test such as "at most 4" would let
    // the unlisted 3 through.
    DemoMode = 4,
};

// The codes 2 and 4 are valid but carry no name.
enum class ETypeOfSystem : std::uint32_t {
    Debug = 0,
    SamrelQuosh = 1,
    Unnamed2 = 2,
    VelstQuosh = 3,
    Unnamed4 = 4,
};

// The program that wrote a file.
enum class ESoftware : std::uint8_t {
    Unknown = 0,
    DornelII = 1,
    DornelIII = 2,
    Ombrel = 3,
    OmbrelII = 4,
};
