/*
 * Finishes the file moves that a stopped export left behind and clears away files that no
 * committed export owns. Annota stores a pair of paths, aside and final, and Dimentica deletes the
 * pairs once the files are in place. Completa reads the pairs that remain, renames each file that
 * still waits, forgets those that are settled and then sweeps the export folders. The sweep spares
 * each path the table named and each file whose writer still runs.
 */
#include "qvteleaccise/batchdocuments/FileDoganaDovuti.h"

#include <signal.h>

#include <cerrno>
#include <exception>
#include <regex>
#include <set>
#include <system_error>

#include "qvteleaccise/dbl/TFileDoganaDovuti.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbges/DueWork.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTransaction.h"

namespace excisebatches {

namespace {
namespace fs = std::filesystem;

std::string TabellaDovuti() {
    return excisetables::TFileDoganaDovuti::GetStaticName();
}

// The name a line file gives the file it writes aside: the file's own name, ".part-", the
// writer's process id and the writer's count of files.
bool ProcessoFinito(const fs::path& aside) {
    // At most nine digits are taken for the process id, so the number fits a 32-bit pid_t. A name
    // ending in ".part-4321-2" gives process 4321.
    static const std::regex kAside(R"(.+\.part-([0-9]{1,9})(-[0-9]+)?)");
    std::smatch match;
    const std::string name = aside.filename().string();
    if (!std::regex_match(name, match, kAside)) return false;
    const pid_t pid = static_cast<pid_t>(std::stol(match[1].str()));
    // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone means that it
    // is gone; EPERM would mean that it runs under another user. Zero is ruled out because kill
    // would take it for the caller's own process group.
    return pid > 0 && ::kill(pid, 0) == -1 && errno == ESRCH;
}

void RimuoviAbbandonatiIn(const fs::path& folder, const std::set<std::string>& dovuti) {
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, so a missing "DAA" folder is simply
    // passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || dovuti.count(entry.path().string())) continue;
        if (ProcessoFinito(entry.path())) fs::remove(entry.path(), error);
    }
}

// An aside file of an export that never committed: its writer is gone and no row names it. The
// customs files are written in the export folder, the e-AD answers (IE818) in its "DAA" folder.
void RimuoviAbbandonati(SqlConnection& connection, const std::set<std::string>& dovuti) {
    const auto folders = connection.Query(std::string("SELECT PathFile FROM ") +
                                          excisetables::TTeleAcciseDefault::GetStaticName());
    for (const auto& row : folders) {
        const auto* folder = std::get_if<std::string>(&row[0]);
        if (!folder || folder->empty()) continue;
        RimuoviAbbandonatiIn(*folder, dovuti);
        RimuoviAbbandonatiIn(fs::path(*folder) / "DAA", dovuti);
    }
}

// Constructing this object at program start hands Completa to DueWork, so nothing in this file
// calls it directly.
const DueWork::Registration kRegistration("Calicore.QVTeleAccise.BatchDocuments.CustomsFiles",
                                          &FileDoganaDovuti::Completa);
}  // namespace

void FileDoganaDovuti::Annota(SqlConnection& connection, const fs::path& aside,
                              const fs::path& path) {
    connection.Execute("INSERT INTO " + TabellaDovuti() + " (AsidePath, FilePath) VALUES (?, ?)",
                       {aside.string(), path.string()});
}

// The rows go in one commit, all or none. An empty list succeeds without opening a transaction.
std::string FileDoganaDovuti::Dimentica(SqlConnection& connection,
                                        const std::vector<fs::path>& asides) {
    if (asides.empty()) return {};
    SqlTransaction transaction(connection);
    if (!transaction.IsOpen()) return "no transaction can be started";
    try {
        for (const fs::path& aside : asides)
            connection.Execute("DELETE FROM " + TabellaDovuti() + " WHERE AsidePath = ?",
                               {aside.string()});
        transaction.Commit();
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

DueWork::Outcome FileDoganaDovuti::Completa() {
    DueWork::Outcome outcome;
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    if (!connection) return outcome;
    std::vector<fs::path> done;
    std::set<std::string> dovuti;
    for (const auto& row :
         connection->Query("SELECT AsidePath, FilePath FROM " + TabellaDovuti())) {
        const fs::path aside = std::get<std::string>(row[0]);
        const fs::path path = std::get<std::string>(row[1]);
        dovuti.insert(aside.string());
        std::error_code error;
        // Gone from aside: it was put in place before the program stopped.
        const bool waiting = fs::exists(aside, error);
        // A file that does not exist leaves the error clear, so its row counts as settled. A
        // failed check or rename sets the error, and the row stays for the next run.
        if (waiting) fs::rename(aside, path, error);
        if (error) {
            outcome.left.push_back("the customs file " + path.string() + " is still due: " +
                                   error.message() + " (it waits as " + aside.string() + ")");
            continue;
        }
        if (waiting)
            outcome.done.push_back("the customs file " + path.string() +
                                   ", left aside by an earlier run, is put in place now");
        done.push_back(aside);
    }
    // If this deletion fails, the next run finds those files gone from aside and only has to
    // delete the rows.
    if (const std::string failure = Dimentica(*connection, done); !failure.empty())
        outcome.left.push_back("the customs files put in place are still noted as due: " + failure);
    RimuoviAbbandonati(*connection, dovuti);
    return outcome;
}

}  // namespace excisebatches
