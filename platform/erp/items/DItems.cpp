/*
 * Puts the item document and its form together. OnAttachData attaches the item master and, below
 * it, the slaves for goods data, comparable units and purchase bar codes. The view, the units tab
 * and the units grid then fetch those records through the document and bind controls straight to
 * their fields, so the data must be attached before the controls are built. Apart from that, the
 * document passes a notice about an item's suppliers on to the open item-supplier documents of the
 * same item.
 */
#include "erp/items/DItems.h"

#include "erp/core/CDHostFind.h"
#include "erp/items/CPurchaseBarCodesTabDialog.h"
#include "erp/items/DItemsSuppliers.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/FrameCommand.h"

namespace erp {

IMPLEMENT_DYNCREATE(DItems, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DItemsView, CMasterFormView)
IMPLEMENT_DYNCREATE(CItemsTabManager, CTabManager)
IMPLEMENT_DYNCREATE(CUnitsOfMeasureTabDialog, CTabDialog)
IMPLEMENT_DYNCREATE(CComparableUoMBodyEdit, CBodyEdit)

DItems::DItems() {
    BeginMessageMap().Command(items_ids::kItemSuppliersNotice, [this] { PassOnToItemSuppliers(); });
}

// Walks through all open documents and picks those that are item-supplier documents showing this
// item; any number of them may get the notice, or none.
void DItems::PassOnToItemSuppliers() {
    const TItem* item = GetItem();
    if (!item) return;
    for (const auto& open : AfxGetTbCmdManager()->GetOpenDocuments()) {
        auto* itemSuppliers = dynamic_cast<DItemsSuppliers*>(open.get());
        // Stays null for a document of another kind, which the test below then skips.
        const TItemSuppliers* pair = itemSuppliers ? itemSuppliers->GetItemSuppliers() : nullptr;
        // A pair without an item is left out first. Otherwise a blank new item here would match
        // every blank item-supplier document, as two empty codes are equal.
        if (pair && !pair->Item.IsEmpty() && pair->Item == item->Item)
            AfxPostFrameCommand(itemSuppliers, items_ids::kItemSuppliersNotice);
    }
}

bool DItems::OnAttachData() {
    SetFormTitle("Items");
    // The master has to come first: the next three lines reach it through GetMaster() to hang the
    // slaves on it.
    Attach(new DBTItems(this));
    GetMaster()->Attach(new DBTItemsGoodsData(this));
    GetMaster()->Attach(new DBTComparableUoM(this));
    GetMaster()->Attach(new DBTItemsPurchaseBarCode(this));
    CDHostFind::AttachTo(*this, {"Item", "Description"});
    return true;
}

DBTItems* DItems::GetItemsDBT() const {
    return dynamic_cast<DBTItems*>(GetMaster());
}

// Gives nullptr as long as no item master is attached, which the callers here test before they use
// a field.
TItem* DItems::GetItem() const {
    DBTItems* master = GetItemsDBT();
    return master ? master->GetItem() : nullptr;
}

// This getter and the two below look a slave up by its runtime class, so they do not depend on the
// order of attachment. A class that is no longer attached in OnAttachData has nothing to be found.
DBTItemsGoodsData* DItems::GetGoodsDataDBT() const {
    return dynamic_cast<DBTItemsGoodsData*>(GetDBTObject(RUNTIME_CLASS(DBTItemsGoodsData)));
}

DBTComparableUoM* DItems::GetComparableUoMDBT() const {
    return dynamic_cast<DBTComparableUoM*>(GetDBTObject(RUNTIME_CLASS(DBTComparableUoM)));
}

DBTItemsPurchaseBarCode* DItems::GetPurchaseBarCodeDBT() const {
    return dynamic_cast<DBTItemsPurchaseBarCode*>(
        GetDBTObject(RUNTIME_CLASS(DBTItemsPurchaseBarCode)));
}

// Each link joins a control to a field of the master's record, and the control class has to suit
// the field: an edit for text, a money edit for the price, a button for a flag, a combo for the
// enumerated sale type. The links hold the address of the field, so they are bound to this one
// record object.
void DItemsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItems*>(GetUiDocument());
    TItem* item = document ? document->GetItem() : nullptr;
    // Without a document of this type or its record there is no field to bind, and the form stays
    // without controls.
    if (!item) return;
    AddLink(items_ids::IDC_ITEM, "ERP_Item_Item", item, &item->Item, RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_DESCRIPTION, "ERP_Item_Description", item, &item->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_TAX_CODE, "ERP_Item_TaxCode", item, &item->TaxCode,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_BASE_PRICE, "ERP_Item_BasePrice", item, &item->BasePrice,
            RUNTIME_CLASS(CMoneyEdit));
    AddLink(items_ids::IDC_DISABLED, "ERP_Item_Disabled", item, &item->Disabled,
            RUNTIME_CLASS(CBoolButton));
    AddLink(items_ids::IDC_IS_GOOD, "ERP_Item_IsGood", item, &item->IsGood,
            RUNTIME_CLASS(CBoolButton));
    AddLink(items_ids::IDC_HAS_SUPPLIERS, "ERP_Item_HasSuppliers", item, &item->HasSuppliers,
            RUNTIME_CLASS(CBoolButton));
    AddLink(items_ids::IDC_HOMOGENEOUS_CTG, "ERP_Item_HomogeneousCtg", item, &item->HomogeneousCtg,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_COMMODITY_CTG, "ERP_Item_CommodityCtg", item, &item->CommodityCtg,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_PRODUCER, "ERP_Item_Producer", item, &item->Producer,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_SALE_TYPE, "ERP_Item_SaleType", item, &item->SaleType,
            RUNTIME_CLASS(CEnumCombo));
    AddLink(items_ids::IDC_PURCHASE_OFFSET, "ERP_Item_PurchaseOffset", item, &item->PurchaseOffset,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_SALE_OFFSET, "ERP_Item_SaleOffset", item, &item->SaleOffset,
            RUNTIME_CLASS(CStrEdit));
    // Goods data, units and bar codes are not linked here but on the tabs this manager adds.
    AddTabManager(items_ids::IDC_ITEMS_TABS, RUNTIME_CLASS(CItemsTabManager), "CItemsTabManager");
}

void CItemsTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CUnitsOfMeasureTabDialog), items_ids::IDD_UNITS_OF_MEASURE);
    AddDialog(RUNTIME_CLASS(CPurchaseBarCodesTabDialog), items_ids::IDD_PURCHASE_BAR_CODES);
}

// This tab mixes two records: the base unit belongs to the item, while the packs unit, location,
// lot flag and shelf life belong to the goods data. Each link must therefore name the record that
// owns its field.
void CUnitsOfMeasureTabDialog::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItems*>(GetUiDocument());
    if (!document) return;
    TItem* item = document->GetItem();
    // Counts on the goods slave that OnAttachData attaches. If it is dropped there, the links to
    // its fields have to go as well.
    TItemsGoodsData* goods = document->GetGoodsDataDBT()->GetGoodsData();
    AddLink(items_ids::IDC_BASE_UOM, "ERP_Item_BaseUoM", item, &item->BaseUoM,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_PACKS_UOM, "ERP_ItemsGoodsData_PacksUoM", goods, &goods->PacksUoM,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_LOCATION, "ERP_ItemsGoodsData_Location", goods, &goods->Location,
            RUNTIME_CLASS(CStrEdit));
    AddLink(items_ids::IDC_LOT_MANAGED, "ERP_ItemsGoodsData_LotManaged", goods, &goods->LotManaged,
            RUNTIME_CLASS(CBoolButton));
    AddLink(items_ids::IDC_SHELF_LIFE, "ERP_ItemsGoodsData_ShelfLife", goods, &goods->ShelfLife,
            RUNTIME_CLASS(CIntEdit));
    // The grid is linked to the slave as a whole, not to a field; its columns are set up in
    // CComparableUoMBodyEdit::Customize.
    AddLink(items_ids::IDC_COMPARABLE_UOM_GRID, document->GetComparableUoMDBT(),
            RUNTIME_CLASS(CComparableUoMBodyEdit), nullptr, "ComparableUoM");
}

// Columns are bound to the prototype's fields, which stand for the same field in whichever row is
// shown. With rows of another kind no column is added.
void CComparableUoMBodyEdit::Customize() {
    auto* units = dynamic_cast<DBTComparableUoM*>(GetRows());
    TItemsComparableUoM* unit = units ? units->GetPrototype() : nullptr;
    if (!unit) return;
    AddColumn("ComparableUoM", "Unit of measure", 0, items_ids::IDC_COMPARABLE_UOM,
              &unit->ComparableUoM, RUNTIME_CLASS(CStrEdit));
    // This and the next column make up the conversion factor together: a quantity of 2 with a base
    // unit quantity of 5 means that one such unit is 5 / 2 = 2.5 base units. Swapping the two
    // bindings would turn that into 0.4.
    AddColumn("ComparableQty", "Quantity", 0, items_ids::IDC_COMPARABLE_QTY, &unit->ComparableQty,
              RUNTIME_CLASS(CQuantityEdit));
    AddColumn("BaseUoMQty", "Base unit quantity", 0, items_ids::IDC_BASE_UOM_QTY, &unit->BaseUoMQty,
              RUNTIME_CLASS(CQuantityEdit));
    // Packs held by one unit, whatever the quantity in the first column: with 60 here, 2 units are
    // 120 packs.
    AddColumn("PacksQty", "Packs", 0, items_ids::IDC_PACKS_QTY, &unit->PacksQty,
              RUNTIME_CLASS(CQuantityEdit));
    AddColumn("GrossWeight", "Gross weight", 0, items_ids::IDC_COMPARABLE_GROSS_WEIGHT,
              &unit->GrossWeight, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("GrossVolume", "Gross volume", 0, items_ids::IDC_COMPARABLE_GROSS_VOLUME,
              &unit->GrossVolume, RUNTIME_CLASS(CQuantityEdit));
}

}  // namespace erp
