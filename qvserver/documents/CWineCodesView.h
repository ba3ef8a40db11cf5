/*
 * Declares the master form of the wine codes, tied to its dialog resource. Its one override links
 * the controls to the document's record, and creation by runtime class needs the default
 * constructor.
 */
#pragma once
#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace hubforms {

class TB_EXPORT CWineCodesView : public CMasterFormView {
    DECLARE_DYNCREATE(CWineCodesView)
public:
    CWineCodesView() : CMasterFormView("WineCodes", IDD_WINE_CODES) {}
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
