#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The lines of an accounting document: a column for each column of the line, named after
// it, its id after IDC_ACCOUNTING_LINE_COLUMNS in the line's order.
class CAccountingLinesBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CAccountingLinesBodyEdit)
public:
    void Customize() override;
};

}  // namespace erp
