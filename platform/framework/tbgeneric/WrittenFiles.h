#pragma once
// The files the process has put in place (through CLineFile), in order, so that the one who
// ran a procedure learns which files it wrote.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

class WrittenFiles {
public:
    struct File {
        std::filesystem::path path;
        std::uintmax_t size;
    };

    static WrittenFiles& Get();

    void Add(const std::filesystem::path& path, std::uintmax_t size);
    // The files written since the list had `mark` entries (its GetCount then).
    std::vector<File> Since(std::size_t mark) const;
    std::size_t GetCount() const;

private:
    WrittenFiles() = default;

    mutable std::mutex m_Mutex;
    std::vector<File> m_Files;
};
