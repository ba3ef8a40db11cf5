#include "erp/items/TRItemsFiscalData.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemsFiscalData, TableReader)

TRItemsFiscalData::TRItemsFiscalData(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemsFiscalData), document) {}

TableReader::FindResult TRItemsFiscalData::FindRecord(int fiscalYear, int fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage) {
    m_FiscalYear = fiscalYear;
    m_FiscalPeriod = fiscalPeriod;
    m_Item = item;
    m_Storage = storage;
    return TableReader::FindRecord();
}

TableReader::FindResult TRItemsFiscalData::FindRecord(const DataDate& date, const DataStr& item,
                                                      const DataStr& storage) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    return FindRecord(info->GetFiscalYear(date), info->GetFiscalPeriodNo(date), item, storage);
}

TItemsFiscalData* TRItemsFiscalData::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TItemsFiscalData)), "TRItemsFiscalData::GetRecord");
    return dynamic_cast<TItemsFiscalData*>(m_pRecord.get());
}

void TRItemsFiscalData::OnDefineQuery() {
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

void TRItemsFiscalData::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_FiscalYear);
    m_pTable->SetParamValue("P2", m_FiscalPeriod);
    m_pTable->SetParamValue("P3", m_Item);
    m_pTable->SetParamValue("P4", m_Storage);
}

// Year 0 is the empty date's: no fiscal data belong to it.
bool TRItemsFiscalData::IsEmptyQuery() {
    return m_FiscalYear == 0 || m_Item.IsEmpty() || m_Storage.IsEmpty();
}

}  // namespace erp
