#pragma once
// Answers message boxes and dialogs in the order they are expected, while it lives: a test's
// script, or the host program's answers. A box that does not match the next expectation is
// left unanswered (the service records it).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tbgenlib/CMessageBoxService.h"

class MessageBoxScript {
public:
    using DialogAction = std::function<void(CParsedDialog&)>;

    MessageBoxScript();
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    // The next box must hold `text`; it gets `answer`.
    MessageBoxScript& Expect(const std::string& text, int answer = IDOK);
    // The next request must be the dialog of that caption; `action` plays the user on it.
    MessageBoxScript& ExpectDialog(const std::string& caption, int answer = IDOK,
                                   DialogAction action = {});

    // Every box and dialog asked of the script, answered or not.
    const std::vector<std::string>& GetShown() const { return m_Shown; }
    // Expectations that no box met.
    std::vector<std::string> GetUnused() const;

private:
    struct Expectation {
        std::string text;
        int answer;
        bool dialog;
        DialogAction action;
    };

    std::optional<int> Answer(const MessageBoxRequest& request);

    std::deque<Expectation> m_Expected;
    std::vector<std::string> m_Shown;
    CMessageBoxService::Responder m_Previous;
};
