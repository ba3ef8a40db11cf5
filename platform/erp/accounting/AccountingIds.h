#pragma once
// Dialog and control ids of the accounting documents' windows: the stand-in's own. The
// header's controls follow the dialog id in the order of the header's columns; the lines
// grids' columns follow IDC_ACCOUNTING_LINE_COLUMNS in the order of the line's columns.
#include "tbgenlib/WinDefs.h"

namespace erp {

constexpr UINT IDD_JOURNAL_ENTRIES = 7900;
constexpr UINT IDC_JOURNAL_ENTRIES_LINES = 7920;
constexpr UINT IDD_PAYABLES = 7950;
constexpr UINT IDC_PAYABLES_INSTALLMENTS = 7970;
constexpr UINT IDC_ACCOUNTING_LINE_COLUMNS = 7980;

}  // namespace erp
