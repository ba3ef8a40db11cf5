/*
 * Reprices a line through the invoice document by default; before a document is attached, the line
 * stays unchanged.
 */
#include "qvserver/components/GridLineDocument.h"

#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/GridLine.h"

namespace hubparts {

void GridLineDocument::RecalculateLine(GridLine& line) {
    if (erp::CInvoiceDoc* document = GetInvoiceDoc()) document->CalculateValues(line.record);
}

}  // namespace hubparts
