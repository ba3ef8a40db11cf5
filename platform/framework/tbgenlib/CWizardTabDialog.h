#pragma once
#include "tbgenlib/CTabDialog.h"

// A page of a wizard. Its answers to Next and Back: 0 moves to the next (previous) page,
// anything else stays on this one.
class CWizardTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CWizardTabDialog)
public:
    explicit CWizardTabDialog(const std::string& name = "", UINT dialogId = 0)
        : CTabDialog(name, dialogId) {}

    virtual int OnWizardNext() { return 0; }
    virtual int OnWizardBack() { return 0; }
};
