#pragma once
#include "erp/core/HKLTaxJournals.h"

namespace erp {

// The intra-community tax journals alone.
class HKLIntraTaxJournals : public HKLTaxJournals {
    DECLARE_DYNCREATE(HKLIntraTaxJournals)
public:
    HKLIntraTaxJournals() : HKLTaxJournals(true) {}
};

}  // namespace erp
