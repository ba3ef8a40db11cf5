/*
 * Gives invoice reports a reference date and a flag for the PDF copy. The date takes two steps:
 * the cross references list the invoice's origin documents, then each is looked up and the
 * earliest date is kept. The flag is only raised by DoPrintPDF, so the caller must reset it after
 * use. Both methods ignore a host document that is not a sale invoice.
 */
#include "CRiferimentoFattura.h"

#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/TCrossReferences.h"
#include "erp/sales/TRSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

namespace {
const erp::DSaleInvoice* AsInvoice(const CObject* document) {
    if (!document || !document->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice))) return nullptr;
    return dynamic_cast<const erp::DSaleInvoice*>(document);
}
}  // namespace

DataDate CRiferimentoFattura::RitornaDataRiferimento(const CObject* hostDocument,
                                                     const DataLng& documentId) {
    DataDate result;
    if (!AsInvoice(hostDocument)) return result;
    erp::TCrossReferences rec;
    SqlTable table(&rec);
    table.Open(false);
    table.Select(rec.OriginDocType);
    table.Select(rec.OriginDocId);
    table.AddFilterParam(rec.DerivedDocType, "P1");
    table.AddFilterParam(rec.DerivedDocId, "P2");
    table.AddFilterParam(rec.OriginDocType, "P3");
    // Grouping returns an origin document once even when several cross references link it to the
    // invoice, so it is looked up a single time.
    table.AddGroupByColumn(rec.OriginDocType);
    table.AddGroupByColumn(rec.OriginDocId);
    table.SetParamValue("P1", DataEnum(DataEnum::MakeValue(413, 19)));
    table.SetParamValue("P2", documentId);
    table.SetParamValue("P3", DataEnum(DataEnum::MakeValue(413, 15)));
    table.Query();
    erp::TRSaleDoc reader;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        if (reader.FindRecord(rec.OriginDocId) != TableReader::FOUND) continue;
        const DataDate& date = reader.GetRecord()->DocumentDate;
        // The first date found is taken as it is, then only an earlier one replaces it: 10 March,
        // 4 March, 7 March gives 4 March.
        if (result.IsEmpty() || date < result) result = date;
    }
    table.Close();
    return result;
}

DataBool CRiferimentoFattura::DoPrintPDF(const CObject* hostDocument) {
    const erp::DSaleInvoice* invoice = AsInvoice(hostDocument);
    if (invoice && invoice->m_bPrintOnSave && !invoice->m_bPrintPreview) m_bPrintPDF = true;
    return true;
}

}  // namespace hubparts
