#pragma once
// The excise events other libraries fire on a line of a purchase document with the empties
// grid. Distinct from the sales hooks' manager of the same name.
#include "tbges/CEventManager.h"

namespace cratespurchaseshooks {

class CDPurchaseDoc;

class CAccisaEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaEventMng)
public:
    explicit CAccisaEventMng(CDPurchaseDoc* document) : m_pDocument(document) {}
    void AddFunctionPointers() override;

private:
    CDPurchaseDoc* m_pDocument;
};

}  // namespace cratespurchaseshooks
