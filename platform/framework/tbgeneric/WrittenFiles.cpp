/*
 * Keeps one process-wide list that only grows, guarded by a mutex: a caller takes GetCount before
 * a procedure and hands it to Since afterwards, which returns copies of the later entries.
 */
#include "tbgeneric/WrittenFiles.h"

WrittenFiles& WrittenFiles::Get() {
    static WrittenFiles files;
    return files;
}

void WrittenFiles::Add(const std::filesystem::path& path, std::uintmax_t size) {
    const std::lock_guard lock(m_Mutex);
    m_Files.push_back({path, size});
}

std::vector<WrittenFiles::File> WrittenFiles::Since(std::size_t mark) const {
    const std::lock_guard lock(m_Mutex);
    if (mark >= m_Files.size()) return {};
    return {m_Files.begin() + static_cast<std::ptrdiff_t>(mark), m_Files.end()};
}

std::size_t WrittenFiles::GetCount() const {
    const std::lock_guard lock(m_Mutex);
    return m_Files.size();
}
