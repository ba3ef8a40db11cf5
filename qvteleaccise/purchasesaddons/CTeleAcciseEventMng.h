#pragma once
#include "tbges/CEventManager.h"

namespace excisepurchaseshooks {

class CDPurchaseTeleAccise;

// "OnCalculateTeleAccise", fired by the purchase empties hooks for each excise line they add
// or increase: the line's litres and excise amount.
class CTeleAcciseEventMng : public CEventManager {
public:
    explicit CTeleAcciseEventMng(CDPurchaseTeleAccise* client) : m_pClient(client) {}
    void AddFunctionPointers() override;

private:
    CDPurchaseTeleAccise* m_pClient;
};

}  // namespace excisepurchaseshooks
