#pragma once
#include "erp/items/TItem.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace tradebatches {

// A row of the plan wizard's item list: the item, whether the user selected it, its plan of
// the year and of the year before as discount strings, the descriptions and dates that go
// with them, and the number of the group of equal plans it belongs to. Never stored.
class TB_EXPORT TCommPlanDetail : public erp::TItem {
    DECLARE_DYNCREATE(TCommPlanDetail)
public:
    explicit TCommPlanDetail(bool init = true);
    TB_RECORD_COPY(TCommPlanDetail)

    DataBool Sel;
    DataStr CommercialPlan;
    DataStr OldCommercialPlan;
    DataStr OtherDescription;
    DataLng Progressivo;
};

}  // namespace tradebatches
