#pragma once

#include "platform/fft/DftiDescriptor.h"
#include "signalcore/model/BareDeviceStatus.h"

#include <memory>
#include <semaphore>
#include <vector>

// A start with its samples: adds the PPS flags and the start's FFT
// descriptor, shared by the spectra of all its channels.
class DeviceStatus : public virtual BareDeviceStatus {
public:
    DeviceStatus() = default;
    DeviceStatus(const DeviceStatus&) = delete;
    DeviceStatus& operator=(const DeviceStatus&) = delete;
    virtual ~DeviceStatus();

    // One flag per sample, true on the samples that carry the PPS mark.
    virtual const std::vector<bool>& getPPS() const = 0;

    // The committed descriptor for transforms of the start's length, created
    // on first use. The start's transforms run one at a time: the status
    // stays held until the last copy of the returned pointer is gone, on
    // whichever thread that happens. A thread that still holds a copy must
    // not ask the same status again. Throws std::invalid_argument for a start
    // without samples and the descriptor's errors when it cannot be planned.
    std::shared_ptr<DFTI_DESCRIPTOR> getFFTUtil();

private:
    std::unique_ptr<DFTI_DESCRIPTOR> m_fft_descriptor;
    // Held while a descriptor pointer is out. A semaphore rather than a
    // mutex, so that the last copy may be released on another thread.
    std::binary_semaphore m_fft_lock{1};
};
