/*
 * Decides whether a sales line belongs on an advertising movement and copies sales data into the
 * movement's header and lines. IsListed looks only at the item's two credit flags, while
 * MakesMovement adds the sale type and the category's dates, read through ReadAdvCategory.
 * FillAdvLine sets the status first, since the credit depends on it, and the credit note step
 * comes last because it overrides that status.
 */
#include "vuvaradezovovuzoviv/documents/AdvMovementFill.h"

#include "erp/core/HostEnums.h"
#include "erp/sales/CCurrencyManager.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocSummary.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryHead.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"

namespace pactforms {

using pacttables::kAdvStatusAccrues;
using pacttables::kAdvStatusConsumes;

AdvCategory ReadAdvCategory(const pacttables::TAdvertisingItems& item) {
    pacttables::HKLAdvCategory lookup;
    // The type has to be set before FindRecord, because the lookup finds only categories of the
    // selected type; every type other than quantity is looked up as an amount.
    lookup.SetSelectionCategoryType(item.CatType == DataEnum(pacttables::kCatTypeQuantity)
                                        ? pacttables::HKLAdvCategory::QUANTITY
                                        : pacttables::HKLAdvCategory::AMOUNT);
    DataStr category = item.Category;
    lookup.FindRecord(&category);
    const pacttables::TAdvCategoryHead& head = *lookup.GetRecord();
    return {head.ValidityStartingDate, head.ValidityEndingDate, head.IsMaturedSum};
}

bool FollowsAdvertising(const DataEnum& docType) {
    for (const DWORD type : {erp::enums::SaleDocInvoice, erp::enums::SaleDocAccompanyingInvoice,
                             erp::enums::SaleDocCreditNote, erp::enums::SaleDocReceipt})
        if (docType == DataEnum(type)) return true;
    return false;
}

bool IsListed(const pacttables::TAdvertisingItems& item) {
    return item.IsIncreaseCredit || item.IsDiminishCredit;
}

bool MakesMovement(const pacttables::TAdvertisingItems& item, const DataEnum& saleType,
                   const DataDate& docDate) {
    if (!IsListed(item)) return false;
    // These sale types settle the answer before the category is read, so its dates do not matter
    // for them.
    if (item.IsDiminishCredit) {
        for (const DWORD gift : {erp::enums::SaleTypeTotalGift, erp::enums::SaleTypeTaxableGift,
                                 erp::enums::SaleTypeDiscountInGoods})
            if (saleType == DataEnum(gift)) return true;
    }
    const AdvCategory category = ReadAdvCategory(item);
    // For an accruing item an empty end is replaced by the document's own date, so the end test
    // passes. Both bounds count as valid: a category from 1 March to 31 March covers documents of
    // both those days.
    const DataDate end = item.IsIncreaseCredit && category.end.IsEmpty() ? docDate : category.end;
    return !(docDate < category.start) && !(end < docDate);
}

void FillAdvHead(pacttables::TAdvMaterialHead& movement, const erp::TSaleDoc& header,
                 const erp::TSaleDocSummary& summary) {
    movement.Customer = header.CustSupp;
    movement.DocNo = header.DocNo;
    movement.DocType = header.DocumentType;
    movement.DocDate = header.DocumentDate;
    movement.Document_Id = header.SaleDocId;
    movement.Salesperson = header.Salesperson;
    movement.TotPayableAmount = summary.PayableAmount;
    movement.TotTaxableAmount = summary.TaxableAmount;
}

void FillAdvLine(pactparts::ADMAdvMovimentObj& adm, pacttables::TAdvMaterialDetail& movement,
                 const erp::TSaleDocDetail& line, const pacttables::TAdvertisingItems& item,
                 const erp::TSaleDoc& header) {
    movement.Item = line.Item;
    // The order matters for an item with both flags: the later assignment wins and the line
    // accrues.
    if (item.IsDiminishCredit) movement.AdvStatus = DataEnum(kAdvStatusConsumes);
    if (item.IsIncreaseCredit) movement.AdvStatus = DataEnum(kAdvStatusAccrues);
    movement.Customer = line.Customer;
    movement.DocType = line.DocumentType;
    // A sales line has no date of its own: the document's stands for it.
    movement.DocDate = header.DocumentDate;
    movement.DocNo = header.DocNo;
    movement.Qty = line.Qty;
    movement.UoM = line.UoM;
    movement.TotDocument = line.TotalAmount;
    const bool consumes = movement.AdvStatus == DataEnum(kAdvStatusConsumes);
    const bool accrues = movement.AdvStatus == DataEnum(kAdvStatusAccrues);
    if (consumes) {
        movement.Matured = -static_cast<double>(line.TaxableAmount);
        if (line.SaleType == DataEnum(erp::enums::SaleTypeDiscountInGoods)) {
            // An empty quantity counts as one, so a unit value of 4 gives -4, and with a quantity
            // of 3 it gives -12.
            const double qty = line.Qty.IsEmpty() ? 1.0 : static_cast<double>(line.Qty);
            movement.Matured = -erp::CCurrencyManager::RoundBaseCurrency(
                static_cast<double>(line.UnitValue) * qty);
        }
    } else if (accrues) {
        adm.DoImpostaMaturato(&movement);
    }
    if (header.DocumentType == DataEnum(erp::enums::SaleDocCreditNote)) {
        // Tests the flag taken before the status is overwritten: an accrued 12.5 becomes -12.5,
        // while a consuming line was already negated above.
        if (accrues) movement.Matured = -static_cast<double>(movement.Matured);
        movement.AdvStatus = DataEnum(kAdvStatusConsumes);
    }
}

}  // namespace pactforms
