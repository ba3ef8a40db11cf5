/*
 * Fits the shared instalment handling to sales documents by telling it which fields of an
 * instalment hold the document's id and the instalment's number, and which id the master has.
 */
#include "erp/sales/DBTSaleDocPymtSched.h"

#include "erp/sales/TSaleDoc.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocPymtSched, DBTDocumentInstalments)

DBTSaleDocPymtSched::DBTSaleDocPymtSched(CAbstractFormDoc* document)
    : DBTDocumentInstalments(RUNTIME_CLASS(TSaleDocPymtSched), document, "SaleDocPymtSched") {}

TSaleDocPymtSched* DBTSaleDocPymtSched::GetPrototype() const {
    return dynamic_cast<TSaleDocPymtSched*>(GetRecord());
}

TSaleDocPymtSched* DBTSaleDocPymtSched::GetInstalment(int row) const {
    return dynamic_cast<TSaleDocPymtSched*>(GetRow(row));
}

// A reference into the instalment lets the shared code write the id as well as read it; the
// master's id below is const and can only be read.
DataLng& DBTSaleDocPymtSched::GetDocumentId(SqlRecord& instalment) const {
    return dynamic_cast<TSaleDocPymtSched&>(instalment).SaleDocId;
}

DataInt& DBTSaleDocPymtSched::GetInstalmentNo(SqlRecord& instalment) const {
    return dynamic_cast<TSaleDocPymtSched&>(instalment).InstalmentNo;
}

const DataLng& DBTSaleDocPymtSched::GetMasterDocumentId() const {
    return dynamic_cast<TSaleDoc*>(GetMasterRecord())->SaleDocId;
}

}  // namespace erp
