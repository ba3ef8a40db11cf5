/*
 * Reads the lines of one customer quotation in line order and, before a line is written, ties it
 * to its header and gives it its number. The shared line handling reaches a line's number, sub-id
 * and discount formula through the three accessors, while the query and key methods take the
 * quotation id from the master record.
 */
#include "erp/sales/DBTCustQuotasDetail.h"

#include "erp/sales/TCustQuotas.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCustQuotasDetail, DBTSalesLines)

DBTCustQuotasDetail::DBTCustQuotasDetail(CAbstractFormDoc* document)
    : DBTSalesLines(RUNTIME_CLASS(TCustQuotasDetail), document, "CustQuotasDetail") {}

TCustQuotasDetail* DBTCustQuotasDetail::GetPrototype() const {
    return dynamic_cast<TCustQuotasDetail*>(GetRecord());
}

TCustQuotasDetail* DBTCustQuotasDetail::GetLine(int row) const {
    return dynamic_cast<TCustQuotasDetail*>(GetRow(row));
}

// A record of another class makes this reference cast throw std::bad_cast, where the pointer casts
// above give null.
DataInt& DBTCustQuotasDetail::LineOf(SqlRecord& line) const {
    return dynamic_cast<TCustQuotasDetail&>(line).Line;
}

DataLng* DBTCustQuotasDetail::SubIdOf(SqlRecord& line) const {
    return &dynamic_cast<TCustQuotasDetail&>(line).SubId;
}

DataStr& DBTCustQuotasDetail::DiscountFormulaOf(SqlRecord& line) const {
    return dynamic_cast<TCustQuotasDetail&>(line).DiscountFormula;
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
    // A new quotation gets its id only when it is stored, so the header's key has to be prepared
    // before its lines copy it.
    line->CustQuotaId = dynamic_cast<TCustQuotas*>(GetMasterRecord())->CustQuotaId;
    line->Line = StoredLineNumber(row);
    KeepSubId(row, *line);
}

}  // namespace erp
