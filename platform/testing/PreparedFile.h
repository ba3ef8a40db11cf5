#pragma once
// A file a test program's cases start from (a company, what `describe` prints of one), made once
// by whichever case asks first and copied by every other: made again per case, the master data
// of a rich company would cost more than the case itself. Kept under the build folder, named by
// the text of what makes it and by the build of the program and libraries that made it; cases
// running in parallel processes wait for the one making it. Header only: it reports through
// the test framework, which each test program links statically.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

class PreparedFile {
public:
    // The file that `make` writes to the path it is given, made from what `recipe` says (which
    // names it); empty when `make` failed (its failure is the test's).
    static std::filesystem::path Of(const std::string& recipe,
                                    const std::function<void(const std::filesystem::path&)>& make,
                                    const char* extension = ".db") {
        const std::filesystem::path file = MadeFolder() / (Hex(Fnv(recipe)) + extension);
        const FileLock lock(file.string() + ".lock", true);
        return Made(file, make);
    }

    // As Of, but without waiting for a case that is making the file meanwhile: nothing then
    // (the case takes the steps itself rather than hold its place among the running tests).
    static std::optional<std::filesystem::path> OfUnlessBusy(
        const std::string& recipe, const std::function<void(const std::filesystem::path&)>& make,
        const char* extension = ".db") {
        const std::filesystem::path file = MadeFolder() / (Hex(Fnv(recipe)) + extension);
        std::error_code ignored;
        // Renamed into place whole: a file there is ready.
        if (std::filesystem::exists(file, ignored)) return file;
        const FileLock lock(file.string() + ".lock", false);
        if (!lock.Held()) return std::nullopt;
        return Made(file, make);
    }

    // The test program itself, named by its file and the time it was built, and the libraries
    // its cases run the system with (the manifest in effect: a case may leave some out): a
    // recipe written in the program's code names it, so that a program built again, or run with
    // other libraries, makes its files again.
    static std::string ThisProgram() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        const fs::path self = fs::read_symlink("/proc/self/exe", ignored);
        const char* dir = std::getenv("CALICORE_LIB_DIR");
        const fs::path lib = dir && *dir ? fs::path(dir) : self.parent_path() / ".." / "lib";
        std::ifstream manifest(lib / "calicore.manifest");
        std::ostringstream libraries;
        libraries << manifest.rdbuf();
        return self.filename().string() + ":" +
               std::to_string(fs::last_write_time(self, ignored).time_since_epoch().count()) +
               "\n" + libraries.str();
    }

private:
    // An exclusive lock on a file, held while this lives (`wait`: until the holder lets it go);
    // the system drops it with a killed holder.
    class FileLock {
    public:
        FileLock(const std::filesystem::path& file, bool wait)
            : m_Fd(open(file.c_str(), O_CREAT | O_RDWR, 0644)) {
            if (m_Fd >= 0) m_Held = flock(m_Fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0;
        }
        ~FileLock() {
            if (m_Fd >= 0) close(m_Fd);
        }
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;
        // Not held only while another holds it: a lock that cannot be had at all is no reason
        // to go without the file.
        bool Held() const { return m_Held || m_Fd < 0; }

    private:
        int m_Fd;
        bool m_Held = false;
    };

    // `file` as it is, or made by `make` when it is not there yet; the lock on it held.
    static std::filesystem::path Made(
        const std::filesystem::path& file,
        const std::function<void(const std::filesystem::path&)>& make) {
        namespace fs = std::filesystem;
        std::error_code ignored;
        if (fs::exists(file)) return file;
        // Made aside and renamed into place: a maker killed half-way leaves no file.
        const fs::path aside = file.string() + ".part-" + std::to_string(getpid());
        make(aside);
        if (::testing::Test::HasFailure()) {
            fs::remove(aside, ignored);
            return {};
        }
        fs::rename(aside, file);
        return file;
    }

    // FNV-1a: the same text gives the same name in every process.
    static std::uint64_t Fnv(const std::string& text) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
        return hash;
    }

    static std::string Hex(std::uint64_t value) {
        static const char digits[] = "0123456789abcdef";
        std::string text(16, '0');
        for (int i = 15; i >= 0; --i, value >>= 4) text[i] = digits[value & 15];
        return text;
    }

    // Folder(), made if need be: the files of earlier builds go with the first file of this one.
    static std::filesystem::path MadeFolder() {
        namespace fs = std::filesystem;
        const fs::path folder = Folder();
        std::error_code ignored;
        if (fs::create_directories(folder, ignored))
            for (const auto& entry : fs::directory_iterator(folder.parent_path(), ignored))
                if (entry.path() != folder) fs::remove_all(entry.path(), ignored);
        return folder;
    }

    // The build's folder of prepared files: one per build of the host program and libraries,
    // so that a rebuilt library never finds a company its predecessor made.
    static std::filesystem::path Folder() {
        namespace fs = std::filesystem;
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
                stamps +=
                    std::to_string(fs::last_write_time(part, ignored).time_since_epoch().count());
            }
        }
        return build / "prepared-companies" / Hex(Fnv(stamps));
    }
};
