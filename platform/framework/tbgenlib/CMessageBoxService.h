#pragma once
// Message boxes and modal dialogs go through one service. A box of a document with a
// window is answered by the installed responder (a test's script, the host program's
// answers); one that nobody answers is recorded as unanswered and takes its default. A box
// without a window never waits: its text goes to the running document's message list, or
// to the process log outside any document, and it takes its default.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tbgenlib/WinDefs.h"

class CParsedDialog;
class CUiDocument;

struct MessageBoxRequest {
    std::string text;
    UINT flags;
    int defaultAnswer;
    CParsedDialog* dialog;  // null for a message box
    CUiDocument* document;
};

class CMessageBoxService {
public:
    // No value: the responder does not answer this box.
    using Responder = std::function<std::optional<int>(const MessageBoxRequest&)>;

    static CMessageBoxService& Get();

    // `defaultAnswer` 0 takes the safe answer of the buttons.
    int Show(const std::string& text, UINT flags, int defaultAnswer = 0);
    // IDOK or IDCANCEL as answered; IDCANCEL without a window.
    int ShowDialog(CParsedDialog& dialog, const std::string& caption);
    // Returns the responder it replaces.
    Responder SetResponder(Responder responder);

    const std::vector<std::string>& GetUnanswered() const { return m_Unanswered; }
    void ClearUnanswered() { m_Unanswered.clear(); }

    // OK for an OK box, No for Yes/No and Yes/No/Cancel, Cancel for OK/Cancel and
    // Retry/Cancel, Abort for Abort/Retry/Ignore.
    static int SafeAnswer(UINT flags);

private:
    std::optional<int> Ask(const MessageBoxRequest& request);

    Responder m_Responder;
    std::vector<std::string> m_Unanswered;
};

int AfxTBMessageBox(const std::string& text, UINT flags = MB_OK, int defaultAnswer = 0);
