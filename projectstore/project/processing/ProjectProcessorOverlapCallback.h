#pragma once

#include "projectstore/project/processing/AssociatiedIV.h"

#include <cstdint>

// Told of what the overlap check of a project finds.
class ProjectProcessorOverlapCallback {
public:
    // A start that overlaps no partner: an I start without V start (isV
    // false), or a V start without I group (isV true).
    virtual void noOverlap(bool isV, std::uint64_t statusId) = 0;
    // A group holding more than one I channel, with its common span.
    virtual void multiTx(const AssociatiedIV::IGroup& group,
                         const AssociatiedIV::Interval& interval) = 0;

protected:
    ProjectProcessorOverlapCallback() = default;
    ProjectProcessorOverlapCallback(const ProjectProcessorOverlapCallback&) = default;
    ProjectProcessorOverlapCallback& operator=(const ProjectProcessorOverlapCallback&) = default;
    ~ProjectProcessorOverlapCallback() = default;
};

// Hears nothing.
class ProjectProcessorOverlapCallbackDummy : public ProjectProcessorOverlapCallback {
public:
    void noOverlap(bool, std::uint64_t) override {}
    void multiTx(const AssociatiedIV::IGroup&, const AssociatiedIV::Interval&) override {}
};
