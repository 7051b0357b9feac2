#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The samples of one signal as a synchronised start holds them: a vector of
// its own (the smoothed samples), or the samples of a channel shared without
// a copy, the channel then kept alive as long as they are held. Copies share
// the samples; a change through one of them (operator[], resize) first
// makes them its own, unless it holds the only reference to samples of its
// own already.
class SharedSamples {
public:
    // No sample.
    SharedSamples() : SharedSamples(std::vector<double>()) {}
    // Samples of its own.
    SharedSamples(std::vector<double> samples) {
        auto own = std::make_shared<std::vector<double>>(std::move(samples));
        m_writable = own.get();
        m_samples = std::move(own);
    }
    SharedSamples(std::initializer_list<double> samples)
        : SharedSamples(std::vector<double>(samples)) {}

    // The samples of `owner`, one of its members, held with it.
    template <class Owner>
    static SharedSamples of(std::shared_ptr<Owner> owner, const std::vector<double>& samples) {
        SharedSamples shared;
        shared.m_samples = std::shared_ptr<const std::vector<double>>(std::move(owner), &samples);
        shared.m_writable = nullptr;
        return shared;
    }

    operator const std::vector<double>&() const { return *m_samples; }
    std::size_t size() const { return m_samples->size(); }
    double operator[](std::size_t k) const { return (*m_samples)[k]; }

    double& operator[](std::size_t k) { return writable()[k]; }
    void resize(std::size_t count) { writable().resize(count); }

private:
    std::vector<double>& writable() {
        if (!m_writable || m_samples.use_count() != 1)
            *this = SharedSamples(*m_samples);
        return *m_writable;
    }

    std::shared_ptr<const std::vector<double>> m_samples;
    // The samples when they are its own.
    std::vector<double>* m_writable = nullptr;
};
