/*
 * Lists the units of measure flagged as pallets, for one item or for all. The flag sits in add-on
 * fields attached to the host's unit record, so both query steps first check that these are
 * present. OnDefineQuery decides which parameters exist and OnPrepareQuery must fill exactly
 * those, so the item setting must not switch between filtered and unfiltered in between.
 */
#include "qvserver/dbl/HKLItemPallets.h"

#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLItemPallets, HotKeyLink)

HKLItemPallets::HKLItemPallets() : HotKeyLink(RUNTIME_CLASS(erp::TItemsComparableUoM), "") {}

erp::TItemsComparableUoM* HKLItemPallets::GetRecord() const {
    return RecordAs<erp::TItemsComparableUoM>("HKLItemPallets::GetRecord");
}

DataObj* HKLItemPallets::GetDataObj() const {
    erp::TItemsComparableUoM* rec = GetRecord();
    return rec ? &rec->ComparableUoM : nullptr;
}

std::string HKLItemPallets::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<erp::TItemsComparableUoM*>(record);
    return rec ? rec->ComparableUoM.FormatData() : std::string();
}

// Without the pallet flag on the host record no unit is known to be a pallet, so the lookup
// lists nothing rather than every unit.
void HKLItemPallets::OnDefineQuery(SelectionType selectionType) {
    erp::TItemsComparableUoM* rec = GetRecord();
    auto* set = AddOnFieldsOf<TAddOnUoMDerivate>(rec);
    m_pTable->SelectAll();
    // Other selection types get the plain column list with no filter; OnPrepareQuery leaves on the
    // same test.
    if (selectionType < DIRECT_ACCESS || selectionType > COMBO_ACCESS) return;
    if (!TB_ASSERT(set, "HKLItemPallets::OnDefineQuery")) {
        // This condition is false for every row and needs no parameter.
        m_pTable->SetFilter("1 = 0");
        return;
    }
    // Direct access wants one exact unit; the other types sort by unit and match a pattern.
    if (selectionType == DIRECT_ACCESS) {
        m_pTable->AddFilterColumn(rec->ComparableUoM, "");
    } else {
        m_pTable->AddSortColumn(rec->ComparableUoM);
        m_pTable->AddFilterLike(rec->ComparableUoM);
    }
    m_pTable->AddParam("P3", rec->ComparableUoM);
    // P4 exists only for a filtered lookup. With no followed code and an empty m_Item it is left
    // out, and units of every item qualify.
    if (IsFiltered()) {
        m_pTable->AddFilterParam(rec->Item, "P4", "");
    }
    m_pTable->AddFilterParam(set->IsPallet, "P5", "");
}

void HKLItemPallets::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    if (selectionType < DIRECT_ACCESS || selectionType > COMBO_ACCESS) return;
    // Without the add-on fields the defined query has no parameters, so there is nothing to set.
    if (!GetRecord()->GetAddOnFields(RUNTIME_CLASS(TAddOnUoMDerivate))) return;
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLItemPallets::OnPrepareQuery");
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P3", *pDataObj);
    else
        m_pTable->SetParamLike("P3", *pDataObj);
    // A followed code wins over m_Item: with m_Item "A1" and a followed "B2", P4 is "B2". If the
    // followed code is empty, P4 is empty too and "A1" is not used instead.
    if (IsFiltered()) m_pTable->SetParamValue("P4", m_pFollowed ? *m_pFollowed : m_Item);
    m_pTable->SetParamValue("P5", DataBool(true));
}

}  // namespace hubtables
