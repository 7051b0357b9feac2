/*
 * Constructing one namespace-scope object adds the chart panes' texts to Ombrel2's built-in texts
 * during static initialisation.
 */
#include "viewer/panes/windows/charts/ChartPaneTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_chartPaneTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace
