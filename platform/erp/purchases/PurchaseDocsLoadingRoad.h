#pragma once
// What the purchase side's loading forms share, whichever host form they derive from: the
// target's supplier, a new target for a supplier, the stored purchase documents of a supplier
// and the copy of one's lines into a purchase document.
#include <string>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"

class CAbstractFormDoc;
class SqlSession;

namespace erp {

class DBTLoadableDocuments;

namespace purchase_loading {

// The supplier of a purchase document, purchase order or return to supplier; empty for any
// other document.
DataStr SupplierOf(CAbstractFormDoc& target);
// A new purchase document or return to supplier takes the supplier typed on the form.
bool StartTarget(CAbstractFormDoc& target, const DataStr& supplier);
// Lists the stored documents of `type` (enumeration 150) of the supplier, oldest first, but
// the target itself; with `notSummarised`, only those not yet summarised into an invoice.
void ListPurchaseDocs(SqlSession* session, const DataEnum& type, bool notSummarised,
                      const DataStr& supplier, CAbstractFormDoc* target,
                      DBTLoadableDocuments& documents);
// Copies the lines of the stored purchase document `sourceId` at the end of `target`, each
// naming its source document and line, and makes it the target's loaded document. The
// failure's text, empty when it went through; `loaded` counts the lines copied.
std::string LoadPurchaseDocLines(SqlSession* session, CAbstractFormDoc* target, long sourceId,
                                 int& loaded);

}  // namespace purchase_loading
}  // namespace erp
