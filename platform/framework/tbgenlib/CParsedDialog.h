#pragma once
// A modal dialog. DoModal initialises it and hands it to the message-box service, whose
// responder plays the user on its controls and answers OK or Cancel; the answer then runs
// OnOK or OnCancel. Without a window the dialog is not shown and answers Cancel.
#include "tbgenlib/CParsedForm.h"

class CParsedDialog : public CParsedForm {
    DECLARE_DYNAMIC(CParsedDialog)
public:
    explicit CParsedDialog(UINT dialogId, CParsedForm* parent = nullptr,
                           const std::string& caption = "");

    int DoModal();
    void EndDialog(int result) { m_nResult = result; }
    // The model has no screen to centre on.
    void CenterWindow() {}
    const std::string& GetCaption() const { return m_Caption; }

    // A dialog's controls can always be typed into while it is shown.
    bool CanEditControls() const override { return true; }
    CCmdTarget* GetNotifyTarget() override { return this; }
    CUiDocument* GetUiDocument() override;

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

private:
    std::string m_Caption;
    CUiDocument* m_pShownFor = nullptr;
    int m_nResult = IDCANCEL;
};
