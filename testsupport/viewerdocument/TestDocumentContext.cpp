/*
 * Hands out documents that share one context and one set of views. The members initialise in
 * declaration order, so XDG_CONFIG_HOME already names the private folder when the frame's setup is
 * made, and the context comes last, after what it is built from.
 */
#include "testsupport/viewerdocument/TestDocumentContext.h"

#include "viewer/document/document/COmbrel2Doc.h"

TestDocumentContext::TestDocumentContext()
    : m_configVariable("XDG_CONFIG_HOME", m_configHome.path().string()),
      frame(ProcessingSetup(ProcessingSetup::getNameDefaultConfig())), context{app,      frame,
                                                                               prompt,   progress,
                                                                               programs, dialogs} {
    app.tempFolder = m_tempFolder.path();
}

TestDocumentContext::~TestDocumentContext() = default;

std::unique_ptr<COmbrel2Doc> TestDocumentContext::makeDocument() {
    auto document = std::make_unique<COmbrel2Doc>(context);
    document->setViews(&views);
    return document;
}
