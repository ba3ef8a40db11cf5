#pragma once
#include "tbgenlib/CAbstractFormView.h"

// The main view of a master-detail document.
class CMasterFormView : public CAbstractFormView {
    DECLARE_DYNCREATE(CMasterFormView)
public:
    explicit CMasterFormView(const std::string& name = "", UINT dialogId = 0)
        : CAbstractFormView(name, dialogId) {}
};
