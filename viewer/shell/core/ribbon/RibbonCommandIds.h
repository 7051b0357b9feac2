/*
 * Gives each ribbon command a number under which its handler and update rule are connected. The
 * values are all different and fit in 16 bits, but nothing here checks that, so a new id must be
 * compared with the whole list and not only with its own group. The groups follow the ribbon, not
 * the numbers: runs of consecutive values are spread over several groups, and a gap within one
 * group is often filled in another.
 */
#pragma once

// The command ids of the ribbon's elements, by which the main frame connects
// their handlers and update rules.
namespace RibbonCommand {

// The tab row.
constexpr unsigned int IDHELP = 9;

// The application menu.
constexpr unsigned int ID_FILE_NEW = 57600;
// Part of the run 32875 to 32880, which is shared with the auto process, export and options
// groups.
constexpr unsigned int ID_PROJECT_ROLL_ALONG_CREATE = 32877;
constexpr unsigned int ID_FILE_OPEN = 57601;
constexpr unsigned int ID_ADD_JNR_AS_I = 32853; // key e only
constexpr unsigned int ID_ADD_FILES = 32830;
constexpr unsigned int ID_ADD_FILES_FROM_FOLDER = 32856;
// Save is 57603 and close is 57602, so the order of the lines is not the order of the values.
constexpr unsigned int ID_FILE_SAVE = 57603;
constexpr unsigned int ID_DOWNLOAD = 32880;
constexpr unsigned int ID_FILE_CLOSE = 57602;
constexpr unsigned int ID_CLOSE_ALL_FILES_1 = 32892;
// Starts the run 361 to 369: 362 and 363 are options, and 364 to 369 belong to the export menu.
constexpr unsigned int ID_SETTINGS = 361;
constexpr unsigned int ID_CHECK_UPDATE = 32861;
constexpr unsigned int ID_APP_ABOUT = 57664;

// Manual process.
constexpr unsigned int ID_COMPUTE = 32775;
constexpr unsigned int ID_RESET = 32776;
constexpr unsigned int ID_GET_T = 32777;
constexpr unsigned int ID_NEXT = 32778;
// Distinct from ID_BUTTON_SHOW_FIT_COLE_COLE among the options, which has its own value, 32842.
constexpr unsigned int ID_BUTTON_FIT_COLE_COLE = 32772;
constexpr unsigned int ID_REJECT_STACK_MODE = 32862;
constexpr unsigned int ID_SYNCHRO_I_V = 32893;
constexpr unsigned int ID_RISING_IP_CORRECTION = 420; // standard mode only
constexpr unsigned int ID_BUTTON_PS_EXTRACTOR = 32841;
constexpr unsigned int ID_BUTTON_FRONT_DETECTOR = 32845;
constexpr unsigned int ID_COMBO_AVERAGE_MEDIAN = 32840;
constexpr unsigned int ID_ANTI_SPIKES_1 = 32890;
constexpr unsigned int ID_FILTERS = 32782; // extended mode only
constexpr unsigned int ID_ABS_RHO = 32785;
constexpr unsigned int ID_REVERSE_POLARITY = 32786;
// The value skipped before this one, 32787, is not free: ID_IMPORT_POSITION has it.
constexpr unsigned int ID_ARITHMETIC = 32788;
constexpr unsigned int ID_SEMI_LOG = 32789;
constexpr unsigned int ID_LOG = 32790;
constexpr unsigned int ID_COLE_COLE = 32791;
constexpr unsigned int ID_PROG_WINDOWS = 32792;
constexpr unsigned int ID_CHANGE_DATE_IAB = 32793;
constexpr unsigned int ID_CHANGE_DATE_VMN = 32794;
constexpr unsigned int ID_BUTTON_SPLIT_START_V = 32887;
constexpr unsigned int ID_BUTTON_SPLIT_START_I = 32888;
// The three configuration ids continue from 32869 and 32870, which are two of the window commands.
constexpr unsigned int ID_COMBO_CONFIG = 32871;
constexpr unsigned int ID_BUTTON_SAVE_CONFIG = 32872;
constexpr unsigned int ID_BUTTON_DELETE_CONFIG = 32873;

// Auto process.
constexpr unsigned int ID_BATCH = 32795;
constexpr unsigned int ID_CHANGE_GMT_OFFSET = 32875;
constexpr unsigned int ID_CHANGE_TIME_OFFSET = 32876;
constexpr unsigned int ID_REMOVE_ALL_DATA_DONT_MATCH = 32867;

// Export, with the items of the Export menu.
constexpr unsigned int ID_EXPORT = 32797;
// The six ids from 364 to 369 are not listed in numerical order, so none should be worked out from
// its neighbour.
constexpr unsigned int ID_EXPORT_RAW_ALL_CHANNEL = 365;
constexpr unsigned int IDC_IMAGE_ACTIVE_CHANNEL = 32849;
constexpr unsigned int ID_EXPORT_RAW_DATA_IMG = 364;
constexpr unsigned int ID_EXPORT_AVERAGE_VALUE_IMG = 368;
constexpr unsigned int ID_EXPORT_CHARGEABILITY_DECAY_IMG = 369;
constexpr unsigned int ID_EXPORT_CHARGEABILITY_RISING_IMG = 367;
constexpr unsigned int ID_EXPORT_FFT_IMG = 366;
constexpr unsigned int ID_EXPORT_ELECTRODES_KML = 32878;
constexpr unsigned int ID_EXPORT_MATLAB = 32864;

// Positions.
constexpr unsigned int ID_IMPORT_POSITION = 32787;
constexpr unsigned int ID_UTM = 32811;
constexpr unsigned int ID_LAT_LONG_POS = 32836;
// Calculated relative positions are 374 and relative positions 373; the similar names make them
// easy to swap.
constexpr unsigned int ID_CALCULATED_RELATIVE_POSITIONS = 374;
constexpr unsigned int ID_RELATIVES_POSITIONS = 373;
constexpr unsigned int ID_VIEW_ON_GOOGLE_EARTH = 32837;
// Lies between ID_ZOOM_AUTO (32817) and ID_SHOW_ERROR_GRAPH (32819), both in the options group.
constexpr unsigned int ID_APPLY_SPA_FROM_I = 32818;

// Options.
constexpr unsigned int ID_SHOW_ONLY_V_MATCH_WITH_I = 32816;
constexpr unsigned int ID_ZOOM_AUTO = 32817;
constexpr unsigned int ID_AUTO_SYNCHRO = 32833;
constexpr unsigned int ID_POLARIZATION_COMPUTE = 390; // extended mode only
constexpr unsigned int ID_SHOW_PPS = 32821;
constexpr unsigned int ID_BUTTON_SHOW_FIT_COLE_COLE = 32842;
constexpr unsigned int ID_SHOW_ERROR_GRAPH = 32819;
constexpr unsigned int ID_SHOW_SP = 362;
constexpr unsigned int ID_SHOW_ONLY_OVERLAP = 363;
constexpr unsigned int ID_TYPE_LEGEND = 32846;
constexpr unsigned int ID_TYPE_ZOOM = 32879;
constexpr unsigned int ID_SHOW_FILTER_DATA = 32857;
// A command separate from ID_SHOW_FILTER_DATA, with a value far from it.
constexpr unsigned int ID_SHOW_FILTER_DATA_I = 391; // extended mode only

// Windows.
constexpr unsigned int ID_SHOW_DECAY_IP = 32822;
// Has the last value of the run 32822 to 32825, although it is listed second.
constexpr unsigned int ID_SHOW_RISING_IP = 32825;
// The name ends in a small k, and code that uses it has to spell it that way.
constexpr unsigned int ID_SHOW_STACk = 32823;
constexpr unsigned int ID_SHOW_FFT = 32824;
constexpr unsigned int ID_SHOW_PP_DECAY_WINDOWS = 32869;
constexpr unsigned int ID_SHOW_PP_RISING_WINDOWS = 32870;
constexpr unsigned int ID_SHOW_POSITIONS = 32827;
constexpr unsigned int ID_SHOW_MAP = 32834;
constexpr unsigned int ID_SHOW_VALUES = 32829;
constexpr unsigned int ID_SHOW_ACTIVES_OPTIONS = 32854;
constexpr unsigned int ID_SHOW_LOG = 32832; // extended mode only

} // namespace RibbonCommand
