#include "erp/sales/DBTSaleDocDetail.h"

#include <memory>

#include "erp/sales/TSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocDetail, DBTSalesLines)

DBTSaleDocDetail::DBTSaleDocDetail(CAbstractFormDoc* document)
    : DBTSalesLines(RUNTIME_CLASS(TSaleDocDetail), document, "SaleDocDetail") {}

TSaleDocDetail* DBTSaleDocDetail::GetPrototype() const {
    return dynamic_cast<TSaleDocDetail*>(GetRecord());
}

TSaleDocDetail* DBTSaleDocDetail::GetDetail(int row) const {
    return dynamic_cast<TSaleDocDetail*>(GetRow(row));
}

TSaleDoc* DBTSaleDocDetail::GetSaleDoc() const {
    return dynamic_cast<TSaleDoc*>(GetMasterRecord());
}

DataInt& DBTSaleDocDetail::LineOf(SqlRecord& line) const {
    return dynamic_cast<TSaleDocDetail&>(line).Line;
}

DataStr& DBTSaleDocDetail::DiscountFormulaOf(SqlRecord& line) const {
    return dynamic_cast<TSaleDocDetail&>(line).DiscountFormula;
}

void DBTSaleDocDetail::OnDefineQuery() {
    TSaleDocDetail* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P1", rec->SaleDocId);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTSaleDocDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetSaleDoc()->SaleDocId);
}

void DBTSaleDocDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TSaleDocDetail*>(record);
    const TSaleDoc* header = GetSaleDoc();
    line->SaleDocId = header->SaleDocId;
    line->Line = StoredLineNumber(row);
    line->DocumentType = header->DocumentType;
    line->Customer = header->CustSupp;
}

void DBTSaleDocDetail::StoreAhead(bool newRecord) {
    if (IsReadOnly() || !m_StoredAhead.empty()) return;
    if (!m_bOldRowIdsKept) {
        m_OldRowIds.clear();
        for (int i = 0; i < GetOldSize(); ++i) m_OldRowIds.push_back(GetOldRow(i)->GetRowId());
        m_bOldRowIdsKept = true;
    }
    DBTSalesLines::StoreData(newRecord);
    for (int i = 0; i < GetSize(); ++i)
        if (const long long id = GetRow(i)->GetRowId(); id != 0 && GetRow(i)->IsStorable())
            m_StoredAhead.push_back(id);
}

void DBTSaleDocDetail::StoreData(bool newRecord) {
    if (!m_StoredAhead.empty()) {
        const auto writer = NewWriter();
        const std::unique_ptr<SqlRecord> written = GetRecord()->Clone();
        for (const long long id : m_StoredAhead) {
            written->SetRowId(id);
            Delete(*writer, *written);
        }
        m_StoredAhead.clear();
    }
    DBTSalesLines::StoreData(newRecord);
}

void DBTSaleDocDetail::KeepState() {
    DBTSalesLines::KeepState();
    m_StoredAhead.clear();
    m_bOldRowIdsKept = false;
}

void DBTSaleDocDetail::RestoreState() {
    DBTSalesLines::RestoreState();
    m_StoredAhead.clear();
    if (!m_bOldRowIdsKept) return;
    for (int i = 0; i < GetOldSize() && i < static_cast<int>(m_OldRowIds.size()); ++i)
        GetOldRow(i)->SetRowId(m_OldRowIds[i]);
    m_bOldRowIdsKept = false;
}

}  // namespace erp
