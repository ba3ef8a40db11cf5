/*
 * Handles one-row blocks of different record classes by finding the document id's column by name.
 * That column filters the reading and takes the header's id before the row is stored.
 */
#include "erp/purchases/DBTPurchaseDocSlave.h"

#include "erp/purchases/TPurchaseDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseDocSlave, DBTSlave)

DBTPurchaseDocSlave::DBTPurchaseDocSlave(const CRuntimeClass* recordClass,
                                         CAbstractFormDoc* document, const std::string& name,
                                         const char* idColumn)
    : DBTSlave(recordClass, document, name), m_IdColumn(idColumn) {}

DataObj* DBTPurchaseDocSlave::IdOf(SqlRecord* record) const {
    return record ? record->GetDataObjFromColumnName(m_IdColumn) : nullptr;
}

void DBTPurchaseDocSlave::OnDefineQuery() {
    m_pTable->SelectAll();
    // The column name given to the constructor must exist in the record class, because the result
    // is dereferenced here.
    m_pTable->AddFilterParam(*IdOf(GetRecord()), "P1");
}

void DBTPurchaseDocSlave::OnPrepareQuery() {
    const auto* header = dynamic_cast<TPurchaseDoc*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", header ? header->PurchaseDocId : DataLng(0));
}

void DBTPurchaseDocSlave::OnPreparePrimaryKey() {
    const auto* header = dynamic_cast<TPurchaseDoc*>(GetMasterRecord());
    // The row is stored under the id copied here, so the header must have its final id by now.
    if (DataObj* id = IdOf(GetRecord()); id && header) id->Assign(header->PurchaseDocId);
}

}  // namespace erp
