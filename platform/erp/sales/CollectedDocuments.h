#pragma once
// The delivery notes and returns from customers that a collecting document (a sale invoice, an
// accompanying invoice, a credit note) takes its lines from are invoiced while it holds them:
// its save marks those it refers to now and gives back those it no longer refers to, its
// deletion gives all of them back, unless another stored document still collects them. A credit
// note collects returns only: a note loaded into it is not invoiced by it.
#include "tbgeneric/Types.h"

namespace erp {

class DBTSaleDocCrossReferences;
class DSaleDoc;

class CollectedDocuments {
public:
    explicit CollectedDocuments(DSaleDoc& document);

    // Inside the save, after the cross references were rebuilt from the lines.
    bool Collect();
    // Inside the deletion.
    void Release();

private:
    // Whether the origin is one whose invoiced flag tells that it was collected.
    bool IsCollectable(DWORD originType) const;
    bool IsCollectedElsewhere(DWORD originType, long originId);
    void GiveBack(DWORD originType, long originId);
    void SetInvoiced(long originId, bool invoiced);

    DSaleDoc& m_Document;
    DBTSaleDocCrossReferences* m_pReferences;
};

}  // namespace erp
