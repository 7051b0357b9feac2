/*
 * Asks the user whose GMT offset to keep and turns the answer into a GmtKept value. Each button
 * stores its choice before accepting, since accepting ends the modal loop in which chooseGmt
 * waits.
 */
#include "viewer/panes/windows/selector/CDialogChooseGMT.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDialogChooseGMT::CDialogChooseGMT(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Choose the GMT to keep");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel("Starts don't have the same GMT. Do you want to keep that of I or V ?", this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* keepI = new QPushButton("I GMT", this);
    auto* keepVButton = new QPushButton("V GMT", this);
    keepI->setObjectName("1133");
    keepVButton->setObjectName("1134");
    buttons->addWidget(keepI);
    buttons->addWidget(keepVButton);
    layout->addLayout(buttons);
    connect(keepI, &QPushButton::clicked, this, [this] {
        keepV = false;
        accept();
    });
    connect(keepVButton, &QPushButton::clicked, this, [this] {
        keepV = true;
        accept();
    });
}

GmtKept DialogGmtChooser::chooseGmt() {
    CDialogChooseGMT dialog(m_parent);
    dialog.keepV = true;
    // Escape or the window's close button rejects the dialog; keepV then still holds its preset
    // and must not be taken for an answer.
    if (dialog.exec() != QDialog::Accepted)
        return GmtKept::closed;
    return dialog.keepV ? GmtKept::v : GmtKept::i;
}
