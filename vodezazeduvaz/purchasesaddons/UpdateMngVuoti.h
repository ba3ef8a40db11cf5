#pragma once
// The "Movimenti Vuoti" follow-up operation of the save of a purchase document or of a return
// to supplier: ticked, the empties grid is posted as inventory entries after the save; its
// extra steps post, replace or delete those entries.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/CUpdateMngObject.h"

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT UpdateMngVuoti : public CUpdateMngObject {
public:
    static constexpr const char* kTag = "Vuoti";

    explicit UpdateMngVuoti(CDGrigliaVuotiAcq& grid) : m_Grid(grid) {}

    std::string GetDocumentTag() const override { return kTag; }
    void SetOperations() override;
    void ChangeStatus() override;
    void UpdateStatus() override;

    // Each answers whether all it had to post, replace or delete went through.
    bool ExtraRegistra();
    bool ExtraAggiorna();
    bool ExtraCancella();
    // Unticked, after an edit: a grid left with nothing to post drops the entries it had.
    bool ExtraSenzaVuoti();

    // Offered and ticked.
    bool IsChecked() const;
    bool MovimentiVuotiDaEseguire();

private:
    // The document moves the stock: an inventory reason, or empties kept apart from it.
    bool InventoryCondition() const;
    bool SetEnabled() const;
    // The kinds due posted (new) or brought up to date (edited, deleting those not due).
    bool PostKinds(bool edit);

    CDGrigliaVuotiAcq& m_Grid;
    bool m_bChecked = true;
    bool m_bAlmenoUnVuoto = false;
};

}  // namespace cratespurchaseshooks
