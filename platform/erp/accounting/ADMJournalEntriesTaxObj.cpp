/*
 * Recognises a class name, in any letter case, as this interface or its base.
 */
#include "erp/accounting/ADMJournalEntriesTaxObj.h"

#include "tbgeneric/StrUtil.h"

namespace erp {

bool ADMJournalEntriesTaxObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMJournalEntriesTaxObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace erp
