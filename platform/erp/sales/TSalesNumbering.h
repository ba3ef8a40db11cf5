#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The last number taken per kind of sales document and fiscal year; the rows of year 0
// hold the last id of each kind of document.
class TSalesNumbering : public SqlRecord {
    DECLARE_DYNCREATE(TSalesNumbering)
public:
    explicit TSalesNumbering(bool init = true);
    TB_RECORD_COPY(TSalesNumbering)

    static const char* GetStaticName() { return "ERP_SalesNumbering"; }
    void BindRecord() override;

    DataEnum Kind;
    DataInt FiscalYear;
    DataLng LastNumber;
};

}  // namespace erp
