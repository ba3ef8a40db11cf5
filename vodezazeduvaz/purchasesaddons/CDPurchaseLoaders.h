#pragma once
// On the host's loading forms of the purchase side: once the lines are in, the purchase
// document they went into recalculates its empties grid, pallets and excise.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;

namespace cratespurchaseshooks {

class TB_EXPORT CDPurchaseLoaders : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseLoaders)
public:
    CDPurchaseLoaders();
    ~CDPurchaseLoaders() override;

    void OnAfterBatchExecute() override;
    void OnGoInBrowseMode() override;

private:
    // The document the form fills; null without one.
    CAbstractFormDoc* GetTarget() const;
    // Sends `command` to the form's target; nothing without one.
    void Notify(UINT command) const;
};

}  // namespace cratespurchaseshooks
