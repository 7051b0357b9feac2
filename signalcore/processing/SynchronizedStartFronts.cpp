#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/StartSynchronisation.h"

// The start's front searches, on plain sample vectors.

IV_SynchronizedStart::FrontPairs IV_SynchronizedStart::Init(
    const std::vector<double>& vData, const std::vector<bool>& vPPS, std::uint64_t vFirst,
    std::uint64_t vEnd, const HighPrecisionTime& vStartTime, const HighPrecisionTime& vSampleTime,
    std::uint64_t vPeriod, const std::vector<double>& iData, const std::vector<bool>& iPPS,
    std::uint64_t iFirst, std::uint64_t iEnd, const HighPrecisionTime& iStartTime,
    const HighPrecisionTime& iSampleTime, std::uint64_t iPeriod, const FrontDetector& detector,
    unsigned char candidates, int& ppsOffset, ProgressCallback& progress) {
    // The members are filled by position, and several neighbours share a type, so exchanging
    // vFirst and vEnd would compile unnoticed. The order must follow SyncChannel.
    const startsync::SyncChannel v{vData, vPPS, vFirst, vEnd, vStartTime, vSampleTime, vPeriod};
    const startsync::SyncChannel i{iData, iPPS, iFirst, iEnd, iStartTime, iSampleTime, iPeriod};
    // No clock is requested, so the caller does not learn the correction applied, and no vote on
    // whole seconds follows as it does in synchronizedFields.
    return startsync::pairFronts(v, i, detector, candidates, ppsOffset, progress);
}

IV_SynchronizedStart::Fronts IV_SynchronizedStart::Init(const std::vector<double>& data,
                                                        std::uint64_t first, std::uint64_t end,
                                                        std::uint64_t period,
                                                        const FrontDetector& detector,
                                                        ProgressCallback& progress) {
    static const std::vector<bool> s_no_marks;
    // A single recording needs no common clock, so the marks are empty and both times are default
    // values. The window, the period and the returned fronts are all in samples. fieldsWithoutI
    // uses this overload on its reference channel.
    const startsync::SyncChannel channel{data, s_no_marks, first, end, {}, {}, period};
    return startsync::findFronts(channel, detector, progress);
}

IV_SynchronizedStart::FrontPairs IV_SynchronizedStart::InitNoisy(
    const std::vector<bool>& vPPS, std::uint64_t vFirst, std::uint64_t vEnd,
    const HighPrecisionTime& vStartTime, const HighPrecisionTime& vSampleTime,
    std::uint64_t vPeriod, const std::vector<double>& iData, const std::vector<bool>& iPPS,
    std::uint64_t iFirst, std::uint64_t iEnd, const HighPrecisionTime& iStartTime,
    const HighPrecisionTime& iSampleTime, std::uint64_t iPeriod, const FrontDetector& detector,
    int& ppsOffset, ProgressCallback& progress) {
    // The V samples are not read: the V fronts come from the I fronts' times.
    static const std::vector<double> s_no_samples;
    const startsync::SyncChannel v{s_no_samples, vPPS,        vFirst, vEnd,
                                   vStartTime,   vSampleTime, vPeriod};
    const startsync::SyncChannel i{iData, iPPS, iFirst, iEnd, iStartTime, iSampleTime, iPeriod};
    // This is the placement that synchronizedFields falls back on, but without the attempt at the
    // other whole second.
    return startsync::placeFrontsFromI(v, i, detector, ppsOffset, progress);
}
