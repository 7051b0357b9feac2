#pragma once

#include "viewer/document/splitrows/SplitRowModel.h"

// Split rows shown as seconds counted from the lower bound, with 12
// decimals; an end takes any number, negative and fractional ones included.
// A cell's text keeps its meaning when the lower bound moves, so the inner
// boundaries keep their distance from it.
class SplitSecondRowModel : public SplitRowModel {
public:
    using SplitRowModel::SplitRowModel;

    bool acceptsCharacter(std::size_t endCell, char character) const override;

protected:
    std::vector<std::string> cellsOf(const HighPrecisionTime& time) const override;
    HighPrecisionTime timeOf(const std::vector<std::string>& cells) const override;
    bool isValidEndText(std::size_t endCell, const std::string& text) const override;
};
