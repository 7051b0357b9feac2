#pragma once

#include "commonkit/ProgressCallback.h"
#include "commonkit/busydialog/CTextProgressCtrl.h"

#include <atomic>
#include <string>

// Reports progress on a text progress bar that the caller placed on one of its
// windows, and keeps its own cancel flag. The bar is not owned and must
// outlive the adapter. Derived classes bring the texts of the progress text
// ids.
class ProgressCallbackTextProgress : public ProgressCallback {
public:
    explicit ProgressCallbackTextProgress(CTextProgressCtrl* progressCtrl);
    ProgressCallbackTextProgress(const ProgressCallbackTextProgress& other);
    ProgressCallbackTextProgress& operator=(const ProgressCallbackTextProgress& other);

    bool IsCancelled() const override;
    // A minimum above the maximum asks for marquee mode over the range put
    // back in ascending order; any other range ends marquee mode and shows
    // again the status remembered when it began.
    void SetRange(int min, int max, int step) override;
    void SetPos(int position) override;
    using ProgressCallback::SetBarText;
    void SetBarText(const std::string& text) override;
    void SetMarquee(bool on) override;
    void Step() override;
    int GetMax() const override;
    int GetMin() const override;
    int GetStep() const override;
    int GetPos() const override;
    std::string GetBarText() const override;

    virtual void SetShowStatus(CTextProgressCtrl::ProgressStatus status);
    virtual bool isMarquee() const;
    // Called from the window's thread; IsCancelled stays true from then on.
    virtual void cancel();

private:
    CTextProgressCtrl* progressCtrl;
    std::atomic<bool> cancelled{false};
    CTextProgressCtrl::ProgressStatus savedStatus = CTextProgressCtrl::ProgressStatus::WindowText;
};
