#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace lendtables {
class HKLTecniciRizezudu;
class TSalesPeopleAddon;
}  // namespace lendtables

namespace lendsaleshooks {

// The loan technician of a salesperson, on the salespeople form: one technician belongs to
// one salesperson at most.
class TB_EXPORT CDSalesPeople : public CClientDoc {
    DECLARE_DYNCREATE(CDSalesPeople)
public:
    CDSalesPeople();

    bool OnAttachData() override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    using CClientDoc::OnBuildDataControlLinks;
    bool OnOkTransaction() override;

    // True when another salesperson has this one's technician.
    bool CheckTecnico() const;

    lendtables::TSalesPeopleAddon* GetAddon() const;

private:
    lendtables::HKLTecniciRizezudu* m_pHKLTecnici = nullptr;
    DataStr m_Label;
};

}  // namespace lendsaleshooks
