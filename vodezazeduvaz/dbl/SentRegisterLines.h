#pragma once
// Lines that the excise register numbered and the customs run sent: the register holds them
// with their number, and only its own cancellation takes them back. A document that stores such
// lines (a purchase document's excise lines, an inventory entry's stamped lines) neither changes
// nor removes one, nor gives a line a number the register did not give it, and is not deleted
// while it holds one. Each document says how its rows meet the register; the rule and its
// messages are the same for all.
#include <functional>
#include <string>

#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"

class DBTSlaveBuffered;
class SqlRecord;

namespace cratestables {

class TB_EXPORT SentRegisterLines {
public:
    static constexpr const char* kLineChanged =
        "La riga %d di Accisa (%s) è già inserita nel Registro e inviata alla dogana (riga "
        "registro %s): il documento non può cambiarla né toglierla. Salvataggio annullato.";
    static constexpr const char* kLineDeleted =
        "La riga %d di Accisa (%s) è già inserita nel Registro e inviata alla dogana (riga "
        "registro %s): il documento non può essere cancellato.";
    static constexpr const char* kNumberNotGiven =
        "La riga %d di Accisa (%s) porta la riga registro %s, che il Registro non le ha dato: "
        "la numera solo l'esportazione dei dati per la dogana. Salvataggio annullato.";

    // How one document's rows meet the register.
    struct Rows {
        const DBTSlaveBuffered* rows = nullptr;
        // The register's number of a row, empty while the register has not numbered it.
        std::function<DataLng(const SqlRecord&)> number;
        // The item a row moves, which names it.
        std::function<std::string(const SqlRecord&)> item;
        // Whether a row as it stands still says what the register holds of a row as read.
        std::function<bool(const SqlRecord& now, const SqlRecord& read)> holds;
        // The header's columns that the register holds with each line (date, reason) as read.
        bool headerKept = true;
    };

    // Why the document cannot be saved as it stands, empty when it can.
    static std::string SaveRefusal(const Rows& document);
    // Why the document cannot be deleted, empty when it can.
    static std::string DeleteRefusal(const Rows& document);

private:
    static std::string Named(const char* text, int index, const Rows& document,
                             const SqlRecord& row, const DataLng& number);
    static bool IsNumberGiven(const Rows& document, const SqlRecord& row, const DataLng& number);
};

}  // namespace cratestables
