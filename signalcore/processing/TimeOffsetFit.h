#pragma once

#include "commonkit/ProgressCallback.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/IV_Injection.h"
#include "signalcore/model/IV_OrganizedData.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The clock error between a V recorder and the I recorder that drove it,
// measured by fitting V ~ R x I(shifted) + Sp over a sample range of each:
// the fitted shift, in V samples, turns into the error of the V start time.
//
// Everything runs on the caller's thread except the progress pump (A) of
// the forms that take a progress callback: that callback then receives
// IsCancelled and Step from a second thread for the length of the fit.
namespace timeoffset {

using SampleIterator = std::vector<double>::const_iterator;

// The signed clock error e = (time of the first V sample of the range - time
// of the first I sample of the range) - fitted shift x V sample time, as
// (|e|, e < 0).
using ClockError = std::pair<HighPrecisionTime, bool>;

// The fitted shift, in V samples, of the V samples [vFirst, vEnd) onto the
// I samples [iFirst, iEnd), from the start shift `startShift` (V samples);
// `ratio` is I sample time / V sample time. Four staged Migrad fits: the
// shift alone with R at the ratio of the ranges' spans and Sp at the V
// mean, the same with R negated, then the shift with R, then all three
// (when the third fit succeeded). The best R and Sp go to the outputs that
// are not null. Throws std::range_error "cannot search in empty data"
// when a range is empty and std::runtime_error "cannot fit the time offset"
// when neither of the first two fits succeeds.
double fitDeltaT(SampleIterator vFirst, SampleIterator vEnd, SampleIterator iFirst,
                 SampleIterator iEnd, double startShift, double ratio, double* R, double* Sp);

// The same with pump A running on `progress`. Any std::exception of the fit
// arrives as a plain std::exception with the same message; a pump that
// cannot be started throws std::system_error before the fit begins.
double fitDeltaT(SampleIterator vFirst, SampleIterator vEnd, SampleIterator iFirst,
                 SampleIterator iEnd, double startShift, double ratio, double* R, double* Sp,
                 ProgressCallback& progress);

// The clock error of channel v against channel i over the sample ranges
// [vFirst, vEnd) and [iFirst, iEnd), placed in time by their statuses.
// Throws std::domain_error "v and i data does not overlap" when one range
// starts after the other has ended, std::range_error "invalid sample index"
// for indices out of order or past the data, std::invalid_argument
// "missing channel" for a null channel; the errors of the fit itself arrive
// as plain std::exception (see above).
ClockError fitDeltaT(const std::shared_ptr<IV_Channel>& v, std::uint64_t vFirst, std::uint64_t vEnd,
                     const std::shared_ptr<IV_Channel>& i, std::uint64_t iFirst, std::uint64_t iEnd,
                     double* R, double* Sp);
ClockError fitDeltaT(const std::shared_ptr<IV_Channel>& v, std::uint64_t vFirst, std::uint64_t vEnd,
                     const std::shared_ptr<IV_Channel>& i, std::uint64_t iFirst, std::uint64_t iEnd,
                     double* R, double* Sp, ProgressCallback& progress);

// The channels form on the channel that each injection gives for its index
// (a for V, b for I). Throws std::invalid_argument "missing injection" for
// a null injection.
ClockError fitDeltaT(const std::shared_ptr<IV_Injection>& a, std::uint64_t aChannel,
                     std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_Injection>& b, std::uint64_t bChannel,
                     std::uint64_t bFirst, std::uint64_t bEnd, double* R, double* Sp);
ClockError fitDeltaT(const std::shared_ptr<IV_Injection>& a, std::uint64_t aChannel,
                     std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_Injection>& b, std::uint64_t bChannel,
                     std::uint64_t bFirst, std::uint64_t bEnd, double* R, double* Sp,
                     ProgressCallback& progress);

// The injections form on the injection that each organised set gives for
// its start index (a for V, b for I). Throws std::invalid_argument
// "missing organised data" for a null set.
ClockError fitDeltaT(const std::shared_ptr<IV_OrganizedData>& a, std::uint64_t aStart,
                     std::uint64_t aChannel, std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_OrganizedData>& b, std::uint64_t bStart,
                     std::uint64_t bChannel, std::uint64_t bFirst, std::uint64_t bEnd, double* R,
                     double* Sp);
ClockError fitDeltaT(const std::shared_ptr<IV_OrganizedData>& a, std::uint64_t aStart,
                     std::uint64_t aChannel, std::uint64_t aFirst, std::uint64_t aEnd,
                     const std::shared_ptr<IV_OrganizedData>& b, std::uint64_t bStart,
                     std::uint64_t bChannel, std::uint64_t bFirst, std::uint64_t bEnd, double* R,
                     double* Sp, ProgressCallback& progress);

// The clock error for a fitted shift: d0 is the time of the first V sample
// of the range minus that of the first I sample, m = |shift| x V sample
// time truncated to whole nanoseconds.
ClockError clockError(const HighPrecisionTime& d0, double shift,
                      const HighPrecisionTime& vSampleTime);

} // namespace timeoffset
