#pragma once
// The grid of the excise lines: the lines come from the document lines, so rows are never
// added, inserted or removed here; a line already exported to the register is kept.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace cratespurchaseshooks {

class TB_EXPORT CAccisaDocumentiBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CAccisaDocumentiBodyEdit)
public:
    static constexpr const char* kExportedLine = "Impossibile cancellare le righe già esportate!";

    CAccisaDocumentiBodyEdit();
    void Customize() override;
    bool CanDoDeleteRow() override;
};

}  // namespace cratespurchaseshooks
