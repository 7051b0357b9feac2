/*
 * Fills the process record and compares two of them field by field, so that a stored configuration
 * can be matched with the one in use.
 */
#include "setupdialogs/configuration/ProcessOM.h"

// The user windows are not a parameter: they start empty and come in later through
// setUserWindowsPP.
ProcessOM::ProcessOM(const InjectionPeriodData::IPWindowing& ipWindowing,
                     const TypeOfProcess& typeOfProcess, bool absRho, bool reversePolarity,
                     const std::string& frontDetector, const std::string& psFilter,
                     const FilterList& filters, StatisticFunctionType average, bool fitColeCole)
    : m_ip_windowing(ipWindowing), m_type_of_process(typeOfProcess), m_filters(filters),
      m_abs_rho(absRho), m_reverse_polarity(reversePolarity), m_front_detector(frontDetector),
      m_ps_filter(psFilter), m_average(average), m_fit_cole_cole(fitColeCole) {}

// Filters and windows compare in order, so the same filters in another order make a different
// record. Scales 9 and 4294967305 (2^32 + 9) differ here although a file keeps 9 for both.
bool operator==(const ProcessOM& left, const ProcessOM& right) {
    return left.getIpWindowing() == right.getIpWindowing() &&
           left.getTypeOfProcess() == right.getTypeOfProcess() &&
           left.getFilters() == right.getFilters() && left.isAbsRho() == right.isAbsRho() &&
           left.isReversePolarity() == right.isReversePolarity() &&
           left.getFrontDetector() == right.getFrontDetector() &&
           left.getPSFilter() == right.getPSFilter() &&
           left.getUserWindowsPP() == right.getUserWindowsPP() &&
           left.getAverage() == right.getAverage() && left.isFitColeCole() == right.isFitColeCole();
}

bool operator!=(const ProcessOM& left, const ProcessOM& right) {
    return !(left == right);
}
