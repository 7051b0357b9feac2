/*
 * Gives a ribbon command the name of its glyph. One table, built on first use and constant
 * afterwards, maps command ids to glyph names; the lookup answers with a copy of the name, or with
 * an empty string for an id that has no row. The ids cover the fixed layout and also the buttons
 * added for a mode, such as ID_ADD_JNR_AS_I and ID_FILTERS.
 */
#include "viewer/shell/core/ribbon/RibbonIcons.h"

#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <unordered_map>

using namespace RibbonCommand;

namespace {

// The function-local static is initialized once, at the first call, even if several threads arrive
// together, so the reference stays valid after the call returns.
const std::unordered_map<unsigned int, std::string>& iconNames() {
    // Commands may share a glyph: ID_BUTTON_SPLIT_START_V and ID_BUTTON_SPLIT_START_I both give
    // "content_cut". An id needs a single row, because the map keeps one pair per key and drops a
    // second one without a message.
    static const std::unordered_map<unsigned int, std::string> names = {
        // the application menu
        {ID_FILE_NEW, "note_add"},
        {ID_PROJECT_ROLL_ALONG_CREATE, "add_road"},
        {ID_FILE_OPEN, "folder_open"},
        {ID_ADD_JNR_AS_I, "electric_bolt"},
        {ID_ADD_FILES, "note_stack_add"},
        {ID_ADD_FILES_FROM_FOLDER, "create_new_folder"},
        {ID_FILE_SAVE, "save"},
        {ID_DOWNLOAD, "download"},
        {ID_FILE_CLOSE, "close"},
        {ID_CLOSE_ALL_FILES_1, "cancel_presentation"},
        {ID_SETTINGS, "settings"},
        {ID_CHECK_UPDATE, "update"},
        {ID_APP_ABOUT, "info"},
        // manual process
        {ID_COMPUTE, "calculate"},
        {ID_RESET, "restart_alt"},
        {ID_GET_T, "timer"},
        {ID_NEXT, "skip_next"},
        {ID_BUTTON_FIT_COLE_COLE, "functions"},
        {ID_REJECT_STACK_MODE, "block"},
        {ID_FILTERS, "tune"},
        {ID_ABS_RHO, "vertical_align_top"},
        {ID_REVERSE_POLARITY, "swap_vert"},
        {ID_ARITHMETIC, "bar_chart"},
        {ID_SEMI_LOG, "stacked_line_chart"},
        {ID_LOG, "ssid_chart"},
        {ID_COLE_COLE, "query_stats"},
        {ID_PROG_WINDOWS, "edit_note"},
        {ID_CHANGE_DATE_IAB, "schedule"},
        {ID_CHANGE_DATE_VMN, "history"},
        {ID_BUTTON_SPLIT_START_V, "content_cut"},
        {ID_BUTTON_SPLIT_START_I, "content_cut"},
        {ID_BUTTON_SAVE_CONFIG, "save_as"},
        {ID_BUTTON_DELETE_CONFIG, "delete"},
        // auto process
        {ID_BATCH, "batch_prediction"},
        {ID_CHANGE_GMT_OFFSET, "public"},
        {ID_CHANGE_TIME_OFFSET, "more_time"},
        {ID_REMOVE_ALL_DATA_DONT_MATCH, "delete_sweep"},
        // export
        {ID_EXPORT, "ios_share"},
        {ID_EXPORT_RAW_ALL_CHANNEL, "table_view"},
        {ID_EXPORT_RAW_DATA_IMG, "image"},
        {ID_EXPORT_AVERAGE_VALUE_IMG, "image"},
        {ID_EXPORT_CHARGEABILITY_DECAY_IMG, "image"},
        {ID_EXPORT_CHARGEABILITY_RISING_IMG, "image"},
        {ID_EXPORT_FFT_IMG, "image"},
        {ID_EXPORT_ELECTRODES_KML, "travel_explore"},
        {ID_EXPORT_MATLAB, "data_object"},
        // positions
        {ID_IMPORT_POSITION, "upload_file"},
        {ID_UTM, "grid_on"},
        {ID_LAT_LONG_POS, "language"},
        {ID_CALCULATED_RELATIVE_POSITIONS, "my_location"},
        {ID_RELATIVES_POSITIONS, "share_location"},
        {ID_VIEW_ON_GOOGLE_EARTH, "map"},
        // options
        {ID_SHOW_PPS, "timeline"},
        {ID_BUTTON_SHOW_FIT_COLE_COLE, "show_chart"},
        {ID_SHOW_ERROR_GRAPH, "error_med"},
        {ID_SHOW_SP, "trending_up"},
        {ID_SHOW_ONLY_OVERLAP, "join_inner"},
        {ID_SHOW_FILTER_DATA, "filter_alt"},
        {ID_SHOW_FILTER_DATA_I, "filter_list"},
        // the tab row
        {IDHELP, "help"},
    };
    return names;
}

} // namespace

// A missing row is a normal answer, not an error: ID_SYNCHRO_I_V, a check box of the layout, has
// none and gives the empty string.
std::string ribbonIconName(unsigned int commandId) {
    const auto found = iconNames().find(commandId);
    return found == iconNames().end() ? std::string() : found->second;
}
