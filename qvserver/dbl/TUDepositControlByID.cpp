/*
 * Looks up a deposit-control row by document id and document type. FindRecord stores both keys and
 * hands over to the TableUpdater base; the query hooks then declare the filters P1 and P2 and fill
 * them from the stored keys.
 */
#include "qvserver/dbl/TUDepositControlByID.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUDepositControlByID, TableUpdater)

TUDepositControlByID::TUDepositControlByID(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TDepositControl), document, messages) {}

TableReader::FindResult TUDepositControlByID::FindRecord(const DataLng& documentId,
                                                         const DataEnum& docType) {
    // Both keys are stored before the base call because OnPrepareQuery takes no arguments and
    // reads them from the members.
    m_Document_Id = documentId;
    m_DocType = docType;
    return TableUpdater::FindRecord(false);
}

TDepositControl* TUDepositControlByID::GetRecord() const {
    return RecordAs<TDepositControl>("TUDepositControlByID::GetRecord");
}

void TUDepositControlByID::OnDefineQuery() {
    TDepositControl* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddFilterParam(rec->DocType, "P2");
}

void TUDepositControlByID::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Document_Id);
    m_pTable->SetParamValue("P2", m_DocType);
}

}  // namespace hubtables
