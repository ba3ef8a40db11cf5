#include "erp/inventory/TRItemsStorageQty.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemsStorageQty, TableReader)

TRItemsStorageQty::TRItemsStorageQty(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemsStorageQty), document) {}

TableReader::FindResult TRItemsStorageQty::FindRecord(const DataInt& fiscalYear,
                                                      const DataInt& fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage,
                                                      const DataEnum& specificatorType,
                                                      const DataStr& specificator) {
    m_FiscalYear = fiscalYear;
    m_FiscalPeriod = fiscalPeriod;
    m_Item = item;
    m_Storage = storage;
    m_SpecificatorType = specificatorType;
    m_Specificator = specificator;
    return TableReader::FindRecord();
}

TItemsStorageQty* TRItemsStorageQty::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TItemsStorageQty)), "TRItemsStorageQty::GetRecord");
    return dynamic_cast<TItemsStorageQty*>(m_pRecord.get());
}

void TRItemsStorageQty::OnDefineQuery() {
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

void TRItemsStorageQty::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_FiscalYear);
    m_pTable->SetParamValue("P2", m_FiscalPeriod);
    m_pTable->SetParamValue("P3", m_Item);
    m_pTable->SetParamValue("P4", m_Storage);
    m_pTable->SetParamValue("P5", m_SpecificatorType);
    m_pTable->SetParamValue("P6", m_Specificator);
}

bool TRItemsStorageQty::IsEmptyQuery() {
    return m_Item.IsEmpty() || m_Storage.IsEmpty();
}

}  // namespace erp
