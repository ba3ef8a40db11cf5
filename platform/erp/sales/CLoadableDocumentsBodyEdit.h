#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The documents listed: the user ticks those to take, never adds a row.
class TB_EXPORT CLoadableDocumentsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CLoadableDocumentsBodyEdit)
public:
    CLoadableDocumentsBodyEdit();
    void Customize() override;
};

}  // namespace erp
