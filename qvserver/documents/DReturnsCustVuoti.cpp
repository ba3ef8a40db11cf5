#include "qvserver/documents/DReturnsCustVuoti.h"

#include "erp/sales/TSaleDoc.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/SourceStrings.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(DReturnsCustVuoti, erp::DReturnsFromCustomer)

std::string DReturnsCustVuoti::GetIDSDocumentName() const {
    return _TB("Reso vuoti da Cliente");
}

DataEnum DReturnsCustVuoti::GetDocTypeFromParam() const {
    return DataEnum(kReturnsCustVuotiTypeTag, kReturnsCustVuotiTypeItem);
}

bool DReturnsCustVuoti::OnAttachData() {
    if (!erp::DReturnsFromCustomer::OnAttachData()) return false;
    // The host keeps no reason lookup on its sales documents: the return has its own.
    m_pHKLInventoryReasons =
        dynamic_cast<erp::HKLInventoryReasons*>(AttachHotLink(new erp::HKLInventoryReasons));
    hubtables::TRCalicoreDefault parameters(this);
    if (parameters.FindRecord() == TableReader::FOUND)
        m_ReturnOnSaleReason = parameters.GetRecord()->ReturnOnSaleReason;
    return true;
}

bool DReturnsCustVuoti::OnPrepareAuxData() {
    erp::DSaleDoc::OnPrepareAuxData();
    erp::TSaleDoc* header = GetHeader();
    const bool propose = header && GetFormMode() == NEW && !IsInUnattendedMode();
    if (propose) header->InventoryReason = m_ReturnOnSaleReason;
    if (header && m_pHKLInventoryReasons)
        m_pHKLInventoryReasons->FindRecord(&header->InventoryReason);
    // The proposed reason counts as a chosen one: what hangs on the reason follows it.
    if (propose) DoEntryRsnChanged(false);
    return true;
}

}  // namespace hubforms
