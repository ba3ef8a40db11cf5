#pragma once
#include "qvserver/dbl/VItemsStorageQty.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;
class CAbstractFormView;

namespace cratespurchaseshooks {

class DBTDepositoVodezAzeduvaz;

// The supplier's returnable containers in the empties storage, shown beside a purchase
// document, a return to a supplier or a purchase order in a window of their own.
class TB_EXPORT CDDepositoVodezAzeduvaz : public CClientDoc {
    DECLARE_DYNCREATE(CDDepositoVodezAzeduvaz)
public:
    CDDepositoVodezAzeduvaz();

    hubtables::VItemsStorageQty* GetStorageVuoti() const;
    DBTDepositoVodezAzeduvaz* GetDBTDepositoVodezAzeduvaz() const { return m_pDBT; }
    // Opens the window, or brings the one already open in front.
    void OnClientDocMonitorDeposito();
    CAbstractFormView* GetCurrView() const { return m_pCurrView; }
    void SetCurrView(CAbstractFormView* view) { m_pCurrView = view; }
    void ResetCurrView() { m_pCurrView = nullptr; }

    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnAttachData() override;

private:
    bool Refresh();

    DBTDepositoVodezAzeduvaz* m_pDBT = nullptr;
    CAbstractFormDoc* m_pMasterDoc = nullptr;
    CAbstractFormView* m_pCurrView = nullptr;
};

}  // namespace cratespurchaseshooks
