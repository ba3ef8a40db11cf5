#pragma once
#include "tbgeneric/DataEnum.h"

namespace lendtables {

// Items of the loan movement action (tag 7015), as stored.
constexpr WORD kFreeLoanActionTag = 7015;
constexpr DWORD kFreeLoanDelivery = DataEnum::MakeValue(kFreeLoanActionTag, 0);
constexpr DWORD kFreeLoanReturn = DataEnum::MakeValue(kFreeLoanActionTag, 1);
constexpr DWORD kFreeLoanInventory = DataEnum::MakeValue(kFreeLoanActionTag, 2);
constexpr DWORD kFreeLoanSale = DataEnum::MakeValue(kFreeLoanActionTag, 3);

}  // namespace lendtables
