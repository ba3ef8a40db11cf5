/*
 * Binds one text field straight to the member that GetPathName reads, so no copying back is
 * needed.
 */
#include "tbgenlib/CChooseDirDlg.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

IMPLEMENT_DYNAMIC(CChooseDirDlg, CParsedDialog)

CChooseDirDlg::CChooseDirDlg(const std::string& startFolder, CParsedForm* parent)
    : CParsedDialog(0, parent, _TB(kCaption)), m_Folder(startFolder) {}

void CChooseDirDlg::BuildDataControlLinks() {
    AddLink(IDC_FOLDER, "Folder", nullptr, &m_Folder, RUNTIME_CLASS(CStrEdit));
}

bool CChooseDirDlg::OnInitDialog() {
    // A folder control already present means the links are built; building again would add a
    // second link.
    if (!GetDlgItem(IDC_FOLDER)) BuildLinks();
    return true;
}
