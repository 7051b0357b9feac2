#pragma once

#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/DeviceStatus.h"

#include <complex>
#include <memory>
#include <mutex>
#include <vector>

// A channel with its samples and overload flags, and the cached spectrum of
// its samples. Implementers keep as many samples as the start has.
class IV_Channel : public virtual BareIV_Channel {
public:
    IV_Channel() = default;
    IV_Channel(const IV_Channel&) = delete;
    IV_Channel& operator=(const IV_Channel&) = delete;
    virtual ~IV_Channel();

    // getDeviceStatus as its bare status.
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override;

    virtual const std::vector<double>& getData() const = 0;
    virtual const std::vector<bool>& getOverloads() const = 0;
    virtual std::shared_ptr<DeviceStatus> getDeviceStatus() const = 0;

    // The n / 2 + 1 bins of the unscaled forward transform of the n samples,
    // computed with the start's descriptor on the first call and kept for
    // the life of the object (later changes of the samples are not seen).
    // A channel without samples has one zero bin. Throws std::length_error
    // when the samples do not number the start's sample count.
    const std::vector<std::complex<double>>& getFFT();

private:
    std::vector<std::complex<double>> computeSpectrum() const;

    std::mutex m_fft_mutex;
    std::vector<std::complex<double>> m_fft;
};
