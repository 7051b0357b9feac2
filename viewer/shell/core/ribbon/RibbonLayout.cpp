/*
 * Holds the fixed content of the ribbon as nested initializer lists: the application menu, the six
 * categories in tab order and the elements of the tab row. Small factories turn a command id and a
 * text symbol into an element of one kind, and one function per category arranges them in panels.
 * The texts are still symbols here, and those of categories and panels also serve as keys:
 * addModeElements finds its places by them before translateRibbon replaces them. Renaming or
 * moving an entry can therefore change what the later steps do.
 */
#include "viewer/shell/core/ribbon/RibbonLayout.h"

#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <utility>

using namespace RibbonCommand;

namespace {

// Shared by both kinds of combo; the other factories leave the width at 0, the default.
constexpr int s_comboWidth = 108;

// The symbol becomes a std::string, so it must not be null; "" is the way to say that an element
// has no text.
RibbonElement button(unsigned int commandId, const char* symbol) {
    return ribbonElement(RibbonElementKind::button, commandId, symbol);
}

// Differs from a plain button in its kind alone; the check state is not part of the description.
RibbonElement toggleButton(unsigned int commandId, const char* symbol) {
    return ribbonElement(RibbonElementKind::toggleButton, commandId, symbol);
}

RibbonElement checkBox(unsigned int commandId, const char* symbol) {
    return ribbonElement(RibbonElementKind::checkBox, commandId, symbol);
}

RibbonElement listCombo(unsigned int commandId, const char* symbol) {
    return ribbonElement(RibbonElementKind::listCombo, commandId, symbol, s_comboWidth);
}

RibbonElement editCombo(unsigned int commandId, const char* symbol) {
    return ribbonElement(RibbonElementKind::editCombo, commandId, symbol, s_comboWidth);
}

RibbonElement label(unsigned int commandId, const char* symbol) {
    return ribbonElement(RibbonElementKind::label, commandId, symbol);
}

// Has neither command nor text. The translation looks up the empty text like any other, but
// elements are looked up silently, so a separator writes no debug line.
RibbonElement separator() {
    return ribbonElement(RibbonElementKind::separator, 0, "");
}

// The items are complete elements in display order, with separators and labels among them.
// translateElement descends into them, so their symbols are translated like those of the panels.
RibbonElement menuButton(unsigned int commandId, const char* symbol,
                         std::vector<RibbonElement> items) {
    RibbonElement result = ribbonElement(RibbonElementKind::menuButton, commandId, symbol);
    result.items = std::move(items);
    return result;
}

// The order of the first list matters to addModeElements, which inserts the JNR button at index 4:
// new is 0, roll along 1, the separator 2 and open 3, so the button lands between open and add
// files. A change among the first four entries needs a matching change of s_addJnrPosition. The
// second list holds the main-panel buttons.
RibbonApplicationMenu applicationMenu() {
    return {"IDS_PROJECT",
            {button(ID_FILE_NEW, "IDS_FILE_NEW"),
             button(ID_PROJECT_ROLL_ALONG_CREATE, "IDS_PROJECT_ROLL_ALONG_CREATE"), separator(),
             button(ID_FILE_OPEN, "IDS_PROJECT_OPEN"), button(ID_ADD_FILES, "IDS_ADD_FILES"),
             button(ID_ADD_FILES_FROM_FOLDER, "IDS_ADD_FILES_FROM_FOLDER"),
             button(ID_FILE_SAVE, "IDS_FILE_SAVE"), button(ID_DOWNLOAD, "IDS_DOWNLOAD"),
             separator(), button(ID_FILE_CLOSE, "IDS_FILE_CLOSE"),
             button(ID_CLOSE_ALL_FILES_1, "IDS_CLOSE_ALL_FILES"), separator(),
             button(ID_SETTINGS, "IDS_SETTINGS"), separator(),
             button(ID_CHECK_UPDATE, "IDS_CHECK_UPDATE")},
            {button(ID_APP_ABOUT, "IDS_APP_ABOUT")}};
}

// The panels IDS_TYPE_OF_PROCESS and IDS_OM2_FILTERS are looked up by name when the mode's
// elements are added: the first receives the rising IP correction check box, the second the
// filters button, each at its end. A symbol may name a panel and a button at once, as IDS_COMPUTE
// does here.
RibbonCategory manualProcess() {
    return {
        "IDS_MANUAL_PROCESS",
        {{"IDS_COMPUTE",
          {button(ID_COMPUTE, "IDS_COMPUTE"), separator(), button(ID_RESET, "IDS_RESET"),
           button(ID_GET_T, "IDS_GET_T"), button(ID_NEXT, "IDS_NEXT"), separator(),
           toggleButton(ID_BUTTON_FIT_COLE_COLE, "IDS_BUTTON_FIT_COLE_COLE"),
           toggleButton(ID_REJECT_STACK_MODE, "IDS_REJECT_STACK_MODE")}},
         {"IDS_TYPE_OF_PROCESS", {checkBox(ID_SYNCHRO_I_V, "IDS_RESYNCHRONIZATION_2")}},
         {"IDS_OM2_FILTERS",
          {listCombo(ID_BUTTON_PS_EXTRACTOR, "IDS_BUTTON_PS_EXTRACTOR"),
           listCombo(ID_BUTTON_FRONT_DETECTOR, "IDS_BUTTON_FRONT_DETECTOR"),
           listCombo(ID_COMBO_AVERAGE_MEDIAN, "IDS_STATISTICS"),
           checkBox(ID_ANTI_SPIKES_1, "IDS_ANTI_SPIKES")}},
         {"IDS_PROCESS",
          {toggleButton(ID_ABS_RHO, "IDS_ABS_RHO"),
           toggleButton(ID_REVERSE_POLARITY, "IDS_REVERSE_POLARITY")}},
         {"IDS_CHARGEABILITY_WINDOWS",
          {toggleButton(ID_ARITHMETIC, "IDS_ARITHMETIC"), toggleButton(ID_SEMI_LOG, "IDS_SEMI_LOG"),
           toggleButton(ID_LOG, "IDS_LOG"), toggleButton(ID_COLE_COLE, "IDS_COLE_COLE"),
           toggleButton(ID_PROG_WINDOWS, "IDS_PROG_WINDOWS")}},
         {"IDS_TIMES",
          {button(ID_CHANGE_DATE_IAB, "IDS_CHANGE_DATE_IAB"),
           button(ID_CHANGE_DATE_VMN, "IDS_CHANGE_DATE_VMN")}},
         {"IDS_SPLIT_START",
          {toggleButton(ID_BUTTON_SPLIT_START_V, "IDS_SPLIT_START_V"),
           toggleButton(ID_BUTTON_SPLIT_START_I, "IDS_SPLIT_START_I")}},
         {"IDS_CONFIG_PROCESS",
          {editCombo(ID_COMBO_CONFIG, "IDS_CONFIG"),
           button(ID_BUTTON_SAVE_CONFIG, "IDS_SAVE_CONFIG"),
           button(ID_BUTTON_DELETE_CONFIG, "IDS_DELETE_CONFIG")}}}};
}

// IDS_TIMES also names a panel of the manual process category, so a panel is identified only
// together with its category. A command's symbol need not mirror its id: ID_CHANGE_TIME_OFFSET
// shows IDS_CHANGE_TIME_OFFSET_BATCH.
RibbonCategory autoProcess() {
    return {
        "IDS_AUTO_PROCESS",
        {{"IDS_BATCH", {button(ID_BATCH, "IDS_BATCH")}},
         {"IDS_TIMES",
          {button(ID_CHANGE_GMT_OFFSET, "IDS_CHANGE_GMT_OFFSET"),
           button(ID_CHANGE_TIME_OFFSET, "IDS_CHANGE_TIME_OFFSET_BATCH")}},
         {"IDS_FILE", {button(ID_REMOVE_ALL_DATA_DONT_MATCH, "IDS_REMOVE_ALL_DATA_DONT_MATCH")}}}};
}

// IDS_EXPORT names the category, its panel and the menu button. Each is looked up on its own, so
// if that string cannot be loaded, three debug lines are written. The label inside the menu is an
// item like the buttons around it and is translated in the same way.
RibbonCategory exports() {
    return {"IDS_EXPORT",
            {{"IDS_EXPORT",
              {menuButton(ID_EXPORT, "IDS_EXPORT",
                          {button(ID_EXPORT_RAW_ALL_CHANNEL, "IDS_EXPORT_RAW_ALL_CHANNEL"),
                           label(IDC_IMAGE_ACTIVE_CHANNEL, "IDS_IMAGE_ACTIVE_CHANNEL"),
                           button(ID_EXPORT_RAW_DATA_IMG, "IDS_RAW_DATA"),
                           button(ID_EXPORT_AVERAGE_VALUE_IMG, "IDS_STACK"),
                           button(ID_EXPORT_CHARGEABILITY_DECAY_IMG, "IDS_CHARGEABILITY_DECAY"),
                           button(ID_EXPORT_CHARGEABILITY_RISING_IMG, "IDS_CHARGEABILITY_RISING"),
                           button(ID_EXPORT_FFT_IMG, "IDS_FFT"), separator(),
                           button(ID_EXPORT_ELECTRODES_KML, "IDS_EXPORT_ELECTRODES_KML")}),
               button(ID_EXPORT_MATLAB, "IDS_EXPORT_MATLAB")}}}};
}

// The last panel is called IDS_OPTIONS, like the category built by options() and that category's
// first panel. The combo for the Vp computation goes to the latter, because the search fixes the
// category before it looks at panels.
RibbonCategory positions() {
    return {"IDS_POSITIONS",
            {{"IDS_COORDINATES",
              {button(ID_IMPORT_POSITION, "IDS_IMPORT_POSITION"), separator(),
               toggleButton(ID_UTM, "IDS_UTM"), toggleButton(ID_LAT_LONG_POS, "IDS_LAT_LONG_POS"),
               separator(),
               toggleButton(ID_CALCULATED_RELATIVE_POSITIONS, "IDS_CALCULATED_RELATIVE_POSITIONS"),
               toggleButton(ID_RELATIVES_POSITIONS, "IDS_RELATIVES_POSITIONS")}},
             {"IDS_VIEW", {button(ID_VIEW_ON_GOOGLE_EARTH, "IDS_VIEW_ON_GOOGLE_EARTH")}},
             {"IDS_OPTIONS", {checkBox(ID_APPLY_SPA_FROM_I, "IDS_APPLY_SPA_FROM_I")}}}};
}

// Both panels can grow at their end: IDS_OPTIONS by the polarization combo and IDS_GRAPHS by
// ID_SHOW_FILTER_DATA_I. Keeping ID_SHOW_FILTER_DATA last puts the two filter data buttons side by
// side.
RibbonCategory options() {
    return {
        "IDS_OPTIONS",
        {{"IDS_OPTIONS",
          {checkBox(ID_SHOW_ONLY_V_MATCH_WITH_I, "IDS_SHOW_ONLY_V_MATCH_WITH_I"),
           checkBox(ID_ZOOM_AUTO, "IDS_ZOOM_AUTO"), checkBox(ID_AUTO_SYNCHRO, "IDS_AUTO_SYNCHRO")}},
         {"IDS_GRAPHS",
          {toggleButton(ID_SHOW_PPS, "IDS_SHOW_PPS"),
           toggleButton(ID_BUTTON_SHOW_FIT_COLE_COLE, "IDS_BUTTON_SHOW_FIT_COLE_COLE"),
           toggleButton(ID_SHOW_ERROR_GRAPH, "IDS_SHOW_ERROR_GRAPH"), separator(),
           toggleButton(ID_SHOW_SP, "IDS_SHOW_SP"),
           toggleButton(ID_SHOW_ONLY_OVERLAP, "IDS_SHOW_ONLY_OVERLAP"),
           editCombo(ID_TYPE_LEGEND, "IDS_TYPE_LEGEND"), editCombo(ID_TYPE_ZOOM, "IDS_TYPE_ZOOM"),
           toggleButton(ID_SHOW_FILTER_DATA, "IDS_SHOW_FILTER_DATA")}}}};
}

// The log panel is appended after these two panels when the mode asks for it. ID_SHOW_POSITIONS
// reuses IDS_POSITIONS, the name of the positions category, so both show the same text.
RibbonCategory windows() {
    return {"IDS_WINDOWS",
            {{"IDS_GRAPHICS",
              {checkBox(ID_SHOW_DECAY_IP, "IDS_SHOW_DECAY_IP"),
               checkBox(ID_SHOW_RISING_IP, "IDS_SHOW_RISING_IP"),
               checkBox(ID_SHOW_STACk, "IDS_SHOW_STACK"), checkBox(ID_SHOW_FFT, "IDS_SHOW_FFT")}},
             {"IDS_INFORMATIONS",
              {checkBox(ID_SHOW_PP_DECAY_WINDOWS, "IDS_SHOW_PP_DECAY_WINDOWS"),
               checkBox(ID_SHOW_PP_RISING_WINDOWS, "IDS_SHOW_PP_RISING_WINDOWS"),
               checkBox(ID_SHOW_POSITIONS, "IDS_POSITIONS"), checkBox(ID_SHOW_MAP, "IDS_SHOW_MAP"),
               checkBox(ID_SHOW_VALUES, "IDS_SHOW_VALUES"),
               checkBox(ID_SHOW_ACTIVES_OPTIONS, "IDS_SHOW_ACTIVES_OPTIONS")}}}};
}

} // namespace

// Each call builds a new value, which the caller is free to change.
RibbonDescription viewerRibbonLayout() {
    // The tests address categories by index, for instance 4 for options(), so a new category in
    // the middle shifts them. The help button has an empty text because translateRibbon does not
    // visit the tab row: a symbol put there would stay untranslated.
    return {applicationMenu(),
            {manualProcess(), autoProcess(), exports(), positions(), options(), windows()},
            {button(IDHELP, "")}};
}
