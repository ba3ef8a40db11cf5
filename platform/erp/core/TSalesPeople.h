/*
 * Declares the record that TRSalesPeople reads, with one public data object for each bound column.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Salespeople (agents).
class TSalesPeople : public SqlRecord {
    DECLARE_DYNCREATE(TSalesPeople)
public:
    explicit TSalesPeople(bool init = true);
    TB_RECORD_COPY(TSalesPeople)

    static const char* GetStaticName() { return "ERP_SalesPeople"; }
    void BindRecord() override;

    // The key; the constructor makes it upper case, so "s1" becomes "S1".
    DataStr Salesperson;
    DataStr Name;
    DataBool Disabled;
};

}  // namespace erp
