/*
 * Judges the whole text after each key: it is either acceptable or refused, never intermediate, so
 * no half-valid text can stand.
 */
#include "setupdialogs/widgets/dialogs/ScaleValidator.h"

#include "setupdialogs/widgets/dialogs/CountText.h"
#include "setupdialogs/widgets/dialogs/FilterChainModel.h"

QValidator::State ScaleValidator::validate(QString& input, int& /*position*/) const {
    return parseCountText(input.toStdString(), FilterChainModel::s_maximumScale) ? Acceptable
                                                                                 : Invalid;
}
