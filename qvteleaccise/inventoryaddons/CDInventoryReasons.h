#pragma once
// The excise data of an inventory reason, on its tab "&Tele Accise": whether and how its
// movements are booked in the excise registers, the register type, the movement, discharge
// and tax-stamp reasons and the official record documents. At most one of inventory, charge
// and discharge is set, and the excise debt only with the discharge.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace cratestables {
class HKLDocumentiVerbali;
}
namespace excisetables {
class HKLCausaliContrassegni;
class HKLCausaliMovimentazione;
class HKLRegistri;
class TCausaliAccise;
}  // namespace excisetables

namespace excisestockhooks {

class DBTCausaliAccise;

class TB_EXPORT CDInventoryReasons : public CClientDoc {
    DECLARE_DYNCREATE(CDInventoryReasons)
public:
    CDInventoryReasons();

    DBTCausaliAccise* GetCausaliAcciseDBT() const { return m_pDBT; }
    excisetables::TCausaliAccise* GetCausaliAccise() const;
    excisetables::HKLRegistri* GetRegistri() const { return m_pRegistri; }
    excisetables::HKLCausaliMovimentazione* GetMovimentazione() const { return m_pMovimento; }
    excisetables::HKLCausaliMovimentazione* GetMovScarico() const { return m_pMovScarico; }
    excisetables::HKLCausaliContrassegni* GetContrassegni() const { return m_pContrassegni; }
    cratestables::HKLDocumentiVerbali* GetDocVerbale() const { return m_pDocVerbale; }
    cratestables::HKLDocumentiVerbali* GetDocScarico() const { return m_pDocScarico; }

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;

    void OnUseRegisterChanged();
    void OnRegisterChargeChanged();
    void OnRegisterDischargeChanged();
    void OnRegisterInventoryChanged();

private:
    // The read-only rule of the debt flag, then the view.
    void AfterFlagsChanged();

    DBTCausaliAccise* m_pDBT = nullptr;
    excisetables::HKLRegistri* m_pRegistri = nullptr;
    excisetables::HKLCausaliMovimentazione* m_pMovimento = nullptr;
    excisetables::HKLCausaliMovimentazione* m_pMovScarico = nullptr;
    excisetables::HKLCausaliContrassegni* m_pContrassegni = nullptr;
    cratestables::HKLDocumentiVerbali* m_pDocVerbale = nullptr;
    cratestables::HKLDocumentiVerbali* m_pDocScarico = nullptr;
};

}  // namespace excisestockhooks
