#pragma once

#include "setupdialogs/configuration/TypeOfProcess.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How one synchronised I/V pair is processed: the IP windows, the kind of
// synchronisation, the smoothing filter chain, the front detector and drift
// extractor, the statistic, the Cole-Cole fit and the sign conventions.
class ProcessOM {
public:
    // (filter type name, scale), in order of application.
    using FilterList = std::vector<std::pair<std::string, std::uint64_t>>;
    // The programmable IP windows, in milliseconds.
    using UserWindows = std::vector<std::uint64_t>;

    // The version of the record's block in a configuration file.
    static constexpr std::uint32_t VERSION = 1;

    ProcessOM(const InjectionPeriodData::IPWindowing& ipWindowing,
              const TypeOfProcess& typeOfProcess, bool absRho, bool reversePolarity,
              const std::string& frontDetector, const std::string& psFilter,
              const FilterList& filters, StatisticFunctionType average, bool fitColeCole);

    void copy(const ProcessOM& other) { *this = other; }

    const InjectionPeriodData::IPWindowing& getIpWindowing() const { return m_ip_windowing; }
    void setIpWindowing(InjectionPeriodData::IPWindowing value) { m_ip_windowing = value; }

    TypeOfProcess getTypeOfProcess() const { return m_type_of_process; }
    void setTypeOfProcess(TypeOfProcess value) { m_type_of_process = value; }

    const FilterList& getFilters() const { return m_filters; }
    void setFilters(const FilterList& filters) { m_filters = filters; }
    void clearFilters() { m_filters.clear(); }

    bool isAbsRho() const { return m_abs_rho; }
    void setAbsRho(bool value) { m_abs_rho = value; }

    bool isReversePolarity() const { return m_reverse_polarity; }
    void setReversePolarity(bool value) { m_reverse_polarity = value; }

    const std::string& getFrontDetector() const { return m_front_detector; }
    void setFrontDetector(const std::string& name) { m_front_detector = name; }

    const std::string& getPSFilter() const { return m_ps_filter; }
    void setPSFilter(const std::string& name) { m_ps_filter = name; }

    const UserWindows& getUserWindowsPP() const { return m_user_windows; }
    void setUserWindowsPP(const UserWindows& windows) { m_user_windows = windows; }

    StatisticFunctionType getAverage() const { return m_average; }
    void setAverage(StatisticFunctionType value) { m_average = value; }

    bool isFitColeCole() const { return m_fit_cole_cole; }
    void setFitColeCole(bool value) { m_fit_cole_cole = value; }

private:
    InjectionPeriodData::IPWindowing m_ip_windowing;
    TypeOfProcess m_type_of_process;
    FilterList m_filters;
    bool m_abs_rho;
    bool m_reverse_polarity;
    std::string m_front_detector;
    std::string m_ps_filter;
    UserWindows m_user_windows;
    StatisticFunctionType m_average;
    bool m_fit_cole_cole;
};

// Every field takes part, the filter scales with all their 64 bits.
bool operator==(const ProcessOM& left, const ProcessOM& right);
bool operator!=(const ProcessOM& left, const ProcessOM& right);
