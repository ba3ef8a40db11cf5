#pragma once
// The bills of empties ("Anagrafica Distinte VodezAzeduvaz"): a purchase empty of a supplier
// that packs other empties of the supplier, with their quantities, unit values and amounts,
// and the bill's totals.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"

namespace erp {
class HKLCustSupp;
}
namespace cratestables {
class HKLVodezAzeduvaz;
}

namespace cratesforms {

class DBTDistinteVodezAzeduvaz;
class DBTDistinteVodezAzeduvazRighe;

class TB_EXPORT DDistinteVodezAzeduvaz : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DDistinteVodezAzeduvaz)
public:
    DDistinteVodezAzeduvaz();

    DBTDistinteVodezAzeduvaz* GetDistinteDBT() const;
    DBTDistinteVodezAzeduvazRighe* GetRigheDBT() const;
    cratestables::TDistinteVodezAzeduvaz* GetDistinteVuotiAcq() const;
    // The current line when `current`, otherwise the lines block's record.
    cratestables::TDistinteVodezAzeduvazRighe* GetDistinteVuotiAcqRighe(bool current) const;
    // Empties that are no bills, for the lines; empties that are bills, for the header.
    cratestables::HKLVodezAzeduvaz* GetLineEmptyLookup() const { return m_pLineEmpty; }
    cratestables::HKLVodezAzeduvaz* GetBillLookup() const { return m_pBill; }
    erp::HKLCustSupp* GetSupplierLookup() const { return m_pSupplier; }

    // The header's totals from the lines' amounts.
    void GeneraValoriDistinta();

    void OnBOMChanged();
    void OnSupplierChanged();
    void OnCodVuotoChanged();
    void OnQuantityChanged();
    void OnValoreMercurialeChanged();
    void OnValoreCauzionaleChanged();
    void OnImpMercuChanged();
    void OnImpCauziChanged();
    void OnRichiediCauzioneChanged();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    static void MarketListAmount(cratestables::TDistinteVodezAzeduvazRighe& line);
    static void DepositAmount(cratestables::TDistinteVodezAzeduvazRighe& line);
    // Marks the current line to be stored and recomputes the totals.
    void LineChanged(cratestables::TDistinteVodezAzeduvazRighe& line);

    cratestables::HKLVodezAzeduvaz* m_pLineEmpty = nullptr;
    cratestables::HKLVodezAzeduvaz* m_pBill = nullptr;
    erp::HKLCustSupp* m_pSupplier = nullptr;
};

}  // namespace cratesforms
