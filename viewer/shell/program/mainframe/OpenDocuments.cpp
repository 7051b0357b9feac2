/*
 * Keeps one entry per open project, tying together a document, its pane factory, an adapter for
 * its window and the MDI child frame. New and opened projects take the same path: create builds
 * and links the parts, the document sets up its project, then show puts the frame into the area,
 * or discard undoes it all. An ordinary close runs through the Qt close event, which eventFilter
 * catches to ask first and then release the document before the window goes. Entries are heap
 * objects, so pointers to them survive growth of the list.
 */
#include "viewer/shell/program/mainframe/OpenDocuments.h"

#include "journal/Journal.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/windows/view/COmbrel2View.h"
#include "viewer/shell/core/ports/HintSink.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/program/mainframe/ChildFrameDocumentAdapter.h"
#include "viewer/shell/program/mainframe/ProgramPaneFactory.h"
#include "viewer/shell/windows/childframe/CChildFrame.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

// Member order matters: destruction runs backwards, so the adapter and the pane factory, both made
// from the document, go before it.
struct OpenDocuments::Entry {
    std::unique_ptr<COmbrel2Doc> document;
    // Made with the frame, for it alone.
    std::unique_ptr<ProgramPaneFactory> panes;
    std::unique_ptr<ChildFrameDocumentAdapter> adapter;
    QPointer<CChildFrame> frame;
    // The frame's identity, also while it is being destroyed.
    const QObject* frameId = nullptr;
};

namespace {

// A step of the document that may throw: false, logged, when it does.
bool succeeded(const char* operation, const std::function<bool()>& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::" << operation << " : " << error.what() << std::endl;
        return false;
    }
}

bool samePath(const std::string& first, const std::string& second) {
    std::error_code error;
    const std::filesystem::path a = std::filesystem::weakly_canonical(first, error);
    const std::filesystem::path b = std::filesystem::weakly_canonical(second, error);
    return !error && a == b;
}

} // namespace

OpenDocuments::OpenDocuments(DocumentContext& context, QMdiArea& area, ViewMainFrame& mainFrame)
    : m_context(context), m_area(area), m_mainFrame(mainFrame) {}

// The documents go without a question or a hint: the frame is ending.
OpenDocuments::~OpenDocuments() {
    // The child frames shown belong to the MDI area and can outlive this object, so each is cut
    // off from the adapter and the event filter before the entries are destroyed.
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        entry->document->setViews(nullptr);
        if (entry->frame) {
            entry->frame->removeEventFilter(this);
            entry->frame->setDocument(nullptr);
        }
    }
}

COmbrel2Doc* OpenDocuments::newDocument() {
    Entry* entry = create();
    if (entry == nullptr) {
        return nullptr;
    }
    COmbrel2Doc& document = *entry->document;
    // The counter rises before the document is tried, so a failed attempt uses up its number: if
    // TarkelSurvey1 is dropped, the next one is TarkelSurvey2.
    document.title = "TarkelSurvey" + std::to_string(++m_newDocuments);
    if (!succeeded("OnNewDocument", [&] { return document.OnNewDocument(); })) {
        discard(*entry);
        return nullptr;
    }
    show(*entry, document.title);
    return &document;
}

COmbrel2Doc* OpenDocuments::openDocumentFile(const std::string& path) {
    if (Entry* open = findPath(path)) {
        activate(*open->document);
        open->document->UpdateAllViews(ViewHint::projectSetUp);
        return open->document.get();
    }
    Entry* entry = create();
    if (entry == nullptr) {
        return nullptr;
    }
    COmbrel2Doc& document = *entry->document;
    if (!succeeded("OnOpenDocument", [&] { return document.OnOpenDocument(path); })) {
        discard(*entry);
        return nullptr;
    }
    show(*entry, std::filesystem::path(path).filename().string());
    document.UpdateAllViews(ViewHint::projectSetUp);
    return &document;
}

COmbrel2Doc* OpenDocuments::active() const {
    // currentSubWindow still names the last active window when focus is outside the area, such as
    // while a dialog is up; activeSubWindow would give null then.
    const Entry* entry = findFrame(m_area.currentSubWindow());
    return entry == nullptr ? nullptr : entry->document.get();
}

CChildFrame* OpenDocuments::childFrameOf(const COmbrel2Doc& document) const {
    const Entry* entry = find(document);
    return entry == nullptr ? nullptr : entry->frame.data();
}

std::vector<COmbrel2Doc*> OpenDocuments::documents() const {
    std::vector<COmbrel2Doc*> documents;
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        documents.push_back(entry->document.get());
    }
    return documents;
}

void OpenDocuments::activate(COmbrel2Doc& document) {
    if (CChildFrame* frame = childFrameOf(document)) {
        m_area.setActiveSubWindow(frame);
    }
}

bool OpenDocuments::close(COmbrel2Doc& document) {
    const Entry* entry = find(document);
    // A document that is not listed, or whose frame is gone, counts as closed. Otherwise close()
    // sends the event that eventFilter handles, and its false means the event was ignored.
    return entry == nullptr || !entry->frame || entry->frame->close();
}

bool OpenDocuments::closeAll() {
    bool allClosed = true;
    // Works on a copied list, since closing erases entries. close stands before && so that a
    // refusal does not stop the rest: if the first of three stays open, the other two are still
    // asked and the result is false.
    for (COmbrel2Doc* document : documents()) {
        allClosed = close(*document) && allClosed;
    }
    return allClosed;
}

void OpenDocuments::closeWithoutAsking(COmbrel2Doc& document) {
    Entry* entry = find(document);
    if (entry == nullptr) {
        return;
    }
    // Copied first because release destroys the entry, and the document with it. release also
    // removes the event filter, so the close below does not come back through eventFilter.
    const QPointer<CChildFrame> frame = entry->frame;
    release(*entry);
    if (frame) {
        frame->close();
    }
}

bool OpenDocuments::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        if (Entry* entry = findFrame(watched)) {
            if (!entry->frame->OnClose()) {
                event->ignore();
                return true;
            }
            // The entry and its document are gone after this line. The event then goes on to the
            // frame, which deletes itself on closing through WA_DeleteOnClose.
            release(*entry);
        }
    }
    return QObject::eventFilter(watched, event);
}

OpenDocuments::Entry* OpenDocuments::create() {
    auto entry = std::make_unique<Entry>();
    try {
        entry->document = std::make_unique<COmbrel2Doc>(m_context);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::COmbrel2Doc : " << error.what() << std::endl;
        m_context.prompt.showMessage(error.what(), MessageIcon::Error);
        return nullptr;
    }
    entry->panes = std::make_unique<ProgramPaneFactory>(*entry->document);
    auto* frame = new CChildFrame(*entry->panes, m_context.frame, m_context.app.language);
    if (frame->OnCreate() != 0) {
        Journal::error() << "CChildFrame::OnCreate : the child frame cannot be made" << std::endl;
        delete frame;
        return nullptr;
    }
    frame->setAttribute(Qt::WA_DeleteOnClose);
    entry->frame = frame;
    entry->frameId = frame;
    entry->adapter = std::make_unique<ChildFrameDocumentAdapter>(*entry->document);
    frame->setDocument(entry->adapter.get());
    entry->document->setViews(entry->panes->view());
    m_entries.push_back(std::move(entry));
    return m_entries.back().get();
}

void OpenDocuments::showProjectName(const COmbrel2Doc& document) {
    if (CChildFrame* frame = childFrameOf(document)) {
        frame->setWindowTitle(QString::fromStdString(
            std::filesystem::path(document.projectPath).filename().string()));
    }
}

void OpenDocuments::show(Entry& entry, const std::string& title) {
    CChildFrame* frame = entry.frame;
    frame->setWindowTitle(QString::fromStdString(title));
    frame->installEventFilter(this);
    // Covers a frame destroyed without its close having passed eventFilter. After a normal close,
    // release has already dropped the entry and the lookup finds nothing. By now the QPointer is
    // empty, so the match is made on frameId.
    connect(frame, &QObject::destroyed, this, [this](QObject* gone) {
        if (const Entry* left = findFrame(gone)) {
            erase(*left);
        }
    });
    m_area.addSubWindow(frame);
    frame->show();
    m_area.setActiveSubWindow(frame);
    entry.panes->view()->OnInitialUpdate(&m_mainFrame);
}

// A document that never had its window shown goes with the window.
void OpenDocuments::discard(Entry& entry) {
    entry.document->setViews(nullptr);
    // show has not run, so the frame has no MDI area to own it and no destroyed handler: it has to
    // be deleted here and its entry erased by hand.
    delete entry.frame.data();
    erase(entry);
}

void OpenDocuments::release(Entry& entry) {
    // The document closes while its views are still attached, so a hint it sends can reach them.
    // Only then are the links cut, because erase destroys document and adapter while the frame
    // lives on.
    entry.document->OnCloseDocument();
    entry.document->setViews(nullptr);
    if (entry.frame) {
        entry.frame->removeEventFilter(this);
        entry.frame->setDocument(nullptr);
    }
    erase(entry);
}

void OpenDocuments::erase(const Entry& entry) {
    std::erase_if(m_entries,
                  [&](const std::unique_ptr<Entry>& held) { return held.get() == &entry; });
}

OpenDocuments::Entry* OpenDocuments::find(const COmbrel2Doc& document) const {
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->document.get() == &document) {
            return entry.get();
        }
    }
    return nullptr;
}

// Compares addresses and never reads through the pointer given, so it also serves for an object in
// the middle of its destruction.
OpenDocuments::Entry* OpenDocuments::findFrame(const QObject* frame) const {
    if (frame == nullptr) {
        return nullptr;
    }
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->frameId == frame) {
            return entry.get();
        }
    }
    return nullptr;
}

OpenDocuments::Entry* OpenDocuments::findPath(const std::string& path) const {
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (!entry->document->projectPath.empty() && samePath(entry->document->projectPath, path)) {
            return entry.get();
        }
    }
    return nullptr;
}
