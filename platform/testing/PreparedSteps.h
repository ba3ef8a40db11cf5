#pragma once
// The steps a case takes on its fresh company before what it tests (its master data), each made
// once per build of the test program and the libraries: the first case to take a step runs it
// and keeps the company it left (PreparedFile), every later case that took the same steps before
// copies that company instead, and a case that comes while the first is still at it takes the
// step itself rather than wait. A company changed by anything but these steps since its start is
// always given to the step itself.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "testing/PreparedFile.h"

class PreparedSteps {
public:
    // The company `db` as the case starts from it (just made by its init, say).
    void Start(const std::filesystem::path& db) {
        m_Db = db;
        m_Stamp = Stamp();
        m_Recipe.clear();
    }

    // Runs `make` on the company, or copies the company it left when a case already ran it after
    // the same steps. `name` says all that `make` depends on.
    void Take(const std::string& name, const std::function<void()>& make) {
        namespace fs = std::filesystem;
        const std::string before = Stamp();
        if (m_Db.empty() || before.empty() || before != m_Stamp) return make();
        const std::string recipe = m_Recipe + "\n" + name;
        bool made = false;
        const std::optional<fs::path> prepared = PreparedFile::OfUnlessBusy(
            PreparedFile::ThisProgram() + "\n" + recipe, [&](const fs::path& aside) {
                made = true;
                make();
                if (!::testing::Test::HasFailure()) fs::copy_file(m_Db, aside);
            });
        if (!prepared) {
            // Another case is making it meanwhile: taken here too, the company follows the steps.
            make();
            if (::testing::Test::HasFailure()) return;
        } else if (prepared->empty()) {
            return;
        } else if (!made) {
            fs::copy_file(*prepared, m_Db, fs::copy_options::overwrite_existing);
        }
        m_Stamp = Stamp();
        m_Recipe = recipe;
    }

private:
    // The company file's size and time of last change: any write changes the time. Empty while
    // the company's log of writes is not yet back in it.
    std::string Stamp() const {
        namespace fs = std::filesystem;
        std::error_code ignored;
        if (fs::exists(m_Db.string() + "-wal", ignored)) return {};
        return std::to_string(fs::file_size(m_Db, ignored)) + "@" +
               std::to_string(fs::last_write_time(m_Db, ignored).time_since_epoch().count());
    }

    std::filesystem::path m_Db;
    // The company as its start and the steps taken since left it: its stamp and the steps.
    std::string m_Stamp;
    std::string m_Recipe;
};
