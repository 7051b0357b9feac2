#pragma once

#include <cstdint>

// The views of a document: every view and pane receives the numeric hints
// that the document and the commands send.
class HintSink {
public:
    virtual ~HintSink() = default;

    virtual void UpdateAllViews(std::int64_t hint) = 0;
};
