#include "erp/sales/ADMSaleDocObj.h"

#include "tbgeneric/StrUtil.h"

namespace erp {

bool ADMSaleDocObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMSaleDocObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace erp
