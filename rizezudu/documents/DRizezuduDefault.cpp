/*
 * Edits the single record of loan parameters. The constructor limits the document to one record,
 * OnInitDocument removes toolbar buttons, and OnAttachData creates the lookups that
 * OnPrepareAuxData then places on the stored codes.
 */
#include "rizezudu/documents/DRizezuduDefault.h"

#include "erp/core/HKLStorages.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "rizezudu/documents/LookupAttach.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(DRizezuduDefault, CAbstractFormDoc)

DRizezuduDefault::DRizezuduDefault() {
    SetOnlyOneRecord(true);
}

bool DRizezuduDefault::OnInitDocument() {
    // Zero entries are no button ids and are skipped, so the 19 entries lead to 15 deletions.
    for (const UINT id : kRemovedButtons)
        if (id != 0) DeleteButton(id);
    return true;
}

bool DRizezuduDefault::OnAttachData() {
    SetFormTitle(_TB("Rizezudu Default"));
    SetOnlyOneRecord(true);
    auto* master = new DBTFreeLoanDefault(this);
    // The four reasons share one lookup class but have an instance each, so that finding one does
    // not displace the record of another.
    m_pDelivery = AttachStrict<erp::HKLInventoryReasons>(*this);
    m_pReturn = AttachStrict<erp::HKLInventoryReasons>(*this);
    m_pInventory = AttachStrict<erp::HKLInventoryReasons>(*this);
    m_pSell = AttachStrict<erp::HKLInventoryReasons>(*this);
    m_pStorage = AttachStrict<erp::HKLStorages>(*this);
    Attach(master);
    return true;
}

bool DRizezuduDefault::OnPrepareAuxData() {
    lendtables::TFreeLoanDefault* row = GetFreeLoanDefault();
    m_pDelivery->FindRecord(&row->DeliveryReason);
    m_pReturn->FindRecord(&row->ReturnReason);
    m_pInventory->FindRecord(&row->InventoryReason);
    m_pSell->FindRecord(&row->SellReason);
    m_pStorage->FindRecord(&row->FreeLoanStorage);
    return true;
}

lendtables::TFreeLoanDefault* DRizezuduDefault::GetFreeLoanDefault() const {
    auto* master = dynamic_cast<DBTFreeLoanDefault*>(GetMaster());
    return master ? master->GetFreeLoanDefault() : nullptr;
}

}  // namespace lendforms
