#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the run's log file, its report,
// its closing line and the remaining-time caption use.
inline constexpr StringEntry s_reportStrings[] = {
    // Units and captions.
    {19, "IDS_BATCH_ENDED_PROCESS_TIME", "Duvid ended, process time", {}},
    {20, "IDS_UNIT_SECOND", "s", {}},
    {21, "IDS_UNIT_MIN", "min", {}},
    {357, "IDS_UNIT_HOUR", "h", {}},
    {93, "IDS_ABV_MILLISEC", "ms", {}},
    {47, "IDS_BATCH", "Duvid", {}},
    {92, "IDS_ESTIMATED_TIME", "Estimated time", {}},
    // The process setup section.
    {24, "IDS_PROCESS", "PROCESS", {}},
    {25, "IDS_TYPE_OF_PROCESS", "Type of process", {}},
    {106, "IDS_BATCH_SYNCH_IAB", "Synchronisation on I", {}},
    {107, "IDS_BATCH_SYNCH_VMN", "Synchronisation on V", {}},
    {28, "IDS_MANUAL", "Manual", {}},
    {137, "IDS_ANTI_SPIKE", "Anti spike", {}},
    {82, "IDS_CHARGEABILITY_WINDOWS", "Chargeability windows", {}},
    {62, "IDS_FRONT_DETECTOR", "Front detector", {}},
    {163, "IDS_SP_EXTRACTOR", "SP extractor", {}},
    {85, "IDS_OPTIONS", "OPTIONS", {}},
    {86, "IDS_APPLY_A_B_FROM_I", "Apply A and B positions from I", {}},
    {87, "IDS_MANUAL_TIME", "Manual time", {}},
    {135, "IDS_RHO_IP", "Rho and IP", {}},
    {136, "IDS_RHO_ONLY", "Rho only", {}},
    {125, "IDS_POLARIZATION_COMPUTE", "Polarization compute", {}},
    {139, "IDS_RISING_IP_CORRECTION_2", "Rising IP correction", {}},
    // The missing numbers.
    {74, "IDS_CUR_FILE", "Current file", {}},
    {75, "IDS_V_FILE", "Voltage file", {}},
    {80, "IDS_MISSING_FILES_NBRS", "Missing files numbers", {}},
    {100, "IDS_MISSING_STARTS_NUMBERS", "Missing starts numbers", {}},
    // The tables and the counts.
    {94, "IDS_ERRORS", "Errors", {}},
    {96, "IDS_WARNINGS", "Warnings", {}},
    {70, "IDS_NBR_INJ_POINTS", "Number injections points", {}},
    {123, "IDS_NBR_DEVICES_RX", "Number devices receiver", {}},
    {72, "IDS_NBR_CHANNELS_RX", "Number channels receiver", {}},
    {116, "IDS_NBR_TOTAL_MEASURES", "Number total measures", {}},
    {73, "IDS_V_TRAITED_POINTS", "Voltage traited points", {}},
    {105, "IDS_I_TRAITED_POINTS", "Current traited points", {}},
    {117, "IDS_NBR_PB_PPS", "Problem with PPS", {}},
    {359, "IDS_NBR_RHO", "Number Rho", {}},
    {360, "IDS_NBR_M", "Number M", {}},
    {358, "IDS_NBR_NOT_TRAITED_POINTS", "Not traited points", {}},
};

static_assert(hasUniqueIds(s_reportStrings), "two entries of the report's table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& reportEntry(unsigned int id) {
    return findStringEntry(s_reportStrings, id);
}

// The anti-spike entry as the OPTIONS part of the setup section looks it up:
// its default text differs from the one of the PROCESS part.
inline constexpr StringEntry s_antiSpikesOptionEntry = {137, "IDS_ANTI_SPIKE", "Anti spike",
                                                        "Anti spikes"};

// The text of the entry in the language: that language's table, else Duvid's
// built-in English tables, else the default text (logged on the error stream).
std::string reportText(AppLanguage language, const StringEntry& entry);
