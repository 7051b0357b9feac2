#pragma once

#include "commonkit/Language.h"
#include "viewer/panes/core/selector/DisplayGmtChoice.h"

#include <QDialog>

// The modal question which GMT offset to show times in when the chosen I
// and V starts differ: "I GMT" or "V GMT"; closing it otherwise rejects it.
class CDialogChooseGMT : public QDialog {
public:
    explicit CDialogChooseGMT(QWidget* parent = nullptr);

    // True when the user keeps the V start's offset; preset by the caller.
    bool keepV = true;
};

// The viewer's GMT chooser: the dialog above, over the given window.
class DialogGmtChooser : public GmtChooser {
public:
    explicit DialogGmtChooser(QWidget* parent) : m_parent(parent) {}

    GmtKept chooseGmt() override;

private:
    QWidget* m_parent;
};
