#pragma once
// The grid of the purchase empties tab: one row per container, its automatic rows drawn apart
// and kept from deletion, its manual quantities drawn green.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace cratestables {
class TGrigliaVuotiAcqDetail;
}

namespace cratespurchaseshooks {

class TB_EXPORT CGrigliaVuotiAcqBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CGrigliaVuotiAcqBodyEdit)
public:
    CGrigliaVuotiAcqBodyEdit();

    cratestables::TGrigliaVuotiAcqDetail* GetGrigliaVuotiAcqDetail() const;
    void Customize() override;
    bool CanDoDeleteRow() override;
    bool OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                          COLORREF& background) override;
};

}  // namespace cratespurchaseshooks
