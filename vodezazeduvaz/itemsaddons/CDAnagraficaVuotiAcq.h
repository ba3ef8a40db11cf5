#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}

namespace cratesitemshooks {

// Watches the item's sale-empty flag: an item coded as a purchase empty is warned about when
// it becomes a sale empty too, and the item's open item-supplier documents hear of the change.
class TB_EXPORT CDAnagraficaVuotiAcq : public CClientDoc {
    DECLARE_DYNCREATE(CDAnagraficaVuotiAcq)
public:
    static constexpr const char* kAlsoPurchaseEmpty =
        "Attenzione!! L'articolo è già codificato come Vuoto Acquisto...";

    CDAnagraficaVuotiAcq();
    bool OnAttachData() override;
    void OnIsVuotoVenditaChanged();

private:
    erp::DItems* m_pServerDoc = nullptr;
};

}  // namespace cratesitemshooks
