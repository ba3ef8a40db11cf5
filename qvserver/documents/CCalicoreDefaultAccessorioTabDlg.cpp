/*
 * Binds the controls of one parameters tab to the columns of the options record held by the
 * DCalicoreDefault document. Most are check boxes; the rest are an item code with its description,
 * a folder path with a search button, and a report namespace. The tab holds no state of its own:
 * edits go to the shared record, and the rules that follow a change are run by
 * CCalicoreDefaultView.
 */
#include "qvserver/documents/CCalicoreDefaultAccessorioTabDlg.h"

#include "erp/items/HKLItemsByGoodType.h"
#include "tbgenlib/CPathEdit.h"
#include "qvserver/documents/CalicoreDefaultIds.h"
#include "qvserver/documents/ColumnLinks.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgenlib/CNamespaceEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

using namespace calicoredefault_ids;

IMPLEMENT_DYNCREATE(CCalicoreDefaultAccessorioTabDlg, CTabDialog)

namespace {
constexpr DWORD kPathStyle = 0x100;
}  // namespace

CCalicoreDefaultAccessorioTabDlg::CCalicoreDefaultAccessorioTabDlg()
    : CTabDialog("VuotiVenditeDefaultAccessori", IDD_CALICORE_DEFAULT_ACCESSORI) {}

void CCalicoreDefaultAccessorioTabDlg::BuildDataControlLinks() {
    DCalicoreDefault* d = GetCalicoreDefaultDoc(*this);
    hubtables::TCalicoreDefault* r = d ? d->GetCalicoreDefault() : nullptr;
    // Without the document or its record there is nothing to bind, so the tab is left without
    // links.
    if (!r) return;
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    LinkColumn(*this, IDC_IS_PROFIT, r, r->IsProfit, check);
    LinkColumn(*this, IDC_IS_PERCENT_PROFIT, r, r->IsPercentProfit, check);
    LinkColumn(*this, IDC_IS_ABSOLUT_PROFIT, r, r->IsAbsolutProfit, check);
    LinkColumn(*this, IDC_IS_BASE_PRICE_PROFIT, r, r->IsBasePriceProfit, check);
    LinkColumn(*this, IDC_IS_STANDARD_COST_PROFIT, r, r->IsStandardCostProfit, check);
    LinkColumn(*this, IDC_IS_LAST_COST_PROFIT, r, r->IsLastCostProfit, check);
    LinkColumn(*this, IDC_IS_STANDARD_PRICE, r, r->IsStandardPrice, check);
    LinkColumn(*this, IDC_IS_EMPTY_DIVISION, r, r->IsEmptyDivision, check);
    erp::HKLItemsByGoodType* item = d->GetReturnEmptyLookup();
    LinkColumn(*this, IDC_RETURN_EMPTY, r, r->ReturnEmpty, RUNTIME_CLASS(CStrEdit), item);
    // The description is a field of the lookup's own record, not of the options, so it shows what
    // the lookup last read.
    AddLink(IDC_RETURN_EMPTY_DESCRIPTION, "ItemReso", item->GetRecord(),
            &item->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    // The cast gives null if no path control was made. The style bit is added with OR to keep
    // those already set.
    if (auto* path = dynamic_cast<CPathEdit*>(
            LinkColumn(*this, IDC_PDF_FOLDER, r, r->PDFFolder, RUNTIME_CLASS(CPathEdit))))
        path->SetCtrlStyle(path->GetCtrlStyle() | kPathStyle);
    // The button has no column behind it; it is linked to the document's edit state, and its click
    // is handled in CCalicoreDefaultView.
    AddLink(IDC_SEARCH_PDF_FOLDER, "Search", nullptr, &d->GetEditState(),
            RUNTIME_CLASS(CPushButton));
    if (auto* report = dynamic_cast<CNamespaceEdit*>(
            LinkColumn(*this, IDC_EC_REPORT, r, r->ECReport, RUNTIME_CLASS(CNamespaceEdit)))) {
        report->SetNamespaceType(CTBNamespace::REPORT);
        report->SetNamespace(d->GetNamespace());
    }
}

}  // namespace hubforms
