#pragma once
// "Contratto Rizezudu": the loan contract of a delivery note, and the return dates a return
// from customer sets on the contracts of the goods it takes back.
#include "rizezudu/salesaddons/LoanUpdateMngObject.h"

namespace lendsaleshooks {

class CDVenditaContratto;

inline constexpr const char* kTagContrattoRizezudu = "Contratto Rizezudu";

class UpdateMngContrattoRizezudu : public LoanUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngContrattoRizezudu)
public:
    explicit UpdateMngContrattoRizezudu(CDVenditaContratto* clientDoc);

    bool CreaContratto() const { return IsWanted(); }

    bool ExtraRegistra() override;
    bool ExtraAggiorna() override;
    bool ExtraCancella() override;

private:
    CDVenditaContratto* m_pClientDoc;
};

}  // namespace lendsaleshooks
