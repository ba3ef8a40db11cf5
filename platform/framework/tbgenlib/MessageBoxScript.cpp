/*
 * Puts a scripted responder in front of the message box service: each request is logged, then
 * compared with the front of a queue that the Expect methods fill in call order. The destructor
 * puts back the responder found at construction, so nested scripts must end in reverse order of
 * creation.
 */
#include "tbgenlib/MessageBoxScript.h"

MessageBoxScript::MessageBoxScript() {
    m_Previous = CMessageBoxService::Get().SetResponder(
        [this](const MessageBoxRequest& request) { return Answer(request); });
}

MessageBoxScript::~MessageBoxScript() {
    CMessageBoxService::Get().SetResponder(std::move(m_Previous));
}

MessageBoxScript& MessageBoxScript::Expect(const std::string& text, int answer) {
    m_Expected.push_back({text, answer, false, {}});
    return *this;
}

MessageBoxScript& MessageBoxScript::ExpectDialog(const std::string& caption, int answer,
                                                 DialogAction action) {
    m_Expected.push_back({caption, answer, true, std::move(action)});
    return *this;
}

std::optional<int> MessageBoxScript::Answer(const MessageBoxRequest& request) {
    m_Shown.push_back(request.text);
    if (m_Expected.empty()) return std::nullopt;
    const Expectation& next = m_Expected.front();
    const bool isDialog = request.dialog != nullptr;
    // A mismatch leaves the expectation at the front, so the next request is held against the same
    // one.
    if (next.dialog != isDialog || request.text.find(next.text) == std::string::npos)
        return std::nullopt;
    // The entry leaves the queue before its action runs, so a box raised by the action meets the
    // following expectation.
    Expectation taken = std::move(m_Expected.front());
    m_Expected.pop_front();
    if (taken.action && request.dialog) taken.action(*request.dialog);
    return taken.answer;
}

std::vector<std::string> MessageBoxScript::GetUnused() const {
    std::vector<std::string> unused;
    for (const auto& e : m_Expected) unused.push_back(e.text);
    return unused;
}
