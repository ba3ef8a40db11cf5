/*
 * Builds the customer quotation's windows from the outside in: the view links the header's fields
 * and adds the tab manager, the manager adds the lines tab, the tab links the lines block to its
 * grid, and the grid sets up its columns. Each level finds the document again through its form,
 * and the view, the tab and the grid link nothing when it is not a DCustQuota.
 */
#include "erp/sales/CustQuotaUi.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/sales/DBTCustQuotasDetail.h"
#include "erp/sales/DCustQuota.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/SalesLineColumns.h"
#include "erp/sales/TCustQuotas.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

namespace {
// Local to this unit: the tab manager below refers to it by its runtime class, so no header has to
// declare it.
class CCustQuotaLinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCustQuotaLinesTabDlg)
public:
    CCustQuotaLinesTabDlg() : CTabDialog("Lines", ids::CustQuotaLinesTab) {}
    void BuildDataControlLinks() override {
        if (DCustQuota* document = GetDocumentAs<DCustQuota>())
            AddLink(ids::CustQuotaLines, document->GetLinesDBT(),
                    RUNTIME_CLASS(CCustQuotaBodyEditRows), nullptr, "CCustQuotaBodyEditRows");
    }
};
IMPLEMENT_DYNCREATE(CCustQuotaLinesTabDlg, CTabDialog)
}  // namespace

IMPLEMENT_DYNCREATE(CCustQuotaView, CMasterFormView)
IMPLEMENT_DYNCREATE(CCustQuotaTabManager, CTabManager)
IMPLEMENT_DYNCREATE(CCustQuotaBodyEditRows, CBodyEdit)

void CCustQuotaView::BuildDataControlLinks() {
    DCustQuota* document = GetDocumentAs<DCustQuota>();
    TCustQuotas* header = document ? document->GetHeader() : nullptr;
    if (!header) return;
    // Control names are the table's name, an underscore and the column's name, so they follow the
    // record's own table name.
    const std::string table = header->GetTableName() + "_";
    AddLink(ids::CustQuotaNumber, table + "QuotationNo", header, &header->QuotationNo,
            RUNTIME_CLASS(CStrEdit));
    AddLink(ids::CustQuotaDate, table + "QuotationDate", header, &header->QuotationDate,
            RUNTIME_CLASS(CDateEdit));
    // The customer field is the one header link that is given a lookup, the one the document
    // attached.
    AddLink(ids::CustQuotaCustomer, table + "CustSupp", header, &header->CustSupp,
            RUNTIME_CLASS(CStrEdit), document->GetHKLCustSupp());
    // Shown in a static control because the document calculates the amount from the lines.
    AddLink(ids::CustQuotaTaxableAmount, table + "TaxableAmount", header, &header->TaxableAmount,
            RUNTIME_CLASS(CMoneyStatic));
    AddLink(ids::CustQuotaShipToBranch, table + "ShipToBranch", header, &header->ShipToBranch,
            RUNTIME_CLASS(CStrEdit));
    AddTabManager(ids::CustQuotaTabManager, RUNTIME_CLASS(CCustQuotaTabManager),
                  "CCustQuotaTabManager");
}

void CCustQuotaTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CCustQuotaLinesTabDlg), ids::CustQuotaLinesTab);
}

void CCustQuotaBodyEditRows::Customize() {
    auto* lines = dynamic_cast<DBTCustQuotasDetail*>(GetRows());
    // The grid reaches the document through its parent form, which is tested first because there
    // may be none.
    DCustQuota* document = GetParentForm() ? GetParentForm()->GetDocumentAs<DCustQuota>() : nullptr;
    // Both are needed below: the block for the prototype the columns are bound to, the document
    // for its items lookup.
    if (!lines || !document) return;
    AddSalesLineColumns(*this, *lines->GetPrototype(), ids::CustQuotaLineColumns,
                        document->GetHKLItems());
}

}  // namespace erp
