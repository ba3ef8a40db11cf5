#pragma once
// The inventory lot initialisation: the items kept by lot are listed with their stock on hand
// today; the user enters one lot code, its description and the storage the lots are loaded
// into, and ticks the items. A run, once confirmed, deletes every lot of the company and its
// storage quantities and writes, for each ticked item, one lot with that code carrying the
// stock, its value at the item's last cost and the net costs, and its quantity in the
// storage. The run is one transaction: a failure leaves the lots as they were.
#include <memory>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLStorages;
class TItemsFiscalData;
}  // namespace erp
namespace tradetables {
class TInitLotsRighe;
}  // namespace tradetables

namespace tradebatches {

class DBTInitLots;

class TB_EXPORT CInitLotsDoc : public CAbstractFormDoc {
    DECLARE_DYNCREATE(CInitLotsDoc)
public:
    CInitLotsDoc();
    ~CInitLotsDoc() override;

    void OnLottoChanged();
    void OnGeneraLotti();
    DBTInitLots* GetGrid() const { return m_pGrid.get(); }
    erp::HKLStorages* GetHKLStorages() const { return m_pHKLStorages; }

    DataStr m_Lotto;
    DataStr m_LottoDescr;
    DataStr m_Deposito;
    DataBool m_GeneraLotti;

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override { return true; }
    // The frame's Start generates, as the button does: a start that did nothing would pass
    // for a generation done.
    void OnBatchExecute() override { OnGeneraLotti(); }

private:
    void FillGrid();
    // Deletes every lot and writes those of the ticked rows; throws on a database error.
    void Rebuild();
    void ReadLatestFiscalData(const DataStr& item, int year, int period,
                              erp::TItemsFiscalData& fiscal);
    void WriteLot(const tradetables::TInitLotsRighe& row);
    void Refuse(const std::string& text);
    bool AnyTicked() const;

    std::unique_ptr<DBTInitLots> m_pGrid;
    erp::HKLStorages* m_pHKLStorages = nullptr;
};

}  // namespace tradebatches
