#pragma once
// The net costs of a sales line's inventory lot, shown beside the line when the user gives it
// an item or a lot; they are not stored.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSaleDoc;
}

namespace tradesaleshooks {

class TB_EXPORT CDLotSaleDoc : public CClientDoc {
    DECLARE_DYNCREATE(CDLotSaleDoc)
public:
    CDLotSaleDoc();

    bool OnAttachData() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    erp::DSaleDoc* GetDocument() const { return m_pDocument; }

protected:
    void OnItemChanged();
    void OnLotChanged();

private:
    // The current line's lot costs, when its lot is found.
    void ShowLotCosts();

    erp::DSaleDoc* m_pDocument = nullptr;
};

}  // namespace tradesaleshooks
