#pragma once
// "calicore ead import" and "calicore ead export": the e-AD's own roads, run as a user runs
// them in its window (there is no second road). Import opens the e-AD document, presses New
// and then Importa, gives the file dialog the IE801 file, and prints the stored e-AD as
// "calicore show" prints it. Export browses the stored e-AD of a DocId, presses Esporta,
// answers the question about an existing file (yes only when asked to overwrite), and prints
// the file written and its size. Whatever the document refuses is reported on the error
// stream with its reasons; nothing is stored, and no file is written or changed.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class EadCommand {
public:
    enum class Action { Import, Export };
    struct Options {
        Action action = Action::Import;
        std::filesystem::path database;
        std::string file;                // import: the IE801 message
        std::filesystem::path json;      // import: fields typed after it, before its save
        std::string date;                // the application date; empty: today
        std::filesystem::path manifest;  // empty for the build's own
        long docId = 0;                  // export: the e-AD
        bool overwrite = false;          // export: replace a file of the same name
    };

    // Empty when the arguments are not a well-formed "ead import" or "ead export" command.
    // `problem`, when given, says what is wrong with the command's line.
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    EadCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // False after a failure, which has been reported on the error stream.
    bool Run(const Options& options);

private:
    void Import(const Options& options);
    void Export(const Options& options);

    std::ostream& m_Out;
    std::ostream& m_Err;
};
