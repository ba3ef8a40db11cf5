/*
 * Stands in for the user at message boxes by installing a responder in the shared
 * CMessageBoxService and putting the previous one back on destruction. Answer sends file dialogs
 * to AnswerFileDialog and settles other requests itself; both add to the same list of boxes.
 * Answers and files are two separate queues, each with its own index that only moves forward.
 * Instances that overlap must be destroyed in reverse order, or an older responder is put back too
 * early.
 */
#include "host/MessageBoxAnswers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/TerminalSafeBuffer.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CTBFileDialog.h"

namespace {
constexpr std::array<std::pair<int, const char*>, 7> kNames{{{IDOK, "ok"},
                                                             {IDCANCEL, "cancel"},
                                                             {IDABORT, "abort"},
                                                             {IDRETRY, "retry"},
                                                             {IDIGNORE, "ignore"},
                                                             {IDYES, "yes"},
                                                             {IDNO, "no"}}};

std::vector<int> ButtonsOf(const MessageBoxRequest& request) {
    if (request.dialog) return {IDOK, IDCANCEL};
    // The low four bits carry the button set, so MB_YESNO combined with an icon still matches
    // MB_YESNO. A set not listed here counts as OK alone.
    switch (request.flags & 0xF) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        default:
            return {IDOK};
    }
}
}  // namespace

MessageBoxAnswers::MessageBoxAnswers(std::vector<int> answers, std::vector<std::string> files)
    : m_Answers(std::move(answers)), m_Files(std::move(files)) {
    // The responder holds `this`, so the object must stay at its address while installed.
    m_Previous = CMessageBoxService::Get().SetResponder(
        [this](const MessageBoxRequest& request) { return Answer(request); });
}

MessageBoxAnswers::~MessageBoxAnswers() {
    CMessageBoxService::Get().SetResponder(std::move(m_Previous));
}

std::optional<int> MessageBoxAnswers::FromName(const std::string& name) {
    for (const auto& [answer, text] : kNames)
        if (EqualNoCase(name, text)) return answer;
    return std::nullopt;
}

// An id without a name comes back as its decimal number.
std::string MessageBoxAnswers::NameOf(int answer) {
    for (const auto& [id, text] : kNames)
        if (id == answer) return text;
    return std::to_string(answer);
}

std::optional<int> MessageBoxAnswers::AnswerFileDialog(const MessageBoxRequest& request) {
    // Not tested for null: Answer calls this only after the same cast has succeeded.
    auto* dialog = dynamic_cast<CTBFileDialog*>(request.dialog);
    int answer = IDCANCEL;
    std::string text = request.text;
    if (m_nNextFile < m_Files.size()) {
        const std::string& path = m_Files[m_nNextFile++];
        // The box records the name as it was typed, a line break in it shown as a code.
        text += ": " + TerminalSafeBuffer::Escape(path);
        // The file is used up even when the dialog does not take it; the answer then stays
        // IDCANCEL, and the next dialog gets the next file.
        if (dialog->ChooseFile(path)) answer = IDOK;
    }
    m_Boxes.push_back({text, answer, false, 0, false});
    return answer;
}

std::optional<int> MessageBoxAnswers::Answer(const MessageBoxRequest& request) {
    // Comes before the buttons are looked at, so a file dialog never uses up an answer meant for a
    // box.
    if (dynamic_cast<CTBFileDialog*>(request.dialog)) return AnswerFileDialog(request);
    const std::vector<int> buttons = ButtonsOf(request);
    int answer = request.defaultAnswer;
    bool byDefault = true;
    int notOffered = 0;
    if (buttons.size() == 1) {
        answer = buttons.front();
        byDefault = false;
    } else if (m_nNext < m_Answers.size()) {
        // An answer is used up even if the box does not offer it. With "yes" next in line, an
        // OK/Cancel box takes its default and records IDYES as notOffered, and the following box
        // gets the answer after it.
        const int given = m_Answers[m_nNext++];
        if (std::find(buttons.begin(), buttons.end(), given) != buttons.end()) {
            answer = given;
            byDefault = false;
        } else {
            notOffered = given;
        }
    }
    // The button count matters as well as the icon bits: a stop sign with Yes and No is recorded
    // as a question, not an error.
    const bool error = buttons.size() == 1 && (request.flags & 0xF0) == MB_ICONSTOP;
    m_Boxes.push_back({request.text, answer, byDefault, notOffered, error});
    return answer;
}
