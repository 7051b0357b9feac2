/*
 * Holds the built-in English texts of SetupDialogs and finds their entries at compile time. An
 * entry carries its id, its symbol, the English text and, where the fourth field is filled, a
 * default text that differs from it. The name tables keep pointers to entries obtained from
 * stringEntry, and loadText later turns such an entry into a text of the wanted language. The same
 * texts are registered with CommonKit during static initialisation, whose order between source
 * files is not fixed, so another global's initialiser should not rely on them. Entries are grouped
 * by use, not sorted: 116 is followed by 105 and 33.
 */
#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The entries of SetupDialogs' string table that its names and texts use.
inline constexpr StringEntry s_setupDialogsStrings[] = {
    // Filters and drift extractors.
    {70, "IDS_NEW_ALTERNATING_FILTER", "Few stacks PMP", {}},
    {71, "IDS_ALTERNATING_FILTER", "PMP (device)", {}},
    {73, "IDS_MEDIAN_SUBSTRACTING_FILTER", "Median subtracting", "Median subtracting filter"},
    {74, "IDS_MEAN_SUBSTRACTING_FILTER", "Mean subtracting", "Mean subtracting filter"},
    {81, "IDS_SP_SPLINE_FILTER", "SP spline", "SP spline filter"},
    {96, "IDS_GAUSSIAN_FILTER", "Gaussian", "Gaussian filter"},
    {97, "IDS_HAMPEL_FILTER", "Hampel", "Hampel filter"},
    {98, "IDS_MEAN_SMOOTHING_FILTER", "Mean smoothing", "Mean smoothing filter"},
    {99, "IDS_MEDIAN_SMOOTHING_FILTER", "Median smoothing", "Median smoothing filter"},
    {102, "IDS_ELECTRODE_POLARIZATION_FILTER", "Electrode polarization",
     "Electrode polarization filter"},
    {103, "IDS_FREQUENCY_50_FILTER", "Frequency 50", "Frequency 50 filter"},
    // No other entry uses 116: the ids 28 to 115 are taken or reserved.
    {116, "IDS_MEXICAN_HAT_FILTER", "Mexican hat filter", {}},
    {105, "IDS_NOKT_SPLINE", "NOKT spline", {}},
    {33, "IDS_EXP_AVG_FILTER", "Exponential average", "Exponential average filter"},
    {34, "IDS_HARMONIC_50_HZ_FILTER", "Harmonic 50hz", "Harmonic 50hz filter"},
    {64, "IDS_HARMONIC_60_HZ_FILTER", "Harmonic 60hz filter", {}},
    {47, "IDS_ALTERNATING_REC_FILTER", "PMP recursive", {}},
    {48, "IDS_NEW_ALTERNATING_REC_FILTER", "New alternating recursive filter", {}},
    {49, "IDS_NOKT_REC_SPLINE", "NOKT spline recursive", {}},
    {50, "IDS_ELECTRODE_POLARIZATION_REC_FILTER", "Electrode polarization recursive filter", {}},
    {51, "IDS_MEAN_SUBSTRACTING_REC_FILTER", "Mean subtracting recursive filter", {}},
    {52, "IDS_MEDIAN_SUBSTRACTING_REC_FILTER", "Median subtracting recursive filter", {}},
    {53, "IDS_SP_SPLINE_REC_FILTER", "SP spline recursive filter", {}},
    {76, "IDS_SAVITZKY_GOLAY_CUBIC_FILTER", "Savitzky-Golay cubic filter", {}},
    {77, "IDS_SAVITZKY_GOLAY_QUNITIC_FILTER", "Savitzky-Golay qunitic filter", {}},
    {84, "IDS_HARMONIC_50_3_HZ_FILTER", "Harmonic 50/3Hz filter", {}},
    {85, "IDS_HARMONIC_HZ_FILTER", "Harmonic Hz filter", {}},
    // Hints on the scale of the filters.
    {57, "IDS_TOOLTIP_EXP_AVG_FILTER", "Inverse of the weight of the exponential mean", {}},
    {58, "IDS_TOOLTIP_GAUSSIAN_FILTER", "Standart deviation in sample of the Gaussian filter", {}},
    {59,
     "IDS_TOOLTIP_HAMPEL_FILTER",
     "Sample size of the window to calculate the median and the standard deviation (best follows "
     "the implementation of",
     {}},
    {60,
     "IDS_TOOLTIP_HARMONIC_50_HZ_FILTER",
     "The 50Hz frequency is searched as a peak of the fft in the 50+/-0.1scale Hz window, then "
     "removes the found frequency from the signal",
     {}},
    {61,
     "IDS_TOOLTIP_HARMONIC_60_HZ_FILTER",
     "The 60Hz frequency is searched as a peak of the fft in the 60+/-0.1*scale Hz window, then "
     "removes the found frequency from the signal",
     {}},
    {62,
     "IDS_TOOLTIP_MEAN_SMOOTHING_FILTER",
     "Sample size of the window to calculate the moving average, replace each point with the value "
     "of the moving average",
     {}},
    {63,
     "IDS_TOOLTIP_MEDIAN_SMOOTHING_FILTER",
     "Sample size of the window to calculate the sliding median, replace each point with the value "
     "of the sliding median",
     {}},
    {78,
     "IDS_TOOLTIP_SAVITSKY_GOLAY_CUBIC_FILTER",
     "Savitzky-Golay filter with a polynomial of degree 3, on a central window of 2*scale+1 sample",
     {}},
    {79,
     "IDS_TOOLTIP_SAVITSKY_GOLAY_QUNITIC_FILTER",
     "Savitzky-Golay filter with a polynomial of degree 5, on a centered window of 2*scale+1 "
     "sample",
     {}},
    {114,
     "IDS_TOOLTIP_HARMONIC_50_3_HZ_FILTER",
     "The frequency of 50/3Hz (16.67Hz) is loaded as a peak of the fft in the 16.67+/-0.1scale Hz "
     "window, then removes the found frequency from the signal",
     {}},
    {115,
     "IDS_TOOLTIP_HARMONIC_HZ_FILTER",
     "The mHz scale frequency (scale/1000 Hz) is loaded as a peak of the fft in the scale+/-1000 "
     "mHz window, then removes the found frequency from the signal",
     {}},
    // Front detectors.
    {35, "IDS_BT_FRONT_DETECTOR", "Multiple device", {}},
    {36, "IDS_Z_FRONT_DETECTOR", "Z", "Z Front detector"},
    {37, "IDS_EXP_AVG_FRONT_DETECTOR", "Exponential Average", "Exponential Average Front detector"},
    {38, "IDS_MEXICAN_HAT_FRONT_DETECTOR", "Mexican Hat", "Mexican Hat Front detector"},
    {75, "IDS_SAMREL_QUOSH_2", "Samrel Quosh", {}},
    // Polarisation computations.
    {44, "IDS_STAT", "Vp standard", {}},
    {43, "IDS_OHMIC_DROP", "Vinfinity - high freq.", {}},
    {42, "IDS_EXPO_FIT", "V0 - fit at low freq.", {}},
    // Stack statistics.
    {40, "IDS_AVERAGE", "Average", {}},
    {41, "IDS_AVERAGE_MID_QUANTILE", "Average mid quantile", {}},
    {39, "IDS_MEDIAN", "Median", {}},
    // Types of process.
    {55, "IDS_NO_SYNCHRO", "No synchronization", {}},
    {65, "IDS_RESYNCHRONIZATION", "Resynchronization", {}},
    {72, "IDS_MANUAL", "Manual", {}},
    // Who computed a result.
    {45, "IDS_DEVICE_COMPUTED", "Device computed", {}},
    {46, "IDS_SOFTWARE_COMPUTED", "Software computed", {}},
    {106, "IDS_BATCH_COMPUTED", "Duvid computed", {}},
    {107, "IDS_AUTO_COMPUTED", "Auto computed", {}},
    {104, "IDS_INTERACTIVE_COMPUTED", "Interactive computed", {}},
    // The filters dialog.
    {30, "IDS_FILTERS", "Filters", {}},
    {31, "IDS_SCALE", "Scale", {}},
    {32, "IDS_REMOVE", "Remove", {}},
    // The IP windows dialog.
    {83, "IDS_IP_TIME", "IP Time", {}},
    {108, "IDS_UNITS", "Units", {}},
    {109, "IDS_SAMPLE", "Sample", {}},
    {110, "IDS_MILLISECONDS", "Milliseconds", {}},
    {111, "IDS_OK", "OK", {}},
    {29, "IDS_CANCEL", "Cancel", {}},
    {80, "IDS_ABV_TIME_CHARGEABILITY", "TM", {}},
    {82, "IDS_M_DELAY", "M delay", {}},
    {112, "IDS_INPUT_NOT_VALID", "Input not valid", {}},
    {113, "IDS_RED_VALUE", "red value", {}},
};

// Ids select the entries, both in stringEntry and in the tables of other languages, so a shared id
// would leave one of the two texts out of reach or show the wrong one. Giving the Mexican hat
// filter 104, for example, would clash with "Interactive computed" and stop the build here. Only
// ids are compared: two entries may hold the same text, and then a conversion from text to value
// takes the earlier row of the names table, not the earlier entry of this one. The English texts
// also serve as input to those conversions, so rewording one changes which text is accepted.
static_assert(hasUniqueIds(s_setupDialogsStrings),
              "two entries of SetupDialogs' table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& stringEntry(unsigned int id) {
    // The search runs in the compiler, and the result refers to an element of the table above,
    // which has static storage; that is why the constexpr rows can keep its address for the whole
    // run. stringEntry(96), for example, gives the entry with the text "Gaussian". The id has to
    // be a constant expression; an id known only at run time goes through loadStringInUserLanguage
    // instead. Renumbering needs care: an id that no longer exists stops the build, but exchanging
    // 43 and 44 would still compile and would swap the texts of Standard and OhmicDrop.
    return findStringEntry(s_setupDialogsStrings, id);
}

// The text of the entry in the language: that language's table, else the
// built-in English table, else the default text (logged on the error stream).
std::string loadText(AppLanguage language, const StringEntry& entry);
