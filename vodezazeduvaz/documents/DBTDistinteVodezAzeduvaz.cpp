/*
 * Loads and guards the header row of a bill of empties, found by the pair EmptyBOM and Supplier.
 * OnDefineQuery declares the two parameters and OnPrepareQuery fills them from the record, so P1
 * and P2 must stay paired with the same columns in both. The control hooks open both keys for a
 * search and lock them both once a bill is being edited.
 */
#include "vodezazeduvaz/documents/DBTDistinteVodezAzeduvaz.h"

#include "tboledb/SqlTable.h"

namespace cratesforms {

using cratestables::TDistinteVodezAzeduvaz;

IMPLEMENT_DYNAMIC(DBTDistinteVodezAzeduvaz, DBTMaster)

DBTDistinteVodezAzeduvaz::DBTDistinteVodezAzeduvaz(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TDistinteVodezAzeduvaz), document, "DistinteVodezAzeduvaz") {}

TDistinteVodezAzeduvaz* DBTDistinteVodezAzeduvaz::GetDistinteVuotiAcq() const {
    return RecordAs<TDistinteVodezAzeduvaz>("DBTDistinteVodezAzeduvaz::GetDistinteVuotiAcq");
}

void DBTDistinteVodezAzeduvaz::OnEnableControlsForFind() {
    GetDistinteVuotiAcq()->EmptyBOM.SetFindable();
    GetDistinteVuotiAcq()->Supplier.SetFindable();
}

// The supplier comes from the bill's code.
void DBTDistinteVodezAzeduvaz::OnDisableControlsForAddNew() {
    GetDistinteVuotiAcq()->Supplier.SetReadOnly();
}

void DBTDistinteVodezAzeduvaz::OnDisableControlsForEdit() {
    GetDistinteVuotiAcq()->EmptyBOM.SetReadOnly();
    GetDistinteVuotiAcq()->Supplier.SetReadOnly();
}

void DBTDistinteVodezAzeduvaz::OnDefineQuery() {
    TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(bill->EmptyBOM, "P1");
    m_pTable->AddFilterParam(bill->Supplier, "P2");
    m_pTable->AddSortColumn(bill->EmptyBOM);
    m_pTable->AddSortColumn(bill->Supplier);
}

void DBTDistinteVodezAzeduvaz::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetDistinteVuotiAcq()->EmptyBOM);
    m_pTable->SetParamValue("P2", GetDistinteVuotiAcq()->Supplier);
}

// Both halves of the key are needed: a code without a supplier is refused just as a supplier
// without a code is.
bool DBTDistinteVodezAzeduvaz::OnCheckPrimaryKey() {
    const TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq();
    return !bill->EmptyBOM.IsEmpty() && !bill->Supplier.IsEmpty();
}

}  // namespace cratesforms
