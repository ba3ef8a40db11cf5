#pragma once
// A record with a column of every type, for the database layer's tests.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

class TSample : public SqlRecord {
    DECLARE_DYNCREATE(TSample)
public:
    explicit TSample(bool init = true);
    TB_RECORD_COPY(TSample)
    static const char* GetStaticName() { return "TS_Sample"; }
    void BindRecord() override;

    DataStr Code;  // upper case
    DataStr Description;
    DataBool Active;
    DataMon Amount;
    DataQty Qty;
    DataDate DocDate;
    DataDate PostedAt;  // date and time
    DataEnum Kind{7000, 1};
    DataLng Counter;
    DataInt Line;
    DataStr l_Note;  // local
};
