/*
 * Works out the application folder afresh on each call, trying three sources in turn. The mutex
 * guards the set folder, which one thread may replace while another reads it; an empty environment
 * variable counts as unset.
 */
#include "qvserver/components/ApplicationFolder.h"

#include <cstdlib>
#include <mutex>

namespace hubparts {

namespace {
std::mutex gMutex;
std::filesystem::path gFolder;
}  // namespace

std::filesystem::path GetCalicoreFolder() {
    {
        std::lock_guard lock(gMutex);
        if (!gFolder.empty()) return gFolder;
    }
    if (const char* home = std::getenv("CALICORE_HOME"); home && *home) return home;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

void SetCalicoreFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(gMutex);
    gFolder = folder;
}

}  // namespace hubparts
