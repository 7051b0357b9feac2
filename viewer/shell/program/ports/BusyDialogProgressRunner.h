#pragma once

#include "viewer/shell/core/ports/ProgressRunner.h"

class InterfaceThreadHandOff;
class QWidget;

// Runs each worker in a modal CBusyDialog over the parent and returns the
// code that the worker passed to OnFinish (cancelledResult when it passed
// none or threw; the exception is logged).
class BusyDialogProgressRunner : public ProgressRunner {
public:
    explicit BusyDialogProgressRunner(QWidget* parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget* parent) { m_parent = parent; }

    int run(const ProgressRequest& request, const Worker& worker) override;

    // On the thread of a running worker: the hand-off of its window, through
    // which it asks the user on the interface thread. Null on any other
    // thread.
    static InterfaceThreadHandOff* handOffOfThisWorker();

private:
    QWidget* m_parent;
};
