#pragma once
// The sales documents' own follow-up operations: issuing the document ("Emissione") and
// posting its goods in inventory entries ("Movimenti di magazzino"), both offered ticked.
// Issuing is offered while the document is not issued yet; posting, whenever it is or is
// being issued. Printing the saved document with its report ("Stampa") is offered unticked:
// the user asks for it at the save (a caller that drives the document prints its own way).
#include "tbges/CUpdateMngObject.h"

namespace erp {

class DSaleDoc;

inline constexpr const char* kSaleDocIssueTag = "Emissione";
inline constexpr const char* kSaleDocGoodsPostingTag = "Movimenti di magazzino";
inline constexpr const char* kSaleDocPrintTag = "Stampa";

class UpdateMngSaleDoc : public CUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngSaleDoc)
public:
    explicit UpdateMngSaleDoc(DSaleDoc* document) : m_pDocument(document) {}

    std::string GetDocumentTag() const override { return kSaleDocGoodsPostingTag; }
    void SetOperations() override;
    void ChangeStatus() override;
    void UpdateStatus() override;

private:
    DSaleDoc* m_pDocument;
};

}  // namespace erp
