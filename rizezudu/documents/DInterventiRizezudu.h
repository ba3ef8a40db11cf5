#pragma once
// The intervention types ("InterventiRizezudu"): maintenance, sanitation and the like, each
// with its preferred technician.
#include "rizezudu/documents/DBTInterventions.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendtables {
class HKLTecniciRizezudu;
}  // namespace lendtables

namespace lendforms {

class TB_EXPORT DInterventiRizezudu : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DInterventiRizezudu)
public:
    lendtables::TInterventions* GetInterventions() const;
    lendtables::HKLTecniciRizezudu* GetHKLTecnici() const { return m_pHKLTecnici; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    lendtables::HKLTecniciRizezudu* m_pHKLTecnici = nullptr;
};

}  // namespace lendforms
