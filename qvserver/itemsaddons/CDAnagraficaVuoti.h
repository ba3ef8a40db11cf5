#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}

namespace hubitemshooks {

class DBTVuoti;

// Declares an item a sales container, with its deposit and market-list values and kind.
class TB_EXPORT CDAnagraficaVuoti : public CClientDoc {
    DECLARE_DYNCREATE(CDAnagraficaVuoti)
public:
    CDAnagraficaVuoti();

    erp::DItems* GetDocument() const { return m_pMasterDoc; }

    bool OnAttachData() override;
    void Customize() override;

    void OnIsVuotoChanged();
    void OnIsDepositChanged();
    void OnIsOneWayChanged();

private:
    erp::DItems* m_pMasterDoc = nullptr;

public:
    // Read by the purchase-side item hooks while the item is open.
    DBTVuoti* m_pDBTVuoti = nullptr;
};

}  // namespace hubitemshooks
