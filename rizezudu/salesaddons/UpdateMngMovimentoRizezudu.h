#pragma once
// "Movimento Rizezudu": the loan movements of a delivery note or a return, offered ticked
// when the document carries lent goods, enabled while it is issued or being issued, and
// following the document's own goods posting.
#include "tbges/CUpdateMngObject.h"

namespace lendsaleshooks {

class CDVenditaRizezudu;

inline constexpr const char* kTagMovimentoRizezudu = "Movimento Rizezudu";

class UpdateMngMovimentoRizezudu : public CUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngMovimentoRizezudu)
public:
    explicit UpdateMngMovimentoRizezudu(CDVenditaRizezudu* clientDoc) : m_pClientDoc(clientDoc) {}

    std::string GetDocumentTag() const override { return kTagMovimentoRizezudu; }
    void SetOperations() override;
    void ChangeStatus() override;
    void UpdateStatus() override;

    bool SetEnabled() const;
    bool SetChecked() const;
    bool CreaMovimento() const;
    bool IsTicked() const { return m_bTicked; }

    // Each true unless the work it asks for failed.
    virtual bool ExtraRegistra();
    virtual bool ExtraAggiorna();
    virtual bool ExtraCancella();

private:
    CDVenditaRizezudu* m_pClientDoc;
    bool m_bTicked = true;
    bool m_bDeleting = false;
};

}  // namespace lendsaleshooks
