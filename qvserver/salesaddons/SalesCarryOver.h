#pragma once
// The empties across invoicing: an invoice or credit note takes the manual empties and the
// returns of the delivery documents it collects, marks the rows it carried as invoiced when
// its save commits, and releases them when it goes; a document loaded from another takes that
// document's empties with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"

class SqlRecord;
class SqlTable;

namespace hubtables {
class TGrigliaVuotiDetail;
}

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class TB_EXPORT SalesCarryOver {
public:
    explicit SalesCarryOver(CDSalesGrigliaVuoti& grid) : m_Grid(grid) {}
    SalesCarryOver(const SalesCarryOver&) = delete;
    SalesCarryOver& operator=(const SalesCarryOver&) = delete;

    bool VuotiInFattura();
    bool VuotiInBolla(const DataLng& documentId, bool returnsOnly);
    void RiportaResiInFattura(const DataLng& documentId, bool returnsOnly);
    void RiportaManualiInFattura(const DataLng& documentId, bool returnsOnly);
    void RiportaVuotiCollegati();
    // Inside the save's transaction: a refused save marks nothing.
    bool ScriviFlagInvoiced();
    bool UpdateFlagInvoiced(const DataLng& documentId);
    bool DeleteFlagInvoiced(const DataLng& documentId);
    void DeleteCrossDeferredInvoice();

    // A loader names the document it loaded from before it sends the command; without it the
    // documents the lines refer to are the sources.
    void SetImportSource(const DataLng& documentId, const DataEnum& docType);
    void ClearImportSource() { m_ImportSource.reset(); }
    void RiportaResiDaImportazione(int kind, const DataEnum& sourceType, const DataLng& sourceId);
    void RiportaVuotiManuali(int kind);
    // A record read or prepared: nothing carried into it yet, nothing given back.
    void ForgetCarried() {
        m_CarriedRows.clear();
        m_ReleasedRows.clear();
    }

private:
    // A stored row of another document, by its key; a row carried here keeps what it held
    // when it was copied, which its mark compares with what is stored then.
    struct SourceRow {
        std::int32_t documentId;
        DWORD docType;
        int line;
        std::shared_ptr<const SqlRecord> asRead = {};
        bool operator==(const SourceRow& other) const {
            return documentId == other.documentId && docType == other.docType && line == other.line;
        }
    };
    struct SourceDocument {
        DataLng id;
        DataEnum type;
    };
    // The other documents the lines were made from, in the order of their first line.
    std::vector<SourceDocument> DocumentiCollegati() const;
    // The stored rows of a collected document, of its delivery types or returns only.
    void QueryCollected(SqlTable& table, hubtables::TGrigliaVuotiDetail& rec,
                        const DataLng& documentId, bool returnsOnly, std::optional<bool> automatic);
    hubtables::TGrigliaVuotiDetail* FindAutomaticRow(const hubtables::TGrigliaVuotiDetail& source);
    bool IsCarried(const hubtables::TGrigliaVuotiDetail& source) const;
    void Carried(const hubtables::TGrigliaVuotiDetail& source);
    bool SetHeaderInvoiced(const DataLng& documentId, bool invoiced);
    // The rows carried from documents no longer collected: taken out of this grid, and given
    // back when the save commits.
    void GiveBackDropped();
    void TakeOutCarried(const hubtables::TGrigliaVuotiDetail& source);
    bool MarkSourceRow(const SourceRow& key, bool carried);
    void ResetInvoiced(const DataLng& documentId, bool returnsOnly);
    std::vector<SourceDocument> ImportSources(int kind) const;

    CDSalesGrigliaVuoti& m_Grid;
    // Rows of other documents carried into this one, marked `Invoiced` when the save commits.
    std::vector<SourceRow> m_CarriedRows;
    // Rows carried by an earlier save from documents no longer collected, given back when this
    // save commits.
    std::vector<SourceRow> m_ReleasedRows;
    std::optional<SourceDocument> m_ImportSource;
};

}  // namespace hubsaleshooks
