/*
 * Adds an excise option to the price-list wizard and applies it to the rows the wizard processes.
 * Attaching stores the host and creates one updater, which is then reused for each row; building
 * either of two pages binds a check box to the option. During the batch, a row whose item has an
 * excise record is read again through the updater, given a new price if it was priced from cost
 * without excise, flagged with the option and written. Both the box and the row handling depend on
 * the company parameter that turns excise on.
 */
#include "qvserver/pricepoliciesaddons/CDPriceListsWizard.h"

#include <algorithm>
#include <optional>
#include <string>

#include "erp/items/PriceListsWizard.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TUItemsPriceLists.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TItemsPriceListAddOn.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CDiagnostic.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

namespace hubpricinghooks {

IMPLEMENT_DYNCREATE(CDPriceListsWizard, CClientDoc)

namespace {

// Compares names without regard to case. Callers pass the object's own runtime class name, so a
// class derived from a listed one does not match unless it is listed too.
bool IsOneOf(const char* className, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [className](const char* name) { return EqualNoCase(className, name); });
}

// Rows of item-supplier and item-customer prices are not the wizard's price lists.
bool IsItemPriceList(const SqlRecord& record) {
    return !IsOneOf(record.GetRuntimeClass()->m_lpszClassName,
                    {"TItemSuppliersPriceLists", "TItemCustomersPriceLists", "TItemSuppliers",
                     "TItemCustomers"});
}

// The reader is created for each call and nothing is kept in this class, so the page hook and the
// row hook each ask for the parameter themselves.
bool IsInlandDutyManaged(CAbstractFormDoc* document) {
    hubtables::TRCalicoreDefault parameters(document);
    parameters.FindRecord();
    return parameters.GetRecord()->IsInlandDuty;
}

}  // namespace

CDPriceListsWizard::CDPriceListsWizard() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

// Defined here and not in the header because the header only forward-declares the updater's class,
// and unique_ptr needs the complete type to delete it.
CDPriceListsWizard::~CDPriceListsWizard() = default;

bool CDPriceListsWizard::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "GetMasterDocument()");
    TB_ASSERT(GetMasterDocument() &&
                  GetMasterDocument()->IsKindOf((erp::PriceListsWizard::GetThisClass())),
              "GetMasterDocument()->IsKindOf((PriceListsWizard::GetThisClass()))");
    m_pWizard = dynamic_cast<erp::PriceListsWizard*>(GetMasterDocument());
    // A host of another kind is asserted above but does not stop the attachment. The wizard
    // pointer stays null, and the hooks below return early on it.
    if (!m_pWizard) return true;
    m_pUpdater = std::make_unique<erp::TUItemsPriceLists>(m_pWizard, m_pWizard->GetMessages());
    m_pUpdater->SetAutocommit();
    return true;
}

void CDPriceListsWizard::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!m_pWizard || !tabDialog ||
        !IsOneOf(tabDialog->GetRuntimeClass()->m_lpszClassName,
                 {"CDataInsertionMasterPriceListPage", "CEditOperationsOnPriceEDiscountPage"}))
        return;
    if (!IsInlandDutyManaged(m_pWizard)) return;
    // The model keeps no rectangles: the box goes after the page's own controls.
    CParsedCtrl* box = tabDialog->AddLink(IDC_IS_INLAND_DUTY, "IsInlandDuty", nullptr,
                                          &m_bIncludesExcise, RUNTIME_CLASS(CBoolButton));
    if (box) box->SetWindowText(_TB("Comprensivo di Accisa"));
    // Refreshes the view after the box has been linked, so that it shows the current value of the
    // option.
    m_pWizard->UpdateDataView();
}

// Filters from cheap to costly: the casts and class name come before the parameter and excise
// lookups. An item without an excise record leaves here with the wizard's price and flag
// untouched.
void CDPriceListsWizard::OnDuringBatchExecute(SqlRecord* record) {
    auto* row = dynamic_cast<erp::TItemsPriceLists*>(record);
    if (!m_pWizard || !m_pUpdater || !row || !IsItemPriceList(*row)) return;
    if (!IsInlandDutyManaged(m_pWizard)) return;
    cratestables::TRAccisaArticolo excise(m_pWizard);
    if (excise.FindRecord(row->Item) != TableReader::FOUND) return;
    UpdateRow(*row, excise.GetRecord()->InlandDutyAmount);
}

// The row passed in supplies only the key: item, price list, start date and quantity. Changes go
// to the updater's own record, and each path after a successful find must call Free, because the
// same updater serves the next row.
void CDPriceListsWizard::UpdateRow(const erp::TItemsPriceLists& row, double exciseAmount) {
    if (m_pUpdater->FindRecord(row.Item, row.PriceList, row.ValidFrom, row.Qty, true) !=
        TableReader::FOUND)
        return;
    erp::TItemsPriceLists* found = m_pUpdater->GetRecord();
    auto* addOn = AddOnFieldsOf<hubtables::TItemsPriceListAddOn>(found);
    if (!addOn) {
        m_pUpdater->Free();
        return;
    }
    // A price that cannot lose its excise keeps the wizard's price and its flag together.
    if (!m_bIncludesExcise &&
        m_pWizard->Operation.GetValue() == erp::PriceListsWizard::OperationFromCost &&
        !RepriceWithoutExcise(*found, exciseAmount)) {
        m_pUpdater->Free();
        return;
    }
    // Reached for other operations as well: with the box off, a row priced from the base price has
    // its flag cleared and its price kept.
    addOn->IsInlandDuty = m_bIncludesExcise;
    m_pUpdater->UpdateRecord(false);
    m_pUpdater->Free();
}

// Takes the excise off the cost before the markup, not off the finished price. Cost 10.00 less
// 1.20 gives a base of 8.80, which a 25 percent markup turns into 11.00. Returns false, with the
// row unchanged, when there is no price.
bool CDPriceListsWizard::RepriceWithoutExcise(erp::TItemsPriceLists& row, double exciseAmount) {
    const std::optional<double> cost = m_pWizard->CostOf(row.Item);
    // A missing cost becomes -1.0 so that it fails the same test as a cost below the excise; 1.00
    // less 1.20 gives -0.20. A base of exactly zero is still priced.
    const double base = cost ? *cost - exciseAmount : -1.0;
    const std::optional<double> price = base >= 0.0 ? m_pWizard->PriceOf(base, row) : std::nullopt;
    if (!price) {
        m_pWizard->GetMessages()->Add(
            _TB("Prezzo senza accisa dell'articolo ") + row.Item.GetString() +
                _TB(" non calcolato: costo mancante o inferiore all'accisa"),
            2);
        return false;
    }
    row.Price = *price;
    // The application date at the time of day of the change.
    const DataDate today = AfxGetApplicationDate();
    const DataDate now = DataDate::Now();
    row.ChangedAt =
        DataDate(today.Day(), today.Month(), today.Year(), now.Hour(), now.Minute(), now.Second());
    return true;
}

}  // namespace hubpricinghooks
