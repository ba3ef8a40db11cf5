/*
 * Derives attachment paths from the default company connection's database path; whatever leaves no
 * usable folder or name gives an empty path.
 */
#include "tbges/AttachmentsFolder.h"

#include "tbgenlib/CNamespaceEdit.h"
#include "tboledb/SqlConnection.h"

std::filesystem::path AfxGetAttachmentsFolder() {
    const SqlConnection* company = AfxGetDefaultSqlConnection();
    if (!company || company->GetPath().empty() || company->GetPath() == ":memory:") return {};
    return std::filesystem::path(company->GetPath()).parent_path() / "Attachments";
}

std::filesystem::path AfxGetAttachmentPath(const std::string& name) {
    const std::filesystem::path folder = AfxGetAttachmentsFolder();
    if (folder.empty() || name.empty() || !CNamespaceEdit::IsNameInsideFolder(name)) return {};
    std::string slashed = name;
    // Backslashes count as separators even where the platform splits on slashes alone: "a\b.pdf"
    // becomes "a/b.pdf".
    for (char& c : slashed)
        if (c == '\\') c = '/';
    return folder / slashed;
}
