#pragma once
// Resource ids of the multi-selection of items: its categories tab manager and the controls of
// its selections page.
#include "tbgenlib/WinDefs.h"

namespace erp::msi_ids {
constexpr UINT IDC_MSI_ALL = 10650;
constexpr UINT IDC_MSI_CATEGORIES = 10651;
constexpr UINT IDD_MSI_SELECTIONS = 10652;
constexpr UINT IDC_MSI_SEL_ITEMS = 10653, IDC_MSI_FROM_ITEM = 10654, IDC_MSI_TO_ITEM = 10655;
constexpr UINT IDC_MSI_SEL_COMMODITY = 10656, IDC_MSI_COMMODITY = 10657;
constexpr UINT IDC_MSI_SEL_HOMOGENEOUS = 10658, IDC_MSI_HOMOGENEOUS = 10659;
constexpr UINT IDC_MSI_CODE_LIKE = 10660, IDC_MSI_DESCRI_LIKE = 10661;
}  // namespace erp::msi_ids
