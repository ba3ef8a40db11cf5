#pragma once
// The item's inventory data: a client document of the item document with the fiscal data of
// the current fiscal year and period (every storage), shown on the tab "CFiscalDataTabDialog".
#include "erp/items/DBTItemsFiscalData.h"
#include "tbges/CClientDoc.h"

namespace erp {

class CDItemsInventory : public CClientDoc {
    DECLARE_DYNCREATE(CDItemsInventory)
public:
    // Null before the document's data are attached.
    TItemsFiscalData* GetFiscalData() const {
        return m_pDBTFiscalData ? m_pDBTFiscalData->GetFiscalData() : nullptr;
    }
    bool OnAttachData() override;
    void Customize() override;

private:
    DBTItemsFiscalData* m_pDBTFiscalData = nullptr;
};

}  // namespace erp
