#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Wine data of a host item ("QV_Wines"). The item code keeps the case it was given.
class TB_EXPORT TWines : public SqlRecord {
    DECLARE_DYNCREATE(TWines)
public:
    explicit TWines(bool init = true);
    TB_RECORD_COPY(TWines)
    static const char* GetStaticName() { return "QV_Wines"; }
    void BindRecord() override;

    DataStr Item;
    DataBool IsRed;
    DataBool IsWhite;
    DataStr Denomination;
    DataStr WineCode;
    DataQty Liters;
    DataEnum Region{7002, 0};
    DataStr Country;
    DataEnum WineType{7021, 0};
    DataEnum WineSubType{7022, 0};
};

}  // namespace hubtables
