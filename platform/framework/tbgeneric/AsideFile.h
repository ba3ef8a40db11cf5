#pragma once
// A file written beside the one it replaces and put in place whole. The aside file is created
// exclusively, under a name no other writer of the same file uses ("NAME.part-PID-N"), and is
// synced before it takes the file's name, so that a crash never leaves the file half written.
// A writer killed before that leaves its aside file behind: the next writer of the same file
// removes the aside files of processes no longer running.
#include <cstddef>
#include <filesystem>
#include <string>

class AsideFile {
public:
    AsideFile() = default;
    // Still open: dropped.
    ~AsideFile();
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;

    // False, with the reason, when the aside file cannot be created beside `path`.
    bool Open(const std::filesystem::path& path, std::string& error);
    bool IsOpen() const { return m_nFd >= 0; }
    // False, with the reason, when not all of `data` is written. Once enough is written, the
    // disk is started on it, so that work done before Finish keeps Finish's sync short.
    bool Write(const char* data, std::size_t size, std::string& error);
    // Syncs the aside file and gives it the file's name. False, with the reason, when any of
    // it fails: the aside file is removed and an earlier file of the name stays as it was.
    bool Commit(std::string& error);
    // Syncs and closes the aside file, which stays aside (GetAsidePath) until PutInPlace, or
    // until Abort or the destructor removes it. False, with the reason, when it fails: the
    // aside file is then removed.
    bool Finish(std::string& error);
    // Gives the finished aside file the file's name. False, with the reason, when it cannot:
    // the file then stays aside.
    bool PutInPlace(std::string& error);
    // With false, the file takes its name only while no file holds it: one that another process
    // put there meanwhile is never replaced (PutInPlace then fails, saying the file exists).
    void SetReplace(bool replace) { m_bReplace = replace; }
    // Whether the last PutInPlace failed because a file held the name.
    bool FoundExisting() const { return m_bFoundExisting; }
    // The finished aside file is no longer this object's: it stays where it is.
    void Release() { m_Aside.clear(); }
    const std::filesystem::path& GetAsidePath() const { return m_Aside; }
    // Removes the aside file.
    void Abort();

    // The aside files of `path` left by processes that no longer run, removed.
    static void RemoveLeftOver(const std::filesystem::path& path);

private:
    // Written bytes not yet handed to the disk that are worth the call that starts it on them.
    static constexpr std::size_t kStartWriteback = 64 * 1024;
    std::filesystem::path m_Path;
    std::filesystem::path m_Aside;
    int m_nFd = -1;
    // Bytes written, and those the disk was asked to start on.
    std::size_t m_nWritten = 0;
    std::size_t m_nStarted = 0;
    bool m_bReplace = true;
    bool m_bFoundExisting = false;

    // The aside file takes the file's name unless a file holds it; errno set when not.
    bool RenameWithoutReplacing() const;
};
