#include "erp/items/CDItemsPricesPolicies.h"

#include "erp/items/DItems.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace price_lists_ids;

IMPLEMENT_DYNCREATE(CDItemsPricesPolicies, CClientDoc)
IMPLEMENT_DYNCREATE(CItemsPriceListsTabDlg, CTabDialog)
IMPLEMENT_DYNCREATE(CItemsPriceListsBodyEdit, CBodyEdit)

bool CDItemsPricesPolicies::OnAttachData() {
    if (!GetMasterDocument()) return true;
    auto* dbt = new DBTItemsPriceLists(GetMasterDocument());
    if (!AttachDBTSlave(dbt)) return false;
    m_pDBTItemsPriceLists = dbt;
    return true;
}

void CDItemsPricesPolicies::Customize() {
    AddTabDialog(IDD_PRICE_LISTS, RUNTIME_CLASS(CItemsPriceListsTabDlg), "CItemsTabManager");
}

void CItemsPriceListsTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItems*>(GetUiDocument());
    auto* prices = document ? dynamic_cast<CDItemsPricesPolicies*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDItemsPricesPolicies)))
                            : nullptr;
    if (!prices || !prices->GetDBTItemsPriceLists()) return;
    AddLink(IDC_PRICE_LISTS_GRID, prices->GetDBTItemsPriceLists(),
            RUNTIME_CLASS(CItemsPriceListsBodyEdit), nullptr, "ItemsPriceLists");
}

void CItemsPriceListsBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTItemsPriceLists*>(GetRows());
    TItemsPriceLists* price = rows ? rows->GetItemsPriceLists() : nullptr;
    if (!price) return;
    AddColumn("PriceList", "Price list", 0, IDC_PRICE_LIST, &price->PriceList,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("ValidFrom", "Valid from", 0, IDC_VALID_FROM, &price->ValidFrom,
              RUNTIME_CLASS(CDateEdit));
    AddColumn("Qty", "From quantity", 0, IDC_PRICE_QTY, &price->Qty, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UoM", "Unit of measure", 0, IDC_PRICE_UOM, &price->UoM, RUNTIME_CLASS(CStrEdit));
    AddColumn("Price", "Price", 0, IDC_PRICE, &price->Price, RUNTIME_CLASS(CMoneyEdit));
    AddColumn("DiscountFormula", "Discount", 0, IDC_PRICE_DISCOUNT, &price->DiscountFormula,
              RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
