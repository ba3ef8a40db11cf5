#pragma once
// The folder of the application "Calicore", under which its own files live (the logistics
// paths file, for one). The host or a test sets it; otherwise it is the folder that the
// CALICORE_HOME environment variable names, otherwise the working folder.
#include <filesystem>

#include "tbgeneric/Export.h"

namespace hubparts {

TB_EXPORT std::filesystem::path GetCalicoreFolder();
// An empty path goes back to the environment variable or the working folder.
TB_EXPORT void SetCalicoreFolder(const std::filesystem::path& folder);

}  // namespace hubparts
