/*
 * Declares the conversions from coded device parameters to text, most as a static toString in a
 * class per enumeration and the last four as free overloads. They take scoped enumerations, so a
 * raw number read from a device must be cast first. That cast does not check the number; a code
 * without a row is noticed when toString is called.
 */
#pragma once

#include "setupdialogs/enumerations/DeviceParameters.h"

#include <string>

// The fixed English texts of the device parameters, as the devices name them.
// Each toString throws std::logic_error ("not valid <enumeration>") for a
// value outside its table.

class TTypeOfSequence {
public:
    static std::string toString(ETypeOfSequence value);
};

class TElArray {
public:
    static std::string toString(EElArray value);
};

class TVmnRequest {
public:
    static std::string toString(EVmnRequest value);
};

class TVabRequest {
public:
    static std::string toString(EVabRequest value);
};

class TTypeOfTxRegulation {
public:
    static std::string toString(ETypeOfTxRegulation value);
};

class TTypeAutoMan {
public:
    static std::string toString(ETypeAutoMan value);
};

class TTypeOfTxRX {
public:
    static std::string toString(ETypeOfTxRX value);
};

class TTimeSet {
public:
    static std::string toString(ETimeSet value);
};

class TTimeMode {
public:
    static std::string toString(ETimeMode value);
};

class TTypeOfSwitch {
public:
    static std::string toString(ETypeOfSwitch value);
};

class TStartSyncho {
public:
    static std::string toString(EStartSyncho value);
};

// Different values can give the same text here, Unused6 and Unused7 for example, so the text is no
// substitute for the stored code.
class TGeoType {
public:
    static std::string toString(EGeoType value);
};

class TGainIndex {
public:
    static std::string toString(EGainIndex value);
};

class TInputRange {
public:
    static std::string toString(EInputRange value);
};

class TTypeEtMpptUnit {
public:
    static std::string toString(ETypeEtMpptUnit value);
};

class TTypeOfRemote {
public:
    static std::string toString(ETypeOfRemote value);
};

class TComputeFilter {
public:
    static std::string toString(EComputeFilter value);
};

class TPlenarRecorded {
public:
    static std::string toString(EPlenarRecorded value);
};

class TWaitRsCheck {
public:
    static std::string toString(EWaitRsCheck value);
};

class TPlenarHeaderType {
public:
    static std::string toString(EPlenarHeaderType value);
};

class TTypeOfSyncMultiSeq {
public:
    static std::string toString(ETypeOfSyncMultiSeq value);
};

// Because these overloads differ by argument type alone, a plain integer matches none of them and
// must first be cast to the intended enumeration.
std::string toString(EContinuousSurvey value);
std::string toString(EContinuousSurveyGps value);
std::string toString(ETypeOfSystem value);
std::string toString(ESoftware value);
