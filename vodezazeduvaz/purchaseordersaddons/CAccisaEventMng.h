#pragma once
// The excise events other libraries fire on a purchase order line. Distinct from the purchase
// documents' manager of the same name.
#include "tbges/CEventManager.h"

namespace cratespurchaseordershooks {

class CDPurchaseOrd;

class CAccisaEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaEventMng)
public:
    explicit CAccisaEventMng(CDPurchaseOrd* document) : m_pDocument(document) {}
    void AddFunctionPointers() override;

private:
    CDPurchaseOrd* m_pDocument;
};

}  // namespace cratespurchaseordershooks
