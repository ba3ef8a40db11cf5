#include "erp/sales/DBTCustQuotasDetail.h"

#include <algorithm>

#include "erp/sales/DiscountFormula.h"
#include "erp/sales/TCustQuotas.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCustQuotasDetail, DBTSlaveBuffered)

DBTCustQuotasDetail::DBTCustQuotasDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TCustQuotasDetail), document, "CustQuotasDetail", true,
                       false) {}

TCustQuotasDetail* DBTCustQuotasDetail::GetPrototype() const {
    return dynamic_cast<TCustQuotasDetail*>(GetRecord());
}

TCustQuotasDetail* DBTCustQuotasDetail::GetLine(int row) const {
    return dynamic_cast<TCustQuotasDetail*>(GetRow(row));
}

void DBTCustQuotasDetail::OnDefineQuery() {
    TCustQuotasDetail* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->CustQuotaId);
    m_pTable->AddParam("P1", rec->CustQuotaId);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTCustQuotasDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TCustQuotas*>(GetMasterRecord())->CustQuotaId);
}

void DBTCustQuotasDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TCustQuotasDetail*>(record);
    int number = 1;
    for (int i = 0; i < row; ++i) number += GetRow(i)->IsStorable() ? 1 : 0;
    line->CustQuotaId = dynamic_cast<TCustQuotas*>(GetMasterRecord())->CustQuotaId;
    line->Line = number;
    // A line keeps its sub-id when lines move; a new one takes the next after every sub-id
    // the quotation holds or held when it was read.
    if (line->SubId.IsEmpty()) {
        std::int32_t highest = 0;
        for (int i = 0; i < GetSize(); ++i)
            highest = std::max<std::int32_t>(highest, GetLine(i)->SubId);
        for (int i = 0; i < GetOldSize(); ++i)
            highest = std::max<std::int32_t>(highest,
                                             dynamic_cast<TCustQuotasDetail*>(GetOldRow(i))->SubId);
        line->SubId = highest + 1;
    }
}

DataObj* DBTCustQuotasDetail::OnCheckPrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TCustQuotasDetail*>(record);
    if (DiscountFormula::IsValid(line->DiscountFormula)) return nullptr;
    SetError(cwsprintf("Line %d: the discount \"%s\" is not valid", row + 1,
                       line->DiscountFormula.GetString().c_str()),
             &line->DiscountFormula);
    return &line->DiscountFormula;
}

void DBTCustQuotasDetail::Renumber(int from) {
    for (int i = from; i < GetSize(); ++i) GetLine(i)->Line = i + 1;
}

void DBTCustQuotasDetail::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTCustQuotasDetail::OnAfterDeleteRow(int row) {
    Renumber(row);
}

}  // namespace erp
