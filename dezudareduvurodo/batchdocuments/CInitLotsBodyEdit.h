#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace tradebatches {

// The items of the lot initialisation: only the tick is typed; the stock is grey, red for an
// item whose stock is below zero.
class TB_EXPORT CInitLotsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CInitLotsBodyEdit)
public:
    CInitLotsBodyEdit();
    void Customize() override;
    bool OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                          COLORREF& background) override;
};

}  // namespace tradebatches
