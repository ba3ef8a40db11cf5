/*
 * Loads the lines of one movement and keeps them tied to their header and numbered by position.
 * OnDefineQuery declares the filter that OnPrepareQuery fills with the master's Material_Id.
 * OnPrepareRow stamps a row with its key and the header's data, and the insert and delete handlers
 * renumber the rows that moved.
 */
#include "vuvaradezovovuzoviv/documents/DBTAdvMaterialDetail.h"

#include "erp/items/TRItems.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"

namespace pactforms {

using pacttables::TAdvMaterialDetail;
using pacttables::TAdvMaterialHead;

IMPLEMENT_DYNAMIC(DBTAdvMaterialDetail, DBTSlaveBuffered)

DBTAdvMaterialDetail::DBTAdvMaterialDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TAdvMaterialDetail), document, "MaterialePubblicitarioRighe",
                       true, false) {}

TAdvMaterialDetail* DBTAdvMaterialDetail::GetLine(int row) const {
    return dynamic_cast<TAdvMaterialDetail*>(GetRow(row));
}

TAdvMaterialDetail* DBTAdvMaterialDetail::GetPrototype() const {
    return dynamic_cast<TAdvMaterialDetail*>(GetRecord());
}

void DBTAdvMaterialDetail::OnDefineQuery() {
    m_pTable->SelectAll();
    // The name "P2" must match the one OnPrepareQuery sets. Sorting by Line brings the rows back
    // in the order their numbers were given.
    m_pTable->AddFilterParam(GetPrototype()->Material_Id, "P2");
    m_pTable->AddSortColumn(GetPrototype()->Material_Id);
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

void DBTAdvMaterialDetail::OnPrepareQuery() {
    const auto* header = dynamic_cast<TAdvMaterialHead*>(GetMasterRecord());
    m_pTable->SetParamValue("P2", header ? header->Material_Id : DataLng());
}

void DBTAdvMaterialDetail::OnPrepareAuxColumns(SqlRecord* record) {
    auto* line = dynamic_cast<TAdvMaterialDetail*>(record);
    if (!line) return;
    erp::TRItems items(GetDocument());
    if (items.FindRecord(line->Item) == TableReader::FOUND)
        line->l_Description = items.GetRecord()->Description;
}

DataObj* DBTAdvMaterialDetail::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TAdvMaterialDetail*>(record);
    // OnPrepareRow copies Customer from the header, so a header without a customer is refused
    // here. A null result means the row passes; otherwise the field at fault is returned.
    if (!line || !line->Customer.IsEmpty()) return nullptr;
    SetError(_TB("Il campo cliente è obbligatorio"), &line->Customer);
    return &line->Customer;
}

void DBTAdvMaterialDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TAdvMaterialDetail*>(record);
    if (!line) return;
    if (const auto* header = dynamic_cast<TAdvMaterialHead*>(GetMasterRecord()))
        line->Material_Id = header->Material_Id;
    line->Line = row + 1;
}

void DBTAdvMaterialDetail::OnPrepareRow(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TAdvMaterialDetail*>(record);
    const auto* header = dynamic_cast<TAdvMaterialHead*>(GetMasterRecord());
    if (!line) return;
    OnPreparePrimaryKey(row, record);
    if (header) {
        line->DocNo = header->DocNo;
        line->DocDate = header->DocDate;
        line->Document_Id = header->Document_Id;
        line->Customer = header->Customer;
    }
    line->SetStorable(true);
}

void DBTAdvMaterialDetail::OnAfterInsertRow(int row, SqlRecord*) {
    for (int i = row + 1; i < GetSize(); ++i) GetLine(i)->Line = i + 1;
}

void DBTAdvMaterialDetail::OnAfterDeleteRow(int row) {
    for (int i = row < 0 ? 0 : row; i < GetSize(); ++i) GetLine(i)->Line = i + 1;
}

DataObj* DBTAdvMaterialDetail::GetDuplicateKeyPos(SqlRecord* record) {
    auto* line = dynamic_cast<TAdvMaterialDetail*>(record);
    // The lines of a movement share Material_Id, so Line is the part of the key that tells them
    // apart.
    return line ? &line->Line : nullptr;
}

std::string DBTAdvMaterialDetail::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf(_TB("Chiave duplicata nel record %s").c_str(),
                     GetRecord()->GetTableName().c_str());
}

}  // namespace pactforms
