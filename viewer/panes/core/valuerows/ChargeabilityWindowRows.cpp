/*
 * Turns the per-window chargeabilities of a result into row titles, a row count and row texts with
 * error tooltips. The decay flag selects the part of the signal throughout. The texts are cut to
 * the row count passed in, so a list should first be sized with windowCount if it is to show every
 * window.
 */
#include "viewer/panes/core/valuerows/ChargeabilityWindowRows.h"

#include "commonkit/TextUtilities.h"
#include "signalcore/model/BareInjectionResult.h"
#include "viewer/panes/core/valuerows/ValueRowsTexts.h"

#include <algorithm>

std::string windowRowTitle(AppLanguage language, std::size_t number) {
    return valueRowsText<173>(language) + std::to_string(number);
}

std::size_t windowCount(const BareInjectionResult& result, bool decay) {
    const BareIPResult& positive = result.getPosResult();
    return (decay ? positive.getDesc() : positive.getAsc()).getMIp().size();
}

std::optional<std::vector<WindowRowText>> windowRowTexts(const BareInjectionResult& result,
                                                         bool decay, std::size_t rowCount) {
    // No value differs from an empty vector: here the caller is told to leave its rows alone,
    // while an empty vector means that there are no windows to write.
    if (decay && result.getInjectionType() == InjectionType::RhoOnly) {
        return std::nullopt;
    }
    // These getters take the rising part as true, the opposite sense of decay, hence the negation.
    const std::vector<double> values = result.getMIp(!decay);
    const std::vector<double> errors = result.getMIpError(!decay);
    const std::string missingError = decay ? "" : "+/- 0";
    std::vector<WindowRowText> rows;
    // Errors may be fewer than values, so their index is checked separately. A value of 0.0125
    // with an error of 0.0005 gives "12.500" and "+/- 0.500".
    for (std::size_t i = 0; i < std::min(values.size(), rowCount); ++i) {
        rows.push_back({CommonKit::fixedText(values[i] * 1000.0, 3),
                        i < errors.size() ? "+/- " + CommonKit::fixedText(errors[i] * 1000.0, 3)
                                          : missingError});
    }
    return rows;
}
