#include "erp/inventory/TUItemsStorageQty.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemsStorageQty, TableUpdater)

TUItemsStorageQty::TUItemsStorageQty(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemsStorageQty), document, messages) {}

TableReader::FindResult TUItemsStorageQty::FindRecord(const DataInt& fiscalYear,
                                                      const DataInt& fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage,
                                                      const DataEnum& specificatorType,
                                                      const DataStr& specificator, bool lock) {
    m_FiscalYear = fiscalYear;
    m_FiscalPeriod = fiscalPeriod;
    m_Item = item;
    m_Storage = storage;
    m_SpecificatorType = specificatorType;
    m_Specificator = specificator;
    return TableUpdater::FindRecord(lock);
}

TItemsStorageQty* TUItemsStorageQty::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TItemsStorageQty)), "TUItemsStorageQty::GetRecord");
    return dynamic_cast<TItemsStorageQty*>(m_pRecord.get());
}

void TUItemsStorageQty::OnDefineQuery() {
    TItemsStorageQty* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->FiscalYear);
    m_pTable->AddParam("P1", rec->FiscalYear);
    m_pTable->AddFilterColumn(rec->FiscalPeriod);
    m_pTable->AddParam("P2", rec->FiscalPeriod);
    m_pTable->AddFilterColumn(rec->Item);
    m_pTable->AddParam("P3", rec->Item);
    m_pTable->AddFilterColumn(rec->Storage);
    m_pTable->AddParam("P4", rec->Storage);
    m_pTable->AddFilterColumn(rec->SpecificatorType);
    m_pTable->AddParam("P5", rec->SpecificatorType);
    m_pTable->AddFilterColumn(rec->Specificator);
    m_pTable->AddParam("P6", rec->Specificator);
}

void TUItemsStorageQty::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_FiscalYear);
    m_pTable->SetParamValue("P2", m_FiscalPeriod);
    m_pTable->SetParamValue("P3", m_Item);
    m_pTable->SetParamValue("P4", m_Storage);
    m_pTable->SetParamValue("P5", m_SpecificatorType);
    m_pTable->SetParamValue("P6", m_Specificator);
}

bool TUItemsStorageQty::IsEmptyQuery() {
    return m_Item.IsEmpty() || m_Storage.IsEmpty();
}

}  // namespace erp
