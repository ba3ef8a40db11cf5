#pragma once
// Stored values of the host enumerations that the host records default to.
#include "tbgeneric/DataEnum.h"

namespace erp::enums {

inline constexpr DWORD CustSuppCustomer = DataEnum::MakeValue(49, 0);
inline constexpr DWORD CustSuppSupplier = DataEnum::MakeValue(49, 1);
inline constexpr DWORD SaleDocDeliveryNote = DataEnum::MakeValue(52, 1);
inline constexpr DWORD SpecificatorCustomer = DataEnum::MakeValue(103, 0);
inline constexpr DWORD SpecificatorSupplier = DataEnum::MakeValue(103, 1);
// An inventory reason's action on a quantity: item 0 leaves it as it is.
inline constexpr DWORD InventoryActionNone = DataEnum::MakeValue(96, 0);

}  // namespace erp::enums
