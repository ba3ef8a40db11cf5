#pragma once
// The inventory lots of an item ("ERP.Inventory.Documents.Lots"): the grid "CLotsBodyEdit" of
// its lots with their dates, quantity on hand and value. Lots belong to a stored item: the
// document changes an item's lots and enters no item.
#include "erp/inventory/DBTLots.h"
#include "erp/inventory/LotsIds.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class TItem;

class DLots : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DLots)
public:
    TItem* GetItem() const;
    DBTLots* GetLotsDBT() const { return m_pDBTLots; }
    // The inventory-lot record the grid's columns are bound to.
    TLots* GetLots() const { return m_pDBTLots ? m_pDBTLots->GetLots() : nullptr; }

protected:
    bool OnAttachData() override;
    bool OnBeforeOkTransaction() override;

private:
    DBTLots* m_pDBTLots = nullptr;
};

class CLotsView : public CMasterFormView {
    DECLARE_DYNCREATE(CLotsView)
public:
    CLotsView() : CMasterFormView("Lots", lots_ids::IDD_LOTS) {}
    void BuildDataControlLinks() override;
};

class CLotsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CLotsBodyEdit)
public:
    void Customize() override;
};

}  // namespace erp
