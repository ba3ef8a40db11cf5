#pragma once
// A loan operation of a delivery note or return in the save's list of operations: offered
// ticked when the document carries lent goods, enabled while it is issued or being issued,
// and following the document's own goods posting. Its work runs after the document's save,
// in a transaction of its own.
#include <functional>
#include <string>

#include "tbges/CUpdateMngObject.h"

namespace erp {
class DSaleDoc;
}

namespace lendsaleshooks {

class LoanUpdateMngObject : public CUpdateMngObject {
    DECLARE_DYNAMIC(LoanUpdateMngObject)
public:
    // `rizezudu` is the client document's loan flag, set from `isRizezudu` each time the
    // operations are prepared.
    LoanUpdateMngObject(std::string tag, erp::DSaleDoc* document, std::function<bool()> isRizezudu,
                        bool& rizezudu);

    std::string GetDocumentTag() const override { return m_Tag; }
    void SetOperations() override;
    void ChangeStatus() override;
    void UpdateStatus() override;

    bool SetEnabled() const;
    bool SetChecked() const;
    bool IsTicked() const { return m_bTicked; }
    bool IsDeleting() const { return m_bDeleting; }

    // Each true unless the work it asks for failed.
    virtual bool ExtraRegistra() = 0;
    virtual bool ExtraAggiorna() = 0;
    virtual bool ExtraCancella() = 0;

    using Step = bool (LoanUpdateMngObject::*)();
    // Runs `step` (none: nothing to do) in a transaction of the document's own. A failure is
    // said with a separator and `failure` composed with the document's identification, and
    // takes back what the step wrote; the document stays saved.
    bool Run(Step step, const char* failure);

protected:
    // Ticked, and the document is a loan document.
    bool IsWanted() const { return m_bTicked && m_IsRizezudu(); }
    bool IsInMode(int mode) const;

private:
    std::string m_Tag;
    erp::DSaleDoc* m_pDocument;
    std::function<bool()> m_IsRizezudu;
    bool& m_bRizezudu;
    bool m_bTicked = true;
    bool m_bDeleting = false;
};

}  // namespace lendsaleshooks
