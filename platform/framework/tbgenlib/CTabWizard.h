#pragma once
#include "tbgenlib/CTabManager.h"

// The pages of a wizard view: they are the view's CustomizeTabWizard.
class CTabWizard : public CTabManager {
    DECLARE_DYNCREATE(CTabWizard)
public:
    void Customize() override;
};
