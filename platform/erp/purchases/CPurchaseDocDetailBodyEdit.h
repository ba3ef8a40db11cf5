#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The lines grid of purchase invoices and credit notes. Columns take the line record's
// column names.
class CPurchaseDocDetailBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseDocDetailBodyEdit)
public:
    CPurchaseDocDetailBodyEdit();
    void Customize() override;

protected:
    explicit CPurchaseDocDetailBodyEdit(const char* name);
};

// The lines grid of a bill of lading: the same columns and its own packs columns.
class CBoLDetailBodyEdit : public CPurchaseDocDetailBodyEdit {
    DECLARE_DYNCREATE(CBoLDetailBodyEdit)
public:
    CBoLDetailBodyEdit();
    void Customize() override;
};

}  // namespace erp
