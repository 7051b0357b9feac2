/*
 * Runs a function on a worker thread behind a modal window with a text, progress bars and a Cancel
 * button. DoModal starts the worker, then exec serves the window until the worker's queued call to
 * endRun closes it, and the worker is joined before the result is read. Text and bar changes go
 * into locked state that the window's thread draws later. Cancelling is cooperative: it sets a
 * flag that the function has to poll through IsCancelled.
 */
#include "commonkit/busydialog/CBusyDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>
#include <thread>

// The bars and their text mode are set up before any worker exists; afterwards m_bars is no longer
// changed, so bar() can read it from the worker without a lock.
CBusyDialog::CBusyDialog(const std::string& text, unsigned int barCount,
                         const std::string& cancelText, QWidget* parent)
    : QDialog(parent), m_label(new QLabel(this)),
      m_cancelButton(new QPushButton(QString::fromStdString(cancelText), this)), m_text(text),
      m_textRefresh(this, [this] { showText(); }) {
    auto* layout = new QVBoxLayout(this);
    m_label->setObjectName("text");
    layout->addWidget(m_label);
    for (unsigned int index = 0; index < barCount; ++index) {
        auto* progressBar = new CTextProgressCtrl(this);
        progressBar->setObjectName(QString("bar%1").arg(index));
        progressBar->SetShowStatus(CTextProgressCtrl::ProgressStatus::WindowText);
        progressBar->setMinimumWidth(360);
        layout->addWidget(progressBar);
        m_bars.push_back(progressBar);
    }
    m_cancelButton->setObjectName("cancel");
    layout->addWidget(m_cancelButton, 0, Qt::AlignCenter);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancelRun(); });
    showText();
}

int CBusyDialog::DoModal(std::function<void(CBusyDialog*)> work) {
    std::exception_ptr failure;
    m_finishCode.reset();
    m_running = true;
    m_handOff.open();
    std::thread worker([this, &work, &failure] {
        try {
            work(this);
        } catch (...) {
            // An exception leaving a thread's function would terminate the program, so it is kept
            // here and thrown again on the caller's thread.
            failure = std::current_exception();
        }
        // Queued: the window closes on its own thread, also when the function
        // ended before the window was shown.
        QMetaObject::invokeMethod(
            this, [this] { endRun(); }, Qt::QueuedConnection);
    });
    exec();
    // Closing the hand-off has to come before the join: a worker still waiting for an answer from
    // this thread would otherwise never end, and join would wait for it forever.
    m_handOff.close();
    worker.join();
    m_running = false;
    // The join makes the worker's writes to failure and m_finishCode visible here, so neither
    // needs a lock. An exception takes precedence over a code given to OnFinish.
    if (failure) {
        std::rethrow_exception(failure);
    }
    return m_finishCode.value_or(IsCancelled() ? cancelledResult : doneResult);
}

void CBusyDialog::SetText(const std::string& text) {
    {
        std::lock_guard lock(m_textMutex);
        m_text = text;
    }
    // The refresh is requested after the lock is released; showText takes the same mutex and reads
    // whatever text is newest by then.
    m_textRefresh.request();
}

bool CBusyDialog::IsCancelled() const {
    return m_cancelled;
}

void CBusyDialog::OnFinish(int code) {
    m_finishCode = code;
}

void CBusyDialog::SetRange(unsigned int bar, int min, int max, int step) {
    CTextProgressCtrl& progressBar = this->bar(bar);
    progressBar.SetRange32(min, max);
    progressBar.SetStep(step);
}

int CBusyDialog::SetPos(unsigned int bar, int position) {
    return this->bar(bar).SetPos(position);
}

int CBusyDialog::StepIt(unsigned int bar) {
    return this->bar(bar).StepIt();
}

void CBusyDialog::SetMarquee(unsigned int bar, bool on) {
    this->bar(bar).SetMarquee(on);
}

void CBusyDialog::SetBarText(unsigned int bar, const std::string& text) {
    this->bar(bar).SetWindowText(text);
}

std::string CBusyDialog::getBarText(unsigned int bar) const {
    return this->bar(bar).GetWindowText();
}

int CBusyDialog::getMax(unsigned int bar) const {
    return this->bar(bar).GetRange().upper;
}

int CBusyDialog::getMin(unsigned int bar) const {
    return this->bar(bar).GetRange().lower;
}

int CBusyDialog::getPos(unsigned int bar) const {
    return this->bar(bar).GetPos();
}

int CBusyDialog::getStep(unsigned int bar) const {
    return this->bar(bar).GetStep();
}

void CBusyDialog::reject() {
    if (m_running) {
        cancelRun();
    } else {
        QDialog::reject();
    }
}

// The unsigned index needs no test below zero. With two bars, 0 and 1 are valid and 2 throws.
CTextProgressCtrl& CBusyDialog::bar(unsigned int index) const {
    if (index >= m_bars.size()) {
        throw std::out_of_range("The busy window has no progress bar " + std::to_string(index));
    }
    return *m_bars[index];
}

// The window stays until the function has seen the cancel and returned; the
// disabled button shows that the cancel is under way.
void CBusyDialog::cancelRun() {
    m_cancelled = true;
    m_handOff.close();
    m_cancelButton->setEnabled(false);
}

void CBusyDialog::endRun() {
    // Calls done directly, because m_running is still true at this point and reject() would merely
    // cancel again, leaving exec running.
    done(IsCancelled() ? cancelledResult : doneResult);
}

void CBusyDialog::showText() {
    std::lock_guard lock(m_textMutex);
    m_label->setText(QString::fromStdString(m_text));
}
