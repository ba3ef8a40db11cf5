/*
 * Adds a loan technician to the salesperson form and checks the code at save. GetAddon reaches the
 * extra columns through the salesperson record of the host document, and both the form links and
 * the checks start from it. OnOkTransaction first looks the code up among the technicians, then
 * has CheckTecnico search the stored salespeople for another holder.
 */
#include "rizezudu/salesaddons/CDSalesPeople.h"

#include "erp/core/DSalesPeople.h"
#include "erp/core/TSalesPeople.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/dbl/TRTechnicians.h"
#include "rizezudu/dbl/TSalesPeopleAddon.h"
#include "rizezudu/salesaddons/LendSalesHooksIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendsaleshooks {

using lendtables::TSalesPeopleAddon;

IMPLEMENT_DYNCREATE(CDSalesPeople, CClientDoc)

CDSalesPeople::CDSalesPeople() : m_Label(_TB("Tecnico di Rizezudu")) {}

bool CDSalesPeople::OnAttachData() {
    // Created on attach because OnBuildDataControlLinks hands this pointer to the edit control.
    m_pHKLTecnici = new lendtables::HKLTecniciRizezudu;
    AttachHotLink(m_pHKLTecnici);
    return true;
}

TSalesPeopleAddon* CDSalesPeople::GetAddon() const {
    const auto* document = dynamic_cast<const erp::DSalesPeople*>(m_pServerDocument);
    const erp::TSalesPeople* salesperson = document ? document->GetSalesperson() : nullptr;
    return AddOnFieldsOf<TSalesPeopleAddon>(salesperson);
}

void CDSalesPeople::OnBuildDataControlLinks(CAbstractFormView* view) {
    // The host calls this for a view of its choosing; only the salespeople view, matched by class
    // name without regard to case, gets the field.
    if (!view || !EqualNoCase(view->GetRuntimeClass()->m_lpszClassName, "CSalesPeopleView")) return;
    TSalesPeopleAddon* addon = GetAddon();
    if (!addon) return;
    const auto* document = dynamic_cast<const erp::DSalesPeople*>(m_pServerDocument);
    view->AddLink(IDC_SALESPERSON_TECHNICIAN, "Technician", document->GetSalesperson(),
                  &addon->QV_Technician, RUNTIME_CLASS(CStrEdit), m_pHKLTecnici);
    view->AddLink(IDC_SALESPERSON_TECHNICIAN_LABEL, "DescrTechnician", nullptr, &m_Label,
                  RUNTIME_CLASS(CStrStatic));
}

bool CDSalesPeople::OnOkTransaction() {
    const TSalesPeopleAddon* addon = GetAddon();
    // The technician is optional: an empty code skips this lookup, and CheckTecnico answers false
    // for it, so the save goes on.
    if (addon && !addon->QV_Technician.IsEmpty()) {
        lendtables::TRTechnicians technicians(m_pServerDocument);
        if (technicians.FindRecord(addon->QV_Technician) != TableReader::FOUND) {
            AfxTBMessageBox(_TB("Tecnico inesistente: ") + addon->QV_Technician.GetString(), 0x10);
            return false;
        }
    }
    if (!CheckTecnico()) return true;
    AfxTBMessageBox(_TB("Il Tecnico inserito è già stato assegnato ad un altro Agente.\n"
                        "Modificare per proseguire."),
                    0);
    return false;
}

// Technician codes compare without regard to case, as the database compares them.
bool CDSalesPeople::CheckTecnico() const {
    const auto* document = dynamic_cast<const erp::DSalesPeople*>(m_pServerDocument);
    const erp::TSalesPeople* salesperson = document ? document->GetSalesperson() : nullptr;
    const TSalesPeopleAddon* addon = GetAddon();
    if (!salesperson || !addon || addon->QV_Technician.IsEmpty()) return false;
    erp::TSalesPeople row;
    // The filter and the fetch work on columns of the row bound to the table, so the add-on of
    // this local row is needed beside the document's own, which supplies the value.
    auto* rowAddon = AddOnFieldsOf<TSalesPeopleAddon>(&row);
    if (!rowAddon) return false;
    SqlTable table(&row, m_pServerDocument->GetReadOnlySqlSession());
    table.Open();
    table.Select(row.Salesperson);
    table.AddFilterKey(rowAddon->QV_Technician, "P1", addon->QV_Technician);
    table.Query();
    // The salesperson being saved may already be stored with this technician, so its own row does
    // not count. Saving A1 with technician T5 passes when the query finds only A1, and is refused
    // when it also finds B2.
    for (; !table.IsEOF(); table.MoveNext())
        if (!EqualNoCase(row.Salesperson.GetString(), salesperson->Salesperson.GetString()))
            return true;
    return false;
}

}  // namespace lendsaleshooks
