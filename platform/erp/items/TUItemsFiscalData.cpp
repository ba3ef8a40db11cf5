#include "erp/items/TUItemsFiscalData.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemsFiscalData, TableUpdater)

TUItemsFiscalData::TUItemsFiscalData(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemsFiscalData), document, messages) {}

TableReader::FindResult TUItemsFiscalData::FindRecord(const DataInt& fiscalYear,
                                                      const DataInt& fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage,
                                                      bool lock) {
    m_FiscalYear = fiscalYear;
    m_FiscalPeriod = fiscalPeriod;
    m_Item = item;
    m_Storage = storage;
    return TableUpdater::FindRecord(lock);
}

TableReader::FindResult TUItemsFiscalData::FindRecord(const DataDate& date, const DataStr& item,
                                                      const DataStr& storage, bool lock) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    return FindRecord(DataInt(info->GetFiscalYear(date)), DataInt(info->GetFiscalPeriodNo(date)),
                      item, storage, lock);
}

TItemsFiscalData* TUItemsFiscalData::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TItemsFiscalData)), "TUItemsFiscalData::GetRecord");
    return dynamic_cast<TItemsFiscalData*>(m_pRecord.get());
}

void TUItemsFiscalData::OnDefineQuery() {
    TItemsFiscalData* rec = GetRecord();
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
}

void TUItemsFiscalData::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_FiscalYear);
    m_pTable->SetParamValue("P2", m_FiscalPeriod);
    m_pTable->SetParamValue("P3", m_Item);
    m_pTable->SetParamValue("P4", m_Storage);
}

bool TUItemsFiscalData::IsEmptyQuery() {
    return m_FiscalYear == 0 || m_Item.IsEmpty() || m_Storage.IsEmpty();
}

}  // namespace erp
