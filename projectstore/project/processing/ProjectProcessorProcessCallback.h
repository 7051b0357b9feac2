#pragma once

#include "signalcore/processing/ProcessorOptions.h"

#include <cstdint>
#include <memory>

class DeviceStatus;
class InjectionResult;
class ProgressCallback;

// Told of what processing a project does, and asked whether to go on. Its
// offsettingStartTime hears of a V start whose time was moved by that many
// whole seconds. In the processing of V starts alone, the I channel id of
// skippedVChannel and errorVChannel is all ones. Called from several
// threads, also at the same time.
class ProjectProcessorProcessCallback : public Processor::OffsetCallback {
public:
    // The pair is not processed because of the options' `existing`.
    virtual void skippedVChannel(std::uint64_t iChannelId, std::uint64_t vChannelId) = 0;
    // One computed result.
    virtual void processedVChannel(std::shared_ptr<const InjectionResult> result) = 0;
    // Processing the V channel gave no result.
    virtual void errorVChannel(std::uint64_t iChannelId, std::uint64_t vChannelId) = 0;
    // The number of items processing will go through.
    virtual void numberOfSteps(std::uint64_t steps) = 0;
    virtual bool isCancelled() = 0;
    // The progress of processing V starts alone.
    virtual ProgressCallback* getProgressCallback() = 0;

protected:
    ProjectProcessorProcessCallback() = default;
    ProjectProcessorProcessCallback(const ProjectProcessorProcessCallback&) = default;
    ProjectProcessorProcessCallback& operator=(const ProjectProcessorProcessCallback&) = default;
    ~ProjectProcessorProcessCallback() = default;
};

// Hears nothing and never cancels; the progress object is left to the
// deriving class.
class ProjectProcessorProcessCallbackDummy : public ProjectProcessorProcessCallback {
public:
    void offsettingStartTime(std::shared_ptr<const DeviceStatus>, bool, int) override {}
    void skippedVChannel(std::uint64_t, std::uint64_t) override {}
    void processedVChannel(std::shared_ptr<const InjectionResult>) override {}
    void errorVChannel(std::uint64_t, std::uint64_t) override {}
    void numberOfSteps(std::uint64_t) override {}
    bool isCancelled() override { return false; }
};
