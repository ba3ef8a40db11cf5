/*
 * Derives the folder from the default connection's path: /data/company.db gives /data/Pictures,
 * without looking whether that folder exists.
 */
#include "tbges/PicturesFolder.h"

#include "tboledb/SqlConnection.h"

std::filesystem::path AfxGetPicturesFolder() {
    const SqlConnection* company = AfxGetDefaultSqlConnection();
    if (!company || company->GetPath().empty() || company->GetPath() == ":memory:") return {};
    return std::filesystem::path(company->GetPath()).parent_path() / "Pictures";
}
