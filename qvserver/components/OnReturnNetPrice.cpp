/*
 * Has the host price one line on a windowless delivery note and copies the line's values out. The
 * header is filled first, with the date and customer and the reaction to the customer, and only
 * then is a line added and given the item, so that the item's reaction finds them in place. A
 * guard closes the note on each way out once it has been opened.
 */
#include "OnReturnNetPrice.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbges/CTbCommandManager.h"

namespace hubparts {

namespace {
constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";

// Closes the delivery note whatever happens, so that it is never saved or left open.
class DocumentCloser {
public:
    DocumentCloser(CTbCommandManager* manager, ADMObj* adm) : m_pManager(manager), m_pAdm(adm) {}
    ~DocumentCloser() { m_pManager->CloseADMDocument(m_pAdm); }
    // A copy would close the same document a second time.
    DocumentCloser(const DocumentCloser&) = delete;
    DocumentCloser& operator=(const DocumentCloser&) = delete;

private:
    CTbCommandManager* m_pManager;
    ADMObj* m_pAdm;
};
}  // namespace

DataBool OnReturnNetPrice(DataDate& date, DataStr& customer, DataStr& item, DataMon& unitValue,
                          DataStr& discountFormula, DataMon& netPrice, DataMon& amount) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    if (!manager) return DataBool(false);
    auto* document = dynamic_cast<erp::ADMSaleDocObj*>(manager->RunADMDocument(
        erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround", kDeliveryNotes));
    if (!document) return DataBool(false);
    DocumentCloser closer(manager, document);

    // A document that cannot start gives no price: not a success.
    if (!document->ADMNewDocument()) return DataBool(false);

    erp::TSaleDoc* header = document->GetHeader();
    header->DocumentDate = date;
    header->CustSupp = customer;
    // A customer that is not found is no failure: the code stays in the header, only the reaction
    // to it is skipped, and the line is priced all the same.
    HotKeyLink* customerLookup = document->GetHKLCustSupp();
    if (customerLookup &&
        customerLookup->FindRecord(&header->CustSupp, 0, 0, 0) == TableReader::FOUND)
        document->DoCustomerChanged(customerLookup);

    erp::TSaleDocDetail* line = document->AddaLine();
    if (!line) return DataBool(false);
    line->Item = item;
    // Owned here: the document only reads it while it reacts to the item.
    erp::HKLItemsForRadarSales itemLookup;
    itemLookup.FindRecord(&line->Item, 0, 0, 0);
    document->DoItemChanged(line, &itemLookup, nullptr, false);

    // First write to the outputs, after the last early return, and before the guard closes the
    // document that the line belongs to.
    unitValue = line->UnitValue;
    discountFormula = line->DiscountFormula;
    netPrice = line->NetPrice;
    amount = line->TaxableAmount;
    return DataBool(true);
}

}  // namespace hubparts
