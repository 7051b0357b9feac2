/*
 * Turns coded device parameters into fixed texts. Each enumeration has a constant table pairing
 * its values with texts, and the matching toString passes that table, the value and an error
 * message to textOf, which searches the rows and throws when none fits. The tables are built at
 * compile time and are not modified, so the functions share no changing state and may be called in
 * any order. A new enumerator compiles without a row, but its toString then throws at run time.
 */
#include "setupdialogs/enumerations/DeviceParameterTexts.h"

#include "setupdialogs/enumerations/EnumerationText.h"

namespace {

// The array type and its length are deduced from the rows, so a row can be added without updating
// a count. The deduction needs every row to belong to the same enumeration.
constexpr std::array s_type_of_sequence_texts{
    EnumerationText{ETypeOfSequence::NotUsedSequence, "not used sequence"},
    EnumerationText{ETypeOfSequence::AutomaticSequence, "automatic sequence"},
    EnumerationText{ETypeOfSequence::ManualSequence, "manual sequence"},
    EnumerationText{ETypeOfSequence::ManualSwitch, "manual switch"},
    EnumerationText{ETypeOfSequence::PsAutomaticSequence, "ps automatic sequence"},
    EnumerationText{ETypeOfSequence::SpeedSequence, "speed sequence"},
};

// These codes are not those of Disposition, although many array names look alike: 4 is "wenner"
// here and "Schlum." there, and hole hole is 17 here and 23 there. A number must not be passed
// from one to the other unconverted.
constexpr std::array s_el_array_texts{
    EnumerationText{EElArray::NotInit, "not init"},
    EnumerationText{EElArray::DipoleDipole, "dipole dipole"},
    EnumerationText{EElArray::PoleDipole, "pole dipole"},
    EnumerationText{EElArray::PolePole, "pole pole"},
    EnumerationText{EElArray::Wenner, "wenner"},
    EnumerationText{EElArray::WennerSchlumberger, "wenner schlumberger"},
    EnumerationText{EElArray::Gradient, "gradient"},
    EnumerationText{EElArray::PolyDipole, "poly dipole"},
    EnumerationText{EElArray::PolyPole, "poly pole"},
    EnumerationText{EElArray::EquatorielDipole, "equatoriel dipole"},
    EnumerationText{EElArray::Schlumberger, "schlumberger"},
    EnumerationText{EElArray::NonConventionnal, "non conventionnal"},
    EnumerationText{EElArray::PoleDipoleReverse, "pole dipole reverse"},
    EnumerationText{EElArray::WennerSchlumReciprocal, "wenner schlum. reciprocal"},
    EnumerationText{EElArray::MultiGradient, "multi gradient"},
    EnumerationText{EElArray::PoleDipoleOffset, "pole dipole offset"},
    EnumerationText{EElArray::HoleSurface, "hole surface"},
    EnumerationText{EElArray::HoleHole, "hole hole"},
};

// The numbers are bare, without a unit, and are not the raw codes: code 1 gives "50" and code 3
// gives "800".
constexpr std::array s_vmn_request_texts{
    EnumerationText{EVmnRequest::SaveEnergie, "save energie"},
    EnumerationText{EVmnRequest::Vmn50, "50"},
    EnumerationText{EVmnRequest::Vmn200, "200"},
    EnumerationText{EVmnRequest::Vmn800, "800"},
    EnumerationText{EVmnRequest::Max, "max"},
};

// Codes 0 to 6 give rising numbers and 7 gives "max". Texts such as "50" and "200" also occur in
// the table above under other codes, so a text alone does not tell which parameter it came from.
constexpr std::array s_vab_request_texts{
    EnumerationText{EVabRequest::Vab12, "12"},   EnumerationText{EVabRequest::Vab25, "25"},
    EnumerationText{EVabRequest::Vab50, "50"},   EnumerationText{EVabRequest::Vab100, "100"},
    EnumerationText{EVabRequest::Vab200, "200"}, EnumerationText{EVabRequest::Vab400, "400"},
    EnumerationText{EVabRequest::Vab800, "800"}, EnumerationText{EVabRequest::Max, "max"},
};

// The first two texts differ in their last letter alone, so shortening them would make the two
// modes look the same.
constexpr std::array s_type_of_tx_regulation_texts{
    EnumerationText{ETypeOfTxRegulation::VmnRequestedV, "vmn requested v"},
    EnumerationText{ETypeOfTxRegulation::VmnRequestedI, "vmn requested i"},
    EnumerationText{ETypeOfTxRegulation::VabRequested, "vab requested"},
    EnumerationText{ETypeOfTxRegulation::IabRequested, "iab requested"},
    EnumerationText{ETypeOfTxRegulation::ExternalDc, "external dc"},
};

constexpr std::array s_type_auto_man_texts{
    EnumerationText{ETypeAutoMan::AutoRhoSetting, "auto rho setting"},
    EnumerationText{ETypeAutoMan::AutoRhoIpSetting, "auto rho ip setting"},
    EnumerationText{ETypeAutoMan::ManualSetting, "manual setting"},
    EnumerationText{ETypeAutoMan::FixedSetting, "fixed setting"},
};

constexpr std::array s_type_of_tx_r_x_texts{
    EnumerationText{ETypeOfTxRX::TxRxIp, "tx rx ip"},
    EnumerationText{ETypeOfTxRX::TxRxRho, "tx rx rho"},
    EnumerationText{ETypeOfTxRX::RxIpOnly, "rx ip only"},
    EnumerationText{ETypeOfTxRX::RxRhoOnly, "rx rho only"},
};

// The numbers fall as the code rises, from "8000" for 0 to "250" for 5, so sorting by code gives
// the reverse of numeric order.
constexpr std::array s_time_set_texts{
    EnumerationText{ETimeSet::Time8000, "8000"}, EnumerationText{ETimeSet::Time4000, "4000"},
    EnumerationText{ETimeSet::Time2000, "2000"}, EnumerationText{ETimeSet::Time1000, "1000"},
    EnumerationText{ETimeSet::Time500, "500"},   EnumerationText{ETimeSet::Time250, "250"},
};

// Two of these texts are written with hyphens, unlike the space-separated words of the
// neighbouring tables; a text comparison has to match them exactly.
constexpr std::array s_time_mode_texts{
    EnumerationText{ETimeMode::Arithmetic, "arithmetic"},
    EnumerationText{ETimeMode::SemiLogarithmic, "semi-logarithmic"},
    EnumerationText{ETimeMode::Logarithmic, "logarithmic"},
    EnumerationText{ETimeMode::ColeCole, "cole-cole"},
    EnumerationText{ETimeMode::Programmable, "programmable"},
    EnumerationText{ETimeMode::Rho, "rho"},
};

constexpr std::array s_type_of_switch_texts{
    EnumerationText{ETypeOfSwitch::NoSwitch, "no switch"},
    EnumerationText{ETypeOfSwitch::SwitchQuosh, "switch quosh"},
    EnumerationText{ETypeOfSwitch::SwitchPro, "switch pro"},
};

// Upper and lower case are mixed, "sync pps" beside "GPS PPS", and textOf returns a text exactly
// as written here.
constexpr std::array s_start_syncho_texts{
    EnumerationText{EStartSyncho::Auto, "auto"},
    EnumerationText{EStartSyncho::SyncPps, "sync pps"},
    EnumerationText{EStartSyncho::Ext, "ext"},
    EnumerationText{EStartSyncho::GpsPps, "GPS PPS"},
};

// Codes 6 and 7 have rows of their own, so they give a text instead of an exception. Both give
// "unused", which means this text cannot be turned back into a single code.
constexpr std::array s_geo_type_texts{
    EnumerationText{EGeoType::NotDefine, "Not define"},
    EnumerationText{EGeoType::XyzMeter, "xyz meter"},
    EnumerationText{EGeoType::Utm, "UTM"},
    EnumerationText{EGeoType::Infini, "infini"},
    EnumerationText{EGeoType::LatLong, "lat long"},
    EnumerationText{EGeoType::NumberOfElectrode, "number of electrode"},
    EnumerationText{EGeoType::Unused6, "unused"},
    EnumerationText{EGeoType::Unused7, "unused"},
};

// The text is the gain and not the stored index: code 2 gives "4".
constexpr std::array s_gain_index_texts{
    EnumerationText{EGainIndex::Gain1, "1"},
    EnumerationText{EGainIndex::Gain2, "2"},
    EnumerationText{EGainIndex::Gain4, "4"},
};

// The larger range comes first: code 0 is "15V" and code 1 is "6V".
constexpr std::array s_input_range_texts{
    EnumerationText{EInputRange::Range15V, "15V"},
    EnumerationText{EInputRange::Range6V, "6V"},
};

constexpr std::array s_type_et_mppt_unit_texts{
    EnumerationText{ETypeEtMpptUnit::MillivoltPerVolt, "millivolt per volt"},
    EnumerationText{ETypeEtMpptUnit::PercentOfMpp, "percent of mpp"},
};

constexpr std::array s_type_of_remote_texts{
    EnumerationText{ETypeOfRemote::Disabled, "disabled"},
    EnumerationText{ETypeOfRemote::Com, "com"},
    EnumerationText{ETypeOfRemote::WiFi, "WiFi"},
    EnumerationText{ETypeOfRemote::Usb, "USB"},
    EnumerationText{ETypeOfRemote::Rs485, "rs485"},
};

// The texts say more than the enumerator names: Lowpass10Notch50 reads "Lowpass 10.24Hz Notch
// 50Hz", and Lowpass256 gives the cut-off with seven decimals.
constexpr std::array s_compute_filter_texts{
    EnumerationText{EComputeFilter::Lowpass10Notch50, "Lowpass 10.24Hz Notch 50Hz"},
    EnumerationText{EComputeFilter::Lowpass10Notch60, "Lowpass 10.24Hz Notch 60Hz"},
    EnumerationText{EComputeFilter::Lowpass256, "Lowpass 256.1741528Hz"},
    EnumerationText{EComputeFilter::Brut, "brut"},
};

// Codes 1 and 2 differ from each other in the PPS part alone, and so do codes 3 and 4.
constexpr std::array s_plenar_recorded_texts{
    EnumerationText{EPlenarRecorded::NotStored, "Not stored"},
    EnumerationText{EPlenarRecorded::StoredWithoutPps, "Stored without pps"},
    EnumerationText{EPlenarRecorded::StoredWithPps, "Stored with pps"},
    EnumerationText{EPlenarRecorded::StoredWithiWoPps, "Stored withi wo PPS"},
    EnumerationText{EPlenarRecorded::StoredWithiWithPps, "Stored withi with PPS"},
};

// From code 2 on, the threshold falls as the code rises, from 50k down to 2k at code 6.
constexpr std::array s_wait_rs_check_texts{
    EnumerationText{EWaitRsCheck::NoWait, "No wait"},
    EnumerationText{EWaitRsCheck::WaitOnOpen, "Wait on open"},
    EnumerationText{EWaitRsCheck::WaitOver50k, "Wait over 50k"},
    EnumerationText{EWaitRsCheck::WaitOver20k, "Wait over 20k"},
    EnumerationText{EWaitRsCheck::WaitOver10k, "Wait over 10k"},
    EnumerationText{EWaitRsCheck::WaitOver5k, "Wait over 5k"},
    EnumerationText{EWaitRsCheck::WaitOver2k, "Wait over 2k"},
};

// The codes start at 1, so a zero-filled byte cast to this enumeration has no row and makes
// toString throw.
constexpr std::array s_plenar_header_type_texts{
    EnumerationText{EPlenarHeaderType::StartHeader, "Plenar start header"},
    EnumerationText{EPlenarHeaderType::EndHeader, "Plenar end header"},
    EnumerationText{EPlenarHeaderType::Data, "Plenar data"},
};

// NotDefined has a row, so code 0 gives a text here and does not throw.
constexpr std::array s_type_of_sync_multi_seq_texts{
    EnumerationText{ETypeOfSyncMultiSeq::NotDefined, "Not defined"},
    EnumerationText{ETypeOfSyncMultiSeq::DatedGps, "Dated GPS"},
    EnumerationText{ETypeOfSyncMultiSeq::Radio, "Radio"},
};

constexpr std::array s_continuous_survey_texts{
    EnumerationText{EContinuousSurvey::NoContinuousSurvey, "No continuous survey"},
    EnumerationText{EContinuousSurvey::MarineContinuousSurvey, "Marine continuous survey"},
    EnumerationText{EContinuousSurvey::GroundContinuous, "Ground continuous"},
};

// Code 3 has no enumerator and no row: 2 and 4 give texts, while a raw 3 makes toString throw.
constexpr std::array s_continuous_survey_gps_texts{
    EnumerationText{EContinuousSurveyGps::InternalGps, "Internal GPS"},
    EnumerationText{EContinuousSurveyGps::SounderHighSpeed,
                    "Sounder continuous survey GPS high speed"},
    EnumerationText{EContinuousSurveyGps::SounderStandard, "Sounder countinuous survey GPS STD"},
    EnumerationText{EContinuousSurveyGps::DemoMode, "Demo mode (no GPS)"},
};

// Unnamed2 and Unnamed4 need their rows although these codes carry no name. Without them textOf
// would reject 2 and 4 as it does a code such as 5.
constexpr std::array s_type_of_system_texts{
    EnumerationText{ETypeOfSystem::Debug, "DEBUG xxxx"},
    EnumerationText{ETypeOfSystem::SamrelQuosh, "SAMREL Quosh"},
    EnumerationText{ETypeOfSystem::Unnamed2, ""},
    EnumerationText{ETypeOfSystem::VelstQuosh, "VELST Quosh"},
    EnumerationText{ETypeOfSystem::Unnamed4, ""},
};

// Unknown is an ordinary row for code 0; a code above 4 is not mapped to it but throws.
constexpr std::array s_software_texts{
    EnumerationText{ESoftware::Unknown, "Unknown"},
    EnumerationText{ESoftware::DornelII, "Dornel II"},
    EnumerationText{ESoftware::DornelIII, "Dornel III"},
    EnumerationText{ESoftware::Ombrel, "Ombrel"},
    EnumerationText{ESoftware::OmbrelII, "Ombrel II"},
};

} // namespace

// The result is a new string built from the table's literal, so the caller may keep or change it.
std::string TTypeOfSequence::toString(ETypeOfSequence value) {
    return textOf(s_type_of_sequence_texts, value, "not valid ETypeOfSequence");
}

// For example, 17 finds the last row and gives "hole hole", while 18 cast to EElArray matches no
// row and throws "not valid EElArray".
std::string TElArray::toString(EElArray value) {
    return textOf(s_el_array_texts, value, "not valid EElArray");
}

std::string TVmnRequest::toString(EVmnRequest value) {
    return textOf(s_vmn_request_texts, value, "not valid EVmnRequest");
}

std::string TVabRequest::toString(EVabRequest value) {
    return textOf(s_vab_request_texts, value, "not valid EVabRequest");
}

std::string TTypeOfTxRegulation::toString(ETypeOfTxRegulation value) {
    return textOf(s_type_of_tx_regulation_texts, value, "not valid ETypeOfTxRegulation");
}

std::string TTypeAutoMan::toString(ETypeAutoMan value) {
    return textOf(s_type_auto_man_texts, value, "not valid ETypeAutoMan");
}

std::string TTypeOfTxRX::toString(ETypeOfTxRX value) {
    return textOf(s_type_of_tx_r_x_texts, value, "not valid ETypeOfTxRX");
}

// Raw code 2 is Time2000, so the result is "2000". It is text, and a caller that needs the number
// has to convert it.
std::string TTimeSet::toString(ETimeSet value) {
    return textOf(s_time_set_texts, value, "not valid ETimeSet");
}

std::string TTimeMode::toString(ETimeMode value) {
    return textOf(s_time_mode_texts, value, "not valid ETimeMode");
}

std::string TTypeOfSwitch::toString(ETypeOfSwitch value) {
    return textOf(s_type_of_switch_texts, value, "not valid ETypeOfSwitch");
}

std::string TStartSyncho::toString(EStartSyncho value) {
    return textOf(s_start_syncho_texts, value, "not valid EStartSyncho");
}

// The search compares the enumerator and not the text, so the shared "unused" of codes 6 and 7
// causes no ambiguity in this direction.
std::string TGeoType::toString(EGeoType value) {
    return textOf(s_geo_type_texts, value, "not valid EGeoType");
}

std::string TGainIndex::toString(EGainIndex value) {
    return textOf(s_gain_index_texts, value, "not valid EGainIndex");
}

std::string TInputRange::toString(EInputRange value) {
    return textOf(s_input_range_texts, value, "not valid EInputRange");
}

std::string TTypeEtMpptUnit::toString(ETypeEtMpptUnit value) {
    return textOf(s_type_et_mppt_unit_texts, value, "not valid ETypeEtMpptUnit");
}

std::string TTypeOfRemote::toString(ETypeOfRemote value) {
    return textOf(s_type_of_remote_texts, value, "not valid ETypeOfRemote");
}

std::string TComputeFilter::toString(EComputeFilter value) {
    return textOf(s_compute_filter_texts, value, "not valid EComputeFilter");
}

std::string TPlenarRecorded::toString(EPlenarRecorded value) {
    return textOf(s_plenar_recorded_texts, value, "not valid EPlenarRecorded");
}

std::string TWaitRsCheck::toString(EWaitRsCheck value) {
    return textOf(s_wait_rs_check_texts, value, "not valid EWaitRsCheck");
}

// Accepts 1 to 3; both 0 and 4 end in the exception.
std::string TPlenarHeaderType::toString(EPlenarHeaderType value) {
    return textOf(s_plenar_header_type_texts, value, "not valid EPlenarHeaderType");
}

std::string TTypeOfSyncMultiSeq::toString(ETypeOfSyncMultiSeq value) {
    return textOf(s_type_of_sync_multi_seq_texts, value, "not valid ETypeOfSyncMultiSeq");
}

// This function and the three below are free overloads and not class members; the enumeration type
// of the argument selects the table.
std::string toString(EContinuousSurvey value) {
    return textOf(s_continuous_survey_texts, value, "not valid EContinuousSurvey");
}

std::string toString(EContinuousSurveyGps value) {
    return textOf(s_continuous_survey_gps_texts, value, "not valid EContinuousSurveyGps");
}

// Accepts the whole range 0 to 4, including the two codes without a name.
std::string toString(ETypeOfSystem value) {
    return textOf(s_type_of_system_texts, value, "not valid ETypeOfSystem");
}

std::string toString(ESoftware value) {
    return textOf(s_software_texts, value, "not valid ESoftware");
}
