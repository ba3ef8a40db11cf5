/*
 * Finds a contract by its number, exactly on direct access and by pattern from the two buttons.
 * OnDefineQuery declares the parameters and OnPrepareQuery fills them for the same kind of
 * selection. Both test m_ContractDate, so the date must not go from empty to set, or back, between
 * the two calls.
 */
#include "rizezudu/dbl/HKLContratti.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(HKLContratti, HotKeyLink)

HKLContratti::HKLContratti()
    : HotKeyLink(RUNTIME_CLASS(TContracts), "Calicore.Rizezudu.Documents.Contratti") {
    EnableAddOnFly(false);
    MustExistData(true);
}

TContracts* HKLContratti::GetRecord() const {
    return RecordAs<TContracts>("HKLContratti::GetRecord");
}

DataObj* HKLContratti::GetDataObj() const {
    TContracts* rec = GetRecord();
    return rec ? &rec->ContractNo : nullptr;
}

void HKLContratti::OnDefineQuery(SelectionType selectionType) {
    TContracts* rec = GetRecord();
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterParam(rec->ContractNo, "P2", "");
            // With an empty date P3 is left out and the number alone decides; OnPrepareQuery
            // repeats this test so as to fill P3 only where it was declared.
            if (!m_ContractDate.IsEmpty()) {
                m_pTable->AddFilterParam(rec->ContractDate, "P3", "");
            }
            break;
        // The buttons ignore the contract date: they list the numbers that match, on whichever
        // day.
        case UPPER_BUTTON:
        case LOWER_BUTTON:
            m_pTable->AddFilterLike(rec->ContractNo);
            m_pTable->AddParam("P2", rec->ContractNo);
            m_pTable->AddSortColumn(rec->ContractNo);
            break;
        default:
            break;
    }
}

void HKLContratti::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLContratti::OnPrepareQuery");
    if (selectionType == DIRECT_ACCESS) {
        m_pTable->SetParamValue("P2", *pDataObj);
        if (!m_ContractDate.IsEmpty()) m_pTable->SetParamValue("P3", m_ContractDate);
    } else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON) {
        m_pTable->SetParamLike("P2", *pDataObj);
    }
}

}  // namespace lendtables
