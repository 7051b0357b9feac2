#include "signalcore/model/DeviceStatus.h"

DeviceStatus::~DeviceStatus() = default;

std::shared_ptr<DFTI_DESCRIPTOR> DeviceStatus::getFFTUtil() {
    m_fft_lock.acquire();
    // Releases the status when the last copy of the returned pointer goes,
    // or at once when anything below throws.
    const std::shared_ptr<void> lease(nullptr, [this](void*) { m_fft_lock.release(); });
    if (!m_fft_descriptor) {
        auto descriptor = std::make_unique<DFTI_DESCRIPTOR>(getNsample());
        descriptor->commit();
        m_fft_descriptor = std::move(descriptor);
    }
    return std::shared_ptr<DFTI_DESCRIPTOR>(lease, m_fft_descriptor.get());
}
