#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of a customer quotation.
class TCustQuotasDetail : public SqlRecord {
    DECLARE_DYNCREATE(TCustQuotasDetail)
public:
    explicit TCustQuotasDetail(bool init = true);
    TB_RECORD_COPY(TCustQuotasDetail)

    static const char* GetStaticName() { return "ERP_CustQuotasDetail"; }
    void BindRecord() override;

    DataLng CustQuotaId;
    DataInt Line;
    DataLng SubId;
};

}  // namespace erp
