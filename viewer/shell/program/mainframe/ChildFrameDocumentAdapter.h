/*
 * Lets a child frame work with a COmbrel2Doc through the ChildFrameDocument interface alone.
 */
#pragma once

#include "viewer/shell/windows/childframe/ChildFrameDocument.h"

class COmbrel2Doc;

// The project document as its child frame sees it.
class ChildFrameDocumentAdapter : public ChildFrameDocument {
public:
    // Holds a reference without owning it: the document must outlive the adapter.
    explicit ChildFrameDocumentAdapter(COmbrel2Doc& document) : m_document(document) {}

    bool hasProjectFile() const override;
    std::uint64_t currentIChannel() const override;
    std::uint64_t currentVChannel() const override;
    void setTMin(const HighPrecisionTime& tMin) override;
    void setTMax(const HighPrecisionTime& tMax) override;
    bool askSaveModified() override;

private:
    COmbrel2Doc& m_document;
};
