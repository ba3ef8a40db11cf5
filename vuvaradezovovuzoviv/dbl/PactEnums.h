#pragma once
// Stored values of the agreements module's enumerations, and of the host's that its tables
// start from.
#include "tbgeneric/DataEnum.h"

namespace pacttables {

// Advertising line status (7011): accrues, consumes, not classified yet.
inline constexpr DWORD kAdvStatusAccrues = DataEnum::MakeValue(7011, 0);
inline constexpr DWORD kAdvStatusConsumes = DataEnum::MakeValue(7011, 1);
inline constexpr DWORD kAdvStatusNone = DataEnum::MakeValue(7011, 2);
// Category type (7012): its bands count quantities or amounts.
inline constexpr DWORD kCatTypeQuantity = DataEnum::MakeValue(7012, 0);
inline constexpr DWORD kCatTypeAmount = DataEnum::MakeValue(7012, 1);
// Budget type (7013) and scope (7014).
inline constexpr DWORD kBudgetTypeQuantity = DataEnum::MakeValue(7013, 0);
inline constexpr DWORD kBudgetScopeAll = DataEnum::MakeValue(7014, 0);
inline constexpr DWORD kBudgetScopeItem = DataEnum::MakeValue(7014, 1);
inline constexpr DWORD kBudgetScopeCommodityCtg = DataEnum::MakeValue(7014, 2);
inline constexpr DWORD kBudgetScopeProducer = DataEnum::MakeValue(7014, 3);
// Host sales document types (52) the tables start from.
inline constexpr DWORD kDocTypeDefault = DataEnum::MakeValue(52, 1);
inline constexpr DWORD kDocTypeCreditNote = DataEnum::MakeValue(52, 4);

}  // namespace pacttables
