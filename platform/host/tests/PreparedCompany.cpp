#include "PreparedCompany.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// FNV-1a: the same text gives the same name in every process.
std::uint64_t Fnv(const std::string& text, std::uint64_t hash = 14695981039346656037ull) {
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[i] = digits[value & 15];
    return text;
}

// An exclusive lock on a file, held while this lives; the system drops it with a killed holder.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : m_Fd(open(file.c_str(), O_CREAT | O_RDWR, 0644)) {
        if (m_Fd >= 0) flock(m_Fd, LOCK_EX);
    }
    ~FileLock() {
        if (m_Fd >= 0) close(m_Fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_Fd;
};
}  // namespace

// The build's folder of prepared companies: one per build of the host program and libraries,
// so that a rebuilt library never finds a company its predecessor made.
fs::path PreparedCompany::Folder() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::string stamps;
    std::error_code ignored;
    for (const fs::path& part : {build / "bin" / "calicore", build / "lib"}) {
        if (fs::is_directory(part, ignored)) {
            for (const auto& entry : fs::directory_iterator(part, ignored))
                stamps +=
                    entry.path().filename().string() + ":" +
                    std::to_string(
                        fs::last_write_time(entry.path(), ignored).time_since_epoch().count()) +
                    ";";
        } else {
            stamps += std::to_string(fs::last_write_time(part, ignored).time_since_epoch().count());
        }
    }
    return build / "prepared-companies" / Hex(Fnv(stamps));
}

fs::path PreparedCompany::Of(const std::vector<CompanyFilesScenario::Command>& recipe,
                             const std::function<void(const fs::path&)>& make,
                             const char* extension) {
    std::string text;
    for (const auto& step : recipe) text += step.args + '\n' + step.json + '\n';
    const fs::path folder = Folder();
    std::error_code ignored;
    // The companies of earlier builds go with the first company of this one.
    if (fs::create_directories(folder, ignored))
        for (const auto& entry : fs::directory_iterator(folder.parent_path(), ignored))
            if (entry.path() != folder) fs::remove_all(entry.path(), ignored);
    const fs::path company = folder / (Hex(Fnv(text)) + extension);
    const FileLock lock(company.string() + ".lock");
    if (fs::exists(company)) return company;
    // Made aside and renamed into place: a maker killed half-way leaves no company.
    const fs::path aside = company.string() + ".part-" + std::to_string(getpid());
    make(aside);
    if (::testing::Test::HasFailure()) {
        fs::remove(aside, ignored);
        return {};
    }
    fs::rename(aside, company);
    return company;
}
