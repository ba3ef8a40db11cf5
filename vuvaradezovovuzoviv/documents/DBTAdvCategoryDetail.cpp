/*
 * Reads the bands of the category held by the master and keeps each band's Line equal to its
 * position plus one. A new row takes its key and number in OnPrepareRow, and an insertion or a
 * deletion renumbers the rows after it. The key is copied from the master, so a band never needs
 * its category typed in.
 */
#include "vuvaradezovovuzoviv/documents/DBTAdvCategoryDetail.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryHead.h"

namespace pactforms {

using pacttables::TAdvCategoryDetail;
using pacttables::TAdvCategoryHead;

IMPLEMENT_DYNAMIC(DBTAdvCategoryDetail, DBTSlaveBuffered)

DBTAdvCategoryDetail::DBTAdvCategoryDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TAdvCategoryDetail), document, "CategoriaPubblicitaRighe",
                       true, true) {}

TAdvCategoryDetail* DBTAdvCategoryDetail::GetBand(int row) const {
    return dynamic_cast<TAdvCategoryDetail*>(GetRow(row));
}

TAdvCategoryDetail* DBTAdvCategoryDetail::GetPrototype() const {
    return dynamic_cast<TAdvCategoryDetail*>(GetRecord());
}

void DBTAdvCategoryDetail::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->Category, "P3");
    m_pTable->AddFilterParam(GetPrototype()->CatType, "P4");
    m_pTable->AddSortColumn(GetPrototype()->Category);
    // The bands show in their own order, not as the database happens to return them.
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

void DBTAdvCategoryDetail::OnPrepareQuery() {
    const auto* head = dynamic_cast<TAdvCategoryHead*>(GetMasterRecord());
    m_pTable->SetParamValue("P3", head ? head->Category : DataStr());
    // Without a master record the type falls back to the prototype's own value, so the parameter
    // still gets a value of the column's type.
    m_pTable->SetParamValue("P4", head ? head->CatType : GetPrototype()->CatType);
}

DataObj* DBTAdvCategoryDetail::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* band = dynamic_cast<TAdvCategoryDetail*>(record);
    // Null means there is nothing to report, and a record of another type passes too. Otherwise
    // the returned field is the one that has to be filled in.
    if (!band || !band->Line.IsEmpty()) return nullptr;
    SetError(_TB("Il Campo line è obbligatorio"), &band->Line);
    return &band->Line;
}

// The band takes the category it belongs to as it is saved; its number stays as shown.
void DBTAdvCategoryDetail::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* band = dynamic_cast<TAdvCategoryDetail*>(record);
    const auto* head = dynamic_cast<TAdvCategoryHead*>(GetMasterRecord());
    if (!band || !head) return;
    band->Category = head->Category;
    band->CatType = head->CatType;
}

void DBTAdvCategoryDetail::OnPrepareRow(int row, SqlRecord* record) {
    auto* band = dynamic_cast<TAdvCategoryDetail*>(record);
    if (!band) return;
    OnPreparePrimaryKey(row, record);
    // Rows count from zero and bands from one, so the row at index 0 becomes band 1.
    band->Line = row + 1;
}

void DBTAdvCategoryDetail::OnAfterInsertRow(int row, SqlRecord*) {
    // The inserted row has its number from OnPrepareRow, so the loop starts one after it. With an
    // insertion at index 1 that leaves four rows, indexes 2 and 3 become bands 3 and 4.
    for (int i = row + 1; i < GetSize(); ++i) GetBand(i)->Line = i + 1;
}

void DBTAdvCategoryDetail::OnAfterDeleteRow(int row) {
    // The row that followed the deleted one now sits at its index, so the loop starts there and
    // not one after. Deleting index 1 of four rows turns indexes 1 and 2 into bands 2 and 3. A
    // negative index renumbers from the top.
    for (int i = row < 0 ? 0 : row; i < GetSize(); ++i) GetBand(i)->Line = i + 1;
}

DataObj* DBTAdvCategoryDetail::GetDuplicateKeyPos(SqlRecord* record) {
    auto* band = dynamic_cast<TAdvCategoryDetail*>(record);
    // The bands of one category share its code and type, so the number is the part of the key in
    // which two of them can clash.
    return band ? &band->Line : nullptr;
}

std::string DBTAdvCategoryDetail::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf(_TB("Chiave duplicata nel record %s").c_str(),
                     GetRecord()->GetTableName().c_str());
}

}  // namespace pactforms
