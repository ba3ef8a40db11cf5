#pragma once
// Rows of the company's documents and master data that still name a record. A record in use
// is not deleted: a document or master record would be left naming one that is gone (an
// invoice's lines pointing at a note deleted under them, stock kept at a storage that no
// longer exists).
#include <string>
#include <vector>

#include "tbgeneric/DbValue.h"

class CBaseDocument;

namespace erp {

class RecordsInUse {
public:
    // The rows of `table` whose `column` holds the record's key: `what` they are ("sales
    // documents"). With `typeColumn`, only those whose type column holds `type` (a customer's
    // documents, not a supplier's of the same code); with `selfColumn`, not the record's own
    // rows (those whose `selfColumn` holds the key).
    struct Use {
        std::string table;
        std::string column;
        std::string what;
        std::string typeColumn = {};
        DbValue type = 0LL;
        std::string selfColumn = {};
    };

    // Why `subject` ("customer BAR01") cannot be deleted: the first of `uses` that names `key`,
    // with how many rows do; empty when none does. A table the company's loaded libraries do
    // not catalogue names nothing.
    static std::string Reason(const CBaseDocument* document, const std::string& subject,
                              const DbValue& key, const std::vector<Use>& uses);
    // A deletion's check: true when nothing names the record, otherwise false with the reason
    // shown as the document's error.
    static bool IsFree(CBaseDocument& document, const std::string& subject, const DbValue& key,
                       const std::vector<Use>& uses);
};

}  // namespace erp
