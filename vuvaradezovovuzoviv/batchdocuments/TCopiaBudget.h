#pragma once
#include "erp/core/TCustSupp.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"

namespace pactbatches {

// A customer whose budget can be copied, and whether it is ticked. Never stored.
class TB_EXPORT TCopiaBudget : public erp::TCustSupp {
    DECLARE_DYNCREATE(TCopiaBudget)
public:
    explicit TCopiaBudget(bool init = true);
    TB_RECORD_COPY(TCopiaBudget)

    DataBool l_Sel;
};

}  // namespace pactbatches
