/*
 * Finds one key in a paths file and returns its value cleaned up. The file is read line by line
 * until the key matches, with the splitting left to the helpers shared with the writer; each
 * failure shows a message box and gives an empty string.
 */
#include "qvserver/components/ParsePath.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "qvserver/components/ApplicationFolder.h"
#include "qvserver/components/PathsFileLine.h"
#include "tbgenlib/CMessageBoxService.h"

namespace hubparts {

namespace {
constexpr const char* kInvalidPath =
    "Percorso non valido in Paths.ini.\nLa procedura potrebbe non essere più in grado di operare "
    "correttamente.\nVerificare il file.";
}  // namespace

std::string ParsePath(const std::string& key, bool addSeparator, const std::string& file) {
    if (!IsPlainFileName(file)) {
        AfxTBMessageBox("Nome di file non valido: " + file, MB_ICONSTOP);
        return {};
    }
    const std::filesystem::path path = GetCalicoreFolder() / "LogisticaAcquisti" / "Files" / file;
    std::ifstream in(path);
    if (!in) {
        AfxTBMessageBox("Impossibile aprire il file:" + path.string() + "\n" + std::strerror(errno),
                        MB_ICONSTOP);
        return {};
    }
    std::string line;
    bool found = false;
    while (!found && std::getline(in, line)) {
        // A carriage return left by getline would stay at the end of the value, since the trimming
        // below does not take it off.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = TrimLeft(line, " \t\v\f");
        found = KeyOfLine(line) == key;
    }
    const size_t equals = line.find('=');
    // A line that is just the key, without "=", matches too and ends the search, so it is reported
    // here.
    if (!found || equals == std::string::npos) {
        AfxTBMessageBox(kInvalidPath, MB_OK);
        return {};
    }
    // A leading separator stays: it makes the path absolute.
    std::string value = TrimRight(TrimLeft(line.substr(equals + 1), " \t"), " \t\\/");
    // `C:\Dati\` is trimmed to `C:\Dati` and gets one separator back. An empty value gets none, as
    // a lone separator would name the root.
    if (addSeparator && !value.empty()) value += std::filesystem::path::preferred_separator;
    return value;
}

}  // namespace hubparts
