#include "erp/purchases/FDPurchaseDocsLoading.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/SalesLineCopy.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(FDPurchaseDocsLoading, CAbstractFormDoc)

FDPurchaseDocsLoading::~FDPurchaseDocsLoading() = default;

bool FDPurchaseDocsLoading::LoadPurchaseDoc(long sourceId) {
    auto* target = dynamic_cast<DPurchaseDoc*>(m_pTarget);
    if (!target) return Refuse("Il documento di destinazione non è un documento di acquisto");
    TPurchaseDoc header;
    SqlTable headers(&header, GetReadOnlySqlSession());
    headers.SelectAll();
    headers.AddFilterColumn(header.PurchaseDocId);
    headers.AddParam("PurchaseDocId", header.PurchaseDocId);
    headers.Open();
    headers.SetParamValue("PurchaseDocId", DataLng(sourceId));
    headers.Query();
    if (headers.IsEOF()) return Refuse("Il documento da caricare non esiste");
    target->SetLoadedDocument(
        {header.PurchaseDocId, header.DocumentType, header.DocNo, header.DocumentDate});
    TPurchaseDocDetail source;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, source.PurchaseDocId, source.Line, sourceId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        TPurchaseDocDetail* line = target->AddaLine();
        if (!line) return false;
        CopyLineColumns(source, *line);
        // What the libraries keep on the source's line comes along, as far as they say.
        line->ModifyAddOnFieldsValue(source);
        line->SourceDocId = sourceId;
        line->SourceLine = source.Line;
        target->CalculateLine(*line);
        ++m_nLoadedLines;
    }
    return true;
}

bool FDPurchaseDocsLoading::Refuse(const std::string& text) {
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
    return false;
}

}  // namespace erp
