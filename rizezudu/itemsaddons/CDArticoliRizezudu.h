#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}
namespace lendtables {
class HKLInterventiRizezudu;
class HKLTecniciRizezudu;
}  // namespace lendtables

namespace lenditemshooks {

class DBTFreeLoanItems;
class DBTInterventionItems;

// The "Rizezudu" tab of an item: whether it is lent free of charge, its amortization, and
// the intervention plan its lent goods follow. Read, saved and deleted with the item.
class TB_EXPORT CDArticoliRizezudu : public CClientDoc {
    DECLARE_DYNCREATE(CDArticoliRizezudu)
public:
    CDArticoliRizezudu();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;

    // The current plan row takes the technician's name.
    void DoTecnicoChanged();
    // The current plan row takes the type's description and preferred technician.
    void DoInterventoChanged();

    erp::DItems* GetItems() const { return m_pItems; }
    DBTFreeLoanItems* GetDBTFreeLoanItems() const { return m_pDBTFreeLoanItems; }
    DBTInterventionItems* GetDBTInterventionItems() const { return m_pDBTInterventionItems; }
    lendtables::HKLTecniciRizezudu* GetHKLTecnici() const { return m_pHKLTecnici; }
    lendtables::HKLInterventiRizezudu* GetHKLInterventi() const { return m_pHKLInterventi; }

private:
    erp::DItems* m_pItems = nullptr;
    DBTFreeLoanItems* m_pDBTFreeLoanItems = nullptr;
    DBTInterventionItems* m_pDBTInterventionItems = nullptr;
    lendtables::HKLTecniciRizezudu* m_pHKLTecnici = nullptr;
    lendtables::HKLInterventiRizezudu* m_pHKLInterventi = nullptr;
};

}  // namespace lenditemshooks
