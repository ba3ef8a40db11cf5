/*
 * Looks up item codes in the container associations, narrowed by the supplier and unit set on the
 * link. OnDefineQuery declares the parameters and OnPrepareQuery fills them, both reading the same
 * two members. Those members must therefore be set before the query is defined, and must not
 * change between empty and filled before it is prepared.
 */
#include "vodezazeduvaz/dbl/HKLAssociazioneVuoti.h"

#include "tbgeneric/DataInt.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLAssociazioneVuoti, HotKeyLink)

HKLAssociazioneVuoti::HKLAssociazioneVuoti()
    : HotKeyLink(RUNTIME_CLASS(TAssociazioneVuotiAcq), "ERP.Items.Documents.Items") {}

bool HKLAssociazioneVuoti::Customize(const DataObjArray& params) {
    // The count is checked first so that params[0] is read only when there is exactly one element;
    // the result is true either way.
    if (TB_ASSERT(params.size() == 1, "HKLAssociazioneVuoti::Customize"))
        TB_ASSERT(params[0] && params[0]->IsKindOf(RUNTIME_CLASS(DataInt)),
                  "HKLAssociazioneVuoti::Customize");
    return true;
}

TAssociazioneVuotiAcq* HKLAssociazioneVuoti::GetRecord() const {
    return RecordAs<TAssociazioneVuotiAcq>("HKLAssociazioneVuoti::GetRecord");
}

std::string HKLAssociazioneVuoti::FormatComboItem(SqlRecord* record) {
    // A record of another class, or a null one, gives an empty text.
    auto* rec = dynamic_cast<TAssociazioneVuotiAcq*>(record);
    return rec ? rec->Item.FormatData() : std::string();
}

DataObj* HKLAssociazioneVuoti::GetDataObj() const {
    TAssociazioneVuotiAcq* rec = GetRecord();
    return rec ? &rec->Item : nullptr;
}

void HKLAssociazioneVuoti::OnDefineQuery(SelectionType selectionType) {
    TAssociazioneVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterParam(rec->Item, "P1", "");
            m_pTable->AddSortColumn(rec->Item);
            break;
        case UPPER_BUTTON:
        case LOWER_BUTTON:
        case COMBO_ACCESS:
            m_pTable->AddFilterLike(rec->Item);
            m_pTable->AddParam("P1", rec->Item);
            m_pTable->AddSortColumn(rec->Item);
            break;
        default:
            break;
    }
    // P2 and P3 are declared only for filled members. With a supplier and no unit, a direct access
    // declares P1, P3 and P4, and the names keep their meaning although P2 is absent.
    if (!m_UoM.IsEmpty()) {
        m_pTable->AddFilterParam(rec->UoM, "P2", "");
    }
    if (!m_Supplier.IsEmpty()) {
        m_pTable->AddFilterParam(rec->Supplier, "P3", "");
    }
    m_pTable->AddFilterParam(rec->IsPallet, "P4", "");
}

void HKLAssociazioneVuoti::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    // A missing value searches for the empty code rather than reading through null.
    DataStr none;
    if (!TB_ASSERT(pDataObj, "HKLAssociazioneVuoti::OnPrepareQuery")) pDataObj = &none;
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLAssociazioneVuoti::OnPrepareQuery");
    // The range test relies on UPPER_BUTTON, LOWER_BUTTON and COMBO_ACCESS being consecutive in
    // the enum; it must cover the cases that declared P1 in OnDefineQuery.
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P1", *pDataObj);
    else if (selectionType >= UPPER_BUTTON && selectionType <= COMBO_ACCESS)
        m_pTable->SetParamLike("P1", *pDataObj);
    // Repeats the emptiness tests of OnDefineQuery, so a value is set only for a parameter that
    // was declared.
    if (!m_UoM.IsEmpty()) m_pTable->SetParamValue("P2", m_UoM);
    if (!m_Supplier.IsEmpty()) m_pTable->SetParamValue("P3", m_Supplier);
    // P4 is declared for every selection type, so it is filled outside any condition.
    m_pTable->SetParamValue("P4", DataBool(false));
}

}  // namespace cratestables
