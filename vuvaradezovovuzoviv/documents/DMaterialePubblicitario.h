#pragma once
// The advertising-material movement ("MaterialePubblicitario"): a customer's advertising items
// of one sales document, each line consuming the customer's credit or accruing it by its
// item's category bands. Other libraries drive it without a window through
// ADMAdvMovimentObj.
#include <memory>

#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"
#include "vuvaradezovovuzoviv/documents/DBTAdvMaterialDetail.h"
#include "vuvaradezovovuzoviv/documents/DBTMaterialePubblicitario.h"

class DataEnum;

namespace erp {
class HKLCustSupp;
class HKLSaleDoc;
class HKLSalesPeople;
}  // namespace erp
namespace pacttables {
class HKLAdvertisingItems;
class TAdvDocument;
}  // namespace pacttables

namespace pactforms {

class TB_EXPORT DMaterialePubblicitario : public CAbstractFormDoc,
                                          public pactparts::ADMAdvMovimentObj {
    DECLARE_DYNCREATE(DMaterialePubblicitario)
public:
    DMaterialePubblicitario();

    // The automation interface.
    CAbstractFormDoc* GetDocument() const override {
        return const_cast<DMaterialePubblicitario*>(this);
    }
    ADMObj* GetADM() override { return this; }
    pacttables::TAdvMaterialHead* GetHeader() const override;
    pacttables::TAdvMaterialDetail* GetDetail(int row) const override;
    pacttables::TAdvMaterialDetail* AddaLine() override;
    void DoImpostaMaturato(pacttables::TAdvMaterialDetail* line) override;
    DBTSlaveBuffered* GetDBTDetail() const override { return GetDBTAdvMaterialDetail(); }
    // The current line of the grid.
    pacttables::TAdvMaterialDetail* GetDetail() const;

    DBTMaterialePubblicitario* GetDBTMaterialePubblicitario() const;
    DBTAdvMaterialDetail* GetDBTAdvMaterialDetail() const;
    erp::HKLCustSupp* GetHKLCustomer() const { return m_pHKLCustomer; }
    erp::HKLSalesPeople* GetHKLSalesPeople() const { return m_pHKLSalesPeople; }
    erp::HKLSaleDoc* GetHKLSaleDoc() const { return m_pHKLSaleDoc; }
    pacttables::HKLAdvertisingItems* GetHKLItems() const { return m_pHKLItems; }

    // The id of a new movement, taken again inside the save's transaction (the one shown
    // while it was prepared is provisional): one above the highest stored. An id the caller
    // set is kept.
    void TakeMaterialId();

    void OnItemChanged();
    void OnDocTypeChanged();
    void OnDocNoChanged();
    void OnImpostaMaturato();
    void OnOpenReferredDocument();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    // A sales document has one movement: a movement naming a document that has another is
    // refused, whichever road saves it.
    bool OnOkTransaction() override;
    // The sales document the movement came from no longer has one: its link row is cleared,
    // kept by hand too, so the generation batch takes the document again and no later movement
    // that takes the freed id is claimed by it.
    bool OnOkDelete() override;

private:
    void SetSelHotLink(const DataEnum& docType);
    void ReattachHotLink(const pacttables::TAdvMaterialHead& header);
    void EseguiCheckCategoria();
    long NextMaterialId();
    double BaseQuantity(const pacttables::TAdvMaterialDetail& line);
    bool IsOnlyMovementOfItsDocument(const pacttables::TAdvMaterialHead& header);
    // Whether another movement names the movement's document.
    bool HasOtherMovement(const pacttables::TAdvMaterialHead& header);
    // What the person did in this save of the window (DerivedRow): the movement kept by hand,
    // its typed columns.
    void RecordPersonsActs(const pacttables::TAdvMaterialHead& header);
    // The link rows follow the record: the document named has its movement, kept by hand.
    bool RecordKeptByHand(const pacttables::TAdvMaterialHead& header);
    static void FreeLink(pacttables::TAdvDocument& link);

    erp::HKLCustSupp* m_pHKLCustomer = nullptr;
    erp::HKLSalesPeople* m_pHKLSalesPeople = nullptr;
    erp::HKLSaleDoc* m_pHKLSaleDoc = nullptr;
    pacttables::HKLAdvertisingItems* m_pHKLItems = nullptr;
    long m_ProvisionalId = 0;
};

}  // namespace pactforms
