#pragma once

#include <cstdint>

// Told of the gaps that the gap check of a project finds.
class ProjectProcessorMissingCallback {
public:
    // The device's starts jump from index `previous` (all ones before its
    // first start) to `startIndex`.
    virtual void missingStart(bool isV, std::uint64_t deviceId, std::uint64_t previous,
                              std::uint64_t startIndex) = 0;
    // The devices' user serials jump from `previous` (0 before the first)
    // to `userSerial`.
    virtual void missingUserSerial(bool isV, std::uint16_t previous, std::uint16_t userSerial) = 0;

protected:
    ProjectProcessorMissingCallback() = default;
    ProjectProcessorMissingCallback(const ProjectProcessorMissingCallback&) = default;
    ProjectProcessorMissingCallback& operator=(const ProjectProcessorMissingCallback&) = default;
    ~ProjectProcessorMissingCallback() = default;
};
