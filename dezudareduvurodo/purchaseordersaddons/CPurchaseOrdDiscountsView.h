#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CSlaveFormView.h"

namespace tradepurchaseordershooks {

class CDPianoPurchaseOrd;

// The pop-up in which one discount string of a line of a purchase order is edited as a list of
// rows.
class TB_EXPORT CPurchaseOrdDiscountsView : public CSlaveFormView {
    DECLARE_DYNCREATE(CPurchaseOrdDiscountsView)
public:
    CPurchaseOrdDiscountsView();

protected:
    void BuildDataControlLinks() override;

private:
    CDPianoPurchaseOrd* m_pClient = nullptr;
};

// The pop-up's rows: the type and the value of each discount.
class TB_EXPORT CPurchaseOrdDiscountsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseOrdDiscountsBodyEdit)
public:
    CPurchaseOrdDiscountsBodyEdit() : CBodyEdit("CPurchaseOrdDiscountsBodyEdit") {}
    void Customize() override;
};

}  // namespace tradepurchaseordershooks
