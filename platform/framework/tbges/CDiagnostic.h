#pragma once
// A document's message list with its levels (error, warning, information) and its
// diagnostic sessions. The document never shows or clears it by itself: code reads it,
// copies it into another document's list, and Show presents it.
#include <string>

#include "tbgeneric/CMessages.h"

class CUiDocument;

class CDiagnostic : public CMessages {
public:
    // The host's message types: 16 error, 2 warning, 8 information; any other value is
    // information.
    static constexpr int TYPE_WARNING = 2;
    static constexpr int TYPE_INFO = 8;
    static constexpr int TYPE_ERROR = 16;

    explicit CDiagnostic(CUiDocument* owner = nullptr) : m_pOwner(owner) {}

    using CMessages::Add;
    void Add(const std::string& text, int hostType);
    static MessageType LevelOf(int hostType);

    // Sessions nest; they group the messages of one operation.
    void StartSession(const std::string& title = "");
    void EndSession(const std::string& title = "");
    bool IsInSession() const { return m_nSessions > 0; }
    // Appends the messages of `other` (the flag and captions are the callers' arguments).
    void Copy(const CMessages& other, int = 1, const std::string& = "", const std::string& = "");
    void ClearMessages(bool = false) { CMessages::ClearMessages(); }
    // One message box with the whole list at its worst level, then the list is cleared.
    // Without a window nothing is shown and the list stays as it is.
    void Show(bool clear = true);

private:
    CUiDocument* m_pOwner;
    int m_nSessions = 0;
};
