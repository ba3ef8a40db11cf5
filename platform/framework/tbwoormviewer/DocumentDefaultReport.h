#pragma once
// The report a document prints by default: the host keeps one per document, chosen where the
// company sets up its reports. The stand-in's documents have none until one is set.
#include <string>

// The default report of the document, in the form it was set; empty when the document has
// none. The document namespace is taken in any of its written forms.
std::string AfxGetDocumentDefaultReport(const std::string& documentNamespace);
// An empty report namespace takes the document's default away.
void AfxSetDocumentDefaultReport(const std::string& documentNamespace,
                                 const std::string& reportNamespace);
