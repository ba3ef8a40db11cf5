/*
 * Loads and keys the detail rows that hang under one branch header, whatever their record class.
 * Derived classes supply the key columns through KeysOf and the order through AddSortColumns; the
 * rest works on those pointers. The query is defined once with a parameter, which OnPrepareQuery
 * fills from the header, and the row hooks copy the header's keys into the rows and number them.
 */
#include "rizezudu/documents/DBTBranchRows.h"

#include "rizezudu/dbl/TBranchPlants.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

IMPLEMENT_DYNAMIC(DBTBranchRows, DBTSlaveBuffered)

DBTBranchRows::DBTBranchRows(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                             const std::string& name, bool checkDuplicateKey, bool renumberOnChange)
    : DBTSlaveBuffered(recordClass, document, name, true, checkDuplicateKey),
      m_bRenumberOnChange(renumberOnChange) {}

void DBTBranchRows::OnDefineQuery() {
    // The prototype record supplies the column to filter on, not a row of the block.
    const RowKeys keys = KeysOf(GetRecord());
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(*keys.customerBranch, "CustomerBranch");
    AddSortColumns();
}

void DBTBranchRows::OnPrepareQuery() {
    const auto* header = dynamic_cast<lendtables::TBranchPlants*>(GetMasterRecord());
    m_pTable->SetParamValue("CustomerBranch", header ? header->CustomerBranch : DataStr());
}

void DBTBranchRows::OnPreparePrimaryKey(int row, SqlRecord* record) {
    const auto* header = dynamic_cast<lendtables::TBranchPlants*>(GetMasterRecord());
    // Tested before KeysOf, which needs a record to point into.
    if (!header || !record) return;
    const RowKeys keys = KeysOf(record);
    *keys.customerBranch = header->CustomerBranch;
    *keys.customer = header->Customer;
    *keys.branch = header->Branch;
    *keys.line = row + 1;
}

void DBTBranchRows::OnPrepareRow(int row, SqlRecord* record) {
    OnPreparePrimaryKey(row, record);
}

void DBTBranchRows::PrepareKeysFrom(int row) {
    if (!m_bRenumberOnChange) return;
    for (int i = row < 0 ? 0 : row; i < GetSize(); ++i) OnPreparePrimaryKey(i, GetRow(i));
}

void DBTBranchRows::OnAfterInsertRow(int row, SqlRecord*) {
    PrepareKeysFrom(row);
}

void DBTBranchRows::OnAfterDeleteRow(int row) {
    PrepareKeysFrom(row);
}

std::string DBTBranchRows::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf(_TB("Chiave duplicata nel record %s").c_str(),
                     GetRecord()->GetTableName().c_str());
}

DataObj* DBTBranchRows::Refuse(const std::string& text, DataObj* column) {
    SetError(text, column);
    return column;
}

}  // namespace lendforms
