/*
 * Resolves the shown file by joining the control's folder to the name in its data object.
 */
#include "tbgenlib/CPictureStatic.h"

#include <system_error>

#include "tbgenlib/CNamespaceEdit.h"

IMPLEMENT_DYNCREATE(CPictureStatic, CParsedCtrl)

std::filesystem::path CPictureStatic::GetPicturePath() const {
    const DataObj* name = GetCtrlData();
    if (m_Folder.empty() || !name || name->IsEmpty()) return {};
    const std::string text = name->FormatData();
    // Checked before the join, because joining an absolute name would discard the folder
    // altogether.
    if (!CNamespaceEdit::IsNameInsideFolder(text)) return {};
    return m_Folder / text;
}

bool CPictureStatic::HasPicture() const {
    const std::filesystem::path path = GetPicturePath();
    // With an error code the file query does not throw; a failure counts as no picture.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}
