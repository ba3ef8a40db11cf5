#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// An instalment of payables: its due date and amount. The recomputation gives each its share
// of the total twice over: of the amount owed and of the duty it carries.
class TPyblsRcvblsDetails : public SqlRecord {
    DECLARE_DYNCREATE(TPyblsRcvblsDetails)
public:
    explicit TPyblsRcvblsDetails(bool init = true);
    TB_RECORD_COPY(TPyblsRcvblsDetails)

    static const char* GetStaticName() { return "ERP_PyblsRcvblsDetails"; }
    void BindRecord() override;

    DataLng PymtSchedId;
    DataInt InstallmentNo;
    // Tag 76: an ordinary instalment (76:0) or one that pays a duty (76:1).
    DataEnum InstallmentType{enums::AmountOrdinary};
    DataDate DueDate;
    DataMon Amount;
    DataMon InstallmentAmount;
    DataMon DutyAmount;
};

}  // namespace erp
