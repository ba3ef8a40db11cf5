#pragma once
// Posts the empties grid of a purchase document or of a return to supplier as host inventory
// entries, one per movement kind (delivery, return, one-way), each line naming the document
// and grid line it comes from. The id and date of each entry are kept in the grid header, so a
// later save replaces the same entry and a deletion removes it. Each operation runs the
// inventory-entries document without a window inside the caller's transaction.
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace erp {
class ADMTransactionsInventoryObj;
}  // namespace erp
namespace cratestables {
class TGrigliaVuotiAcq;
}  // namespace cratestables

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT RegistrazioneMagazzinoVuoti {
public:
    // The document's identity, supplier and date come from the grid.
    explicit RegistrazioneMagazzinoVuoti(CDGrigliaVuotiAcq& grid);

    void SetTipoMovimento(DataEnum kind) { m_TipoMovimento = kind; }
    void SetDocumentoGestoreMessaggio(CAbstractFormDoc* document) { m_pMessageDoc = document; }

    // Each answers whether all it had to post, replace or delete went through.
    bool RegistraMovimentoVuoti();
    // The entry of the kind posted again from the grid as it is now (none left without lines).
    bool AggiornaMovimentoVuoti();
    // `oldRecord`: the document is being deleted, its stored grid header goes with it.
    bool DeleteMovimentoVuoti(bool oldRecord, hubparts::SelVuotiType selection);
    // The inventory entry `id` deleted, the stock it moved taken back; `caller` (may be none)
    // runs the entries' document.
    static bool DeleteEntry(CAbstractFormDoc* caller, const DataLng& id);

private:
    bool Post(erp::ADMTransactionsInventoryObj& background);
    // The number of lines filled.
    int FillLines(erp::ADMTransactionsInventoryObj& background);
    void FillHeader(erp::ADMTransactionsInventoryObj& background);
    bool Delete(erp::ADMTransactionsInventoryObj& background, cratestables::TGrigliaVuotiAcq& testa,
                DWORD kind, bool oldRecord);
    // `id` and `date` as the entry of `kind` in the stored grid header and in memory.
    bool WriteLink(DWORD kind, const DataLng& id, const DataDate& date);
    void Failed(erp::ADMTransactionsInventoryObj* background);

    CDGrigliaVuotiAcq& m_Grid;
    CAbstractFormDoc* m_pMessageDoc;
    DataEnum m_TipoMovimento{DataEnum(hubparts::MOVIMENTO_VUOTI_CONSEGNA)};
    DataDate m_EntryDate;
};

}  // namespace cratespurchaseshooks
