#pragma once
// The stock a fiscal year opens with. Saving a new fiscal year carries into it every
// item-storage balance (a storage's stock, a customer's crates) that the years before it
// closed with, in the same transaction; deleting a year takes back what its opening carried.
// Attached by the host to the fiscal-years document.
#include "tbges/CClientDoc.h"

namespace erp {

class CDFiscalYearStock : public CClientDoc {
    DECLARE_DYNCREATE(CDFiscalYearStock)
public:
    bool OnOkNewRecord() override;
    bool OnOkDelete() override;

private:
    // The number of the year the document holds; 0 when none.
    int Year() const;
};

}  // namespace erp
