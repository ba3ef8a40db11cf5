#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Branches (ship-to addresses) of a customer or supplier.
class TCustSuppBranches : public SqlRecord {
    DECLARE_DYNCREATE(TCustSuppBranches)
public:
    explicit TCustSuppBranches(bool init = true);
    TB_RECORD_COPY(TCustSuppBranches)

    static const char* GetStaticName() { return "ERP_CustSuppBranches"; }
    void BindRecord() override;

    DataEnum CustSuppType{enums::CustSuppCustomer};
    DataStr CustSupp;
    DataStr Branch;
    DataStr CompanyName;
    DataStr Description;
    DataStr City;
    // When the branch receives deliveries (free text).
    DataStr OpeningTimes;
};

}  // namespace erp
