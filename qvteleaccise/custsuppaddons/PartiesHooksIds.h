#pragma once
// Dialog and controls of the supplier's excise tab and of the branches' excise column.
#include "tbgenlib/WinDefs.h"

namespace excisepartieshooks {

constexpr UINT IDD_CUSTSUPP_ACCISE = 28170;
constexpr UINT IDC_CUSTSUPP_ACCISA_CODE = 41462;
constexpr UINT IDC_BRANCH_ACCISA_CODE = 41463;

}  // namespace excisepartieshooks
