#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItemsCustomers;
}
namespace hubtables {
class TVuotiCustomer;
}

namespace hubitemshooks {

class DBTVuotiCustomer;

// "Informazioni tipiche": a customer's own values for a container item.
class TB_EXPORT CDVuotiCustomer : public CClientDoc {
    DECLARE_DYNCREATE(CDVuotiCustomer)
public:
    CDVuotiCustomer();

    hubtables::TVuotiCustomer* GetVuotiCustomer() const;
    DBTVuotiCustomer* GetDBTVuotiCustomer() const { return m_pDBTVuotiCustomer; }

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;

    void OnActiveInfoChanged();
    void OnItemChanged();

private:
    // The tab is open to containers only.
    void EnableTab();

    DBTVuotiCustomer* m_pDBTVuotiCustomer = nullptr;
    erp::DItemsCustomers* m_pMasterDoc = nullptr;
};

}  // namespace hubitemshooks
