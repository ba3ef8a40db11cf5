#pragma once
// What a purchase document posts at each save, inside the save: its goods in its own
// inventory entry (when it has an inventory reason), once its lines are written, and, for an
// invoice or a credit note with an accounting template, its journal entry and its payables.
// Each is written again from the document as it is saved, in place, and its id kept on the
// header; what the document no longer posts is deleted, as on the document's deletion.
//
// The journal entry: first the supplier's line (kind 97:1) owing the payable total; when the
// template names a second account, that account's line on the supplier's side at 0; then one
// ledger line per account of the lines (in the order the accounts first appear; a line takes
// its account, its offset account, or its item's), then the stamp charges. On an invoice the
// supplier is credited and the accounts debited; a credit note the other way round.
#include <string>

class DataLng;
class DataStr;

namespace erp {

class DPurchaseDoc;

class PurchaseDocPosting {
public:
    explicit PurchaseDocPosting(DPurchaseDoc* document) : m_pDocument(document) {}

    // False, with the reason in the document's messages, when something could not be written.
    // The goods, with the document's own operation ticked; else the entry stays as it stands.
    bool PostGoods();
    // The journal entry and the payables.
    bool PostAccounts();
    bool Remove();

private:
    bool PostInventory();
    bool PostJournalEntry();
    bool PostPayables();
    bool RemoveGoods(DataLng& id);
    bool RemoveJournalEntry(DataLng& id);
    bool RemovePayables(DataLng& id);
    bool Fail(const std::string& text);
    // The second account of the template `accTpl`, empty when it names none.
    DataStr SecondAccountOf(const DataStr& accTpl);

    DPurchaseDoc* m_pDocument;
};

}  // namespace erp
