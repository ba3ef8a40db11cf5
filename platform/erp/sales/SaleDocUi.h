#pragma once
// The windows of the host sales documents: the frame, the views (one per form), the tab
// manager 16582 with the lines tab 6007 first, and the lines grid 41969. Libraries add tabs
// to the manager by its class name "CSaleDocTabManager" and columns to the grid by its class
// name "CSaleDocBodyEditRows".
#include "erp/core/CHostMasterFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CTabManager.h"

namespace erp {

// The frame, with the two host buttons of the sales documents.
class CSaleDocFrame : public CHostMasterFrame {
    DECLARE_DYNCREATE(CSaleDocFrame)
public:
    void OnCreateToolBar() override;
};

// The form of the sales documents: number, date, customer, price list and the tab manager.
class CSaleDocView : public CMasterFormView {
    DECLARE_DYNCREATE(CSaleDocView)
public:
    explicit CSaleDocView(const std::string& name = "CSaleDocView", UINT formId = 0)
        : CMasterFormView(name, formId) {}
    void BuildDataControlLinks() override;
};

// The inventory reasons of a document that moves goods, with the fields deferred invoicing
// reads.
void LinkInventoryReason(CSaleDocView& view);

// The delivery note's form also shows the inventory reason.
class CDNView : public CSaleDocView {
    DECLARE_DYNCREATE(CDNView)
public:
    CDNView() : CSaleDocView("CDNView") {}
    void BuildDataControlLinks() override;
};

// The accompanying invoice's form (5990) travels with the goods: it shows the inventory reason
// that posts them.
class CAccompanyingInvoiceView : public CSaleDocView {
    DECLARE_DYNCREATE(CAccompanyingInvoiceView)
public:
    CAccompanyingInvoiceView();
    void BuildDataControlLinks() override;
};

// A receipt hands the goods over at the counter: its form shows the inventory reason too.
class CReceiptView : public CSaleDocView {
    DECLARE_DYNCREATE(CReceiptView)
public:
    CReceiptView() : CSaleDocView("CReceiptView") {}
    void BuildDataControlLinks() override;
};

// The return's form (5991) also shows the inventory reason.
class CReturnsFromCustomerView : public CSaleDocView {
    DECLARE_DYNCREATE(CReturnsFromCustomerView)
public:
    CReturnsFromCustomerView();
    void BuildDataControlLinks() override;
};

class CSaleDocTabManager : public CTabManager {
    DECLARE_DYNCREATE(CSaleDocTabManager)
public:
    void Customize() override;
};

class CSaleDocBodyEditRows : public CBodyEdit {
    DECLARE_DYNCREATE(CSaleDocBodyEditRows)
public:
    CSaleDocBodyEditRows() : CBodyEdit("CSaleDocBodyEditRows") {}
    void Customize() override;
};

}  // namespace erp
