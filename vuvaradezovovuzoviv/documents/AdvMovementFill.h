#pragma once
// What a sales document and its advertising lines become on the document's advertising
// movement: the movement's header, and per line its status and credit. A credit note takes
// back what its lines would have accrued, and every one of its lines consumes.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/Export.h"

class DataEnum;

namespace erp {
class TSaleDoc;
class TSaleDocDetail;
class TSaleDocSummary;
}  // namespace erp
namespace pacttables {
class TAdvMaterialDetail;
class TAdvMaterialHead;
class TAdvertisingItems;
}  // namespace pacttables
namespace pactparts {
class ADMAdvMovimentObj;
}

namespace pactforms {

// The category of an advertising item as the movements read it: a category not found reads
// as empty dates and not cumulative.
struct AdvCategory {
    DataDate start;
    DataDate end;
    bool cumulative = false;
};
TB_EXPORT AdvCategory ReadAdvCategory(const pacttables::TAdvertisingItems& item);

// The sales documents whose saves post an advertising movement: invoices, accompanying
// invoices, credit notes and receipts.
TB_EXPORT bool FollowsAdvertising(const DataEnum& docType);

// A line of an advertising item is on the movement when the item accrues or consumes credit.
TB_EXPORT bool IsListed(const pacttables::TAdvertisingItems& item);

// A listed line makes its document's movement: its item consumes credit and the line gives it
// away or as a discount in goods, or the item's category is valid on the document's date (an
// accruing item's category without end is valid from its start on).
TB_EXPORT bool MakesMovement(const pacttables::TAdvertisingItems& item, const DataEnum& saleType,
                             const DataDate& docDate);

TB_EXPORT void FillAdvHead(pacttables::TAdvMaterialHead& movement, const erp::TSaleDoc& header,
                           const erp::TSaleDocSummary& summary);

// `item` is the line's advertising item; an item with neither credit flag leaves the line
// unclassified, with no credit.
TB_EXPORT void FillAdvLine(pactparts::ADMAdvMovimentObj& adm,
                           pacttables::TAdvMaterialDetail& movement,
                           const erp::TSaleDocDetail& line,
                           const pacttables::TAdvertisingItems& item, const erp::TSaleDoc& header);

}  // namespace pactforms
