/*
 * Fits the shared instalment block to purchase documents. The overrides give the base class
 * references to the document id and number inside an instalment, so a value assigned through them
 * changes the record itself, and the header's id as the master key.
 */
#include "erp/purchases/DBTPurchaseDocPymtSched.h"

#include "erp/purchases/TPurchaseDoc.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseDocPymtSched, DBTDocumentInstalments)

DBTPurchaseDocPymtSched::DBTPurchaseDocPymtSched(CAbstractFormDoc* document)
    : DBTDocumentInstalments(RUNTIME_CLASS(TPurchaseDocPymtSched), document,
                             "PurchaseDocPymtSched") {}

TPurchaseDocPymtSched* DBTPurchaseDocPymtSched::GetPrototype() const {
    return dynamic_cast<TPurchaseDocPymtSched*>(GetRecord());
}

TPurchaseDocPymtSched* DBTPurchaseDocPymtSched::GetInstalment(int row) const {
    return dynamic_cast<TPurchaseDocPymtSched*>(GetRow(row));
}

// A reference cast throws std::bad_cast for a record of another class, where the pointer casts
// above give null.
DataLng& DBTPurchaseDocPymtSched::GetDocumentId(SqlRecord& instalment) const {
    return dynamic_cast<TPurchaseDocPymtSched&>(instalment).PurchaseDocId;
}

DataInt& DBTPurchaseDocPymtSched::GetInstalmentNo(SqlRecord& instalment) const {
    return dynamic_cast<TPurchaseDocPymtSched&>(instalment).InstalmentNo;
}

const DataLng& DBTPurchaseDocPymtSched::GetMasterDocumentId() const {
    return dynamic_cast<TPurchaseDoc*>(GetMasterRecord())->PurchaseDocId;
}

}  // namespace erp
