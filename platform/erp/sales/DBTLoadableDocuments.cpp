/*
 * Fills a list of documents held in memory: each AddDocument call appends one row and sets its id,
 * number, date and customer.
 */
#include "erp/sales/DBTLoadableDocuments.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTLoadableDocuments, DBTSlaveBuffered)

DBTLoadableDocuments::DBTLoadableDocuments(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TLoadableDocument), document, "LoadableDocuments", true,
                       false) {}

TLoadableDocument* DBTLoadableDocuments::AddDocument(long id, const DataStr& number,
                                                     const DataDate& date,
                                                     const DataStr& customer) {
    auto* row = dynamic_cast<TLoadableDocument*>(AddRecord());
    // Null tells the caller that no row of the expected class was added, so the result needs a
    // test before use.
    if (!row) return nullptr;
    row->l_DocId = id;
    row->l_DocNo = number;
    row->l_DocDate = date;
    row->l_Customer = customer;
    return row;
}

}  // namespace erp
