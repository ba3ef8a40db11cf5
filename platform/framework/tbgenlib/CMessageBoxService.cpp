/*
 * Decides how a message box or dialog gets its answer. Show and ShowDialog ask CHandlerScope for
 * the running document; without one, or with an unattended one, they return at once, otherwise Ask
 * consults the responder. One process-wide instance holds the responder and the unanswered texts.
 */
#include "tbgenlib/CMessageBoxService.h"

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CMessages.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CUiDocument.h"

namespace {
CMessages::MessageType LevelOf(UINT flags) {
    // The icon sits in the second hex digit of the flags: MB_YESNO | MB_ICONEXCLAMATION is 0x34,
    // masked to 0x30, a warning.
    switch (flags & 0xF0) {
        case MB_ICONSTOP:
            return CMessages::MSG_ERROR;
        case MB_ICONEXCLAMATION:
            return CMessages::MSG_WARNING;
        default:
            return CMessages::MSG_HINT;
    }
}

bool HasWindow(const CUiDocument* document) {
    return document && !document->IsInUnattendedMode();
}
}  // namespace

CMessageBoxService& CMessageBoxService::Get() {
    static CMessageBoxService service;
    return service;
}

int CMessageBoxService::SafeAnswer(UINT flags) {
    switch (flags & 0xF) {
        case MB_OKCANCEL:
        case MB_RETRYCANCEL:
            return IDCANCEL;
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        case MB_YESNOCANCEL:
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

CMessageBoxService::Responder CMessageBoxService::SetResponder(Responder responder) {
    // Moved out before the new one goes in, so the caller can put the old one back later.
    Responder previous = std::move(m_Responder);
    m_Responder = std::move(responder);
    return previous;
}

std::optional<int> CMessageBoxService::Ask(const MessageBoxRequest& request) {
    // A responder may decline by returning no value; the box is then recorded just as if none were
    // installed.
    if (m_Responder)
        if (auto answer = m_Responder(request)) return answer;
    m_Unanswered.push_back(request.text);
    ApplicationContext::Get().Log("unanswered message box: " + request.text);
    return std::nullopt;
}

int CMessageBoxService::Show(const std::string& text, UINT flags, int defaultAnswer) {
    // Worked out first because both paths need it; a nonzero defaultAnswer wins over SafeAnswer.
    const int answer = defaultAnswer ? defaultAnswer : SafeAnswer(flags);
    CUiDocument* document = CHandlerScope::CurrentDocument();
    if (!HasWindow(document)) {
        if (document)
            document->GetMessages()->Add(text, LevelOf(flags));
        else
            ApplicationContext::Get().Log(text);
        return answer;
    }
    return Ask({text, flags, answer, nullptr, document}).value_or(answer);
}

int CMessageBoxService::ShowDialog(CParsedDialog& dialog, const std::string& caption) {
    CUiDocument* document = CHandlerScope::CurrentDocument();
    if (!HasWindow(document)) {
        ApplicationContext::Get().Log("dialog not shown without a window: " + caption);
        return IDCANCEL;
    }
    // The dialog pointer lets the responder work the controls before it answers.
    return Ask({caption, MB_OKCANCEL, IDCANCEL, &dialog, document}).value_or(IDCANCEL);
}

int AfxTBMessageBox(const std::string& text, UINT flags, int defaultAnswer) {
    return CMessageBoxService::Get().Show(text, flags, defaultAnswer);
}
