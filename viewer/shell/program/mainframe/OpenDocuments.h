#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class CChildFrame;
class ChildFrameDocumentAdapter;
class COmbrel2Doc;
class QMdiArea;
class ViewMainFrame;
struct DocumentContext;

// The open projects of the main frame: one document in one child frame of
// the MDI area each. A child frame closed by the user (its close box or its
// tab's) asks its document first (CChildFrame::OnClose); a document that may
// close is closed (COmbrel2Doc::OnCloseDocument, hint 329) and destroyed with
// its project file before its window goes. Each child frame holds the
// document view and the real panes; the view takes its initial update from
// the main frame once its document holds a project.
class OpenDocuments : public QObject {
public:
    OpenDocuments(DocumentContext& context, QMdiArea& area, ViewMainFrame& mainFrame);
    ~OpenDocuments() override;

    // File New: a new, visible document; null when the document dropped its
    // new project or could not be made.
    COmbrel2Doc* newDocument();
    // The document of the project: the one that has it open already, brought
    // to the front, or a new one that opens it; null when it cannot be
    // opened. Its views receive hint 409 in both cases.
    COmbrel2Doc* openDocumentFile(const std::string& path);

    // The document of the current child frame; null for none.
    COmbrel2Doc* active() const;
    CChildFrame* childFrameOf(const COmbrel2Doc& document) const;
    std::vector<COmbrel2Doc*> documents() const;
    void activate(COmbrel2Doc& document);

    // The document's tab, and so the frame's title, name its project file:
    // after a save under another path.
    void showProjectName(const COmbrel2Doc& document);

    // As the child frame's close box: false when the document stays open.
    bool close(COmbrel2Doc& document);
    // Each document as by close; false when one of them stays open.
    bool closeAll();
    // Closes the document and its window at once, asking nothing.
    void closeWithoutAsking(COmbrel2Doc& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry;

    Entry* create();
    void show(Entry& entry, const std::string& title);
    void discard(Entry& entry);
    void release(Entry& entry);
    void erase(const Entry& entry);
    Entry* find(const COmbrel2Doc& document) const;
    Entry* findFrame(const QObject* frame) const;
    Entry* findPath(const std::string& path) const;

    DocumentContext& m_context;
    QMdiArea& m_area;
    ViewMainFrame& m_mainFrame;
    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_newDocuments = 0;
};
