/*
 * Keeps the rows that link a collecting sales document to the documents it comes from. Rebuild
 * empties the block and fills it from three sources in turn: the present lines, the documents
 * collected now, and the stored references that no stored line named. AddOrigin decides for each
 * id whether it gives a row, so the order of the sources sets the order of the rows. Rebuild needs
 * the old rows of both the lines and this block to still show the stored state.
 */
#include "erp/sales/DBTSaleDocCrossReferences.h"

#include <cstdint>
#include <set>

#include "erp/core/HostEnums.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TRSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocCrossReferences, DBTSlaveBuffered)

DBTSaleDocCrossReferences::DBTSaleDocCrossReferences(DSaleDoc* document,
                                                     const DataEnum& derivedType)
    : DBTSlaveBuffered(RUNTIME_CLASS(TCrossReferences), document, "CrossReferences", true, false),
      m_pSaleDoc(document),
      m_DerivedType(derivedType) {}

DataEnum DBTSaleDocCrossReferences::TypeOf(const DataEnum& saleDocType) {
    switch (saleDocType.GetValue()) {
        case enums::SaleDocDeliveryNote:
            return DataEnum(enums::CrossReferenceDeliveryNote);
        case enums::SaleDocReturnFromCustomer:
            return DataEnum(enums::CrossReferenceReturnFromCustomer);
        case enums::SaleDocInvoice:
            return DataEnum(enums::CrossReferenceInvoice);
        case enums::SaleDocAccompanyingInvoice:
            return DataEnum(enums::CrossReferenceAccompanyingInvoice);
        case enums::SaleDocCreditNote:
            return DataEnum(enums::CrossReferenceCreditNote);
        default:
            // AddOrigin relies on this value: a type without a case above yields no row.
            return DataEnum(enums::CrossReferenceNone);
    }
}

// Delivery notes and returns have a type in TypeOf, so they can be origins, but they are not
// derived documents.
bool DBTSaleDocCrossReferences::IsDerivedType(const DataEnum& crossReferenceType) {
    const DWORD type = crossReferenceType.GetValue();
    return type == enums::CrossReferenceInvoice ||
           type == enums::CrossReferenceAccompanyingInvoice ||
           type == enums::CrossReferenceCreditNote;
}

TCrossReferences* DBTSaleDocCrossReferences::GetPrototype() const {
    return dynamic_cast<TCrossReferences*>(GetRecord());
}

TCrossReferences* DBTSaleDocCrossReferences::GetReference(int row) const {
    return dynamic_cast<TCrossReferences*>(GetRow(row));
}

void DBTSaleDocCrossReferences::OnDefineQuery() {
    TCrossReferences* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->DerivedDocType);
    m_pTable->AddParam("P1", rec->DerivedDocType);
    m_pTable->AddFilterColumn(rec->DerivedDocId);
    m_pTable->AddParam("P2", rec->DerivedDocId);
    m_pTable->AddSortColumn(rec->OriginDocType);
    m_pTable->AddSortColumn(rec->OriginDocId);
}

void DBTSaleDocCrossReferences::OnPrepareQuery() {
    const TSaleDoc* header = m_pSaleDoc->GetHeader();
    m_pTable->SetParamValue("P1", m_DerivedType);
    // Without a header a default id is bound, so the parameter has a value either way.
    m_pTable->SetParamValue("P2", header ? header->SaleDocId : DataLng());
}

// Only the derived half of the key is set here, as AddOrigin fills the origin half. A row added
// before the document had its id receives it at this point.
void DBTSaleDocCrossReferences::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* reference = dynamic_cast<TCrossReferences*>(record);
    const TSaleDoc* header = m_pSaleDoc->GetHeader();
    if (!reference || !header) return;
    reference->DerivedDocType = m_DerivedType;
    reference->DerivedDocId = header->SaleDocId;
}

bool DBTSaleDocCrossReferences::AddOrigin(long originId, TRSaleDoc& origins) {
    const TSaleDoc* header = m_pSaleDoc->GetHeader();
    // The tests on memory come first, so the database is asked only for an id that is neither
    // empty, nor the document's own, nor already in the block.
    if (originId == 0 || originId == static_cast<long>(header->SaleDocId)) return false;
    for (int i = 0; i < GetSize(); ++i)
        if (static_cast<long>(GetReference(i)->OriginDocId) == originId) return false;
    if (origins.FindRecord(DataLng(originId)) != TableReader::FOUND) return false;
    // The type comes from the origin's stored header, which the lookup has just read, and not from
    // the line that refers to it.
    const DataEnum originType = TypeOf(origins.GetRecord()->DocumentType);
    if (originType.GetValue() == enums::CrossReferenceNone) return false;
    auto* reference = dynamic_cast<TCrossReferences*>(AddRecord());
    reference->OriginDocType = originType;
    reference->OriginDocId = originId;
    reference->DerivedDocType = m_DerivedType;
    reference->DerivedDocId = header->SaleDocId;
    return true;
}

void DBTSaleDocCrossReferences::Rebuild() {
    // The block is emptied before the test below, so without a header or lines it ends up with no
    // rows.
    RemoveAll();
    const TSaleDoc* header = m_pSaleDoc->GetHeader();
    const DBTSaleDocDetail* lines = m_pSaleDoc->GetLinesDBT();
    if (!header || !lines) return;
    TRSaleDoc origins(m_pSaleDoc);
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TSaleDocDetail* line = lines->GetDetail(i);
        // Lines that refer to 12, 12 and 15 give two rows, 12 and 15, because AddOrigin passes
        // over an id it already has.
        if (line && line->IsStorable() && !line->ReferenceDocId.IsEmpty())
            AddOrigin(line->ReferenceDocId, origins);
    }
    for (const long collected : m_pSaleDoc->GetCollectedDocuments()) AddOrigin(collected, origins);
    // A document collected without lines stays collected; one whose lines were all taken out
    // is not.
    std::set<std::int32_t> named;
    for (int i = 0; i < lines->GetOldSize(); ++i)
        if (const auto* line = dynamic_cast<const TSaleDocDetail*>(lines->GetOldRow(i)))
            named.insert(line->ReferenceDocId);
    // Suppose the stored references are 12, 15 and 20 and the stored lines named 12 and 15. If the
    // lines of 15 have been taken out, 12 has its row from the present lines, 15 is dropped
    // because a stored line named it, and 20 is added again because none did.
    for (int i = 0; i < GetOldSize(); ++i) {
        const auto* stored = dynamic_cast<const TCrossReferences*>(GetOldRow(i));
        if (stored && !named.count(stored->OriginDocId)) AddOrigin(stored->OriginDocId, origins);
    }
}

}  // namespace erp
