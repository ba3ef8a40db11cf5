#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSaleDoc;
}
namespace hubtables {
class VItemsStorageQty;
}

namespace lendsaleshooks {

class DBTFreeLoanStorage;

// "Deposito rizezudu": on an interactive delivery note or return, the customer's stock of
// lent goods in the loan storage, read again when the customer changes and after each save.
class TB_EXPORT CDFreeLoanStorage : public CClientDoc {
    DECLARE_DYNCREATE(CDFreeLoanStorage)
public:
    CDFreeLoanStorage();

    bool OnAttachData() override;
    void Customize() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    void OnCustomerChanged();

    DBTFreeLoanStorage* GetDBTFreeLoanStorage() const { return m_pDBTFreeLoanStorage; }
    hubtables::VItemsStorageQty* GetFreeLoanStorage() const;

private:
    bool Refresh();

    erp::DSaleDoc* m_pServerDoc = nullptr;
    DBTFreeLoanStorage* m_pDBTFreeLoanStorage = nullptr;
};

}  // namespace lendsaleshooks
