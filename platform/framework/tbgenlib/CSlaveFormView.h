#pragma once
#include "tbgenlib/CAbstractFormView.h"

// A further window of a document, opened on request.
class CSlaveFormView : public CAbstractFormView {
    DECLARE_DYNCREATE(CSlaveFormView)
public:
    explicit CSlaveFormView(const std::string& name = "", UINT dialogId = 0)
        : CAbstractFormView(name, dialogId) {}
};
