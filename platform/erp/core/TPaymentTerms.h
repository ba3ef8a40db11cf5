#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Payment terms (the conditions of payment a document takes).
class TPaymentTerms : public SqlRecord {
    DECLARE_DYNCREATE(TPaymentTerms)
public:
    explicit TPaymentTerms(bool init = true);
    TB_RECORD_COPY(TPaymentTerms)

    static const char* GetStaticName() { return "ERP_PaymentTerms"; }
    void BindRecord() override;

    DataStr Payment;
    DataStr Description;
};

}  // namespace erp
