/*
 * Builds the discount tabs from a shared routine and a few facts supplied by each tab.
 * BuildDataControlLinks goes from the tab to its document, from there to the plan's client
 * document, and asks the derived class for its line set and layout. It then links the grid to the
 * lines and adds the button, whose command the client document handles. Each grid class supplies
 * its own column ids when customized.
 */
#include "dezudareduvurodo/itemsaddons/CItemSuppPlanTabs.h"

#include "dezudareduvurodo/components/PlanGridColumns.h"
#include "dezudareduvurodo/itemsaddons/CDCommPlanItemsSupplier.h"
#include "dezudareduvurodo/itemsaddons/DBTItemPlanLines.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace tradeitemshooks {

// The base has pure virtual methods and cannot be instantiated, so it gets the macro without
// dynamic creation; the classes derived from it can be created by runtime class.
IMPLEMENT_DYNAMIC(CItemPlanTabDlg, CTabDialog)
IMPLEMENT_DYNCREATE(CItemSuppDiscountsTabDlg, CItemPlanTabDlg)
IMPLEMENT_DYNCREATE(CItemSuppAdminDiscountsTabDlg, CItemPlanTabDlg)
IMPLEMENT_DYNCREATE(CItemSuppCommDiscountsTabDlg, CItemPlanTabDlg)
IMPLEMENT_DYNCREATE(CItemSuppDiscountsBodyEdit, CBodyEdit)
IMPLEMENT_DYNCREATE(CItemSuppAdminDiscountsBodyEdit, CBodyEdit)
IMPLEMENT_DYNCREATE(CItemSuppCommDiscountsBodyEdit, CBodyEdit)

namespace {
// The grid title and the column titles are looked up under this same name.
constexpr const char* kItemSupplierTitles = "UICommPlanItemsSupplier";
}  // namespace

void CItemPlanTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client = document ? dynamic_cast<CDCommPlanItemsSupplier*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDCommPlanItemsSupplier)))
                            : nullptr;
    // Null when the client is not found or has no line sets because its attaching stopped early;
    // the tab then stays without grid and button.
    DBTItemPlanLines* lines = client ? GetLines(*client) : nullptr;
    if (!lines) return;
    const Layout layout = GetLayout();
    AddLink(layout.body, lines, layout.bodyEdit, nullptr,
            SourceStrings::Load(kItemSupplierTitles, layout.bodyName));
    // The button carries no data, hence the null arguments. Its name comes from the grid's:
    // "ItemSuppDiscounts" gives "ItemSuppDiscountsPrecedente".
    if (CParsedCtrl* button =
            AddLink(layout.previousYearButton, std::string(layout.bodyName) + "Precedente", nullptr,
                    nullptr, RUNTIME_CLASS(CPushButton)))
        button->SetWindowText(_TB(layout.buttonText));
}

CItemPlanTabDlg::Layout CItemSuppDiscountsTabDlg::GetLayout() const {
    // The button id must be one that the client document's constructor maps to a command, and of
    // the same kind as GetLines returns; otherwise the button would open another kind's lines or
    // none.
    return {IDC_ITEM_SUPP_DISCOUNTS_BODY, RUNTIME_CLASS(CItemSuppDiscountsBodyEdit),
            "ItemSuppDiscounts", IDC_ITEM_SUPP_PREVIOUS_YEAR, "Visualizza Anno Precedente"};
}

DBTItemPlanLines* CItemSuppDiscountsTabDlg::GetLines(const CDCommPlanItemsSupplier& c) const {
    // Returning the derived set as its base needs the full type, which is why DBTItemPlanLines.h
    // is included above.
    return c.GetInvoiceDBT();
}

CItemPlanTabDlg::Layout CItemSuppAdminDiscountsTabDlg::GetLayout() const {
    return {IDC_ITEM_SUPP_ADMIN_DISCOUNTS_BODY, RUNTIME_CLASS(CItemSuppAdminDiscountsBodyEdit),
            "ItemSuppAdminDiscounts", IDC_ITEM_SUPP_ADMIN_PREVIOUS_YEAR,
            "Visualizza Anno precedente"};
}

DBTItemPlanLines* CItemSuppAdminDiscountsTabDlg::GetLines(const CDCommPlanItemsSupplier& c) const {
    return c.GetAdminDBT();
}

CItemPlanTabDlg::Layout CItemSuppCommDiscountsTabDlg::GetLayout() const {
    return {IDC_ITEM_SUPP_COMM_DISCOUNTS_BODY, RUNTIME_CLASS(CItemSuppCommDiscountsBodyEdit),
            "ItemSuppCommDiscounts", IDC_ITEM_SUPP_COMM_PREVIOUS_YEAR,
            "Visualizza Anno precedente"};
}

DBTItemPlanLines* CItemSuppCommDiscountsTabDlg::GetLines(const CDCommPlanItemsSupplier& c) const {
    return c.GetCommercialDBT();
}

void CItemSuppDiscountsBodyEdit::Customize() {
    tradeparts::AddPlanLineColumns(*this, {42005, 42006, 42007, 42008, 42009, 42010},
                                   kItemSupplierTitles);
}

void CItemSuppAdminDiscountsBodyEdit::Customize() {
    tradeparts::AddPlanLineColumns(*this, {42011, 42012, 42013, 42014, 42015, 42016},
                                   kItemSupplierTitles);
}

void CItemSuppCommDiscountsBodyEdit::Customize() {
    // The ids are not in ascending order, 42021 being second. They are passed by position, so
    // sorting them would change which id each position gets.
    tradeparts::AddPlanLineColumns(*this, {42017, 42021, 42018, 42019, 42020, 42022},
                                   kItemSupplierTitles);
}

}  // namespace tradeitemshooks
