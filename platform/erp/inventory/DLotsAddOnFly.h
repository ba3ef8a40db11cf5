#pragma once
// The quick entry of one inventory lot ("ERP.Inventory.Documents.LotsAddOnFly"): an item's new
// lot with its description and dates, on the view "CLotsAddOnFlyView". The save refuses a lot
// without item or code, of an item not stored, or already stored.
#include "erp/inventory/LotsIds.h"
#include "erp/inventory/TLots.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"

namespace erp {

class DBTLotsAddOnFly : public DBTMaster {
    DECLARE_DYNAMIC(DBTLotsAddOnFly)
public:
    explicit DBTLotsAddOnFly(CAbstractFormDoc* document);
    TLots* GetLots() const { return dynamic_cast<TLots*>(GetRecord()); }

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

class DLotsAddOnFly : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DLotsAddOnFly)
public:
    // The inventory lot being entered.
    TLots* GetLots() const;

protected:
    bool OnAttachData() override;
};

class CLotsAddOnFlyView : public CMasterFormView {
    DECLARE_DYNCREATE(CLotsAddOnFlyView)
public:
    CLotsAddOnFlyView() : CMasterFormView("LotsAddOnFly", lots_ids::IDD_LOTS_ADD_ON_FLY) {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
