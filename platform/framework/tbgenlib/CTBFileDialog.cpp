/*
 * Keeps the chosen path in one string data object, which the file-name control edits and
 * GetPathName reads. The starting name is only stored by the constructor and reaches that object
 * in OnInitDialog, once the control is linked.
 */
#include "tbgenlib/CTBFileDialog.h"

#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/ParsedControls.h"

IMPLEMENT_DYNAMIC(CTBFileDialog, CParsedDialog)

CTBFileDialog::CTBFileDialog(bool openMode, const std::string& defaultExtension,
                             const std::string& fileName, DWORD flags, const std::string& filter,
                             CParsedForm* parent)
    : CParsedDialog(0, parent, filter),
      m_bOpenMode(openMode),
      m_DefaultExtension(defaultExtension),
      m_StartName(fileName),
      m_nFlags(flags) {}

void CTBFileDialog::BuildDataControlLinks() {
    AddLink(IDC_FILE_NAME, "FileName", nullptr, &m_FileName, RUNTIME_CLASS(CStrEdit));
}

bool CTBFileDialog::OnInitDialog() {
    // The control's presence shows that the links are built, so a second initialization does not
    // link it twice.
    if (!GetDlgItem(IDC_FILE_NAME)) BuildLinks();
    // A pattern ("*.xml") names no file: the user must type one.
    m_FileName = m_StartName.find_first_of("*?") == std::string::npos ? m_StartName : "";
    return true;
}

std::string CTBFileDialog::GetPathName() const {
    return m_FileName.GetString();
}

bool CTBFileDialog::ChooseFile(const std::string& path) {
    // Before the links are built there is no control, and the path is refused.
    auto* control = dynamic_cast<CParsedCtrl*>(GetDlgItem(IDC_FILE_NAME));
    return control && control->SetUserValue(path);
}
