/*
 * Declares the view for customer container returns; GetDocument gives null when the attached
 * document is of another type.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace hubbatches {

class BDResoClientiVuoti;

class TB_EXPORT CResoClientiVuotiView : public CMasterFormView {
    DECLARE_DYNCREATE(CResoClientiVuotiView)
public:
    CResoClientiVuotiView();
    void BuildDataControlLinks() override;
    BDResoClientiVuoti* GetDocument();
};

}  // namespace hubbatches
