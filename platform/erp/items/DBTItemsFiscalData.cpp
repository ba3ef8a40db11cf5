/*
 * Ties one fiscal data record to the item, under a key of year, period, item and storage. The year
 * and period come from the company info and the storage is a constant, so only the item is taken
 * from the master. OnPrepareQuery and OnPreparePrimaryKey must build the same four values, or a
 * record would be saved under a key that the next load does not look for.
 */
#include "erp/items/DBTItemsFiscalData.h"

#include "erp/items/TItem.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTItemsFiscalData, DBTSlave)

namespace {
constexpr const char* kAllStorages = "-";
}  // namespace

DBTItemsFiscalData::DBTItemsFiscalData(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TItemsFiscalData), document, "ItemsFiscalData") {}

TItemsFiscalData* DBTItemsFiscalData::GetFiscalData() const {
    return dynamic_cast<TItemsFiscalData*>(GetRecord());
}

void DBTItemsFiscalData::OnDefineQuery() {
    TItemsFiscalData* data = GetFiscalData();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(data->FiscalYear, "P1");
    m_pTable->AddFilterParam(data->FiscalPeriod, "P2");
    m_pTable->AddFilterParam(data->Item, "P3");
    m_pTable->AddFilterParam(data->Storage, "P4");
}

void DBTItemsFiscalData::OnPrepareQuery() {
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", DataInt(AfxGetCompanyInfo()->GetFiscalYearNo()));
    m_pTable->SetParamValue("P2", DataInt(AfxGetCompanyInfo()->GetFiscalPeriodNo()));
    m_pTable->SetParamValue("P3", item ? item->Item : DataStr());
    m_pTable->SetParamValue("P4", DataStr(kAllStorages));
}

void DBTItemsFiscalData::OnPreparePrimaryKey() {
    TItemsFiscalData* data = GetFiscalData();
    // Without an item as master the record keeps the item it has; the other three parts are set
    // regardless.
    if (auto* item = dynamic_cast<TItem*>(GetMasterRecord())) data->Item = item->Item;
    data->FiscalYear = AfxGetCompanyInfo()->GetFiscalYearNo();
    data->FiscalPeriod = AfxGetCompanyInfo()->GetFiscalPeriodNo();
    data->Storage = kAllStorages;
}

// The key is filled in by OnPreparePrimaryKey and so proves nothing: a record with year 2024,
// period 3, an item and storage "-" but no other value counts as empty.
bool DBTItemsFiscalData::IsEmptyData() {
    for (const SqlRecord::Column& column : GetFiscalData()->GetColumns()) {
        if (column.local) continue;
        const DataObj* obj = column.obj;
        const TItemsFiscalData* data = GetFiscalData();
        // Key columns are recognised by the address of their field, not by name or value.
        if (obj == &data->FiscalYear || obj == &data->FiscalPeriod || obj == &data->Item ||
            obj == &data->Storage)
            continue;
        if (!obj->IsEmpty()) return false;
    }
    return true;
}

}  // namespace erp
