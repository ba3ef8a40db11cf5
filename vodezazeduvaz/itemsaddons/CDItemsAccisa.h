/*
 * Declares the client document that holds an item's excise DBT and its three lookups, and hands
 * them to the tab through getters.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}
namespace cratestables {
class HKLTagliContrassegni;
class HKLTipiContrassegni;
class HKLTributi;
class TAccisaArticolo;
}  // namespace cratestables

namespace cratesitemshooks {

class DBTAccisaArticolo;

// The item's excise data on its own tab "Accisa".
class TB_EXPORT CDItemsAccisa : public CClientDoc {
    DECLARE_DYNCREATE(CDItemsAccisa)
public:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;

    // Null until OnAttachData has created the DBT, and for good if the master document is not an
    // item document.
    cratestables::TAccisaArticolo* GetArticoloAccisa() const;
    cratestables::HKLTipiContrassegni* GetStripTypeLookup() const { return m_pStripType; }
    cratestables::HKLTagliContrassegni* GetStripCutLookup() const { return m_pStripCut; }
    cratestables::HKLTributi* GetTributeLookup() const { return m_pTribute; }

private:
    // These pointers are set in OnAttachData and are not deleted by this class; the objects are
    // passed on to the framework's attach calls.
    erp::DItems* m_pServerDoc = nullptr;
    DBTAccisaArticolo* m_pAccisa = nullptr;
    cratestables::HKLTipiContrassegni* m_pStripType = nullptr;
    cratestables::HKLTagliContrassegni* m_pStripCut = nullptr;
    cratestables::HKLTributi* m_pTribute = nullptr;
};

}  // namespace cratesitemshooks
