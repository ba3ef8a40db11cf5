#pragma once
// The windows of the customer quotation: the view, the tab manager 10077 with the lines tab, and
// the lines grid 40257. Libraries add tabs to the manager by its class name "CCustQuotaTabManager"
// and columns to the grid by its name "CCustQuotaBodyEditRows".
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CTabManager.h"

namespace erp {

class CCustQuotaView : public CMasterFormView {
    DECLARE_DYNCREATE(CCustQuotaView)
public:
    CCustQuotaView() : CMasterFormView("CCustQuotaView") {}
    void BuildDataControlLinks() override;
};

class CCustQuotaTabManager : public CTabManager {
    DECLARE_DYNCREATE(CCustQuotaTabManager)
public:
    void Customize() override;
};

class CCustQuotaBodyEditRows : public CBodyEdit {
    DECLARE_DYNCREATE(CCustQuotaBodyEditRows)
public:
    CCustQuotaBodyEditRows() : CBodyEdit("CCustQuotaBodyEditRows") {}
    void Customize() override;
};

}  // namespace erp
