/*
 * Builds the ribbon in three steps whose order matters: the mode's elements are placed by symbol,
 * so they must be added before the translation replaces the symbols.
 */
#include "viewer/shell/core/ribbon/ViewerRibbon.h"

#include "viewer/shell/core/ribbon/RibbonLayout.h"
#include "viewer/shell/core/ribbon/RibbonModeElements.h"
#include "viewer/shell/core/ribbon/RibbonTranslation.h"

RibbonDescription buildViewerRibbon(const ApplicationState& app) {
    RibbonDescription ribbon = viewerRibbonLayout();
    addModeElements(ribbon, app.switchL, app.switchE);
    translateRibbon(ribbon, activeResourceStrings(app.language));
    return ribbon;
}
