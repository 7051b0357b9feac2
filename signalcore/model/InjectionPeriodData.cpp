/*
 * Holds the timing of one injection time and hands out its window schemes. The four fixed schemes
 * sit in a vector that is read without a lock, while the user's scheme is a pointer to a constant
 * object, swapped under a mutex by setUserWindowing and fetched through userScheme.
 */
#include "signalcore/model/InjectionPeriodData.h"

#include <stdexcept>
#include <utility>

namespace {

// Serves as the index of the user's scheme and as the number of fixed ones, which holds because
// Programmable is the last enumerator.
constexpr std::size_t s_user_index = static_cast<std::size_t>(InjectionPeriodData::IPWindowing::Programmable);

}  // namespace

// The user scheme is never left null, as getScheme dereferences it unchecked.
InjectionPeriodData::InjectionPeriodData()
    : m_schemes(s_user_index), m_user_scheme(std::make_shared<const InjectionAnalysisScheme>()) {}

InjectionPeriodData::InjectionPeriodData(const HighPrecisionTime& injectionTime,
                                         const HighPrecisionTime& vDelay, const HighPrecisionTime& vEnd,
                                         const std::vector<InjectionAnalysisScheme>& schemes)
    : m_injection_time(injectionTime), m_v_delay(vDelay), m_v_end(vEnd) {
    // The copies below read up to index 4, so the count is checked first.
    if (schemes.size() != s_windowing_count)
        throw std::length_error("wrong number of IP windowing methods");
    m_schemes.assign(schemes.begin(), schemes.begin() + s_user_index);
    m_user_scheme = std::make_shared<const InjectionAnalysisScheme>(schemes[s_user_index]);
}

// A mutex cannot be moved, so the new object gets its own. The user scheme is shared, not taken,
// which leaves `other` with a valid pointer.
InjectionPeriodData::InjectionPeriodData(InjectionPeriodData&& other) noexcept
    : m_injection_time(other.m_injection_time),
      m_v_delay(other.m_v_delay),
      m_v_end(other.m_v_end),
      m_schemes(std::move(other.m_schemes)),
      m_user_scheme(other.userScheme()) {}

InjectionPeriodData& InjectionPeriodData::operator=(InjectionPeriodData&& other) noexcept {
    m_injection_time = other.m_injection_time;
    m_v_delay = other.m_v_delay;
    m_v_end = other.m_v_end;
    m_schemes = std::move(other.m_schemes);
    // Fetched before locking this object, so the two mutexes are never held together and crossing
    // assignments cannot deadlock.
    std::shared_ptr<const InjectionAnalysisScheme> scheme = other.userScheme();
    std::lock_guard lock(m_user_lock);
    m_user_scheme.swap(scheme);
    return *this;
}

std::uint64_t InjectionPeriodData::getInjectionTime(const HighPrecisionTime& sampleTime) const {
    // The sample time must not be zero. A partial sample is dropped: 2 s at 3 ms gives 666.
    return static_cast<std::uint64_t>(m_injection_time / sampleTime);
}

std::uint64_t InjectionPeriodData::getVDelay(const HighPrecisionTime& sampleTime) const {
    return static_cast<std::uint64_t>(m_v_delay / sampleTime);
}

std::uint64_t InjectionPeriodData::getVEnd(const HighPrecisionTime& sampleTime) const {
    return static_cast<std::uint64_t>(m_v_end / sampleTime);
}

InjectionAnalysisScheme InjectionPeriodData::getScheme(IPWindowing method) const {
    const auto index = static_cast<std::size_t>(method);
    if (index < s_user_index)
        return m_schemes[index];
    if (index == s_user_index)
        return *userScheme();
    throw std::out_of_range("invalid vector subscript");
}

void InjectionPeriodData::setUserWindowing(const InjectionAnalysisScheme& scheme) {
    auto replacement = std::make_shared<const InjectionAnalysisScheme>(scheme);
    // Taken after the allocation and copy, to keep the lock short. Being declared later, it is
    // also released before `replacement` drops the old scheme.
    std::lock_guard lock(m_user_lock);
    m_user_scheme.swap(replacement);
}

std::string InjectionPeriodData::toString(IPWindowing method) {
    switch (method) {
    case IPWindowing::Arithmetic:
        return "Arithmetic";
    case IPWindowing::SemiLogarithmic:
        return "Semi logarithmic";
    case IPWindowing::Logarithmic:
        return "Logarithmic";
    case IPWindowing::ColeCole:
        return "Cole-Cole";
    case IPWindowing::Programmable:
        return "Programmable Windows";
    }
    // Reached for values outside the enumeration, for which getScheme throws instead.
    return "";
}

std::shared_ptr<const InjectionAnalysisScheme> InjectionPeriodData::userScheme() const {
    std::lock_guard lock(m_user_lock);
    return m_user_scheme;
}
