#pragma once
#include "tbgenlib/CAbstractFormView.h"

// The view of a document run for automation.
class ADMView : public CAbstractFormView {
    DECLARE_DYNCREATE(ADMView)
public:
    explicit ADMView(const std::string& name = "", UINT dialogId = 0)
        : CAbstractFormView(name, dialogId) {}
};
