#pragma once
// A folder of its own for one test, removed with it, and the texts of the message boxes
// shown meanwhile (without a document they go to the process log).
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tbgeneric/ApplicationContext.h"

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hubparts-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        m_Path = pattern;
        ApplicationContext::Get().ClearLog();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    std::string Write(const std::filesystem::path& name, const std::string& text) const {
        const std::filesystem::path path = m_Path / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Read(const std::filesystem::path& name) const {
        std::ifstream in(m_Path / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::vector<std::string> Boxes() { return ApplicationContext::Get().GetLog(); }

private:
    std::filesystem::path m_Path;
};
