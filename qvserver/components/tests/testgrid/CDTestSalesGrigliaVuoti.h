#pragma once
// The empties grid of the host's sales documents as the sales hooks make it, for tests and
// benchmarks: the document's keys from its header, the rows rebuilt from its lines before
// every save by the sales documents' rule, and the empties movements posted after it.
#include <functional>
#include <memory>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/components/SaleDocGridData.h"

namespace erp {
class DSaleDoc;
class TSaleDoc;
}  // namespace erp

namespace hubparts::testgrid {

class CMovimentiVuotiUpdateMng;

class CDTestSalesGrigliaVuoti : public CDGrigliaVuoti {
    DECLARE_DYNCREATE(CDTestSalesGrigliaVuoti)
public:
    CDTestSalesGrigliaVuoti();
    ~CDTestSalesGrigliaVuoti() override;

    DataStr RitornaCustomer() override;
    DataLng RitornaDocument_Id() override;
    DataEnum RitornaDocType() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;
    DataStr RitornaTransporter() override;
    DataStr RitornaStorageVuoti() override;

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;

    // The header flag the sales hooks pass to CanDoRigheVuoti: set, the grid is not rebuilt.
    void SetRebuildLocked(bool locked) { m_bRebuildLocked = locked; }
    // Keys the grid with another document type (a sale order's, a quotation's); 0 the header's.
    void SetDocTypeOverride(DWORD docType) { m_DocTypeOverride = docType; }
    RegistrazioneMagazzinoVuoti* GetRegistrazioneVuoti() const {
        return m_pRegistrazioneVuoti.get();
    }
    CUpdateMngObject* GetUpdateMngVuoti() const { return m_pUpdateMngVuoti; }
    CAbstractFormDoc* GetCallerDoc() const { return m_pCallerDoc; }

    int GeneraRigheVuoti() override;
    using CDGrigliaVuoti::BUTTONRicalcolo;
    using CDGrigliaVuoti::CalcolaTotaliVuoti;
    using CDGrigliaVuoti::CancellaRigheVuoti;
    using CDGrigliaVuoti::CaricaVuoto;
    using CDGrigliaVuoti::DoItem;
    using CDGrigliaVuoti::DoNrPedane;
    using CDGrigliaVuoti::DoQuantityVuotiChanged;
    using CDGrigliaVuoti::DoVuotoChanged;
    using CDGrigliaVuoti::GestisciReadOnlyCelle;
    using CDGrigliaVuoti::IncludiRiga;
    using CDGrigliaVuoti::NotifyPalletsChanged;
    using CDGrigliaVuoti::OnPedaneMessage;

protected:
    // The lines carry their containers' quantities in their units of measure already.
    void CalcolaQtaVuoti() override {}

private:
    erp::DSaleDoc* GetSaleDoc() const;
    erp::TSaleDoc* GetHeader() const;
    SaleDocGridData Data() const;
    bool HasRows(const std::function<bool(const hubtables::TGrigliaVuotiDetail&)>& test) const;
    // Posts, updates or deletes the three kinds of movement after a save.
    bool PostEmpties(bool edit);
    bool PostKind(DWORD kind, bool due, SelVuotiType selection, bool edit);
    bool InOwnTransaction(const std::function<bool()>& step);
    bool PostsEmpties() const;

    bool m_bRebuildLocked = false;
    DWORD m_DocTypeOverride = 0;
};

}  // namespace hubparts::testgrid
