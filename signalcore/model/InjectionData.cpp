#include "signalcore/model/InjectionData.h"

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "journal/Journal.h"
#include "signalcore/model/InjectionFrequencyList.h"

namespace {

void warnDeprecated() {
    Journal::warning() << "deprecated, please use InjectionData(const HighPrecisionTime&, const InjectionType&)"
                       << std::endl;
}

bool isZero(const HighPrecisionTime& duration) { return duration == HighPrecisionTime(); }

}  // namespace

InjectionData::InjectionData() = default;

InjectionData::InjectionData(const HighPrecisionTime& period) : m_period(period) {}

InjectionData::InjectionData(const HighPrecisionTime& period, const InjectionType& type)
    : m_type(type), m_period(period) {
    if (m_type != InjectionType::Undefined)
        m_period_data = computePeriodData();
}

InjectionData::InjectionData(const HighPrecisionTime& period, std::shared_ptr<InjectionPeriodData> periodData)
    : m_period_data(std::move(periodData)), m_period(period) {
    if (m_period_data)
        m_type = computeInjType();
}

InjectionData::InjectionData(const InjectionType& type, std::shared_ptr<InjectionPeriodData> periodData)
    : m_period_data(std::move(periodData)), m_type(type) {
    if (m_type != InjectionType::Undefined && m_period_data)
        m_period = computePeriod();
}

InjectionData::InjectionData(std::shared_ptr<InjectionPeriodData> periodData)
    : m_period_data(std::move(periodData)) {
    warnDeprecated();
}

InjectionData::InjectionData(const InjectionType& type) : m_type(type) { warnDeprecated(); }

HighPrecisionTime InjectionData::calcInjectionTime(const HighPrecisionTime& period, const InjectionType& type) {
    return period / static_cast<std::int64_t>(getDutyCycleFactor(type));
}

std::uint64_t InjectionData::calcInjectionTime(const HighPrecisionTime& period, const InjectionType& type,
                                               const HighPrecisionTime& sampleTime) {
    return static_cast<std::uint64_t>(calcInjectionTime(period, type) / sampleTime);
}

InjectionType InjectionData::fromDutyCycleFactor(std::uint64_t factor) {
    switch (factor) {
    case 2:
        return InjectionType::RhoOnly;
    case 4:
        return InjectionType::RhoAndIP;
    default:
        return InjectionType::Undefined;
    }
}

std::uint64_t InjectionData::getDutyCycleFactor(const InjectionType& type) {
    switch (type) {
    case InjectionType::RhoOnly:
        return 2;
    case InjectionType::RhoAndIP:
        return 4;
    default:
        return 1;
    }
}

std::uint64_t InjectionData::getPeriod(const HighPrecisionTime& sampleTime) const {
    return static_cast<std::uint64_t>(m_period / sampleTime);
}

double InjectionData::getFreq() const { return 1.0 / m_period.toSeconds(); }

bool InjectionData::isDummy() const {
    return m_type == InjectionType::Undefined && !m_period_data && isZero(m_period);
}

void InjectionData::setInjectionType(const InjectionType& type) {
    if (!isZero(m_period) && m_period_data)
        throw std::logic_error("cannot set injection type if period and period data are set");
    m_type = type;
    if (m_type == InjectionType::Undefined)
        return;
    if (m_period_data)
        m_period = computePeriod();
    else
        m_period_data = computePeriodData();
}

void InjectionData::setPeriod(const HighPrecisionTime& period) {
    if (m_type == InjectionType::Undefined) {
        m_period = period;
        if (m_period_data)
            m_type = computeInjType();
        return;
    }
    if (m_period_data)
        throw std::logic_error("cannot set period if injection type and period data are set");
    m_period = period;
    m_period_data = computePeriodData();
}

void InjectionData::setPeriodData(const HighPrecisionTime& period, const InjectionType& type) {
    m_period = period;
    m_type = type;
    if (m_type != InjectionType::Undefined)
        m_period_data = computePeriodData();
}

void InjectionData::setPeriodData(const HighPrecisionTime& period, std::shared_ptr<InjectionPeriodData> periodData) {
    m_period = period;
    m_period_data = std::move(periodData);
    if (m_period_data)
        m_type = computeInjType();
}

void InjectionData::setPeriodData(const InjectionType& type, std::shared_ptr<InjectionPeriodData> periodData) {
    m_type = type;
    m_period_data = std::move(periodData);
    if (m_type != InjectionType::Undefined && m_period_data)
        m_period = computePeriod();
}

void InjectionData::setPeriodData(std::shared_ptr<InjectionPeriodData> periodData) {
    if (m_type != InjectionType::Undefined && !isZero(m_period))
        throw std::logic_error("cannot set period data if injection type and period are set");
    m_period_data = std::move(periodData);
    if (!m_period_data)
        return;
    if (m_type == InjectionType::Undefined)
        m_type = computeInjType();
    else
        m_period = computePeriod();
}

HighPrecisionTime InjectionData::computePeriod() const {
    return m_period_data->getInjectionTime() * static_cast<std::int64_t>(getDutyCycleFactor(m_type));
}

std::shared_ptr<InjectionPeriodData> InjectionData::computePeriodData() const {
    const HighPrecisionTime injectionTime = calcInjectionTime(m_period, m_type);
    const InjectionFrequencyList::PeriodDataList& list = InjectionFrequencyList::getPeriodDataList();
    const auto found = list.find(injectionTime);
    if (found == list.end()) {
        std::ostringstream text;
        text << "unsupported injection period " << m_period.toSeconds() << " s: its injection time "
             << injectionTime.toSeconds() << " s (duty-cycle factor " << getDutyCycleFactor(m_type)
             << ") is not in the injection list";
        throw std::out_of_range(text.str());
    }
    return found->second;
}

InjectionType InjectionData::computeInjType() const {
    const HighPrecisionTime& injectionTime = m_period_data->getInjectionTime();
    // Period data without an injection time gives no ratio.
    if (isZero(injectionTime))
        return InjectionType::Undefined;
    return fromDutyCycleFactor(static_cast<std::uint64_t>(m_period / injectionTime));
}
