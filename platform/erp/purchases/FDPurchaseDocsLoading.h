#pragma once
// A loading form of the purchase side: it loads lines of stored documents into the purchase
// document that opened it (the attached document). Its client documents learn the target from
// it once the lines are in.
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

protected:
    FDPurchaseDocsLoading() = default;

private:
    CAbstractFormDoc* m_pTarget = nullptr;
};

}  // namespace erp
