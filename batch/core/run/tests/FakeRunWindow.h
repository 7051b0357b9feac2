/*
 * Stands in for the user's side of a run, so that a test can drive the run and then read back what
 * it told its window. The bars, the window and the prompt each guard their records with a mutex of
 * their own, because the run's worker and the test's thread may both reach them. The bars are read
 * through getters that lock, while the window's fields are open and their reader takes its mutex
 * himself.
 */
#pragma once

#include "batch/core/UserPrompt.h"
#include "batch/core/run/RunWindow.h"
#include "commonkit/ProgressCallback.h"

#include <mutex>
#include <string>
#include <vector>

namespace runtests {

// A bar that keeps its range, position and text like a progress control,
// from any thread.
class FakeBar : public ProgressCallback {
public:
    // The bar asks for no cancel; the tests cancel through the run itself.
    bool IsCancelled() const override { return false; }
    void SetRange(int min, int max, int step) override {
        std::lock_guard lock(m_mutex);
        m_min = min;
        m_max = max;
        m_step = step;
    }
    void SetPos(int position) override {
        std::lock_guard lock(m_mutex);
        m_pos = position;
    }
    // Texts given by number are dropped: only the plain string overload changes what GetBarText
    // returns.
    void SetBarText(unsigned int, const std::string&, const std::string&) override {}
    void SetBarText(unsigned int) override {}
    void SetBarText(const std::string& text) override {
        std::lock_guard lock(m_mutex);
        m_text = text;
    }
    void SetMarquee(bool) override {}
    void Step() override {
        std::lock_guard lock(m_mutex);
        // The position is not held inside the range: from 0 with the default step of 10, eleven
        // steps give 110 over a maximum of 100.
        m_pos += m_step;
    }
    int GetMax() const override {
        std::lock_guard lock(m_mutex);
        return m_max;
    }
    int GetMin() const override {
        std::lock_guard lock(m_mutex);
        return m_min;
    }
    int GetStep() const override {
        std::lock_guard lock(m_mutex);
        return m_step;
    }
    int GetPos() const override {
        std::lock_guard lock(m_mutex);
        return m_pos;
    }
    std::string GetBarText() const override {
        std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    // Mutable, since the const getters lock it too.
    mutable std::mutex m_mutex;
    int m_min = 0;
    int m_max = 100;
    int m_step = 10;
    int m_pos = 0;
    std::string m_text;
};

// The window of a run without a window: keeps what the run sets.
class FakeRunWindow : public RunWindow {
public:
    // The run gets a reference to a member, so the window must outlive the run. No lock is needed
    // here, as the bar locks itself.
    ProgressCallback& totalBar() override { return m_total; }
    ProgressCallback& filesBar() override { return m_files; }
    void showBarTexts() override {
        std::lock_guard lock(m_mutex);
        m_barTextsShown = true;
    }
    void setCaption(const std::string& caption) override {
        std::lock_guard lock(m_mutex);
        m_caption = caption;
    }
    void enableOpenInDornel(bool enabled) override {
        std::lock_guard lock(m_mutex);
        m_openInDornelEnabled = enabled;
    }
    void enableCancel(bool enabled) override {
        std::lock_guard lock(m_mutex);
        m_cancelEnabled = enabled;
    }
    void requestClose() override {
        std::lock_guard lock(m_mutex);
        ++m_closeRequests;
    }
    void runEnded() override {
        std::lock_guard lock(m_mutex);
        ++m_endings;
        // Freezes the count at the end of the run. One request before the end and one after it
        // leave 1 here and 2 in m_closeRequests.
        m_closeRequestsAtEnd = m_closeRequests;
    }

    FakeBar m_total;
    FakeBar m_files;
    // Guards the plain fields below but not the bars, whose getters may be called while it is
    // held.
    std::mutex m_mutex;
    bool m_barTextsShown = false;
    // Differs from the caption that expectEnded looks for, so that check needs a real setCaption
    // call.
    std::string m_caption = "Log";
    bool m_openInDornelEnabled = true;
    bool m_cancelEnabled = false;
    int m_closeRequests = 0;
    int m_endings = 0;
    int m_closeRequestsAtEnd = 0;
};

// Answers every question with `answer`, records the questions and the
// messages and chooses no file.
class AnsweringPrompt : public UserPrompt {
public:
    explicit AnsweringPrompt(bool answer) : m_answer(answer) {}

    bool askYesNo(const std::string& text) override {
        std::lock_guard lock(m_mutex);
        m_questions.push_back(text);
        return m_answer;
    }
    void showMessage(const std::string& text) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
    }
    std::string chooseExistingFile(const FileChoice&) override { return {}; }

    // Returns a copy made under the lock, so the caller can go through it while further questions
    // arrive.
    std::vector<std::string> questions() {
        std::lock_guard lock(m_mutex);
        return m_questions;
    }

private:
    bool m_answer;
    std::mutex m_mutex;
    std::vector<std::string> m_questions;
    std::vector<std::string> m_messages;
};

} // namespace runtests
