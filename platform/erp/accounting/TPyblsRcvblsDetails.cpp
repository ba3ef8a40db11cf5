/*
 * Ties the members of an instalment record to the columns of its table by position and name, seven
 * in a row.
 */
#include "erp/accounting/TPyblsRcvblsDetails.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPyblsRcvblsDetails, SqlRecord)

TPyblsRcvblsDetails::TPyblsRcvblsDetails(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // A virtual call made during construction runs this class's own version, so a derived record
    // has to bind its further columns itself.
    BindRecord();
    if (init) Init();
}

void TPyblsRcvblsDetails::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "PymtSchedId", PymtSchedId);
    BindDataObj(index++, "InstallmentNo", InstallmentNo);
    BindDataObj(index++, "InstallmentType", InstallmentType);
    BindDataObj(index++, "DueDate", DueDate);
    BindDataObj(index++, "Amount", Amount);
    BindDataObj(index++, "InstallmentAmount", InstallmentAmount);
    BindDataObj(index++, "DutyAmount", DutyAmount);
    // From a start position n the columns take n to n+6, and n+7 is passed here.
    EndBindData(index);
}

}  // namespace erp
