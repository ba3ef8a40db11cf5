#pragma once
// A view on one document line for the empties grids' line calculations, so that one rebuild
// and one set of calculations serve every kind of line.
#include <cmath>
#include <optional>

#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

class SqlRecord;

namespace hubparts {

// The extra columns the grids add to a document's lines: pallets, the excise and the price
// with excise (the sale price of a sales-side line, the purchase price of a purchase line),
// and the profit where the line keeps it.
struct GridLineExtras {
    DataStr* pallet = nullptr;
    DataQty* palletNo = nullptr;
    DataBool* palletAuto = nullptr;
    DataBool* packsAuto = nullptr;
    DataMon* netGoods = nullptr;
    DataMon* inlandDuty = nullptr;
    DataMon* markState = nullptr;
    DataMon* conai = nullptr;
    DataMon* transport = nullptr;
    DataMon* priceWithExcise = nullptr;
    // Null on lines that keep no profit.
    DataMon* absProfit = nullptr;
    DataPerc* percProfit = nullptr;
};

// The columns of an add-on that names them as the line add-ons do.
template <class TAddOn>
GridLineExtras ExtrasOf(TAddOn& addOn) {
    GridLineExtras extras;
    extras.pallet = &addOn.Pallet;
    extras.palletNo = &addOn.PalletNo;
    extras.palletAuto = &addOn.IsPalletAuto;
    extras.packsAuto = &addOn.IsPacksAuto;
    extras.netGoods = &addOn.NetGoods;
    extras.inlandDuty = &addOn.InlandDuty;
    extras.markState = &addOn.MarkState;
    extras.conai = &addOn.Conai;
    extras.transport = &addOn.Transport;
    if constexpr (requires { addOn.SalePrice; }) extras.priceWithExcise = &addOn.SalePrice;
    if constexpr (requires { addOn.PurchasePrice; }) extras.priceWithExcise = &addOn.PurchasePrice;
    if constexpr (requires { addOn.AbsProfit; }) {
        extras.absProfit = &addOn.AbsProfit;
        extras.percProfit = &addOn.PercProfit;
    }
    return extras;
}

// One document line as the empties grids read and write it: the host's columns the grids
// use, whatever the record.
struct GridLine {
    SqlRecord* record = nullptr;
    DataLng* docId = nullptr;
    DataInt* line = nullptr;
    DataLng* refDocId = nullptr;
    DataInt* refLine = nullptr;
    DataEnum* lineType = nullptr;
    DataStr* item = nullptr;
    DataStr* uom = nullptr;
    DataQty* qty = nullptr;
    DataStr* packsUoM = nullptr;
    DataQty* packs = nullptr;
    DataMon* unitValue = nullptr;
    DataStr* discountFormula = nullptr;
    DataMon* netPrice = nullptr;
    DataMon* amount = nullptr;
    // None when the line has no extra columns.
    std::optional<GridLineExtras> extras;
    // Null on lines without a second amount or a lot (orders and quotations).
    DataMon* totalAmount = nullptr;
    DataStr* lot = nullptr;
};

// `addOn` may be null: the line then has no extra columns.
template <class TLine, class TAddOn>
GridLine MakeGridLine(TLine& line, DataLng& docId, TAddOn* addOn) {
    GridLine view;
    view.record = &line;
    view.docId = &docId;
    view.line = &line.Line;
    view.refDocId = &line.ReferenceDocId;
    view.refLine = &line.ReferenceLine;
    view.lineType = &line.LineType;
    view.item = &line.Item;
    view.uom = &line.UoM;
    view.qty = &line.Qty;
    view.packsUoM = &line.PacksUoM;
    view.packs = &line.Packs;
    view.unitValue = &line.UnitValue;
    view.discountFormula = &line.DiscountFormula;
    view.netPrice = &line.NetPrice;
    view.amount = &line.TaxableAmount;
    if (addOn) view.extras = ExtrasOf(*addOn);
    if constexpr (requires { line.TotalAmount; }) view.totalAmount = &line.TotalAmount;
    if constexpr (requires { line.Lot; }) view.lot = &line.Lot;
    return view;
}

// A line's packs as the whole number the calculations take.
inline int WholePacks(const DataQty& packs) {
    return static_cast<int>(std::lround(static_cast<double>(packs)));
}

// Notes, references and descriptions carry no excise.
inline bool IsExciseLine(const DataEnum& lineType) {
    const DWORD type = lineType;
    return type != erp::enums::SaleLineNote && type != erp::enums::SaleLineReference &&
           type != erp::enums::SaleLineDescriptive;
}

}  // namespace hubparts
