/*
 * Compares a document being opened with six sales document names and gives it one new test grid on
 * the first match; other documents get nothing.
 */
#include "qvserver/components/tests/testgrid/CTestGridAddOn.h"

#include "qvserver/components/tests/testgrid/CDTestSalesGrigliaVuoti.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"

namespace hubparts::testgrid {

IMPLEMENT_DYNAMIC(CTestGridAddOn, AddOnInterfaceObj)

void CTestGridAddOn::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    static const char* const kSalesDocuments[] = {
        "DDN",      "DAccompanyingInvoice", "DSaleInvoice",
        "DReceipt", "DReturnsFromCustomer", "DCreditNote"};
    for (const char* name : kSalesDocuments) {
        // The index 0 goes with each name, so a document is tested by name alone here.
        if (!document->HasClientDocToAttach(name, 0)) continue;
        auto* grid = new CDTestSalesGrigliaVuoti;
        grid->Init("CDTestSalesGrigliaVuoti", library);
        clientDocs->Add(grid, true);
        // Stopping at the first match keeps a document that answers to several names from getting
        // a second grid.
        return;
    }
}

}  // namespace hubparts::testgrid
