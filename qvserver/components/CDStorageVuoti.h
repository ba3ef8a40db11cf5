#pragma once
#include "qvserver/dbl/VItemsStorageQty.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;

namespace hubparts {

class DBTStorageVuoti;

constexpr UINT ID_STORAGE_VUOTI_MONITOR = 28137;

// The customer's empties stock by storage, shown beside a sales document, order or quotation.
class TB_EXPORT CDStorageVuoti : public CClientDoc {
    DECLARE_DYNCREATE(CDStorageVuoti)
public:
    CDStorageVuoti();

    hubtables::VItemsStorageQty* GetStorageVuoti() const;
    DBTStorageVuoti* GetDBTStorageVuoti() const { return m_pDBTStorageVuoti; }
    void OnClientDocMonitorStorage();

    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnAttachData() override;

private:
    bool Refresh();

    DBTStorageVuoti* m_pDBTStorageVuoti = nullptr;
    CAbstractFormDoc* m_pMasterDoc = nullptr;
};

}  // namespace hubparts
