#pragma once
// A loading form of the purchase side: it loads lines of stored documents into the purchase
// document that opened it (the attached document). Its client documents learn the target from
// it once the lines are in.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class TB_EXPORT FDPurchaseDocsLoading : public CAbstractFormDoc {
    DECLARE_DYNAMIC(FDPurchaseDocsLoading)
public:
    ~FDPurchaseDocsLoading() override;

    // The document the form fills; null until one opens the form.
    CAbstractFormDoc* GetAttachedDocument() const { return m_pTarget; }
    void AttachTo(CAbstractFormDoc* target) { m_pTarget = target; }

    // Copies the lines of the stored purchase document `sourceId` at the end of the target,
    // each naming its source document and line, and tells the target whose lines it got
    // (its loaded document). False, with a message and the target as it was, when the target
    // is not a purchase document or the source is not stored.
    bool LoadPurchaseDoc(long sourceId);
    int GetLoadedLines() const { return m_nLoadedLines; }

protected:
    FDPurchaseDocsLoading() = default;

private:
    bool Refuse(const std::string& text);

    CAbstractFormDoc* m_pTarget = nullptr;
    int m_nLoadedLines = 0;
};

}  // namespace erp
