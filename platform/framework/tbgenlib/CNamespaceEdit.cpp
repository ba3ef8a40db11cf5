/*
 * Checks a typed file name by its text alone, without looking at the disk.
 * CParsedCtrl::SetUserValue calls IsValidValue on a parsed copy, so a refused name leaves the data
 * object untouched.
 */
#include "tbgenlib/CNamespaceEdit.h"

#include <filesystem>

IMPLEMENT_DYNCREATE(CNamespaceEdit, CParsedCtrl)

bool CNamespaceEdit::IsFileKind() const {
    return m_nNamespaceType == CTBNamespace::IMAGE || m_nNamespaceType == CTBNamespace::TEXT ||
           m_nNamespaceType == CTBNamespace::FILE;
}

bool CNamespaceEdit::IsValidValue(const DataObj& value) {
    return !IsFileKind() || IsNameInsideFolder(value.FormatData());
}

bool CNamespaceEdit::IsNameInsideFolder(const std::string& name) {
    if (name.empty()) return true;
    // A Windows drive or a backslash root counts as a way out too.
    if (name.find(':') != std::string::npos || name.front() == '\\') return false;
    // Backslashes become slashes so that "a\..\b" splits into "a", ".." and "b" on every platform,
    // and is refused.
    std::string slashed = name;
    for (char& c : slashed)
        if (c == '\\') c = '/';
    const std::filesystem::path path(slashed);
    if (path.is_absolute() || path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}
