#pragma once
// The windows of the purchase order: the view, the tab manager 11376 with the lines tab 5416,
// and the lines grid 40767. Libraries add tabs to the manager by its class name
// "CPurchaseOrderTabManager" and columns to the grid by its name "CPurchaseOrderBodyEditRows".
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CTabManager.h"

namespace erp {

class CPurchaseOrderView : public CMasterFormView {
    DECLARE_DYNCREATE(CPurchaseOrderView)
public:
    CPurchaseOrderView() : CMasterFormView("CPurchaseOrderView") {}
    void BuildDataControlLinks() override;
};

class CPurchaseOrderTabManager : public CTabManager {
    DECLARE_DYNCREATE(CPurchaseOrderTabManager)
public:
    void Customize() override;
};

class CPurchaseOrderBodyEditRows : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseOrderBodyEditRows)
public:
    CPurchaseOrderBodyEditRows() : CBodyEdit("CPurchaseOrderBodyEditRows") {}
    void Customize() override;
};

}  // namespace erp
