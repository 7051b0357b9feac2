/*
 * Forwards the child frame's questions and time limits to the project document, reading its fields
 * at each call and storing nothing itself.
 */
#include "viewer/shell/program/mainframe/ChildFrameDocumentAdapter.h"

#include "projectstore/project/file/ProjectFile.h"
#include "viewer/document/document/COmbrel2Doc.h"

bool ChildFrameDocumentAdapter::hasProjectFile() const {
    return m_document.projectFile != nullptr;
}

std::uint64_t ChildFrameDocumentAdapter::currentIChannel() const {
    return m_document.currentIChannel;
}

std::uint64_t ChildFrameDocumentAdapter::currentVChannel() const {
    return m_document.currentVChannel;
}

// The document keeps its limits in seconds, so the HighPrecisionTime is converted here and in
// setTMax().
void ChildFrameDocumentAdapter::setTMin(const HighPrecisionTime& tMin) {
    m_document.tMin = tMin.toSeconds();
}

void ChildFrameDocumentAdapter::setTMax(const HighPrecisionTime& tMax) {
    m_document.tMax = tMax.toSeconds();
}

bool ChildFrameDocumentAdapter::askSaveModified() {
    return m_document.askSaveModified();
}
