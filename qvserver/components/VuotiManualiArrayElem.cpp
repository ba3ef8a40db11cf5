/*
 * Fills the element that carries a grid row's values across a rebuild. The constructor and
 * SetValues share one path, so a new element and a reused spare end in the same state. The
 * master-value flags and the supplier are not parameters: they are reset here, and a caller that
 * needs them sets them after SetValues.
 */
#include "qvserver/components/VuotiManualiArrayElem.h"

namespace hubparts {

IMPLEMENT_DYNAMIC(VuotiManualiArrayElem, CObject)

VuotiManualiArrayElem::VuotiManualiArrayElem(const DataBool& isAutomatic, const DataStr& empty,
                                             const DataLng& docIdRef, const DataInt& lineRef,
                                             const DataQty& manualReturnedQty,
                                             const DataQty& manualDeliveredQty,
                                             const DataDate& returnDate,
                                             const DataMon& depositValue,
                                             const DataMon& marketListValue, const DataStr& notes) {
    SetValues(isAutomatic, empty, docIdRef, lineRef, manualReturnedQty, manualDeliveredQty,
              returnDate, depositValue, marketListValue, notes);
}

// A field added to the class must be set here too, or a reused element keeps the former row's
// value.
void VuotiManualiArrayElem::SetValues(const DataBool& isAutomatic, const DataStr& empty,
                                      const DataLng& docIdRef, const DataInt& lineRef,
                                      const DataQty& manualReturnedQty,
                                      const DataQty& manualDeliveredQty, const DataDate& returnDate,
                                      const DataMon& depositValue, const DataMon& marketListValue,
                                      const DataStr& notes) {
    // Values only: the row's read-only and upper-case states stay with the row.
    SetMasterValues(false, false);
    m_IsAutomatic = isAutomatic;
    m_Empty = empty;
    m_DocIdRef = docIdRef;
    m_LineRef = lineRef;
    m_ManualReturnedQty = manualReturnedQty;
    m_ManualDeliveredQty = manualDeliveredQty;
    m_ReturnDate = returnDate;
    m_DepositValue = depositValue;
    m_MarketListValue = marketListValue;
    m_Notes = notes;
    // A spare from VuotiManualiArray::TakeSpare still holds its former values; without this the
    // old supplier would pass to the new row.
    m_Supplier.Clear();
}

}  // namespace hubparts
