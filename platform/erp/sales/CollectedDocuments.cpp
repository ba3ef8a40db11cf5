/*
 * Keeps the invoiced flag of delivery notes and customer returns in step with the documents that
 * refer to them. The cross references are read as sets of origins, current and stored; Collect
 * flags the current ones and gives back those found only among the stored, and Release gives back
 * the current ones. IsCollectable filters the origins on both paths, and GiveBack clears a flag
 * only when no other document's references hold the origin.
 */
#include "erp/sales/CollectedDocuments.h"

#include <set>
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/core/StoredFlag.h"
#include "erp/sales/DBTSaleDocCrossReferences.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TCrossReferences.h"
#include "erp/sales/TSaleDoc.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlConnection.h"

namespace erp {

namespace {
using Origin = std::pair<DWORD, long>;

// An origin is identified by type and id together, and the set counts it once however many
// references name it.
std::set<Origin> OriginsOf(const DBTSaleDocCrossReferences& references, bool stored) {
    std::set<Origin> origins;
    const int size = stored ? references.GetOldSize() : references.GetSize();
    for (int i = 0; i < size; ++i) {
        const auto* reference = dynamic_cast<const TCrossReferences*>(
            stored ? references.GetOldRow(i) : references.GetRow(i));
        if (reference && !reference->OriginDocId.IsEmpty())
            origins.insert(
                {reference->OriginDocType.GetValue(), static_cast<long>(reference->OriginDocId)});
    }
    return origins;
}
}  // namespace

CollectedDocuments::CollectedDocuments(DSaleDoc& document)
    : m_Document(document), m_pReferences(document.GetCrossReferencesDBT()) {}

bool CollectedDocuments::IsCollectable(DWORD originType) const {
    // A credit note credits returns; a note loaded into it is not invoiced by it.
    const TSaleDoc* header = m_Document.GetHeader();
    // Without a header the document does not count as a credit note, so delivery notes remain
    // collectable.
    const bool creditNote = header && header->DocumentType.GetValue() == enums::SaleDocCreditNote;
    return originType == enums::CrossReferenceReturnFromCustomer ||
           (originType == enums::CrossReferenceDeliveryNote && !creditNote);
}

bool CollectedDocuments::IsCollectedElsewhere(DWORD originType, long originId) {
    const TSaleDoc* header = m_Document.GetHeader();
    SqlConnection* connection = m_Document.GetTBContext()->GetConnection();
    if (!header || !connection) return false;
    // Only rows matching both the type and the id of this document are left out: for document 5 of
    // one type, a reference held by document 5 of another type still counts.
    return !connection
                ->Query(std::string("SELECT 1 FROM ") + TCrossReferences::GetStaticName() +
                            " WHERE OriginDocType = ? AND OriginDocId = ? AND NOT "
                            "(DerivedDocType = ? AND DerivedDocId = ?)",
                        {static_cast<long long>(originType), static_cast<long long>(originId),
                         static_cast<long long>(
                             DBTSaleDocCrossReferences::TypeOf(header->DocumentType).GetValue()),
                         static_cast<long long>(static_cast<long>(header->SaleDocId))})
                .empty();
}

// Both collectable origin types are flagged in the sales documents' table, so the id is enough to
// find the row.
void CollectedDocuments::SetInvoiced(long originId, bool invoiced) {
    if (SqlConnection* connection = m_Document.GetTBContext()->GetConnection())
        SetStoredFlag(*connection, TSaleDoc::GetStaticName(), "Invoiced", "SaleDocId", originId,
                      invoiced);
}

bool CollectedDocuments::Collect() {
    if (!m_pReferences) return true;
    const std::set<Origin> stored = OriginsOf(*m_pReferences, true);
    const std::set<Origin> now = OriginsOf(*m_pReferences, false);
    for (const auto& [type, id] : now)
        if (IsCollectable(type)) SetInvoiced(id, true);
    // With stored origins {A, B} and current ones {B, C}, B and C were flagged above and only A is
    // given back.
    for (const auto& [type, id] : stored)
        if (IsCollectable(type) && !now.count({type, id})) GiveBack(type, id);
    return true;
}

void CollectedDocuments::Release() {
    if (!m_pReferences) return;
    // Works on the references in memory; this document's own stored rows do not hold an origin
    // back, since IsCollectedElsewhere leaves them out.
    for (const auto& [type, id] : OriginsOf(*m_pReferences, false))
        if (IsCollectable(type)) GiveBack(type, id);
}

// Still invoiced while another stored document collects it.
void CollectedDocuments::GiveBack(DWORD originType, long originId) {
    if (!IsCollectedElsewhere(originType, originId)) SetInvoiced(originId, false);
}

}  // namespace erp
