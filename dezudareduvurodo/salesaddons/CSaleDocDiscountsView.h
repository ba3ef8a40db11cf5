#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CSlaveFormView.h"

namespace tradesaleshooks {

class CDPianoSaleDoc;

// The pop-up in which one discount string of a line of a return to supplier is edited as a list of
// rows.
class TB_EXPORT CSaleDocDiscountsView : public CSlaveFormView {
    DECLARE_DYNCREATE(CSaleDocDiscountsView)
public:
    CSaleDocDiscountsView();

protected:
    void BuildDataControlLinks() override;

private:
    CDPianoSaleDoc* m_pClient = nullptr;
};

// The pop-up's rows: the type and the value of each discount.
class TB_EXPORT CSaleDocDiscountsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CSaleDocDiscountsBodyEdit)
public:
    CSaleDocDiscountsBodyEdit() : CBodyEdit("CSaleDocDiscountsBodyEdit") {}
    void Customize() override;
};

}  // namespace tradesaleshooks
