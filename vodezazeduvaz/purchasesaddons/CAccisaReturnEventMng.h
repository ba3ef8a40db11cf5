#pragma once
// The excise events other libraries fire on a line of a return to supplier with the empties
// grid.
#include "tbges/CEventManager.h"

namespace cratespurchaseshooks {

class CDReturnSupp;

class CAccisaReturnEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaReturnEventMng)
public:
    explicit CAccisaReturnEventMng(CDReturnSupp* document) : m_pDocument(document) {}
    void AddFunctionPointers() override;

private:
    CDReturnSupp* m_pDocument;
};

}  // namespace cratespurchaseshooks
