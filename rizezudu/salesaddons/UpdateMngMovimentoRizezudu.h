#pragma once
// "Movimento Rizezudu": the loan movements of a delivery note or a return.
#include "rizezudu/salesaddons/LoanUpdateMngObject.h"

namespace lendsaleshooks {

class CDVenditaRizezudu;

inline constexpr const char* kTagMovimentoRizezudu = "Movimento Rizezudu";

class UpdateMngMovimentoRizezudu : public LoanUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngMovimentoRizezudu)
public:
    explicit UpdateMngMovimentoRizezudu(CDVenditaRizezudu* clientDoc);

    bool CreaMovimento() const { return IsWanted(); }

    bool ExtraRegistra() override;
    bool ExtraAggiorna() override;
    bool ExtraCancella() override;

private:
    CDVenditaRizezudu* m_pClientDoc;
};

}  // namespace lendsaleshooks
