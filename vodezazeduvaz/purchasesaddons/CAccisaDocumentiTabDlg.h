#pragma once
// The "Accisa" tab of the purchase documents: the excise lines grid, the excise payment and
// the official documents of the telematic excise service the document refers to.
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratespurchaseshooks {

class TB_EXPORT CAccisaDocumentiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CAccisaDocumentiTabDlg)
public:
    // Shown under the grid: what becomes of the values typed in it at the next save.
    static constexpr const char* kCorrectionsNotice =
        "Le correzioni digitate nelle righe restano quando le righe vengono ricalcolate al "
        "salvataggio; le righe già nel Registro vanno aggiornate manualmente.";

    CAccisaDocumentiTabDlg();
    void BuildDataControlLinks() override;

private:
    DataStr m_CorrectionsNotice;
};

}  // namespace cratespurchaseshooks
