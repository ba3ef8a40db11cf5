#pragma once
// Stored values of the host enumerations that the host records default to.
#include "tbgeneric/DataEnum.h"

namespace erp::enums {

inline constexpr DWORD CustSuppCustomer = DataEnum::MakeValue(49, 0);
inline constexpr DWORD CustSuppSupplier = DataEnum::MakeValue(49, 1);
inline constexpr DWORD SaleDocDeliveryNote = DataEnum::MakeValue(52, 1);

}  // namespace erp::enums
