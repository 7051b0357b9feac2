/*
 * Forwards progress calls to one bar of a window that other adapters may share, adding the bar
 * index to each call that concerns the bar. Range, position and text live in the window alone, so
 * the getters read them back from there. The only data held here is the table that turns text ids
 * into texts.
 */
#include "setupdialogs/progress/BusyDialogCallback.h"

#include "commonkit/ProgressWindow.h"
#include "setupdialogs/names/FieldSubstitution.h"

#include <algorithm>

// The pointer is used unchecked by the calls below, so the window must exist and outlive the
// adapter.
BusyDialogCallback::BusyDialogCallback(ProgressWindow* busyDialog, unsigned int barIndex)
    : busyDialog(busyDialog), barIndex(barIndex) {}

// The destructor is pure virtual, yet derived destructors still call it, so it needs this
// definition.
BusyDialogCallback::~BusyDialogCallback() = default;

bool BusyDialogCallback::IsCancelled() const {
    return busyDialog->IsCancelled();
}

void BusyDialogCallback::SetRange(int min, int max, int step) {
    // SetRange(10, 0, 1) turns marquee on and sets the range 0 to 10; SetRange(0, 10, 1) turns it
    // off, as do equal bounds.
    busyDialog->SetMarquee(barIndex, min > max);
    busyDialog->SetRange(barIndex, std::min(min, max), std::max(min, max), step);
}

void BusyDialogCallback::SetPos(int position) {
    busyDialog->SetPos(barIndex, position);
}

void BusyDialogCallback::SetBarText(unsigned int textId, const std::string& first,
                                    const std::string& second) {
    const std::string* text = registeredText(textId);
    busyDialog->SetBarText(barIndex, text == nullptr ? "" : substituteFields(*text, first, second));
}

void BusyDialogCallback::SetBarText(unsigned int textId) {
    const std::string* text = registeredText(textId);
    busyDialog->SetBarText(barIndex, text == nullptr ? "" : *text);
}

void BusyDialogCallback::SetBarText(const std::string& text) {
    busyDialog->SetBarText(barIndex, text);
}

void BusyDialogCallback::SetMarquee(bool on) {
    busyDialog->SetMarquee(barIndex, on);
}

void BusyDialogCallback::Step() {
    busyDialog->StepIt(barIndex);
}

int BusyDialogCallback::GetMax() const {
    return busyDialog->getMax(barIndex);
}

int BusyDialogCallback::GetMin() const {
    return busyDialog->getMin(barIndex);
}

int BusyDialogCallback::GetStep() const {
    return busyDialog->getStep(barIndex);
}

int BusyDialogCallback::GetPos() const {
    return busyDialog->getPos(barIndex);
}

std::string BusyDialogCallback::GetBarText() const {
    return busyDialog->getBarText(barIndex);
}

// The pointer refers into the map and stays valid as long as the entry is not erased.
const std::string* BusyDialogCallback::registeredText(unsigned int textId) const {
    const auto found = texts.find(textId);
    return found == texts.end() ? nullptr : &found->second;
}
