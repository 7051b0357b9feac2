#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the run's callbacks and the
// channel issue tables use.
inline constexpr StringEntry s_callbackStrings[] = {
    // Channel issues and the columns of their tables.
    {111, "IDS_SYNCHRO_USING_I", "Synchronizing using current wave", {}},
    {61, "IDS_PPS_LOST", "Pps lost", {}},
    {99, "IDS_ERROR_PROCESSING_CHANNEL", "Error processing channel", {}},
    {104, "IDS_RHO_ERROR", "Rho error", {}},
    {74, "IDS_CUR_FILE", "Current file", {}},
    {75, "IDS_V_FILE", "Voltage file", {}},
    {32, "IDS_START", "Start", "start"},
    {22, "IDS_NUM", "n°", {}},
    {18, "IDS_CURRENT_CHANNEL", "Current channel", {}},
    {60, "IDS_V_CHANNEL", "Voltage channel", {}},
    {97, "IDS_MESSAGE", "Message", {}},
    // Starts without partner and multi-Tx injection.
    {48, "IDS_V_DATA_OF_START", "Voltage data of start", {}},
    {52, "IDS_I_DATA_OF_START", "Current data of start", {}},
    {49, "IDS_IN_FILE", "in file", {}},
    {50, "IDS_NOT_MATCH_WITH_I", "does not match with any current data", {}},
    {51, "IDS_NOT_MATCH_WITH_V", "does not match with any voltage data", {}},
    {71,
     "IDS_MULTI_TX_DETECTED",
     "Multi-Tx injection have been detected. Do you want to start the processing?",
     {}},
    // Texts of the progress bar.
    {66, "IDS_READING_FILE_PAGES", "Reading file pages", {}},
    {68, "IDS_PROCESSING_STACKS", "Processing stacks", {}},
    {69, "IDS_FITTING_COLE_COLE", "Fitting cole-cole", {}},
    {102, "IDS_CHECKING_OVERLAP", "Checking overlap", {}},
    {103, "IDS_PROCESSING_DATA", "Processing data", {}},
    // Result blocks.
    {23, "IDS_PPS_SHIFTED_BY", "Pps shifted by", {}},
    {33, "IDS_CHANNEL", "Channel", "channel"},
    {34, "IDS_VOLTAGE", "Voltage", {}},
    {35, "IDS_CURRENT", "Current", {}},
    {91, "IDS_ABV_RESISTIVITY", "R", {}},
    {112, "IDS_NB_STACK", "Nb stack", {}},
    {114, "IDS_RHO", "Rho", {}},
    {115, "IDS_ERROR", "error", {}},
};

static_assert(hasUniqueIds(s_callbackStrings), "two entries of the callbacks' table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& callbackString(unsigned int id) {
    return findStringEntry(s_callbackStrings, id);
}

// The text of the entry in Duvid's table of the language, else the built-in
// English table, else the default text (logged on the error stream).
std::string loadCallbackText(AppLanguage language, const StringEntry& entry);
