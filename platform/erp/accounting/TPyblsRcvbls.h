#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Header of the payables (or receivables) of a document: what is owed and its instalments.
class TPyblsRcvbls : public SqlRecord {
    DECLARE_DYNCREATE(TPyblsRcvbls)
public:
    explicit TPyblsRcvbls(bool init = true);
    TB_RECORD_COPY(TPyblsRcvbls)

    static const char* GetStaticName() { return "ERP_PyblsRcvbls"; }
    void BindRecord() override;

    DataLng PymtSchedId;
    DataStr CustSupp;
    DataLng DocumentId;
    DataEnum DocumentType{150, 0};
    DataStr DocNo;
    DataDate DocumentDate;
    DataMon TotalAmount;
    // The total was set by hand: it no longer is the document's.
    DataBool TotalEdited;
    // The next recomputation builds the instalments again from the total.
    DataBool ToRecalculate;
};

}  // namespace erp
