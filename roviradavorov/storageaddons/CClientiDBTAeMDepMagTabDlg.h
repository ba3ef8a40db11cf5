#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace haulstoragehooks {

// The tab "Gestione Automezzo" of the storage: the storage's vehicle, shown only.
class TB_EXPORT CClientiDBTAeMDepMagTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CClientiDBTAeMDepMagTabDlg)
public:
    static constexpr UINT IDD = 28269;
    static constexpr UINT IDC_VEHICLE = 42248;

    CClientiDBTAeMDepMagTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace haulstoragehooks
