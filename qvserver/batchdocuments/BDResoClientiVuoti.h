#pragma once
// Takes empties back from a customer without a delivery document. A first run lists the
// customer's balance of each container in the chosen storage; once quantities are typed, a
// run books a return from customer with one line of the generic return item per container,
// whose empties grid then records and posts the containers as for any return.
#include <memory>
#include <string>

#include "qvserver/batchdocuments/DBTEnhSaldoVuoti.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/FieldRange.h"

class ADMObj;
class SqlTable;

namespace erp {
class ADMSaleDocObj;
class HKLCustSupp;
class HKLInventoryReasons;
class HKLItems;
}  // namespace erp
namespace hubtables {
class HKLVuoti;
class TRCalicoreDefault;
class TVuoti;
}  // namespace hubtables

namespace hubbatches {

class TB_EXPORT BDResoClientiVuoti : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDResoClientiVuoti)
public:
    BDResoClientiVuoti();
    ~BDResoClientiVuoti() override;

    // The state of the batch's controls before a run.
    void DisableControlsForBatch();

    DBTEnhSaldoVuoti* GetDBTSaldoVuoti() const { return m_pDBTSaldoVuoti.get(); }
    erp::HKLCustSupp* GetHKLCustSupp() const { return m_pHKLCustSupp; }
    hubtables::HKLVuoti* GetHKLDaVuoto() const { return m_pHKLDaVuoto; }
    hubtables::HKLVuoti* GetHKLAVuoto() const { return m_pHKLAVuoto; }
    erp::HKLItems* GetHKLVuotoReso() const { return m_pHKLVuotoReso; }
    erp::HKLItems* GetHKLBodyVuoto() const { return m_pHKLBodyVuoto; }
    erp::HKLInventoryReasons* GetHKLCausale() const { return m_pHKLCausale; }
    // Id of the return the last run saved; 0 when none was.
    long GetLastReturnId() const { return m_nLastReturnId; }

    DataStr& GetCustomer() { return m_Customer; }
    DataStr& GetStorage() { return m_Storage; }
    const DataStr& GetDefaultStorage() const { return m_DefaultStorage; }
    DataStr& GetCausaleReso() { return m_CausaleReso; }
    DataStr& GetVuotoReso() { return m_VuotoReso; }
    DataStr& GetDaVuoto() { return m_DaVuoto; }
    DataStr& GetAVuoto() { return m_AVuoto; }
    DataBool& GetSelezione() { return m_Selezione; }
    DataBool& GetTutti() { return m_Tutti; }
    DataStr& GetNrDoc() { return m_NrDoc; }
    DataDate& GetDocDate() { return m_DocDate; }

    // What a returned quantity takes: whole crates or pallets, none below zero. The grid's
    // column holds it as typed and the run again before it books the return.
    static const FieldRange& QtaResaRange();

protected:
    void OnBatchExecute() override;
    bool OnAttachData() override;

private:
    void OnClienteChanged();
    void OnSelezioneChanged();
    void OnDaVuotoChanged();
    void OnQtaResaChanged();

    bool ControllaParametri();
    void CaricaSaldi();
    void AggiungiSaldo(const hubtables::TVuoti& vuoto, double saldo);
    double Saldo(const DataStr& vuoto) const;
    bool EsisteQtaResa() const;
    // The first row whose returned quantity QtaResaRange refuses, with why; null when none.
    const TEnhSaldoVuoti* QtaResaRifiutata(std::string& why) const;
    // Inside the return's transaction: whether each quantity typed within the balance listed
    // is still within the balance stored (another user's return may have taken it meanwhile);
    // names the first crate that is not. A quantity typed above the balance was typed knowing.
    bool SaldiComeElencati();
    void CreaResoCliente();
    bool RegistraReso(erp::ADMSaleDocObj& reso);
    void CompilaTestata(erp::ADMSaleDocObj& reso);
    void CompilaRighe(erp::ADMSaleDocObj& reso);
    void ShowMessages();

    std::unique_ptr<DBTEnhSaldoVuoti> m_pDBTSaldoVuoti;
    erp::HKLCustSupp* m_pHKLCustSupp = nullptr;
    hubtables::HKLVuoti* m_pHKLDaVuoto = nullptr;
    hubtables::HKLVuoti* m_pHKLAVuoto = nullptr;
    erp::HKLItems* m_pHKLVuotoReso = nullptr;
    erp::HKLItems* m_pHKLBodyVuoto = nullptr;
    erp::HKLInventoryReasons* m_pHKLCausale = nullptr;
    std::unique_ptr<hubtables::TVuoti> m_pVuoti;
    std::unique_ptr<SqlTable> m_pTblVuoti;
    std::unique_ptr<hubtables::TRCalicoreDefault> m_pTRDefault;
    ADMObj* m_pADMReso = nullptr;
    long m_nLastReturnId = 0;

    DataStr m_Customer;
    DataStr m_Storage;
    DataStr m_DefaultStorage;
    DataStr m_CausaleReso;
    DataStr m_VuotoReso;
    DataStr m_DaVuoto;
    DataStr m_AVuoto;
    DataBool m_Selezione;
    DataBool m_Tutti;
    DataBool m_PacksMovement;
    DataBool m_BaseMovement;
    DataBool m_BranchStorage;
    DataStr m_NrDoc;
    DataDate m_DocDate;
};

}  // namespace hubbatches
