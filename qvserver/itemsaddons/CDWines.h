/*
 * Declares the client document that holds the item's wine record and the hotlinks for wine codes
 * and denominations. The tab dialog reads all three through the getters.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}
namespace hubtables {
class HKLDenomination;
class HKLWineCodes;
class TWines;
}  // namespace hubtables

namespace hubitemshooks {

class DBTWines;

// "Vino/Altri dati": the item's wine data and where it lies in the warehouse.
class TB_EXPORT CDWines : public CClientDoc {
    DECLARE_DYNCREATE(CDWines)
public:
    CDWines();

    // Null until OnAttachData has created the DBT; callers must test it.
    hubtables::TWines* GetWines() const;
    // Set in OnAttachData along with the DBT, so it is null whenever attaching stopped early.
    hubtables::HKLWineCodes* GetWineCodesLink() const { return m_pHKLWineCodes; }
    hubtables::HKLDenomination* GetDenominationLink() const { return m_pHKLDenomination; }

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;

    void OnIsRedChanged();
    void OnIsWhiteChanged();
    void OnTipologiaChanged();

private:
    erp::DItems* m_pMasterDoc = nullptr;
    DBTWines* m_pDBTWines = nullptr;
    hubtables::HKLWineCodes* m_pHKLWineCodes = nullptr;
    hubtables::HKLDenomination* m_pHKLDenomination = nullptr;
};

}  // namespace hubitemshooks
