/*
 * Makes the class creatable at run time; HKLTaxJournals does the searching.
 */
#include "erp/core/HKLIntraTaxJournals.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLIntraTaxJournals, HKLTaxJournals)

}  // namespace erp
