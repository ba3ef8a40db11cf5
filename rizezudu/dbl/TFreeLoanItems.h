#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// Loan data of a host item: whether it is lent free of charge and its amortisation.
class TB_EXPORT TFreeLoanItems : public SqlRecord {
    DECLARE_DYNCREATE(TFreeLoanItems)
public:
    explicit TFreeLoanItems(bool init = true);
    TB_RECORD_COPY(TFreeLoanItems)
    static const char* GetStaticName() { return "QV_FreeLoanItems"; }
    void BindRecord() override;

    DataStr Item;
    DataStr Description;
    DataBool IsFreeLoan;
    DataMon Amortization;
};

}  // namespace lendtables
