/*
 * The path is journalled before it is cleared, and the views are told last, with the state already
 * emptied.
 */
#include "journal/Journal.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"

void COmbrel2Doc::OnCloseDocument() {
    Journal::event() << "Close document : " << projectPath << std::endl;
    reset();
    projectPath.clear();
    associatiedIV.clear();
    UpdateAllViews(ViewHint::documentClosing);
}
