#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>

// What the child frame reads and sets of the project document it shows.
class ChildFrameDocument {
public:
    virtual ~ChildFrameDocument() = default;

    // Whether a project file is open.
    virtual bool hasProjectFile() const = 0;
    // The ids of the current I and V channels, all ones for none.
    virtual std::uint64_t currentIChannel() const = 0;
    virtual std::uint64_t currentVChannel() const = 0;
    // The processing time window, relative to the first time of the selection.
    virtual void setTMin(const HighPrecisionTime& tMin) = 0;
    virtual void setTMax(const HighPrecisionTime& tMax) = 0;
    // Before the frame closes: false when the document must stay open.
    virtual bool askSaveModified() = 0;
};
