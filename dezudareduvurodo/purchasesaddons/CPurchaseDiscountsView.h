#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CSlaveFormView.h"

namespace tradepurchaseshooks {

class CDPianoPurchaseDoc;

// The pop-up in which one discount string of a purchase line is edited as a list of rows.
class TB_EXPORT CPurchaseDiscountsView : public CSlaveFormView {
    DECLARE_DYNCREATE(CPurchaseDiscountsView)
public:
    CPurchaseDiscountsView();

protected:
    void BuildDataControlLinks() override;

private:
    CDPianoPurchaseDoc* m_pClient = nullptr;
};

// The pop-up's rows: the type and the value of each discount.
class TB_EXPORT CPurchaseDiscountsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseDiscountsBodyEdit)
public:
    CPurchaseDiscountsBodyEdit() : CBodyEdit("CPurchaseDiscountsBodyEdit") {}
    void Customize() override;
};

}  // namespace tradepurchaseshooks
