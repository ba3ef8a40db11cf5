#pragma once
// The "Movimenti Vuoti" follow-up operation of a sales document's save: ticked, the empties
// grid is posted as inventory entries after the save; its extra steps post, update or
// delete those entries.
#include <optional>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CUpdateMngObject.h"

class CAbstractFormDoc;

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

constexpr const char* kTagVuoti = "Vuoti";

class TB_EXPORT UpdateMngVuoti : public CUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngVuoti)
public:
    explicit UpdateMngVuoti(CDSalesGrigliaVuoti* grid);

    std::string GetDocumentTag() const override { return kTagVuoti; }
    void SetOperations() override;
    void ChangeStatus() override;
    void UpdateStatus() override;

    // Each answers whether all it had to post, update or delete went through.
    virtual bool ExtraRegistra();
    virtual bool ExtraAggiorna();
    virtual bool ExtraCancella();

    bool IsChecked() const;
    bool MovimentiVuotiDaEseguire();
    const DataBool& GetStatus() const { return m_Status; }

private:
    bool IsEnabledByDocument() const;
    bool ProposedTick() const;
    // The tick of the host document's own operation; none without one.
    std::optional<bool> HostTick() const;
    // The kinds due posted (new) or brought up to date (edited, deleting the kinds no
    // longer due), all or none.
    bool PostKinds(bool edit);

    DataBool m_Status{true};
    CDSalesGrigliaVuoti* m_pGrid;
    CAbstractFormDoc* m_pDocument;
    std::optional<bool> m_LastHostTick;
};

}  // namespace hubsaleshooks
