/*
 * Places the grid of a bill's lines on its tab. The link names the grid's class and the document's
 * line data manager, and the columns are left to the grid's own Customize.
 */
#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazRigheTabDlg.h"

#include "tbgeneric/SourceStrings.h"
#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazRigheBodyEdit.h"
#include "vodezazeduvaz/documents/DBTDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/documents/DDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

// The tabber names this dialog by its runtime class, which needs the dynamic creation declared
// here and a constructor without arguments.
IMPLEMENT_DYNCREATE(CDistinteVodezAzeduvazRigheTabDlg, CTabDialog)

CDistinteVodezAzeduvazRigheTabDlg::CDistinteVodezAzeduvazRigheTabDlg()
    : CTabDialog("DistinteVodezAzeduvazRighe", IDD_DISTINTE_RIGHE) {}

std::string CDistinteVodezAzeduvazRigheTabDlg::GetTitle() const {
    return _TB("Righe Distinta");
}

void CDistinteVodezAzeduvazRigheTabDlg::BuildDataControlLinks() {
    auto* document = GetDocumentAs<DDistinteVodezAzeduvaz>();
    // A document of another type leaves the tab without a grid.
    if (!document) return;
    AddLink(IDC_DISTINTA_RIGHE, document->GetRigheDBT(),
            RUNTIME_CLASS(CDistinteVodezAzeduvazRigheBodyEdit), nullptr,
            SourceStrings::Load("UIDistinteVodezAzeduvaz", "DistinteVodezAzeduvazRighe"), "");
}

}  // namespace cratesforms
