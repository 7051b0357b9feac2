#include "setupdialogs/widgets/progress/ProgressCallbackTextProgress.h"

ProgressCallbackTextProgress::ProgressCallbackTextProgress(CTextProgressCtrl* progressCtrl)
    : progressCtrl(progressCtrl) {}

ProgressCallbackTextProgress::ProgressCallbackTextProgress(
    const ProgressCallbackTextProgress& other)
    : ProgressCallback(other), progressCtrl(other.progressCtrl), cancelled(other.cancelled.load()),
      savedStatus(other.savedStatus) {}

ProgressCallbackTextProgress&
ProgressCallbackTextProgress::operator=(const ProgressCallbackTextProgress& other) {
    ProgressCallback::operator=(other);
    progressCtrl = other.progressCtrl;
    cancelled = other.cancelled.load();
    savedStatus = other.savedStatus;
    return *this;
}

bool ProgressCallbackTextProgress::IsCancelled() const {
    return cancelled;
}

void ProgressCallbackTextProgress::SetRange(int min, int max, int step) {
    if (min > max) {
        savedStatus = progressCtrl->status;
        progressCtrl->marquee = true;
        progressCtrl->SetMarquee(true);
        progressCtrl->SetRange32(max, min);
    } else {
        progressCtrl->marquee = false;
        progressCtrl->SetMarquee(false);
        progressCtrl->SetShowStatus(savedStatus);
        progressCtrl->SetRange32(min, max);
    }
    progressCtrl->SetStep(step);
}

void ProgressCallbackTextProgress::SetPos(int position) {
    progressCtrl->SetPos(position);
}

void ProgressCallbackTextProgress::SetBarText(const std::string& text) {
    progressCtrl->SetWindowText(text);
}

void ProgressCallbackTextProgress::SetMarquee(bool on) {
    progressCtrl->marquee = on;
    progressCtrl->SetMarquee(on);
}

void ProgressCallbackTextProgress::Step() {
    progressCtrl->StepIt();
}

int ProgressCallbackTextProgress::GetMax() const {
    return progressCtrl->GetRange().upper;
}

int ProgressCallbackTextProgress::GetMin() const {
    return progressCtrl->GetRange().lower;
}

int ProgressCallbackTextProgress::GetStep() const {
    return progressCtrl->GetStep();
}

int ProgressCallbackTextProgress::GetPos() const {
    return progressCtrl->GetPos();
}

std::string ProgressCallbackTextProgress::GetBarText() const {
    return progressCtrl->GetWindowText();
}

void ProgressCallbackTextProgress::SetShowStatus(CTextProgressCtrl::ProgressStatus status) {
    progressCtrl->SetShowStatus(status);
    savedStatus = status;
}

bool ProgressCallbackTextProgress::isMarquee() const {
    return progressCtrl->marquee;
}

void ProgressCallbackTextProgress::cancel() {
    cancelled = true;
}
