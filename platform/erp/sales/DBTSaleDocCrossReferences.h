#pragma once
#include "erp/sales/TCrossReferences.h"
#include "tbgeneric/DataEnum.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

class DSaleDoc;
class TRSaleDoc;

// The cross references a sales document holds as the derived (second) document: one row per
// other sales document its lines come from (their ReferenceDocId), rebuilt from the lines at
// every save and deleted with the document. Only the documents that collect others have the
// block: sale invoices, accompanying invoices and credit notes.
class DBTSaleDocCrossReferences : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTSaleDocCrossReferences)
public:
    DBTSaleDocCrossReferences(DSaleDoc* document, const DataEnum& derivedType);

    // The type (enumeration 413) of a sales document of the type (enumeration 52) in a cross
    // reference; "none" for the types that have none (receipts).
    static DataEnum TypeOf(const DataEnum& saleDocType);
    // Whether documents of the type (413) collect others, and so write cross references.
    static bool IsDerivedType(const DataEnum& crossReferenceType);

    TCrossReferences* GetPrototype() const;
    TCrossReferences* GetReference(int row) const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;

    // One row per document the storable lines refer to, in the order of their first line;
    // then one per document collected without lines: those the document was given now
    // (DSaleDoc::AddCollectedDocument), and those of the stored rows that no stored line
    // named. A reference to the document itself, to a document not stored (any more) or to
    // one of a type without cross references gives no row.
    void Rebuild();

private:
    // Adds the row of `originId` unless it has one; false when the reference gives none.
    bool AddOrigin(long originId, TRSaleDoc& origins);
    DSaleDoc* m_pSaleDoc;
    DataEnum m_DerivedType;
};

}  // namespace erp
