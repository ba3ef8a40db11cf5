/*
 * Picks the report a document prints: the default set for its reports namespace, else "Report."
 * followed by that namespace's unparsed string.
 */
#include "tbwoormviewer/CFormManager.h"

#include "tbgeneric/CTBNamespace.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbwoormviewer/DocumentDefaultReport.h"

std::string CFormManager::GetReportName() const {
    const std::string reports = m_Document.GetReportsNamespace();
    if (std::string chosen = AfxGetDocumentDefaultReport(reports); !chosen.empty()) return chosen;
    return "Report." + CTBNamespace(reports, CTBNamespace::DOCUMENT).ToUnparsedString();
}
