#pragma once
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// A band of an advertising category: the credit it grants up to its bound, once or per step.
class TB_EXPORT TAdvCategoryDetail : public SqlRecord {
    DECLARE_DYNCREATE(TAdvCategoryDetail)
public:
    explicit TAdvCategoryDetail(bool init = true);
    TB_RECORD_COPY(TAdvCategoryDetail)
    static const char* GetStaticName() { return "QV_AdvCategoryDetail"; }
    void BindRecord() override;

    DataEnum CatType{kCatTypeQuantity};
    DataStr Category;
    DataInt Line;
    DataDbl UpTo;
    DataMon Matured;
    DataDbl Every;
};

}  // namespace pacttables
