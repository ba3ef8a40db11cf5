#pragma once
// The grid of the empties tab: one row per container, its automatic rows locked and drawn
// apart, its manual quantities drawn green, automatic rows kept from deletion.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace hubparts {

class TB_EXPORT CDGrigliaVuotiBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CDGrigliaVuotiBodyEdit)
public:
    CDGrigliaVuotiBodyEdit();

    void Customize() override;
    bool CanDoDeleteRow() override;
    bool OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                          COLORREF& background) override;
};

}  // namespace hubparts
