#include "journal/Journal.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <cmath>
#include <ios>
#include <limits>

namespace {

COmbrel2Doc::SplitList& sideList(COmbrel2Doc& document, bool isV) {
    return isV ? document.splitListV : document.splitListI;
}

const char* sideName(bool isV) {
    return isV ? "v" : "i";
}

// Within a double's machine epsilon: for absolute times in seconds, the same
// double.
bool nearlyEqual(double a, double b) {
    // Doubles near 1.7e9 lie about 2.4e-7 apart, far more than epsilon, so there the difference is
    // either zero or too large.
    return std::fabs(a - b) < std::numeric_limits<double>::epsilon();
}

std::string dateTime(const HighPrecisionTime& time, int gmtOffset) {
    return time.getDateTime(gmtOffset, 0);
}

// The wanted start is written at the caller's offset and each entry at its own, so a mark that
// differs only in offset shows the same seconds beside another clock time.
void logMissingMark(const COmbrel2Doc::SplitList& list, bool isV, const HighPrecisionTime& start,
                    int gmtOffset) {
    Journal::warning() << "COmbrel2Doc::removeSplit"
                       << " : " << dateTime(start, gmtOffset) << " (" << std::fixed
                       << start.toSeconds() << " s) not remove, because not find in "
                       << sideName(isV) << " split list" << std::endl;
    Journal::info() << sideName(isV) << " split list : " << std::endl;
    for (const auto& [key, keep] : list) {
        Journal::info() << "\n"
                        << dateTime(key.first, key.second) << " (" << std::fixed
                        << key.first.toSeconds() << " s)" << std::endl;
    }
    Journal::info() << std::endl;
}

} // namespace

void COmbrel2Doc::removeAllSplit(bool isV) {
    Journal::event() << "COmbrel2Doc::removeAllSplit"
                     << " v = " << std::boolalpha << isV << std::endl;
    sideList(*this, isV).clear();
    UpdateAllViews(ViewHint::splitListChanged);
}

void COmbrel2Doc::addToListSplit(bool isV, const HighPrecisionTime& start, bool keep, int gmtOffset,
                                 bool notify) {
    Journal::event() << "COmbrel2Doc::addToListSplit"
                     << " v = " << std::boolalpha << isV
                     << ", start = " << dateTime(start, gmtOffset) << " (" << start.toNanoseconds()
                     << "), keep = " << keep << std::endl;
    sideList(*this, isV)[{start, gmtOffset}] = keep;
    if (notify) {
        UpdateAllViews(ViewHint::splitListChanged);
    }
}

void COmbrel2Doc::keepSplit(bool isV, const HighPrecisionTime& start, bool keep, int gmtOffset,
                            bool notify) {
    Journal::event() << "COmbrel2Doc::keepSplit"
                     << " v = " << std::boolalpha << isV
                     << ", start = " << dateTime(start, gmtOffset) << ", keep = " << keep
                     << std::endl;
    // A mark that is absent is created here, since operator[] inserts the key.
    sideList(*this, isV)[{start, gmtOffset}] = keep;
    if (notify) {
        UpdateAllViews(ViewHint::splitListChanged);
    }
}

void COmbrel2Doc::removeSplit(bool isV, const HighPrecisionTime& start, int gmtOffset,
                              bool notify) {
    SplitList& list = sideList(*this, isV);
    // An empty side ends the call before the event line and the notification; a mark missing from
    // a filled list still gets both.
    if (list.empty()) {
        return;
    }
    Journal::event() << "COmbrel2Doc::removeSplit"
                     << " v = " << std::boolalpha << isV
                     << ", start = " << dateTime(start, gmtOffset) << std::endl;
    // A find by key would compare the exact times, so the list is walked and the first match in
    // seconds and offset is taken.
    auto mark = list.begin();
    while (mark != list.end() && !(nearlyEqual(mark->first.first.toSeconds(), start.toSeconds()) &&
                                   mark->first.second == gmtOffset)) {
        ++mark;
    }
    if (mark != list.end()) {
        list.erase(mark);
    } else {
        logMissingMark(list, isV, start, gmtOffset);
    }
    if (notify) {
        UpdateAllViews(ViewHint::splitListChanged);
    }
}

void COmbrel2Doc::setSplitStartIds(const std::set<std::uint64_t>& ids) {
    // The caller may pass the document's own set; then there is nothing to copy, but the views are
    // still told.
    if (&ids != &splitStartIds) {
        splitStartIds = ids;
    }
    UpdateAllViews(ViewHint::splitListChanged);
}
