/*
 * Translates the host's numeric message types into message levels, counts nested sessions and
 * shows the collected messages in a single box.
 */
#include "tbges/CDiagnostic.h"

#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CUiDocument.h"

CMessages::MessageType CDiagnostic::LevelOf(int hostType) {
    switch (hostType) {
        case TYPE_ERROR:
            return MSG_ERROR;
        case TYPE_WARNING:
            return MSG_WARNING;
        default:
            return MSG_HINT;
    }
}

void CDiagnostic::Add(const std::string& text, int hostType) {
    CMessages::Add(text, LevelOf(hostType));
}

void CDiagnostic::StartSession(const std::string&) {
    ++m_nSessions;
}

void CDiagnostic::EndSession(const std::string&) {
    // An end without a start leaves the count at 0, so the next StartSession still opens a
    // session.
    if (m_nSessions > 0) --m_nSessions;
}

void CDiagnostic::Copy(const CMessages& other, int, const std::string&, const std::string&) {
    if (&other != this) Append(other);
}

void CDiagnostic::Show(bool clear) {
    if (IsEmpty()) return;
    if (m_pOwner && m_pOwner->IsInUnattendedMode()) return;
    const UINT icon = ErrorFound()     ? MB_ICONSTOP
                      : WarningFound() ? MB_ICONEXCLAMATION
                                       : MB_ICONINFORMATION;
    std::string text = ToString();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // Icon and text are taken before this point because clearing empties the list they come from.
    // Clearing before the box opens keeps messages added while it is shown for the next Show.
    if (clear) CMessages::ClearMessages();
    CHandlerScope scope(m_pOwner);
    AfxTBMessageBox(text, icon);
}
