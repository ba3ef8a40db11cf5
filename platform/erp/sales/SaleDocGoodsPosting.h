#pragma once
// Posts the goods of an issued sales document in inventory entries: one of the header's
// inventory reason and one of its return inventory reason, each line naming the sales line it
// comes from and carrying its serial number. The entries' ids are kept on the header; an edit
// rewrites the entries in place, a deletion deletes them, all inside the document's save.
#include <string>

class DataLng;
class DataStr;

namespace erp {

class DSaleDoc;

class SaleDocGoodsPosting {
public:
    explicit SaleDocGoodsPosting(DSaleDoc* document) : m_pDocument(document) {}

    // False, with the reason in the document's messages, when an entry could not be written.
    bool Post();
    bool Remove();

private:
    bool PostEntry(const DataStr& reason, DataLng& entryId);
    bool RemoveEntry(DataLng& entryId);
    bool Fail(const std::string& text);

    DSaleDoc* m_pDocument;
};

}  // namespace erp
