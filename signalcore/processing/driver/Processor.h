#pragma once

#include "signalcore/processing/ProcessorOptions.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

class InjectionResult;
class IV_Channel;
class IV_SynchronizedInjection;
class IV_SynchronizedStart;
class ProgressCallback;

// The driver that turns the V channels of one recording start, with or
// without the I channel that drove them, into injection results: one
// synchronised start per injection sequence, the V clock corrected when it
// was off, every start's stacks processed and the polarity rules applied.
// Every function is reentrant and keeps nothing between calls; the only
// outside state touched is the start time of the V device status, moved by
// processVStart when the V clock was off. processVStart tells on the error
// stream every V start, and every injection sequence of it, that gives no
// result, with the reason.
namespace Processor {

using VChannels = std::map<std::uint64_t, std::shared_ptr<IV_Channel>>;
using SynchronizedStarts = std::list<std::shared_ptr<IV_SynchronizedStart>>;
using SynchronizedInjections = std::list<std::shared_ptr<IV_SynchronizedInjection>>;
using ResultList = std::list<std::shared_ptr<InjectionResult>>;
// One entry per input V channel: its results in the order of the starts.
using VStartResults = std::map<std::uint64_t, ResultList>;
// The results of one synchronised start, by V channel.
using StartResults = std::map<std::uint64_t, std::shared_ptr<InjectionResult>>;

// The results of one V start synchronised with its I channel. Moves the V
// start time when the V clock was off (every kept move is told to
// `offsets`); a sequence whose stacks cannot be processed gives no result
// to the channels it has none for. A start without samples, or without a
// sequence that could be synchronised, gives none at all. Throws std::runtime_error "can only
// process a single V start from a single device" when the V channels do
// not share one status.
VStartResults processVStart(std::shared_ptr<IV_Channel> i, const VChannels& v,
                            const Options& options, OffsetCallback& offsets,
                            ProgressCallback& progress);
// The results of a V start recorded without I channel. A start of a Velst
// unit whose strongest result has the wrong sign has all its results
// reversed.
VStartResults processVStart(const VChannels& v, const Options& options, ProgressCallback& progress);

// One synchronised start per injection sequence over the time both
// recordings cover, in time order (only the first unless
// `syncAllSequences`); a start that cannot be built ends the list. With
// `resync`, the starts that showed a PPS offset are rebuilt from the I wave
// against the present start times. Returns why not even the first start
// could be built, in words (a window in which the recordings share no time,
// an I channel without a finite sample, or the failure of the first
// construction); empty when one was built.
std::string syncVChannels(SynchronizedStarts& starts, std::shared_ptr<IV_Channel> i,
                          const VChannels& v, const Options& options, bool resync,
                          ProgressCallback& progress);
std::string syncVChannels(SynchronizedStarts& starts, const VChannels& v, const Options& options,
                          ProgressCallback& progress);

// The clock error of the V recording against the I channel, in signed
// nanoseconds: the middle of the errors fitted on the V channels when they
// agree within 10 ms, 0 otherwise or when no channel could be fitted. A
// channel on which the fit finds no offset is left out.
std::int64_t fitVChannels(const VChannels& v, std::shared_ptr<IV_Channel> i, const Options& options,
                          ProgressCallback& progress);

// The results of one synchronised start, by V channel, with the polarity
// rules applied; empty for an empty pointer or when the stacks cannot be
// processed.
StartResults processVChannels(std::shared_ptr<IV_SynchronizedStart> start, const Options& options,
                              ProgressCallback& progress);

// The same road for one V channel: one synchronised injection per sequence.
void syncVChannel(SynchronizedInjections& injections, std::shared_ptr<IV_Channel> i,
                  std::shared_ptr<IV_Channel> v, const Options& options, bool resync,
                  ProgressCallback& progress);
void syncVChannel(SynchronizedInjections& injections, std::shared_ptr<IV_Channel> v,
                  const Options& options, ProgressCallback& progress);

// The result of one synchronised injection with the polarity rules applied;
// empty for an empty pointer or when the stacks cannot be processed.
std::shared_ptr<InjectionResult>
processVChannel(std::shared_ptr<IV_SynchronizedInjection> injection, const Options& options,
                ProgressCallback& progress);

} // namespace Processor
