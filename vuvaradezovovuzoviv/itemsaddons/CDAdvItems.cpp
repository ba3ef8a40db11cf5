/*
 * Extends the item document with an advertising row and a category lookup, and keeps the row
 * consistent while it is edited and saved. OnAttachData creates both objects, and the other
 * methods do nothing when there is no row. A changed control reaches its handler through the
 * message map; the handlers of the flags adjust the row and then have DBTAdvertisingItems reapply
 * which columns take input. At save the category is checked against its type before the flags are
 * settled.
 */
#include "vuvaradezovovuzoviv/itemsaddons/CDAdvItems.h"

#include "erp/core/HostEnums.h"
#include "erp/items/DItems.h"
#include "erp/items/TItem.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/DBTMaster.h"
#include "tbges/TableReader.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/itemsaddons/CArticoliPubblicitaTabDlg.h"
#include "vuvaradezovovuzoviv/itemsaddons/DBTAdvertisingItems.h"
#include "vuvaradezovovuzoviv/itemsaddons/PactItemsHooksIds.h"

namespace pactitemshooks {

using pacttables::TAdvertisingItems;

IMPLEMENT_DYNCREATE(CDAdvItems, CClientDoc)

CDAdvItems::CDAdvItems() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_IS_ADVERTISING, [this] { OnIsAdvertisingChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_IS_INCREASE_CREDIT, [this] { OnIncreaseChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_IS_DIMINISH_CREDIT, [this] { OnDiminuisceChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CAT_TYPE, [this] { OnCategoryTypeChanged(); })
        .Control(EN_VALUE_CHANGED, erp::items_ids::IDC_SALE_TYPE, [this] { OnSaleTypeChanged(); });
}

bool CDAdvItems::OnAttachData() {
    // A host document of another kind is reported here, yet the attach still succeeds with nothing
    // created: the cast below gives null and later calls find no row.
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf(RUNTIME_CLASS(erp::DItems)),
                  "CDAdvItems::OnAttachData");
    m_pMasterDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    if (!m_pMasterDoc || !m_pMasterDoc->GetMaster()) return true;
    // Created before the row's object, so whoever gets a row can use the lookup without a test.
    m_pHKLCategory = new pacttables::HKLAdvCategory;
    AttachHotLink(m_pHKLCategory);
    m_pHKLCategory->SetSelectionCategoryType(pacttables::HKLAdvCategory::ALL);
    // A category that does not exist would accrue nothing on every invoice, without a word.
    m_pHKLCategory->MustExistData(true);
    m_pDBT = new DBTAdvertisingItems(m_pMasterDoc);
    return AttachDBTSlave(m_pDBT);
}

void CDAdvItems::Customize() {
    AddTabDialog(IDD_ARTICOLI_PUBBLICITA, RUNTIME_CLASS(CArticoliPubblicitaTabDlg),
                 "CItemsTabManager", -1, kItemsTabReference);
}

TAdvertisingItems* CDAdvItems::GetAdvertisingItems() const {
    return m_pDBT ? m_pDBT->GetAdvertisingItems() : nullptr;
}

bool CDAdvItems::OnPrepareAuxData() {
    TAdvertisingItems* row = GetAdvertisingItems();
    if (!row) return true;
    // The type has to be selected first, because FindRecord searches within it. The record found
    // also feeds the description on the tab.
    OnCategoryTypeChanged();
    m_pHKLCategory->FindRecord(&row->Category);
    return true;
}

// An empty category passes. A quantity category left on a row since switched to the amount type is
// not found, so the save is refused with a message.
bool CDAdvItems::OnBeforeOkTransaction() {
    TAdvertisingItems* row = GetAdvertisingItems();
    if (!row || row->Category.IsEmpty()) return true;
    OnCategoryTypeChanged();
    if (m_pHKLCategory->FindRecord(&row->Category) == TableReader::FOUND) return true;
    m_pMasterDoc->Message(
        _TB("Categoria inesistente per il tipo scelto: ") + row->Category.GetString(),
        CDiagnostic::TYPE_ERROR);
    return false;
}

bool CDAdvItems::OnOkTransaction() {
    TAdvertisingItems* row = GetAdvertisingItems();
    // An advertising item with neither credit choice is stored as not advertising, because it
    // would neither accrue nor consume.
    if (row && !row->IsDiminishCredit && !row->IsIncreaseCredit) row->IsAdvertising = false;
    return true;
}

void CDAdvItems::OnIsAdvertisingChanged() {
    TAdvertisingItems* row = GetAdvertisingItems();
    if (!row) return;
    // Cleared whether the flag was set or removed; the credit choice stays as it was.
    row->Category.Clear();
    m_pDBT->ApplyControlRule();
}

// The two credit choices are one pair of radio buttons: choosing one drops the other.
void CDAdvItems::OnIncreaseChanged() {
    TAdvertisingItems* row = GetAdvertisingItems();
    if (!row) return;
    // Setting the increase makes the decrease false, and the call below derives the increase back
    // as true. Removing it makes the item a consuming one, so the same call also checks the sale
    // type and clears the category.
    row->IsDiminishCredit = !row->IsIncreaseCredit;
    OnDiminuisceChanged();
}

void CDAdvItems::CheckSaleType() {
    const TAdvertisingItems* row = GetAdvertisingItems();
    const erp::TItem* item = m_pMasterDoc ? m_pMasterDoc->GetItem() : nullptr;
    // Only a consuming item is checked. The message changes nothing in the row and does not block
    // the save.
    if (!row || !item || !row->IsDiminishCredit) return;
    const DWORD saleType = item->SaleType.GetValue();
    if (saleType == erp::enums::SaleTypeTaxableGift || saleType == erp::enums::SaleTypeTotalGift ||
        saleType == erp::enums::SaleTypeDiscountInGoods)
        return;
    AfxTBMessageBox(_TB(kSaleTypeNeeded), 0);
}

void CDAdvItems::OnSaleTypeChanged() {
    CheckSaleType();
}

void CDAdvItems::OnDiminuisceChanged() {
    TAdvertisingItems* row = GetAdvertisingItems();
    if (!row) return;
    // Reads the decrease flag, which must already hold its new value, whether from the control or
    // from OnIncreaseChanged.
    CheckSaleType();
    row->IsIncreaseCredit = !row->IsDiminishCredit;
    // A consuming item is valued by what it is sold for: it has no category.
    if (row->IsDiminishCredit) row->Category.Clear();
    m_pDBT->ApplyControlRule();
}

// Whatever is not the quantity type, an unset one included, selects the amount categories. The
// category already typed is left alone, so a mismatch stays until OnBeforeOkTransaction finds it.
void CDAdvItems::OnCategoryTypeChanged() {
    const TAdvertisingItems* row = GetAdvertisingItems();
    if (!row) return;
    m_pHKLCategory->SetSelectionCategoryType(row->CatType == DataEnum(pacttables::kCatTypeQuantity)
                                                 ? pacttables::HKLAdvCategory::QUANTITY
                                                 : pacttables::HKLAdvCategory::AMOUNT);
}

}  // namespace pactitemshooks
