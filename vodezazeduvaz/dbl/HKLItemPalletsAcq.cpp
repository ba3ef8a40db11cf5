/*
 * Looks up the units of measure on which an item is handled as a pallet, reading them from the
 * container associations. The optional item and supplier narrow the search, and the rows left are
 * grouped so that the result is a list of distinct units. OnDefineQuery declares the parameters
 * that OnPrepareQuery fills, so both must see the item and supplier in the same state.
 */
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"

#include "tbgeneric/DataInt.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLItemPalletsAcq, HotKeyLink)

HKLItemPalletsAcq::HKLItemPalletsAcq() : HotKeyLink(RUNTIME_CLASS(TAssociazioneVuotiAcq), "") {}

bool HKLItemPalletsAcq::Customize(const DataObjArray& params) {
    // A wrong count skips the type check, which would otherwise index an empty array; the outcome
    // does not change the result.
    if (TB_ASSERT(params.size() == 1, "HKLItemPalletsAcq::Customize"))
        TB_ASSERT(params[0] && params[0]->IsKindOf(RUNTIME_CLASS(DataInt)),
                  "HKLItemPalletsAcq::Customize");
    return true;
}

TAssociazioneVuotiAcq* HKLItemPalletsAcq::GetRecord() const {
    return RecordAs<TAssociazioneVuotiAcq>("HKLItemPalletsAcq::GetRecord");
}

std::string HKLItemPalletsAcq::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TAssociazioneVuotiAcq*>(record);
    return rec ? rec->UoM.FormatData() : std::string();
}

DataObj* HKLItemPalletsAcq::GetDataObj() const {
    TAssociazioneVuotiAcq* rec = GetRecord();
    // The value handed back is the unit, not the item, although the record holds both.
    return rec ? &rec->UoM : nullptr;
}

void HKLItemPalletsAcq::OnDefineQuery(SelectionType selectionType) {
    TAssociazioneVuotiAcq* rec = GetRecord();
    // Only the unit is selected because the query groups by it: a further plain column would have
    // to join the grouping, and would split a unit into several rows again. The record's other
    // fields are not fetched by this search.
    m_pTable->Select(rec->UoM);
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterParam(rec->UoM, "P1", "");
            m_pTable->AddSortColumn(rec->UoM);
            break;
        case UPPER_BUTTON:
        case LOWER_BUTTON:
        case COMBO_ACCESS:
            m_pTable->AddFilterLike(rec->UoM);
            m_pTable->AddParam("P1", rec->UoM);
            m_pTable->AddSortColumn(rec->UoM);
            break;
        default:
            break;
    }
    // An empty item or supplier adds no condition. With an item and no supplier, a combo search
    // declares P1, P2 and P4, and a unit associated for three suppliers comes back as one row.
    if (!m_Item.IsEmpty()) {
        m_pTable->AddFilterParam(rec->Item, "P2", "");
    }
    if (!m_Supplier.IsEmpty()) {
        m_pTable->AddFilterParam(rec->Supplier, "P3", "");
    }
    m_pTable->AddFilterParam(rec->IsPallet, "P4", "");
    // An item without a supplier, or a supplier without an item, has one row per partner:
    // the unit is still offered once.
    m_pTable->AddGroupByColumn(rec->UoM);
}

void HKLItemPalletsAcq::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    // A missing value searches for the empty code rather than reading through null.
    DataStr none;
    if (!TB_ASSERT(pDataObj, "HKLItemPalletsAcq::OnPrepareQuery")) pDataObj = &none;
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLItemPalletsAcq::OnPrepareQuery");
    // P1 takes an exact value for direct access and a LIKE pattern for the three consecutive types
    // from UPPER_BUTTON to COMBO_ACCESS; for others it was never declared.
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P1", *pDataObj);
    else if (selectionType >= UPPER_BUTTON && selectionType <= COMBO_ACCESS)
        m_pTable->SetParamLike("P1", *pDataObj);
    if (!m_Item.IsEmpty()) m_pTable->SetParamValue("P2", m_Item);
    if (!m_Supplier.IsEmpty()) m_pTable->SetParamValue("P3", m_Supplier);
    // True keeps only the associations marked as pallets, whatever the selection type.
    m_pTable->SetParamValue("P4", DataBool(true));
}

}  // namespace cratestables
