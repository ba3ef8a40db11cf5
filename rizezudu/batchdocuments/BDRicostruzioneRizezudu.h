#pragma once
// The rebuild of the loan movements of a period: the movements of the chosen customers and
// items are deleted and written again from the inventory entries of the three loan reasons,
// through the installed-plants document of each customer branch. A run is one unit: it lands
// whole or, refused, failed or stopped, leaves the database as it was.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class SqlTable;

namespace erp {
class HKLCustSupp;
class TInventoryEntriesDetail;
class TInventoryEntries;
}  // namespace erp
namespace lendparts {
class ADMMovimentiRizezuduObj;
}  // namespace lendparts
namespace lendtables {
class HKLArticoliRizezudu;
class TFreeLoanDefault;
class TFreeLoanMoviments;
}  // namespace lendtables

namespace lendbatches {

class TB_EXPORT BDRicostruzioneRizezudu : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDRicostruzioneRizezudu)
public:
    BDRicostruzioneRizezudu();
    ~BDRicostruzioneRizezudu() override;

    void InizializeSelections();
    void DisableControlsForBatch();

    DataBool& GetMovements() { return m_Movements; }
    DataBool& GetContracts() { return m_Contracts; }
    DataDate& GetDataInizio() { return m_DataInizio; }
    DataDate& GetDataFine() { return m_DataFine; }
    DataBool& GetAll() { return m_All; }
    DataBool& GetSelection() { return m_Selection; }
    DataStr& GetClienteInizio() { return m_ClienteInizio; }
    DataStr& GetClienteFine() { return m_ClienteFine; }
    DataBool& GetTuttiArticoli() { return m_TuttiArticoli; }
    DataBool& GetSelArticoli() { return m_SelArticoli; }
    DataStr& GetArticoloInizio() { return m_ArticoloInizio; }
    DataStr& GetArticoloFine() { return m_ArticoloFine; }
    erp::HKLCustSupp* GetHKLClienteInizio() const { return m_pHKLClienteInizio; }
    erp::HKLCustSupp* GetHKLClienteFine() const { return m_pHKLClienteFine; }
    lendtables::HKLArticoliRizezudu* GetHKLArticoloInizio() const { return m_pHKLArticoloInizio; }
    lendtables::HKLArticoliRizezudu* GetHKLArticoloFine() const { return m_pHKLArticoloFine; }

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    // What a sold or returned good keeps when its movement is written again.
    struct Stato {
        bool reso = false;
        long sellId = 0;
        int sellLine = 0;
        std::string sellNotes;
    };
    using Chiave = std::tuple<long, int, std::string>;

    void OnCustSellChanged();
    void OnAllChanged();
    void OnFromCustomerChanged();
    void OnSelectionItemsChanged();
    void OnTuttiArticoliChanged();
    void OnFromItemChanged();

    void Rifiuta(const std::string& text);
    // The parts of the run; false names what failed in the messages.
    bool RicostruisciContratti();
    bool CancellaMovimenti();
    bool RicostruisciMovimenti();
    // The entries' filters of the run (customers, dates, the three reasons) on `table`, which
    // reads `entrata` or joins it.
    void FiltraEntrate(SqlTable& table, erp::TInventoryEntries& entrata);
    // Opens `table` on `colonne` of its record joined by `entryId` to the run's entries.
    void UnisciEntrate(SqlTable& table, DataObj& entryId, erp::TInventoryEntries& entrata,
                       std::initializer_list<DataObj*> colonne);
    // The lines of lent goods of the run's entries, read in one query.
    bool LeggiRighe();
    // The customer branch of each of the run's entries that has one, read in one query.
    bool LeggiFiliali();
    // What the movements take of a loan entry.
    struct Entrata {
        DataLng EntryId;
        DataDate PostingDate;
        DataStr DocNo;
        DataStr Reason;
        DataStr Notes;
    };
    // A line of a loan entry that moves a lent good.
    struct RigaEntrata {
        DataLng EntryId;
        DataInt Line;
        DataStr Item;
        DataStr IdNumber;
        DataQty Qty;
        std::string descrizione;
    };
    // The loan entries of one customer branch, in query order.
    struct Sede {
        DataStr cliente;
        DataStr filiale;
        std::vector<Entrata> entrate;
    };
    // The branch's entries through the plants document `impianti`, which serves every branch
    // of the run in turn.
    bool RicostruisciSede(lendparts::ADMMovimentiRizezuduObj& impianti, const Sede& sede);
    bool AggiungiEntrata(lendparts::ADMMovimentiRizezuduObj& impianti, const Entrata& entrata);
    // The plants of the run's customers that hold nothing and no notes but the run's sign go
    // (no goods, interventions, products or closing periods): opened and signed for an entry
    // that moves no lent good, or left at a branch a note has left (moved to another branch or
    // customer), they are in no company built by entering its documents afresh.
    bool TogliImpiantiVuoti();
    bool IsImpiantoVuoto(const DataStr& chiave);
    bool Fermato();
    // The description of a lent item, read once a run; null for any other item.
    const std::string* DescrizioneArticolo(const DataStr& item);
    bool IsClienteDisabilitato(const DataStr& cliente);

    DataBool m_Movements;
    DataBool m_Contracts;
    DataDate m_DataInizio;
    DataDate m_DataFine;
    DataBool m_All;
    DataBool m_Selection;
    DataStr m_ClienteInizio;
    DataStr m_ClienteFine;
    DataBool m_TuttiArticoli;
    DataBool m_SelArticoli;
    DataStr m_ArticoloInizio;
    DataStr m_ArticoloFine;

    bool m_bParametri = false;
    DataStr m_DeliveryReason;
    DataStr m_ReturnReason;
    DataStr m_InventoryReason;

    erp::HKLCustSupp* m_pHKLClienteInizio = nullptr;
    erp::HKLCustSupp* m_pHKLClienteFine = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLArticoloInizio = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLArticoloFine = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLArticoliRizezudu = nullptr;

    // The state of the movements deleted by a run, by entry, entry line and item.
    std::map<Chiave, Stato> m_Stati;
    // The notes saved again, the movements deleted and the branches saved by the run.
    int m_nRicostruiti = 0;
    std::map<std::string, std::pair<bool, std::string>> m_ArticoliRizezudu;
    std::map<std::string, bool> m_ClientiDisabilitati;
    // The lines of lent goods of each entry, during a rebuild.
    std::unordered_map<long, std::vector<RigaEntrata>> m_Righe;
    // The branch of each entry, while the entries are read.
    std::unordered_map<long, DataStr> m_Filiali;
};

}  // namespace lendbatches
