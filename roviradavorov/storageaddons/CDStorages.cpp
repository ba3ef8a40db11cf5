/*
 * Hooks the storages document: attaching keeps a typed pointer to it, and customizing adds the
 * vehicle tab to its tab manager.
 */
#include "roviradavorov/storageaddons/CDStorages.h"

#include "erp/core/DStorages.h"
#include "roviradavorov/storageaddons/CClientiDBTAeMDepMagTabDlg.h"
#include "tbgeneric/ReleaseAssert.h"

namespace haulstoragehooks {

IMPLEMENT_DYNCREATE(CDStorages, CClientDoc)

bool CDStorages::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DStorages)),
              "CDStorages::OnAttachData");
    // For a document of another class the cast gives null, and attaching still returns true.
    m_pDocument = dynamic_cast<erp::DStorages*>(m_pServerDocument);
    return true;
}

void CDStorages::Customize() {
    AddTabDialog(CClientiDBTAeMDepMagTabDlg::IDD, RUNTIME_CLASS(CClientiDBTAeMDepMagTabDlg),
                 "CStoragesTabManager");
}

}  // namespace haulstoragehooks
