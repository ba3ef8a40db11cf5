/*
 * Ties a uniquely named folder on disk to the lifetime of one object.
 */
#pragma once
// A temporary folder of one test, removed with its contents.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "calicorehost-XXXXXX").string();
        // mkdtemp fills in the X's in place, so m_Path is taken from pattern only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        m_Path = pattern;
    }
    ~TempFolder() {
        // With an error code passed, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
