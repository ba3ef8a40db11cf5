#pragma once
// What a purchase document's save does with a change of each of its fields once the customs
// run numbered and sent its excise lines. Whatever the rule, the record the customs office
// received stays as it was sent: the excise line keeps it, and every later run sends it again.
// The rule says whether the document takes the change: kept, the save goes through and warns
// that the register line must be corrected by hand; refused, the save stops with the line
// named. Every field of the document's head, shipping and excise tables that a user types is
// declared here, and the save decides by this list: a field added to those tables is given its
// rule here.
#include <string>
#include <vector>

#include "tbgeneric/Export.h"

class SqlRecord;

namespace cratestables {

class TB_EXPORT SentBillFields {
public:
    enum class Rule { KeptWithWarning, Refused };

    struct Field {
        // TABLE.COLUMN as stored; TABLE.* for every column of the table.
        const char* stored;
        Rule rule;
        const char* why;
    };

    static constexpr const char* kFieldRefused =
        "Il campo %s non può cambiare: la riga %d di Accisa (%s) è già inserita nel Registro e "
        "inviata alla dogana (riga registro %s). Salvataggio annullato.";

    static const std::vector<Field>& Fields();
    // The field's rule as declared: its own, else its table's; null when it has none.
    static const Field* Of(const std::string& table, const std::string& column);
    // The first column of `now` whose rule refuses a change and that differs from `read`, as
    // TABLE.COLUMN; empty when none.
    static std::string RefusedChange(const SqlRecord& now, const SqlRecord& read);
};

}  // namespace cratestables
