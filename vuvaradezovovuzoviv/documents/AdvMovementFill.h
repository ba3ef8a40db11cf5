#pragma once
// What a sales document and its advertising lines become on the document's advertising
// movement: the movement's header, and per line its status and credit. A credit note takes
// back what its lines would have accrued, and every one of its lines consumes.
#include "tbgeneric/Export.h"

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

TB_EXPORT void FillAdvHead(pacttables::TAdvMaterialHead& movement, const erp::TSaleDoc& header,
                           const erp::TSaleDocSummary& summary);

// `item` is the line's advertising item; an item with neither credit flag leaves the line
// unclassified, with no credit.
TB_EXPORT void FillAdvLine(pactparts::ADMAdvMovimentObj& adm,
                           pacttables::TAdvMaterialDetail& movement,
                           const erp::TSaleDocDetail& line,
                           const pacttables::TAdvertisingItems& item, const erp::TSaleDoc& header);

}  // namespace pactforms
