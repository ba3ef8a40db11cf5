#pragma once
// Dialogs, controls and commands of the agreements batch procedures.
#include "tbgenlib/WinDefs.h"

namespace pactbatches {

inline constexpr UINT IDD_GENERA_MOVIMENTI = 28107;
inline constexpr UINT IDC_GEN_START_DATE = 41064;
inline constexpr UINT IDC_GEN_ENDING_DATE = 41065;
inline constexpr UINT IDC_GEN_DOC_DATE = 41066;
inline constexpr UINT IDC_GEN_DOC_CUSTOMER = 41067;
inline constexpr UINT IDC_GEN_DOC_LINE = 41068;
inline constexpr UINT IDC_GEN_CREATED = 41069;
inline constexpr UINT IDC_GEN_PRESENT = 41070;
inline constexpr UINT IDC_GEN_CUST_START = 41071;
inline constexpr UINT IDC_GEN_CUST_END = 41072;
inline constexpr UINT IDC_GEN_CLI_SELEZIONE = 41073;
inline constexpr UINT IDC_GEN_CLI_TUTTI = 41074;
inline constexpr UINT IDC_GEN_CUST_START_NAME = 41075;
inline constexpr UINT IDC_GEN_CUST_END_NAME = 41076;

}  // namespace pactbatches
