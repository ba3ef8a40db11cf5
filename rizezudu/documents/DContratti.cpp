/*
 * Runs the contract form: it builds the header and line blocks, attaches the lookups, and fills
 * dependent fields when the customer, delivery note or item changes. A new contract first shows a
 * provisional id and number; at the save, DBTContracts calls TakeNumbers to read them again. The
 * total is the sum of the line amounts, worked out after an item change and once more before the
 * save is accepted.
 */
#include "rizezudu/documents/DContratti.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/items/TRItems.h"
#include "erp/sales/HKLSaleDoc.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/documents/ContractNumbering.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "rizezudu/documents/LookupAttach.h"
#include "rizezudu/documents/PersonsActs.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CalendarFunctions.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

using lendtables::TContractDetail;
using lendtables::TContracts;

IMPLEMENT_DYNCREATE(DContratti, CAbstractFormDoc)

DContratti::DContratti() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_CONTRATTI_CUSTOMER, [this] { OnCustomerChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CONTRATTI_DOC_NO, [this] { OnDocumentoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CONTRATTI_RIGA_ITEM, [this] {
            DoItemChanged();
            CalcolaTotale();
            UpdateDataView();
        });
}

bool DContratti::OnAttachData() {
    SetFormTitle(_TB("Anagrafica Contratti"));
    auto* master = new DBTContracts(this);
    // The lines belong to the header block, which is how DBTContrattiDetail reaches the contract
    // id through its master record.
    master->Attach(new DBTContrattiDetail(this));
    m_pHKLCustomer = AttachStrict<erp::HKLCustSupp>(*this);
    m_pHKLSaleDoc = AttachStrict<erp::HKLSaleDoc>(*this);
    m_pHKLArticoli = AttachStrict<lendtables::HKLArticoliRizezudu>(*this);
    m_pHKLCustomer->SetSelCustSupp(0);
    // Contracts refer to delivery notes, so the sales document lookup is set to that type.
    m_pHKLSaleDoc->SetDocumentType(DataEnum(erp::enums::SaleDocDeliveryNote));
    Attach(master);
    return true;
}

bool DContratti::OnPrepareAuxData() {
    TContracts* testa = GetTesta();
    if (GetFormMode() == NEW) {
        const ContractNumbers next =
            ContractNumbering::Read(GetReadOnlySqlSession(), AfxGetApplicationYear());
        testa->Contract_Id = static_cast<std::int32_t>(next.id);
        testa->ContractNo = next.number;
        testa->ContractDate = AfxGetApplicationDate();
        // Remembered so that TakeNumbers can tell a number proposed here from one typed by the
        // user.
        m_ProvisionalNo = next.number;
    }
    // The lookup gets the date and customer of this contract before it is asked for the note's
    // number.
    m_pHKLSaleDoc->SetDocDate(testa->DocDate);
    m_pHKLSaleDoc->SetSelCustSupp(testa->Customer);
    m_pHKLSaleDoc->FindRecord(&testa->DocNo);
    m_pHKLCustomer->FindRecord(&testa->Customer);
    // In edit mode the company name is taken afresh from the customer, so a changed name shows up.
    if (GetFormMode() == EDIT) testa->CompName = m_pHKLCustomer->GetRecord()->CompanyName;
    UpdateDataView();
    return true;
}

void DContratti::TakeNumbers() {
    TContracts* testa = GetTesta();
    const ContractNumbers next =
        ContractNumbering::Read(GetReadOnlySqlSession(), AfxGetApplicationYear());
    testa->Contract_Id = static_cast<std::int32_t>(next.id);
    // If 12 was proposed and 13 is next at the save, 12 becomes 13, while a typed 50 stays. The id
    // has no such exception and is always replaced.
    if (testa->ContractNo.IsEmpty() || testa->ContractNo.GetString() == m_ProvisionalNo)
        testa->ContractNo = next.number;
}

bool DContratti::OnOkTransaction() {
    // Comes first, so the header handed over below carries the new total.
    CalcolaTotale();
    // Needs the header as it was before the edit, so a new contract is not recorded here.
    if (GetFormMode() == EDIT && GetDBTContracts() && GetDBTContracts()->GetOldRecord())
        RecordPersonsActs(*this, TContracts::GetStaticName(), {GetDBTContracts()->GetOldRecord()},
                          {GetTesta()});
    return true;
}

// Blocks and rows.

DBTContracts* DContratti::GetDBTContracts() const {
    return dynamic_cast<DBTContracts*>(GetMaster());
}

DBTContrattiDetail* DContratti::GetDBTContrattiDetail() const {
    return dynamic_cast<DBTContrattiDetail*>(GetDBTObject(RUNTIME_CLASS(DBTContrattiDetail)));
}

TContracts* DContratti::GetTesta() const {
    DBTContracts* master = GetDBTContracts();
    // Null until OnAttachData has attached the master block.
    return master ? master->GetContracts() : nullptr;
}

TContractDetail* DContratti::GetRiga(int line) const {
    DBTContrattiDetail* righe = GetDBTContrattiDetail();
    return righe ? righe->GetRiga(line) : nullptr;
}

TContractDetail* DContratti::GetRiga() const {
    DBTContrattiDetail* righe = GetDBTContrattiDetail();
    return righe ? righe->GetCurrent() : nullptr;
}

TContractDetail* DContratti::AddRiga() {
    auto* riga = dynamic_cast<TContractDetail*>(GetDBTContrattiDetail()->AddRecord());
    // Marks the added line for storing, since it was created by code and not typed in the form.
    if (riga) riga->SetStorable(true);
    return riga;
}

// Handlers.

void DContratti::CalcolaTotale() {
    DBTContrattiDetail* righe = GetDBTContrattiDetail();
    double total = 0;
    // Lines of 10.50 and 4.50 give 15.00; a contract without lines gets 0.
    for (int i = 0; i < righe->GetSize(); ++i) total += righe->GetRiga(i)->LineAmount;
    GetTesta()->TotContract = total;
    UpdateDataView();
}

void DContratti::DoItemChanged() {
    TContractDetail* riga = GetRiga();
    if (!riga) return;
    m_pHKLArticoli->FindRecord(&riga->Item);
    // Taken from the lookup's record whatever the search returned, unlike the unit of measure,
    // which keeps its value when the item is not found.
    riga->Description = m_pHKLArticoli->GetRecord()->Description;
    erp::TRItems items(this);
    if (items.FindRecord(riga->Item) == TableReader::FOUND) riga->UoM = items.GetRecord()->BaseUoM;
}

void DContratti::OnCustomerChanged() {
    TContracts* testa = GetTesta();
    m_pHKLCustomer->FindRecord(&testa->Customer);
    testa->CompName = m_pHKLCustomer->GetRecord()->CompanyName;
    // Keeps the delivery note lookup on the customer just chosen, ready for OnDocumentoChanged.
    m_pHKLSaleDoc->SetSelCustSupp(testa->Customer);
    UpdateDataView();
}

void DContratti::OnDocumentoChanged() {
    TContracts* testa = GetTesta();
    m_pHKLSaleDoc->FindRecord(&testa->DocNo);
    // The id is what links the contract to the note: DBTContracts uses it at the save to refuse a
    // second contract for the same note.
    testa->Doc_Id = m_pHKLSaleDoc->GetRecord()->SaleDocId;
    testa->DocDate = m_pHKLSaleDoc->GetRecord()->DocumentDate;
    UpdateDataView();
}

}  // namespace lendforms
