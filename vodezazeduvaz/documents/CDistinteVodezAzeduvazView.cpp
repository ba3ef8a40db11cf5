/*
 * Binds the header controls of a bill to its record and adds the tabs below them. The document
 * supplies the record and the lookups for the bill's code and its supplier. The company name comes
 * from the supplier lookup, not from the bill, and the two totals are shown in static controls.
 */
#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazView.h"

#include "erp/core/HKLCustSupp.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazTabber.h"
#include "vodezazeduvaz/documents/DDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CDistinteVodezAzeduvazView, CMasterFormView)

CDistinteVodezAzeduvazView::CDistinteVodezAzeduvazView()
    : CMasterFormView("DistinteVodezAzeduvaz", IDD_DISTINTE) {}

DDistinteVodezAzeduvaz* CDistinteVodezAzeduvazView::GetDocument() {
    return GetDocumentAs<DDistinteVodezAzeduvaz>();
}

cratestables::TDistinteVodezAzeduvaz* CDistinteVodezAzeduvazView::GetDistinteVuotiAcq() {
    DDistinteVodezAzeduvaz* document = GetDocument();
    return document ? document->GetDistinteVuotiAcq() : nullptr;
}

void CDistinteVodezAzeduvazView::BuildDataControlLinks() {
    DDistinteVodezAzeduvaz* document = GetDocument();
    cratestables::TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq();
    // A bill is obtained through the document alone, so this test also covers the document used
    // below.
    if (!bill) return;
    LinkColumn(*this, IDC_DISTINTA_BOM, bill, bill->EmptyBOM, RUNTIME_CLASS(CStrEdit),
               document->GetBillLookup());
    LinkColumn(*this, IDC_DISTINTA_DESCRIPTION, bill, bill->Description, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_DISTINTA_SUPPLIER, bill, bill->Supplier, RUNTIME_CLASS(CStrEdit),
               document->GetSupplierLookup());
    // The company name is no column of the bill, so the link passes no record and points into the
    // lookup's record. The control therefore shows whatever supplier that lookup holds.
    erp::TCustSupp* supplier = document->GetSupplierLookup()->GetRecord();
    AddLink(IDC_DISTINTA_COMPANY_NAME, "CompName", nullptr, &supplier->CompanyName,
            RUNTIME_CLASS(CStrStatic));
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it. Both totals get the deposit format on the control that LinkColumn returns.
    for (const auto& [id, total] :
         {std::pair<UINT, DataMon*>{IDC_DISTINTA_MARKET_LIST_VALUE, &bill->MarketListValue},
          {IDC_DISTINTA_DEPOSIT_VALUE, &bill->DepositValue}})
        hubparts::AttachNamedFormat(
            LinkColumn(*this, id, bill, *total, RUNTIME_CLASS(CMoneyStatic)),
            hubparts::szCalicoreDepositFmt);
    AddTabManager(IDC_DISTINTA_TABBER, RUNTIME_CLASS(CDistinteVodezAzeduvazTabber),
                  "DistinteVodezAzeduvaz");
}

}  // namespace cratesforms
