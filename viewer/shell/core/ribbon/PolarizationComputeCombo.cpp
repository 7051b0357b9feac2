/*
 * Builds the combo in one pass over a fixed list of types, adding a text for each and noting the
 * position of the one in use.
 */
#include "viewer/shell/core/ribbon/PolarizationComputeCombo.h"

#include "setupdialogs/names/PolarizationComputeFunction.h"

ComboModel polarizationComputeItems(AppLanguage language, PolarizationComputeType inUse) {
    ComboModel combo;
    for (const PolarizationComputeType type :
         {PolarizationComputeType::Standard, PolarizationComputeType::OhmicDrop,
          PolarizationComputeType::ExpoFit}) {
        if (type == inUse) {
            // Taken before the item is added, so the size is its index: OhmicDrop gives 1.
            combo.selected = static_cast<int>(combo.items.size());
        }
        combo.items.push_back({polarizationComputeFunction::toString(language, type), 0});
    }
    return combo;
}
