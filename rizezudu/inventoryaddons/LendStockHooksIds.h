#pragma once
// Dialog and control ids of the loan tab on inventory entries.
#include "tbgenlib/WinDefs.h"

namespace lendstockhooks {

constexpr UINT IDD_SEDI_MAGAZZINO = 28224;
// The host's last argument when the tab is added to the entries' tab manager.
constexpr UINT IDD_SEDI_MAGAZZINO_POSITION = 4826;
constexpr UINT IDC_MOVIMEN_BRANCH = 41889;
constexpr UINT IDC_SEDI_RIZEZUDU = 41890;

}  // namespace lendstockhooks
