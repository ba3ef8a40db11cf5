#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace hubbatches {

// The balance rows: the user types the quantity returned and may drop rows, never add them.
class TB_EXPORT CResoClientiVuotiBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CResoClientiVuotiBodyEdit)
public:
    CResoClientiVuotiBodyEdit();
    void Customize() override;
    // A customer who owes containers is shown in red.
    bool OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                          COLORREF& background) override;
};

}  // namespace hubbatches
