#pragma once
// "Contratto Rizezudu": the loan contract of a delivery note, offered ticked when the note
// carries lent goods, enabled while it is issued or being issued, and following the note's
// own goods posting.
#include "tbges/CUpdateMngObject.h"

namespace lendsaleshooks {

class CDVenditaContratto;

inline constexpr const char* kTagContrattoRizezudu = "Contratto Rizezudu";

class UpdateMngContrattoRizezudu : public CUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngContrattoRizezudu)
public:
    explicit UpdateMngContrattoRizezudu(CDVenditaContratto* clientDoc) : m_pClientDoc(clientDoc) {}

    std::string GetDocumentTag() const override { return kTagContrattoRizezudu; }
    void SetOperations() override;
    void ChangeStatus() override;
    void UpdateStatus() override;

    bool SetEnabled() const;
    bool SetChecked() const;
    bool CreaContratto() const;
    bool IsTicked() const { return m_bTicked; }
    bool IsDeleting() const { return m_bDeleting; }

    // Each true unless the work it asks for failed.
    virtual bool ExtraRegistra();
    virtual bool ExtraAggiorna();
    virtual bool ExtraCancella();

private:
    CDVenditaContratto* m_pClientDoc;
    bool m_bTicked = true;
    bool m_bDeleting = false;
};

}  // namespace lendsaleshooks
