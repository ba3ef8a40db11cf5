/*
 * Holds the table of rules for changes to a purchase document whose excise lines were sent, and
 * answers questions from it. Of finds the rule of one column, and RefusedChange applies Of to the
 * columns of a record, comparing the current values with those read. Kept fields never stop the
 * save here; a refused one is reported by name.
 */
#include "vodezazeduvaz/dbl/SentBillFields.h"

#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

namespace {
using Rule = SentBillFields::Rule;

constexpr const char* kKeptByTheRecord =
    "the file writes it, and the record the line keeps sends again what was sent";
constexpr const char* kNotInTheFile = "the customs file does not write it";
}  // namespace

// The save of a document whose excise lines the register holds goes through with the warning,
// and the registered lines stay as they are: the clerk corrects the register by a movement of
// its own. Only the sent line itself is never changed by the document.
const std::vector<SentBillFields::Field>& SentBillFields::Fields() {
    // Built once, on the first call. Of hands out pointers into this vector, so its entries must
    // stay in place and unchanged for the life of the program.
    static const std::vector<Field> fields = {
        {"ERP_PurchaseDoc.DocNo", Rule::KeptWithWarning, kKeptByTheRecord},
        {"ERP_PurchaseDoc.DocumentDate", Rule::KeptWithWarning, kKeptByTheRecord},
        {"ERP_PurchaseDoc.Supplier", Rule::KeptWithWarning, kKeptByTheRecord},
        {"ERP_PurchaseDoc.Reason", Rule::KeptWithWarning,
         "the registered line keeps the reason it was numbered with"},
        {"ERP_PurchaseDoc.PostingDate", Rule::KeptWithWarning,
         "the registered line keeps the date it was numbered with"},
        {"ERP_PurchaseDoc.AccTpl", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.NoPayables", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.Currency", Rule::KeptWithWarning,
         "the duty is counted in litres, not in the document's currency"},
        {"ERP_PurchaseDoc.FixingDate", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.FixingIsManual", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.Fixing", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.LogNo", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.Job", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.Salesperson", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDoc.Area", Rule::KeptWithWarning, kNotInTheFile},
        {"ERP_PurchaseDocShipping.Branch", Rule::KeptWithWarning, kKeptByTheRecord},
        {"QV_InlandDutyPayment.DocDate", Rule::KeptWithWarning, kNotInTheFile},
        {"QV_InlandDutyPayment.PaymentTerm", Rule::KeptWithWarning, kNotInTheFile},
        {"QV_InlandDutyPayment.Amount", Rule::KeptWithWarning, kNotInTheFile},
        {"QV_InlandDutyPayment.VerbalDoc", Rule::KeptWithWarning, kKeptByTheRecord},
        {"QV_InlandDutyPayment.DischargeDoc", Rule::KeptWithWarning, kKeptByTheRecord},
        {"QV_InlandDutyPayment.DischargeNo", Rule::KeptWithWarning, kKeptByTheRecord},
        {"QV_InlandDutyDoc.*", Rule::Refused,
         "the line is what the register numbered and the customs office received"},
    };
    return fields;
}

const SentBillFields::Field* SentBillFields::Of(const std::string& table,
                                                const std::string& column) {
    // The table-wide entry is only remembered while the search goes on, so a column's own entry
    // wins wherever it stands in the list. For column Qty of QV_InlandDutyDoc no own entry exists,
    // and the "*" entry gives Refused.
    const Field* ofTable = nullptr;
    for (const Field& field : Fields()) {
        const std::string stored = field.stored;
        const size_t dot = stored.find('.');
        // Table and column are compared without regard to case, so erp_purchasedoc and docno still
        // find the DocNo entry.
        if (!EqualNoCase(stored.substr(0, dot), table)) continue;
        const std::string own = stored.substr(dot + 1);
        if (EqualNoCase(own, column)) return &field;
        if (own == "*") ofTable = &field;
    }
    return ofTable;
}

std::string SentBillFields::RefusedChange(const SqlRecord& now, const SqlRecord& read) {
    // Columns are paired by position below, which needs records of equal size. A difference is
    // reported as the whole table, before any rule is consulted.
    if (now.GetSize() != read.GetSize()) return now.GetTableName() + ".*";
    for (int i = 0; i < now.GetSize(); ++i) {
        const SqlRecord::Column& column = now.GetAt(i);
        const Field* field = Of(now.GetTableName(), column.name);
        // A column without a rule passes just like one kept with a warning; the caller of
        // RefusedChange learns of neither.
        if (!field || field->rule != Rule::Refused) continue;
        // The search ends at the first difference in bind order: if both Qty and TotHL of an
        // excise line changed, QV_InlandDutyDoc.Qty is returned, since Qty is bound earlier.
        if (!column.obj->IsEqual(*read.GetAt(i).obj)) return now.GetTableName() + "." + column.name;
    }
    return {};
}

}  // namespace cratestables
