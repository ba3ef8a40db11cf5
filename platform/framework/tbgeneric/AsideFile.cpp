/*
 * Writes a file under a temporary name in the target's folder and renames it over the target once
 * its data is synced. The order is Open, Write as often as needed, then Commit, or Finish followed
 * by PutInPlace. The descriptor and the aside path together hold the state: both set while
 * writing, only the path once finished, neither when idle or in place. Abort returns to idle from
 * any of these.
 */
#include "tbgeneric/AsideFile.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Tells apart writers of the same file within one process, where the pid is equal.
std::atomic<unsigned> s_nAsideCount{0};

std::string AsidePrefix(const fs::path& path) {
    return path.filename().string() + ".part-";
}
}  // namespace

AsideFile::~AsideFile() {
    Abort();
}

void AsideFile::RemoveLeftOver(const fs::path& path) {
    const std::string prefix = AsidePrefix(path);
    // A bare file name has an empty parent path, which cannot be listed, so the current folder
    // stands in.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        long pid = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [stop, failed] = std::from_chars(first, last, pid);
        // Only a positive number followed by the end of the name or "-" counts: "123-4" gives 123,
        // while "12x" is skipped. Zero must not reach kill, which would take it as the caller's
        // process group.
        if (failed != std::errc() || stop == first || (stop != last && *stop != '-') || pid <= 0)
            continue;
        // A process still running may be writing it.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        // Reached only when kill reports ESRCH. A refusal such as EPERM still means that the
        // process exists, so its file is kept.
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

bool AsideFile::Open(const fs::path& path, std::string& error) {
    Abort();
    m_Path = path;
    RemoveLeftOver(path);
    m_Aside = path;
    m_Aside += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++s_nAsideCount);
    m_nWritten = m_nStarted = 0;
    // Exclusive: never a file (or a link) someone else put at that name.
    m_nFd = ::open(m_Aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_nFd >= 0) return true;
    error = std::strerror(errno);
    // Forgetting the name keeps a later Abort from removing a file that this object did not
    // create.
    m_Aside.clear();
    return false;
}

bool AsideFile::Write(const char* data, std::size_t size, std::string& error) {
    if (m_nFd < 0) {
        error = "the file is not open";
        return false;
    }
    m_nWritten += size;
    while (size > 0) {
        const ssize_t written = ::write(m_nFd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? std::strerror(errno) : "nothing could be written";
            return false;
        }
        // A write may take only part of the data: if 60 of 100 bytes go out, the loop continues
        // with the remaining 40.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    // The disk starts on what is written while the writer goes on, so that the sync waits
    // for less of it. Only a run large enough is worth the call.
    if (m_nWritten - m_nStarted >= kStartWriteback) {
        ::sync_file_range(m_nFd, static_cast<off_t>(m_nStarted),
                          static_cast<off_t>(m_nWritten - m_nStarted), SYNC_FILE_RANGE_WRITE);
        // With two writes of 40 KiB, the first stays below the 64 KiB threshold and the second
        // starts the disk on all 80. This only gives the disk a head start; durability comes from
        // the fsync in Finish.
        m_nStarted = m_nWritten;
    }
    return true;
}

bool AsideFile::Commit(std::string& error) {
    if (!Finish(error)) return false;
    if (PutInPlace(error)) return true;
    // Finish cleans up after its own failures, but PutInPlace leaves the aside file, so it is
    // dropped here.
    Abort();
    return false;
}

bool AsideFile::Finish(std::string& error) {
    if (m_nFd < 0) {
        error = "the file is not open";
        return false;
    }
    const bool synced = ::fsync(m_nFd) == 0;
    if (!synced) error = std::strerror(errno);
    // Closed even after a failed sync, whose error is the one kept. The descriptor is reset before
    // Abort, which would otherwise close it a second time.
    const bool closed = ::close(m_nFd) == 0;
    if (synced && !closed) error = std::strerror(errno);
    m_nFd = -1;
    if (synced && closed) return true;
    Abort();
    return false;
}

// A file system that cannot rename without replacing still links a name only where none is.
bool AsideFile::RenameWithoutReplacing() const {
    if (::renameat2(AT_FDCWD, m_Aside.c_str(), AT_FDCWD, m_Path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only errors meaning that the flag is unsupported lead to the link fallback; EEXIST goes
    // straight back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    if (::link(m_Aside.c_str(), m_Path.c_str()) != 0) return false;
    ::unlink(m_Aside.c_str());
    return true;
}

bool AsideFile::PutInPlace(std::string& error) {
    if (m_nFd >= 0 || m_Aside.empty()) {
        error = "the file is not finished";
        return false;
    }
    m_bFoundExisting = false;
    if (!m_bReplace) {
        if (!RenameWithoutReplacing()) {
            m_bFoundExisting = errno == EEXIST;
            error = m_bFoundExisting ? "the file exists already" : std::strerror(errno);
            return false;
        }
    } else {
        std::error_code renamed;
        fs::rename(m_Aside, m_Path, renamed);
        if (renamed) {
            error = renamed.message();
            return false;
        }
    }
    // From here Abort and the destructor have nothing to remove, and a second PutInPlace is
    // refused.
    m_Aside.clear();
    // The new name itself lasts once the folder is synced.
    const fs::path folder = m_Path.has_parent_path() ? m_Path.parent_path() : fs::path(".");
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

void AsideFile::Abort() {
    if (m_nFd >= 0) {
        ::close(m_nFd);
        m_nFd = -1;
    }
    if (m_Aside.empty()) return;
    std::error_code ignored;
    fs::remove(m_Aside, ignored);
    m_Aside.clear();
}
