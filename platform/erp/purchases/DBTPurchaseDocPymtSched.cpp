#include "erp/purchases/DBTPurchaseDocPymtSched.h"

#include "erp/purchases/TPurchaseDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseDocPymtSched, DBTSlaveBuffered)

DBTPurchaseDocPymtSched::DBTPurchaseDocPymtSched(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TPurchaseDocPymtSched), document, "PurchaseDocPymtSched", true,
                       false) {}

TPurchaseDocPymtSched* DBTPurchaseDocPymtSched::GetPrototype() const {
    return dynamic_cast<TPurchaseDocPymtSched*>(GetRecord());
}

TPurchaseDocPymtSched* DBTPurchaseDocPymtSched::GetInstalment(int row) const {
    return row >= 0 && row < GetSize() ? dynamic_cast<TPurchaseDocPymtSched*>(GetRow(row))
                                       : nullptr;
}

void DBTPurchaseDocPymtSched::OnDefineQuery() {
    TPurchaseDocPymtSched* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->PurchaseDocId);
    m_pTable->AddParam("P1", rec->PurchaseDocId);
    m_pTable->AddSortColumn(rec->InstalmentNo);
}

void DBTPurchaseDocPymtSched::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TPurchaseDoc*>(GetMasterRecord())->PurchaseDocId);
}

void DBTPurchaseDocPymtSched::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* instalment = dynamic_cast<TPurchaseDocPymtSched*>(record);
    int number = 1;
    for (int i = 0; i < row; ++i) number += GetRow(i)->IsStorable() ? 1 : 0;
    instalment->PurchaseDocId = dynamic_cast<TPurchaseDoc*>(GetMasterRecord())->PurchaseDocId;
    instalment->InstalmentNo = number;
}

void DBTPurchaseDocPymtSched::Renumber(int from) {
    for (int i = from; i < GetSize(); ++i) GetInstalment(i)->InstalmentNo = i + 1;
}

void DBTPurchaseDocPymtSched::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTPurchaseDocPymtSched::OnAfterDeleteRow(int row) {
    Renumber(row);
}

}  // namespace erp
