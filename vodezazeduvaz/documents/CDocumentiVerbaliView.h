/*
 * Declares the window that edits one verbal document code, with its links built in an override.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace cratesforms {

class TB_EXPORT CDocumentiVerbaliView : public CMasterFormView {
    DECLARE_DYNCREATE(CDocumentiVerbaliView)
public:
    CDocumentiVerbaliView();
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
