#pragma once
// "Materiale Pubblicitario" in the save's list of operations: offered ticked when the document
// holds advertising lines (unticked when its movement is kept by hand), enabled while it is
// issued or being issued, and following the document's own goods posting. Its work runs after
// the document's save.
#include <string>

#include "tbges/CUpdateMngObject.h"

namespace pactsaleshooks {

class CDAdvMoviment;

inline constexpr const char* kTagAdvertising = "AdvertisingMaterial";

class UpdateMngAdvertising : public CUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngAdvertising)
public:
    explicit UpdateMngAdvertising(CDAdvMoviment* owner) : m_pOwner(owner) {}

    std::string GetDocumentTag() const override { return kTagAdvertising; }
    void SetOperations() override;
    void ChangeStatus() override;
    void UpdateStatus() override;

    bool IsTicked() const { return m_bTicked; }
    // Each true unless the movement's work failed.
    bool ExtraRegistra();
    bool ExtraAggiorna();
    bool ExtraCancella();

private:
    bool SetEnabled() const;
    bool SetChecked() const;
    bool CreateAdvMaterial() const;
    bool IsInMode(int mode) const;

    CDAdvMoviment* m_pOwner;
    bool m_bTicked = true;
    bool m_bDeleting = false;
    // The document's movement was kept by hand when the operation was offered: offered
    // unticked, ticking it is the person asking on this edit for the movement to be made again.
    bool m_bOfferedKept = false;
};

}  // namespace pactsaleshooks
