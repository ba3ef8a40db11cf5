/*
 * Loads and keys the rows that tie an item and supplier to an empty for a unit of measure. The
 * master item-supplier record supplies both key parts: it fills the two query parameters when rows
 * are read, and its values are copied into a row when one is prepared. When a row is checked, a
 * missing empty is refused and the unit of measure is the field by which duplicates are told.
 */
#include "vodezazeduvaz/itemsaddons/DBTAssociazioneVuotiAcq.h"

#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace cratesitemshooks {

using cratestables::TAssociazioneVuotiAcq;

IMPLEMENT_DYNAMIC(DBTAssociazioneVuotiAcq, DBTSlaveBuffered)

DBTAssociazioneVuotiAcq::DBTAssociazioneVuotiAcq(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TAssociazioneVuotiAcq), document, "AssociazioneVuoti", true,
                       true) {}

TAssociazioneVuotiAcq* DBTAssociazioneVuotiAcq::GetAssociazioneVuoti() const {
    return GetAssociazioneVuoti(GetCurrentRowIdx());
}

// A negative index gives the DBT's own record instead of a row, so the overload above can pass on
// a negative current index without reaching GetRow. A record of another class gives null.
TAssociazioneVuotiAcq* DBTAssociazioneVuotiAcq::GetAssociazioneVuoti(int row) const {
    return dynamic_cast<TAssociazioneVuotiAcq*>(row < 0 ? GetRecord() : GetRow(row));
}

erp::TItemSuppliers* DBTAssociazioneVuotiAcq::GetItemSuppliers() const {
    return dynamic_cast<erp::TItemSuppliers*>(GetMasterRecord());
}

// Only the names P1 and P2 are fixed here. OnPrepareQuery sets the values under the same names, so
// the two methods must change together.
void DBTAssociazioneVuotiAcq::OnDefineQuery() {
    auto* row = dynamic_cast<TAssociazioneVuotiAcq*>(GetRecord());
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(row->Item, "P1");
    m_pTable->AddFilterParam(row->Supplier, "P2");
    m_pTable->AddSortColumn(row->Item);
    m_pTable->AddSortColumn(row->Supplier);
}

void DBTAssociazioneVuotiAcq::OnPrepareQuery() {
    const erp::TItemSuppliers* pair = GetItemSuppliers();
    // Without a master record both parameters become empty strings, instead of keeping the item
    // and supplier of an earlier query.
    m_pTable->SetParamValue("P1", pair ? pair->Item : DataStr());
    m_pTable->SetParamValue("P2", pair ? pair->Supplier : DataStr());
}

DataObj* DBTAssociazioneVuotiAcq::OnCheckPrimaryKey(int, SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TAssociazioneVuotiAcq::GetThisClass())),
              "DBTAssociazioneVuotiAcq::OnCheckPrimaryKey");
    auto* row = dynamic_cast<TAssociazioneVuotiAcq*>(record);
    // The result is the field at fault, and null lets the row pass.
    if (!row || !row->Empty.IsEmpty()) return nullptr;
    SetError(_TB("Il Campo Vuoto è obbligatorio"), &row->Empty);
    return &row->Empty;
}

void DBTAssociazioneVuotiAcq::OnPreparePrimaryKey(int row, SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TAssociazioneVuotiAcq::GetThisClass())),
              "DBTAssociazioneVuotiAcq::OnPreparePrimaryKey");
    // Copies the key again, so the row carries the master's item and supplier as they stand now,
    // not as they were when it was added.
    OnPrepareRow(row, record);
}

// A new row belongs to the item and supplier from the start, so that its units are the item's.
void DBTAssociazioneVuotiAcq::OnPrepareRow(int, SqlRecord* record) {
    auto* row = dynamic_cast<TAssociazioneVuotiAcq*>(record);
    const erp::TItemSuppliers* pair = GetItemSuppliers();
    if (!row || !pair) return;
    row->Item = pair->Item;
    row->Supplier = pair->Supplier;
}

// The rows of one item and supplier repeat each other when they name one unit of measure.
DataObj* DBTAssociazioneVuotiAcq::GetDuplicateKeyPos(SqlRecord* record) {
    auto* row = dynamic_cast<TAssociazioneVuotiAcq*>(record);
    return row ? &row->UoM : nullptr;
}

std::string DBTAssociazioneVuotiAcq::GetDuplicateKeyMsg(SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TAssociazioneVuotiAcq::GetThisClass())),
              "DBTAssociazioneVuotiAcq::GetDuplicateKeyMsg");
    return cwsprintf(_TB("Chiave duplicata nel record %s").c_str(),
                     TAssociazioneVuotiAcq::GetStaticName());
}

}  // namespace cratesitemshooks
