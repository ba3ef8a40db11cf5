#pragma once
// The item document ("ERP.Items.Documents.Items"): the item, its goods data, its units of
// measure and the bar codes it is bought under. Its view holds the tab manager
// "CItemsTabManager", whose "CUnitsOfMeasureTabDialog" shows the base and packs units and the
// units grid "CComparableUoMBodyEdit", and whose "CPurchaseBarCodesTabDialog" shows the grid
// "CPurchaseBarCodesBodyEdit".
#include "erp/items/DBTComparableUoM.h"
#include "erp/items/DBTItems.h"
#include "erp/items/DBTItemsGoodsData.h"
#include "erp/items/DBTItemsPurchaseBarCode.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace items_ids {
constexpr UINT IDD_ITEMS = 10200;
constexpr UINT IDC_ITEM = 10201, IDC_DESCRIPTION = 10202, IDC_BASE_PRICE = 10203,
               IDC_DISABLED = 10204, IDC_IS_GOOD = 10205;
// The tax code the item is charged with.
constexpr UINT IDC_TAX_CODE = 10172;
constexpr UINT IDC_HAS_SUPPLIERS = 10206, IDC_HOMOGENEOUS_CTG = 10207;
constexpr UINT IDC_COMMODITY_CTG = 10208, IDC_PRODUCER = 10209;
// The kind of sale the item is sold as (enumeration 56).
constexpr UINT IDC_SALE_TYPE = 10170;
// The account its purchases are posted to.
constexpr UINT IDC_PURCHASE_OFFSET = 10171;
// The account its sales are posted to.
constexpr UINT IDC_SALE_OFFSET = 10173;
constexpr UINT IDC_ITEMS_TABS = 10210;
constexpr UINT IDD_UNITS_OF_MEASURE = 10211;
// Extensions of the units tab place their own controls by this one.
constexpr UINT IDC_BASE_UOM = 10213;
constexpr UINT IDC_PACKS_UOM = 10214, IDC_COMPARABLE_UOM_GRID = 10215;
constexpr UINT IDC_COMPARABLE_UOM = 10216, IDC_COMPARABLE_QTY = 10217, IDC_BASE_UOM_QTY = 10218,
               IDC_PACKS_QTY = 10219;
constexpr UINT IDC_COMPARABLE_GROSS_WEIGHT = 10220, IDC_COMPARABLE_GROSS_VOLUME = 10221,
               IDC_LOCATION = 10222;
constexpr UINT IDC_LOT_MANAGED = 10223, IDC_SHELF_LIFE = 10224;
// The tab of the bar codes the item is bought under, its grid and the grid's code column.
constexpr UINT IDD_PURCHASE_BAR_CODES = 10225, IDC_PURCHASE_BAR_CODES_GRID = 10226,
               IDC_PURCHASE_BAR_CODE = 10227;
// A command the libraries post on an item document for the item-supplier documents of that
// item that are open: the item document passes it on to each of them.
constexpr UINT kItemSuppliersNotice = 28284;
}  // namespace items_ids

inline constexpr const char* kItemsNamespace = "Document.ERP.Items.Documents.Items";

class DItems : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DItems)
public:
    DItems();
    DBTItems* GetItemsDBT() const;
    TItem* GetItem() const;
    DBTItemsGoodsData* GetGoodsDataDBT() const;
    DBTComparableUoM* GetComparableUoMDBT() const;
    DBTItemsPurchaseBarCode* GetPurchaseBarCodeDBT() const;

protected:
    bool OnAttachData() override;

private:
    void PassOnToItemSuppliers();
};

class DItemsView : public CMasterFormView {
    DECLARE_DYNCREATE(DItemsView)
public:
    DItemsView() : CMasterFormView("Items", items_ids::IDD_ITEMS) {}
    void BuildDataControlLinks() override;
};

class CItemsTabManager : public CTabManager {
    DECLARE_DYNCREATE(CItemsTabManager)
public:
    void Customize() override;
};

class CUnitsOfMeasureTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CUnitsOfMeasureTabDialog)
public:
    CUnitsOfMeasureTabDialog() : CTabDialog("UnitsOfMeasure", items_ids::IDD_UNITS_OF_MEASURE) {}
    void BuildDataControlLinks() override;
};

class CComparableUoMBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CComparableUoMBodyEdit)
public:
    void Customize() override;
};

}  // namespace erp
