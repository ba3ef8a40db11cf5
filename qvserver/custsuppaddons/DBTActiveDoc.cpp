/*
 * Reads and writes the row that holds a customer's active document kind. The query is filtered by
 * a parameter on the customer code, which takes its value from the master customer before each
 * read. On saving, the key comes from that same customer. The three flags themselves are not
 * touched here.
 */
#include "qvserver/custsuppaddons/DBTActiveDoc.h"

#include "erp/core/TCustSupp.h"
#include "qvserver/custsuppaddons/MasterCustomer.h"
#include "qvserver/dbl/TActiveDoc.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubpartieshooks {

using hubtables::TActiveDoc;

IMPLEMENT_DYNAMIC(DBTActiveDoc, DBTSlave)

DBTActiveDoc::DBTActiveDoc(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTSlave(recordClass, document, "DocumentiAttivi", true) {}

TActiveDoc* DBTActiveDoc::GetDocumentiAttivi() const {
    return RecordAs<TActiveDoc>("DBTActiveDoc::GetDocumentiAttivi");
}

erp::TCustSupp* DBTActiveDoc::GetCustomer() const {
    return MasterCustomer(*this);
}

// Sets up the statement only; the value of P1 is supplied by OnPrepareQuery, so the parameter name
// must be the same in both.
void DBTActiveDoc::OnDefineQuery() {
    TActiveDoc* record = GetDocumentiAttivi();
    if (!record) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(record->Customer, "P1");
    m_pTable->AddSortColumn(record->Customer);
}

void DBTActiveDoc::OnPrepareQuery() {
    const erp::TCustSupp* customer = GetCustomer();
    // Without a master customer an empty code is passed, so the parameter always has a value.
    m_pTable->SetParamValue("P1", customer ? customer->CustSupp : DataStr());
}

// At every save, so the company name follows the customer's.
void DBTActiveDoc::OnPreparePrimaryKey() {
    TActiveDoc* record = GetDocumentiAttivi();
    const erp::TCustSupp* customer = GetCustomer();
    // With either record missing, the key and the company name stay as they were.
    if (!record || !customer) return;
    record->Customer = customer->CustSupp;
    record->CompName = customer->CompanyName;
}

}  // namespace hubpartieshooks
