#pragma once
// A view on one document line for the empties grids' line calculations, so that one rebuild
// and one set of calculations serve every kind of line.
#include <cmath>

#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

class SqlRecord;

namespace hubtables {
class TSaleLineAddOn;
}

namespace hubparts {

// One line of a sales-side document (a sales document, order or quotation line) as the
// empties grids read and write it: the host's columns the grids use, whatever the record.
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
    // Null when the line has no extra columns.
    hubtables::TSaleLineAddOn* addOn = nullptr;
    // Null on lines without a second amount or a lot (orders and quotations).
    DataMon* totalAmount = nullptr;
    DataStr* lot = nullptr;
};

template <class TLine>
GridLine MakeGridLine(TLine& line, DataLng& docId, hubtables::TSaleLineAddOn* addOn) {
    GridLine view{&line,
                  &docId,
                  &line.Line,
                  &line.ReferenceDocId,
                  &line.ReferenceLine,
                  &line.LineType,
                  &line.Item,
                  &line.UoM,
                  &line.Qty,
                  &line.PacksUoM,
                  &line.Packs,
                  &line.UnitValue,
                  &line.DiscountFormula,
                  &line.NetPrice,
                  &line.TaxableAmount,
                  addOn};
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
