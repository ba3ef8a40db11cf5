#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItemsSuppliers;
}
namespace cratestables {
class HKLVodezAzeduvaz;
}

namespace cratesitemshooks {

class DBTAnagraficaVuotiAcq;
class DBTAssociazioneVuotiAcq;

// The purchase side of an item bought from a supplier: whether the item is a purchase empty
// of the supplier ("Vuoti Acquisti"), and otherwise the empties that come with each unit of
// the item ("Associazione articoli/vuoti").
class TB_EXPORT CDItemsSupplier : public CClientDoc {
    DECLARE_DYNCREATE(CDItemsSupplier)
public:
    static constexpr const char* kAlsoSaleEmpty =
        "Attenzione!! L'articolo è già codificato come Vuoto Vendita...";
    static constexpr const char* kItemNotSaved =
        "L'articolo non è ancora stato registrato nell'anagrafica.\n"
        "Informazioni anagrafiche come la descrizione non potranno essere riportate nei "
        "vuoti.\n\nSi consiglia di salvare l'articolo prima di procedere.";

    CDItemsSupplier();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;

    DBTAnagraficaVuotiAcq* GetAnagraficaVuotiDBT() const { return m_pAnagrafica; }
    DBTAssociazioneVuotiAcq* GetAssociazioneVuotiDBT() const { return m_pAssociazione; }
    cratestables::HKLVodezAzeduvaz* GetEmptiesLookup() const { return m_pEmpties; }
    erp::DItemsSuppliers* GetItemsSuppliersDoc() const { return m_pServerDoc; }

    void OnIsVuotoAcquistoChanged();
    void DoVuotoAcquistoChanged();
    void OnSetVuotoVendita();
    void OnSupplierChanged();

private:
    // Whether the item is a sale empty now: as its open item document shows it, or else as
    // stored.
    bool IsSaleEmpty() const;
    void EnableAssociationTab();

    erp::DItemsSuppliers* m_pServerDoc = nullptr;
    DBTAnagraficaVuotiAcq* m_pAnagrafica = nullptr;
    DBTAssociazioneVuotiAcq* m_pAssociazione = nullptr;
    cratestables::HKLVodezAzeduvaz* m_pEmpties = nullptr;
};

}  // namespace cratesitemshooks
