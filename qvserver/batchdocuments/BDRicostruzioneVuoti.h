#pragma once
// The one-off rebuild of the empties quantities stored by earlier releases: automatic,
// manual and total quantities of every empties grid row are set apart, and the returns
// entered on lines with the generic return item go back to the automatic side. The whole
// run is one unit: it lands with the parameter that records it, or not at all, so a run that
// fails or is stopped can simply be run again.
#include <memory>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class SqlTable;

namespace erp {
class TPurchaseDocDetail;
class TRItemsComparableUoM;
class TSaleDocDetail;
}  // namespace erp
namespace hubtables {
class TCalicoreDefault;
class TGrigliaVuotiDetail;
class TUCalicoreDefault;
}  // namespace hubtables
namespace cratestables {
class TGrigliaVuotiAcqDetail;
class TRAssociazioneVuotiAcq;
class TRVodezAzeduvazDefault;
class TVodezAzeduvazDefault;
}  // namespace cratestables

namespace hubbatches {

class TB_EXPORT BDRicostruzioneVuoti : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDRicostruzioneVuoti)
public:
    BDRicostruzioneVuoti();
    ~BDRicostruzioneVuoti() override;

    // The rebuild has no controls to set.
    void DisableControlsForBatch() {}

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    // Everything between the single-user switch and the flag; false when the run must not
    // be recorded.
    bool Ricostruisci();
    bool EseguiScriptUpdateVendite();
    bool EseguiScriptUpdateAcquisti();
    bool EseguiScript(const std::string& table, DWORD firstReturnType, DWORD secondReturnType);
    bool PassaggioVendite();
    bool PassaggioAcquisti();
    bool EseguiQuerySaleDocDetail(bool byDocType, const DataStr& item);
    bool EseguiQueryGrigliaVuotiDetail();
    bool EseguiQueryPurchaseDocDetail();
    bool EseguiQueryGrigliaVuotiAcqDetail(const DataEnum& docType, long documentId);
    // The columns of a sales or purchase grid row that the generic-item passes query.
    struct GridRowColumns {
        DataBool& isAutomatic;
        DataStr& empty;
        DataQty& manualReturnedQty;
        DataLng& documentId;
        DataEnum& docType;
        DataInt& line;
    };
    // The document's automatic rows of the container holding at least the line's quantity.
    bool QueryAutomaticRows(SqlTable& table, const GridRowColumns& row, const DataLng& documentId,
                            const DataEnum& docType);
    void RitornaVuoto();
    void RitornaVuotoAcq();
    void RitornaVuotoResoFor();
    // The purchase-side container of an item bought from a supplier, by the parameters'
    // movement flags.
    void VuotoAcquisto(const DataStr& item, const DataStr& supplier, const DataStr& packsUoM,
                       double packs, const DataStr& uom, double qty);
    const DataStr& VuotoDerivato() const;
    // Records an unreadable table and ends the run: a pass that did not see its rows is not
    // a rebuild.
    void ErroreLettura(SqlTable& table, const std::string& error);
    bool Fermato() const { return IsBatchStopped() || m_bFailed; }

    DataStr m_Vuoto;
    DataQty m_Qty;
    bool m_bFailed = false;

    std::unique_ptr<hubtables::TUCalicoreDefault> m_pTUDefault;
    std::unique_ptr<hubtables::TGrigliaVuotiDetail> m_pGriglia;
    std::unique_ptr<SqlTable> m_pTblGriglia;
    std::unique_ptr<erp::TSaleDocDetail> m_pSaleLine;
    std::unique_ptr<SqlTable> m_pTblSaleLine;
    std::unique_ptr<cratestables::TRVodezAzeduvazDefault> m_pTRDefaultAcq;
    std::unique_ptr<cratestables::TGrigliaVuotiAcqDetail> m_pGrigliaAcq;
    std::unique_ptr<SqlTable> m_pTblGrigliaAcq;
    std::unique_ptr<erp::TPurchaseDocDetail> m_pPurchaseLine;
    std::unique_ptr<SqlTable> m_pTblPurchaseLine;
    std::unique_ptr<erp::TRItemsComparableUoM> m_pComparableUoM;
    std::unique_ptr<cratestables::TRAssociazioneVuotiAcq> m_pAssociazione;
};

}  // namespace hubbatches
