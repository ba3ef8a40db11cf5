#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// An advertising category: the validity of its bands and whether every band reached adds
// its credit (cumulative) or the last one reached alone counts.
class TB_EXPORT TAdvCategoryHead : public SqlRecord {
    DECLARE_DYNCREATE(TAdvCategoryHead)
public:
    explicit TAdvCategoryHead(bool init = true);
    TB_RECORD_COPY(TAdvCategoryHead)
    static const char* GetStaticName() { return "QV_AdvCategory"; }
    void BindRecord() override;

    DataEnum CatType{kCatTypeQuantity};
    DataStr Category;
    DataStr Description;
    DataDate ValidityStartingDate;
    DataDate ValidityEndingDate;
    DataBool IsMaturedSum;
};

}  // namespace pacttables
