#pragma once

#include "signalcore/processing/ProcessorOptions.h"

#include <memory>

class DeviceStatus;

// Ignores every move of a start time.
class ProjectProcessorOffsetCallbackDummy : public Processor::OffsetCallback {
public:
    void offsettingStartTime(std::shared_ptr<const DeviceStatus>, bool, int) override {}
};

// Keeps the whole seconds of the last move in the int it points to; copies
// share that int.
class ProjectProcessorOffsetCallbackPointer : public Processor::OffsetCallback {
public:
    explicit ProjectProcessorOffsetCallbackPointer(int* seconds) : m_seconds(seconds) {}

    void offsettingStartTime(std::shared_ptr<const DeviceStatus>, bool, int seconds) override {
        *m_seconds = seconds;
    }

private:
    int* m_seconds;
};
