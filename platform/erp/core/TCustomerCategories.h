#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The categories customers are grouped in (the options' Category).
class TCustomerCategories : public SqlRecord {
    DECLARE_DYNCREATE(TCustomerCategories)
public:
    explicit TCustomerCategories(bool init = true);
    TB_RECORD_COPY(TCustomerCategories)

    static const char* GetStaticName() { return "ERP_CustomerCategories"; }
    void BindRecord() override;

    DataStr Category;
    DataStr Description;
};

}  // namespace erp
