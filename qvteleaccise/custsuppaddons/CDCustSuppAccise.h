#pragma once
// The supplier's excise codes: its own on the tab "&Tele Accise" ("QV_CustSuppAccise"), and
// each branch's in a column of the branches grid (the branches' extra column).
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace excisetables {
class TCustSuppAccise;
}

namespace excisepartieshooks {

class DBTCustSuppAccise;

class TB_EXPORT CDCustSuppAccise : public CClientDoc {
    DECLARE_DYNCREATE(CDCustSuppAccise)
public:
    CDCustSuppAccise();

    excisetables::TCustSuppAccise* GetCustSuppAccise() const;
    DBTCustSuppAccise* GetCustSuppAcciseDBT() const { return m_pDBT; }

    bool OnAttachData() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

private:
    CAbstractFormDoc* m_pMasterDoc = nullptr;
    DBTCustSuppAccise* m_pDBT = nullptr;
};

}  // namespace excisepartieshooks
