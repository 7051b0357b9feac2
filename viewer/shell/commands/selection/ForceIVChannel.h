#pragma once

#include <cstdint>
#include <string>

class COmbrel2Doc;

// Shows one measurement named the way a field crew knows it: the recorder
// unit's name, the local date and time its recording started (a serial date
// in days, in the unit's own zone) and the 0-based channel index, for the I
// and the V side, and a stored result id. The ids found become the
// document's forced selection, which its views take on hint 380; a requested
// recording that the project does not hold is reported in a warning box.
//
// Not given: a channel -1, a start 0.0, an empty device name, a result -1.
// With `showOnlyVMatchI` on and the data selector's "I Wave" box checked
// (`iWaveChecked`), a V start found without I start is completed with the
// first I start (by device and start id) associated with it. A result that
// does not belong to the channels found selects no result. Nothing happens
// without a document or without an open project.
void forceIVChannel(COmbrel2Doc* document, bool iWaveChecked, int vChannel, int iChannel,
                    double vStart, double iStart, const std::string& iDevice,
                    const std::string& vDevice, std::int64_t result);
