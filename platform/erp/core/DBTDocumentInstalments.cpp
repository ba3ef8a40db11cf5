/*
 * Loads a document's instalments in number order and keeps them numbered. Row changes renumber the
 * list at once, and OnPreparePrimaryKey sets the number again, counting just the storable rows.
 * Derived classes say which columns hold the id and the number.
 */
#include "erp/core/DBTDocumentInstalments.h"

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTDocumentInstalments, DBTSlaveBuffered)

DBTDocumentInstalments::DBTDocumentInstalments(const CRuntimeClass* recordClass,
                                               CAbstractFormDoc* document, const std::string& name)
    : DBTSlaveBuffered(recordClass, document, name, true, false) {}

void DBTDocumentInstalments::OnDefineQuery() {
    SqlRecord& prototype = *GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(GetDocumentId(prototype));
    m_pTable->AddParam("P1", GetDocumentId(prototype));
    m_pTable->AddSortColumn(GetInstalmentNo(prototype));
}

void DBTDocumentInstalments::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetMasterDocumentId());
}

void DBTDocumentInstalments::OnPreparePrimaryKey(int row, SqlRecord* record) {
    int number = 1;
    // Rows that are not storable take no number: if the second of three rows is such a row, the
    // third gets 1 + 1 = 2.
    for (int i = 0; i < row; ++i) number += GetRow(i)->IsStorable() ? 1 : 0;
    GetDocumentId(*record) = GetMasterDocumentId();
    GetInstalmentNo(*record) = number;
}

void DBTDocumentInstalments::Renumber(int from) {
    // Row indexes start at 0, so the row at index 2 gets number 3.
    for (int i = from; i < GetSize(); ++i) GetInstalmentNo(*GetRow(i)) = i + 1;
}

void DBTDocumentInstalments::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTDocumentInstalments::OnAfterDeleteRow(int row) {
    Renumber(row);
}

}  // namespace erp
