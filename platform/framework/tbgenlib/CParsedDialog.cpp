/*
 * Runs a dialog in a fixed order: OnInitDialog, the message-box service, then OnOK or OnCancel.
 * The caller gets the result EndDialog stored, not the service's raw answer.
 */
#include "tbgenlib/CParsedDialog.h"

#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CMessageBoxService.h"

IMPLEMENT_DYNAMIC(CParsedDialog, CParsedForm)

CParsedDialog::CParsedDialog(UINT dialogId, CParsedForm* parent, const std::string& caption)
    : CParsedForm(caption, dialogId),
      m_Caption(caption.empty() ? "dialog " + std::to_string(dialogId) : caption) {
    SetParentForm(parent);
}

CUiDocument* CParsedDialog::GetUiDocument() {
    return m_pShownFor ? m_pShownFor : CParsedForm::GetUiDocument();
}

int CParsedDialog::DoModal() {
    // Set before OnInitDialog, so GetUiDocument already gives the running document there.
    m_pShownFor = CHandlerScope::CurrentDocument();
    m_nResult = IDCANCEL;
    if (!OnInitDialog()) return IDCANCEL;
    const int answer = CMessageBoxService::Get().ShowDialog(*this, m_Caption);
    if (answer == IDOK)
        OnOK();
    else
        OnCancel();
    m_pShownFor = nullptr;
    return m_nResult;
}
