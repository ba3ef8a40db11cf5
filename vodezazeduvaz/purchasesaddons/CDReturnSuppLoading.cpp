// The return's recalculation after the host's form loaded bills of lading into it.
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/LoadedDocument.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"

namespace cratespurchaseshooks {

// Each loaded bill's typed rows come along, not only the last bill's.
void CDReturnSupp::RicalcoloPerReturnSupp() {
    ReloadRows();
    m_SelDocumentType = SelReturnSupp;
    RicalcoloVuoti();
    if (const erp::DReturnToSupplier* document = GetReturn()) {
        for (const erp::LoadedDocument& bill : document->GetLoadedBills()) {
            m_pLoadedBill = &bill;
            RiportaVuotiManuali(SelReturnSupp);
        }
    }
    m_pLoadedBill = nullptr;
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (params && params->PalletManagement) m_Lines.RicalcolaQtaPallet();
    CalcolaTotaliVuoti();
    OnPrepareAuxData();
    m_Lines.RicalcolaAccisa(true);
    if (GetRowCount() == 0) return;
    if (params && !params->DisableImportMsg) OnImportMessage();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

bool CDReturnSupp::SourceOf(SeldocumentType kind, DataLng& id, DataEnum& type) {
    if (kind != SelReturnSupp || !m_pLoadedBill || !m_pLoadedBill->IsSet()) return false;
    id = m_pLoadedBill->id;
    type = m_pLoadedBill->type;
    return true;
}

}  // namespace cratespurchaseshooks
