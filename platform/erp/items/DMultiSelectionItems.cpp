/*
 * Turns the user's choice of items into filters on a query over the item table. RegisterSelections
 * copies the fields into m_Registered, and DefineQueryItems reads only that copy, so a later edit
 * has no effect on the filters until it is registered. MSI_OpenTables must come before
 * DefineQueryItems, and it allocates the record and table itself when they are missing.
 */
#include "erp/items/DMultiSelectionItems.h"

#include "erp/items/MultiSelectionItemsIds.h"
#include "erp/items/TItem.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DMultiSelectionItems, CAbstractFormDoc)

DMultiSelectionItems::DMultiSelectionItems() {
    // Only the codes are forced to upper case; the two text criteria stay as typed.
    for (DataStr* code : {&m_FromItem, &m_ToItem, &m_CommodityCtg, &m_HomogeneousCtg})
        code->SetUpperCase();
    // A start typed while the end is empty proposes a range of one item: A10 gives A10 to A10. An
    // end already entered is kept.
    BeginMessageMap().Control(EN_VALUE_CHANGED, msi_ids::IDC_MSI_FROM_ITEM, [this] {
        if (m_ToItem.IsEmpty()) m_ToItem = m_FromItem;
    });
    // m_AllItems starts ticked, so the selections have to be locked from the beginning.
    BtnAllChanged();
}

DMultiSelectionItems::~DMultiSelectionItems() = default;

bool DMultiSelectionItems::OnCheckChoices() {
    // A range with one end empty is open on that side, so there is no order to check.
    if (m_AllItems || !m_SelItems || m_FromItem.IsEmpty() || m_ToItem.IsEmpty()) return true;
    if (m_FromItem.Compare(m_ToItem) <= 0) return true;
    GetMessages()->Add(_TB("L'articolo iniziale segue quello finale."), CDiagnostic::TYPE_ERROR);
    return false;
}

// Unticking only unlocks the fields: what was emptied when the box was ticked does not come back.
void DMultiSelectionItems::BtnAllChanged() {
    const bool all = m_AllItems;
    if (all) {
        for (DataBool* flag : {&m_SelItems, &m_SelCommodity, &m_SelHomogeneous}) *flag = false;
        for (DataStr* text : {&m_FromItem, &m_ToItem, &m_CommodityCtg, &m_HomogeneousCtg,
                              &m_CodeLike, &m_DescriLike})
            text->Clear();
    }
    for (DataObj* obj : std::initializer_list<DataObj*>{
             &m_SelItems, &m_FromItem, &m_ToItem, &m_SelCommodity, &m_CommodityCtg,
             &m_SelHomogeneous, &m_HomogeneousCtg, &m_CodeLike, &m_DescriLike})
        obj->SetReadOnly(all);
}

void DMultiSelectionItems::RegisterSelections() {
    // Starting from empty selections means that "all items" leaves no filter from an earlier
    // registration.
    m_Registered = Selections{};
    if (m_AllItems) return;
    // The values are matched to the members of Selections by position, so both must keep the same
    // order.
    m_Registered = {bool(m_SelItems),     m_FromItem,     m_ToItem,
                    bool(m_SelCommodity), m_CommodityCtg, bool(m_SelHomogeneous),
                    m_HomogeneousCtg,     m_CodeLike,     m_DescriLike};
}

void DMultiSelectionItems::MSI_AllocateTables() {
    m_pItemRec = std::make_unique<TItem>();
    m_pItemsTable = std::make_unique<SqlTable>(m_pItemRec.get(), GetReadOnlySqlSession());
}

void DMultiSelectionItems::MSI_OpenTables() {
    if (!m_pItemsTable) MSI_AllocateTables();
    if (!m_pItemsTable->IsOpen()) m_pItemsTable->Open(false);
    m_pItemsTable->SelectAll();
    m_pItemsTable->AddSortColumn(m_pItemRec->Item);
}

void DMultiSelectionItems::MSI_CloseTables() {
    if (m_pItemsTable && m_pItemsTable->IsOpen()) m_pItemsTable->Close();
}

void DMultiSelectionItems::MSI_DeAllocateTables() {
    // The table was built on the record's address, so it goes before the record.
    m_pItemsTable.reset();
    m_pItemRec.reset();
}

void DMultiSelectionItems::DefineQueryItems() {
    if (!m_pItemsTable) return;
    SqlTable& table = *m_pItemsTable;
    TItem& item = *m_pItemRec;
    const Selections& s = m_Registered;
    // Each end is filtered on its own: a start of A10 with no end takes every code from A10 on.
    if (s.items && !s.fromItem.IsEmpty()) {
        table.AddFilterParam(item.Item, "MSI_FromItem", ">=");
        table.SetParamValue("MSI_FromItem", s.fromItem);
    }
    if (s.items && !s.toItem.IsEmpty()) {
        table.AddFilterParam(item.Item, "MSI_ToItem", "<=");
        table.SetParamValue("MSI_ToItem", s.toItem);
    }
    if (s.commodity) {
        // The item master of this host keeps no commodity category yet: such a selection
        // finds no item rather than every item.
        const SqlRecord::Column* column = nullptr;
        // The column is sought by name, so the filter works as soon as the record has one called
        // CommodityCtg.
        for (const SqlRecord::Column& c : item.GetColumns())
            if (c.name == "CommodityCtg") column = &c;
        if (!column) {
            table.SetFilter("1 = 0");
        } else {
            table.AddFilterParam(*column->obj, "MSI_Commodity");
            table.SetParamValue("MSI_Commodity", s.commodityCtg);
        }
    }
    // A ticked category left empty still filters, on the empty value, unlike an empty end of the
    // range.
    if (s.homogeneous) {
        table.AddFilterParam(item.HomogeneousCtg, "MSI_Homogeneous");
        table.SetParamValue("MSI_Homogeneous", s.homogeneousCtg);
    }
    if (!s.codeLike.IsEmpty()) {
        table.AddFilterLike(item.Item);
        table.AddParam("MSI_CodeLike", item.Item);
        table.SetParamLike("MSI_CodeLike", s.codeLike);
    }
    if (!s.descriLike.IsEmpty()) {
        table.AddFilterLike(item.Description);
        table.AddParam("MSI_DescriLike", item.Description);
        // The wildcards on both sides find the text anywhere in the description: "bolt" is sought
        // as "%bolt%".
        table.SetParamValue("MSI_DescriLike", DataStr("%" + s.descriLike.GetString() + "%"));
    }
}

}  // namespace erp
