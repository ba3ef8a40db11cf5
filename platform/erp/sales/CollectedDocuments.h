#pragma once
// The delivery notes and returns from customers that a collecting document (a sale invoice, an
// accompanying invoice, a credit note) takes its lines from are invoiced while it holds them:
// its save marks those it refers to now and gives back those it no longer refers to, its
// deletion gives all of them back. A note or return that another stored document already
// collects refuses the save: its goods would be invoiced twice.
#include "tbgeneric/Types.h"

namespace erp {

class DBTSaleDocCrossReferences;
class DSaleDoc;

class CollectedDocuments {
public:
    explicit CollectedDocuments(DSaleDoc& document);

    // Inside the save, after the cross references were rebuilt from the lines; false, with
    // the reason in the document's messages, when another document collects one already.
    bool Collect();
    // Inside the deletion.
    void Release();

private:
    // Whether the origin is one whose invoiced flag tells that it was collected.
    static bool IsCollectable(DWORD originType);
    bool IsCollectedElsewhere(DWORD originType, long originId);
    void SetInvoiced(long originId, bool invoiced);

    DSaleDoc& m_Document;
    DBTSaleDocCrossReferences* m_pReferences;
};

}  // namespace erp
