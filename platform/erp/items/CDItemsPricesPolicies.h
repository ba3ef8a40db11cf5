#pragma once
// The sale price lists of an item: a client document of the item document, with its tab
// "CItemsPriceListsTabDlg" on the item tabs and the grid "CItemsPriceListsBodyEdit".
#include "erp/items/DBTItemsPriceLists.h"
#include "tbges/CClientDoc.h"

namespace erp {

namespace price_lists_ids {
constexpr UINT IDD_PRICE_LISTS = 10230;
constexpr UINT IDC_PRICE_LISTS_GRID = 10231;
constexpr UINT IDC_PRICE_LIST = 10232, IDC_VALID_FROM = 10233, IDC_PRICE_QTY = 10234,
               IDC_PRICE_UOM = 10235, IDC_PRICE = 10236, IDC_PRICE_DISCOUNT = 10237;
}  // namespace price_lists_ids

class CDItemsPricesPolicies : public CClientDoc {
    DECLARE_DYNCREATE(CDItemsPricesPolicies)
public:
    // Null before the document's data are attached.
    DBTItemsPriceLists* GetDBTItemsPriceLists() const { return m_pDBTItemsPriceLists; }

    bool OnAttachData() override;
    void Customize() override;

private:
    DBTItemsPriceLists* m_pDBTItemsPriceLists = nullptr;
};

}  // namespace erp
