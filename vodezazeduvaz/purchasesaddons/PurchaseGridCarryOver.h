#pragma once
// What the user typed on the grid of the document this one was loaded from, carried over: the
// typed quantities of its automatic rows onto this grid's rows of the same container, and its
// rows typed by hand as rows of this document. An invoice the document was loaded from gives
// back what it took, so its sides swap.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

class TB_EXPORT PurchaseGridCarryOver {
public:
    explicit PurchaseGridCarryOver(CDGrigliaVuotiAcq& grid) : m_Grid(grid) {}

    // From the source document of `kind` with that id and type.
    void CarryOver(CDGrigliaVuotiAcq::SeldocumentType kind, const DataLng& sourceId,
                   const DataEnum& sourceType);

private:
    void AddTypedQuantities(CDGrigliaVuotiAcq::SeldocumentType kind, const DataEnum& sourceType,
                            const DataLng& sourceId);
    void InsertManualRows(CDGrigliaVuotiAcq::SeldocumentType kind, int position,
                          const DataLng& sourceId, const DataEnum& sourceType,
                          const DataLng& targetId, const DataEnum& targetType,
                          const DataStr& targetNumber, const DataDate& targetDate);

    CDGrigliaVuotiAcq& m_Grid;
};

}  // namespace cratespurchaseshooks
