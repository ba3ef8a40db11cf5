#pragma once
// Posts the empties grid of a sales document as host inventory entries, one per movement
// kind (delivery, return, one-way), and keeps them in step with the grid: the id and date
// of each entry are stored in the grid header, so a later save updates the same entry and
// a deletion removes it. Each operation runs the inventory-entries document without a
// window inside the caller's transaction.
#include <functional>
#include <memory>
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/RuntimeClass.h"

class CAbstractFormDoc;
class SqlSession;

namespace erp {
class ADMTransactionsInventoryObj;
class HKLInventoryReasons;
class TInventoryEntries;
class TInventoryEntriesDetail;
class TRItems;
class TSaleDoc;
}  // namespace erp
namespace hubtables {
class TGrigliaVuoti;
class TGrigliaVuotiDetail;
class TRCalicoreDefault;
}  // namespace hubtables

namespace hubparts {

class DBTRigheVuoti;
class DBTTestaVuoti;

// Movement kinds (tag 7000).
constexpr DWORD MOVIMENTO_VUOTI_CONSEGNA = 458752000;
constexpr DWORD MOVIMENTO_VUOTI_RESO = 458752001;
constexpr DWORD MOVIMENTO_VUOTI_A_PERDERE = 458752002;

// What DeleteMovimentoVuoti deletes.
enum SelVuotiType {
    SEL_VUOTI_ALL = 0,
    SEL_VUOTI_CONSEGNA = 1,
    SEL_VUOTI_RESO = 2,
    SEL_VUOTI_A_PERDERE = 3
};

class TB_EXPORT RegistrazioneMagazzinoVuoti : public CObject {
    DECLARE_DYNAMIC(RegistrazioneMagazzinoVuoti)
public:
    RegistrazioneMagazzinoVuoti(CAbstractFormDoc* document, erp::TSaleDoc* saleDoc,
                                hubtables::TGrigliaVuoti* testaVuoti, DBTTestaVuoti* dbtTesta,
                                DBTRigheVuoti* dbtRighe);
    ~RegistrazioneMagazzinoVuoti() override;

    void SetTipoMovimento(DataEnum kind);
    void SetIncludiPerdere(bool include) { m_IncludiPerdere = include; }
    void SetIncludiNOPerdere(bool include) { m_IncludiNOPerdere = include; }
    void SetDocumentoGestoreMessaggio(CAbstractFormDoc* document) { m_pMessageDoc = document; }
    void SetDataMovimento(DataDate date) { m_DataMovimento = date; }

    bool RegistraMovimentoVuoti();
    bool AggiornaMovimentoVuoti();
    bool DeleteMovimentoVuoti(DataBool oldRecord, SelVuotiType selection);
    // The inventory entry of `id` deleted without a window by the entries document, which takes
    // its moves out of the stock; one already gone counts as deleted.
    static bool DeleteEntry(CAbstractFormDoc* caller, const DataLng& id);
    // The same on an entries document already open, whose header holds the entry's id.
    static bool RemoveEntry(erp::ADMTransactionsInventoryObj& background);
    // The same steps on a background document already open.
    bool RegistraMovMagPrimario();
    bool AggiornaMovMagPrimario();

    void PreparaAmbiente();
    int OnLock() const { return 0; }

    const DataEnum& GetTipoMovimento() const { return m_TipoMovimento; }
    const DataLng& GetIdMovimento() const { return m_IdMovimento; }
    const DataDate& GetDataRegistrazione() const { return m_DataRegistrazione; }

protected:
    void ImpostaTestaPerTipoMovimento(erp::TInventoryEntries* header);
    void AssegnaDatiTestaAlternativi(erp::TInventoryEntries* header, erp::TSaleDoc* saleDoc);
    void AssegnaDatiTestaMovMag();
    // The number of lines filled.
    int RiempiRigheMovMag();
    void AssegnaDatiLineMovMag(int lineNo, erp::TSaleDoc* saleDoc,
                               hubtables::TGrigliaVuotiDetail* row, erp::TInventoryEntries* header);
    void UpdateCampiLine(erp::TInventoryEntriesDetail* line, hubtables::TGrigliaVuotiDetail* row);
    void ImpostaRighePerTipoMovimento(erp::TInventoryEntriesDetail* line,
                                      hubtables::TGrigliaVuotiDetail* row);
    bool AggiornaTestaVuoti(DataEnum kind);
    bool RegistrazioneEffettuataConSuccesso();
    erp::TSaleDoc* GetHeaderDoc() const { return m_pSaleDoc; }
    hubtables::TGrigliaVuoti* GetHeaderVuoti() const { return m_pTestaVuoti; }

private:
    // Runs the inventory-entries document around `step`, which works on m_pBackground.
    bool RunBackground(const std::function<bool()>& step);
    // The entries of `kinds` whose ids `testa` holds deleted; see DeleteMovimentoVuoti.
    bool CancellaMovimenti(hubtables::TGrigliaVuoti& testa, const std::vector<DWORD>& kinds,
                           bool memoryOnly);
    // `id` and `date` as the entry of `kind` in the stored grid header row of the grid
    // header's keys and, when that row exists, in the grid header. False when the database
    // refused, traced with `traceFormat`.
    bool WriteEntryHeader(DWORD kind, const DataLng& id, const DataDate& date,
                          const char* traceFormat);
    // The posting's error, after the background document's messages, in the message document.
    void SegnalaErrore();
    void CopiaMessaggi();
    SqlSession* GetSession() const;

    erp::TSaleDoc* m_pSaleDoc;
    hubtables::TGrigliaVuoti* m_pTestaVuoti;
    DBTTestaVuoti* m_pDBTTesta;
    DBTRigheVuoti* m_pDBTRighe;
    CAbstractFormDoc* m_pMessageDoc;
    DataLng m_IdMovimento;
    DataDate m_DataRegistrazione;
    DataEnum m_TipoMovimento;
    DataBool m_IncludiPerdere;
    DataBool m_IncludiNOPerdere;
    DataDate m_DataMovimento;
    erp::ADMTransactionsInventoryObj* m_pBackground = nullptr;
    std::unique_ptr<erp::HKLInventoryReasons> m_pHKLReasons;
    std::unique_ptr<erp::TRItems> m_pTRItems;
    std::unique_ptr<hubtables::TRCalicoreDefault> m_pTRParameters;
};

}  // namespace hubparts
