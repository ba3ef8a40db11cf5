/*
 * Shows the interventions behind one bar of the workload chart. On attaching, the document copies
 * technician, period, level and hours from the chart that opened it, then has its row buffer load
 * the interventions. On closing, it tells the chart and has it draw again. The chart is held by a
 * plain pointer, which this document does not own.
 */
#include "rizezudu/batchdocuments/DLoadInfoTechnicians.h"

#include <algorithm>

#include "rizezudu/batchdocuments/BDWCChartManager.h"
#include "rizezudu/batchdocuments/DBTLoadInfoTechnicians.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbges/CDocInvocationInfo.h"
#include "tbges/CTbCommandManager.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(DLoadInfoTechnicians, CAbstractFormDoc)

DLoadInfoTechnicians::DLoadInfoTechnicians() {
    for (DataObj* value :
         std::initializer_list<DataObj*>{&m_Technician, &m_TechnicianName, &m_FromDate, &m_ToDate,
                                         &m_DisplayType, &m_TotalHours})
        value->SetReadOnly(true);
}

// Defined here because the header only forward-declares DBTLoadInfoTechnicians, and the unique_ptr
// needs the full type to delete it.
DLoadInfoTechnicians::~DLoadInfoTechnicians() = default;

bool DLoadInfoTechnicians::OnAttachData() {
    // Titled also when opened on its own, as the catalog of documents opens it.
    SetFormTitle(_TB("Impegno Tecnico"));
    const CDocInvocationInfo* invocation = GetDocInvocationInfo();
    CAbstractFormDoc* caller = invocation ? invocation->GetCallerDocument() : nullptr;
    // Opened on its own it shows nothing.
    if (!caller) return true;
    if (!IsClassNamed(caller, "BDWCChartManager")) {
        GetMessages()->Add(_TB("Il dettaglio si apre solo dall'istogramma degli interventi"),
                           CMessages::MSG_ERROR);
        return false;
    }
    m_pCaller = dynamic_cast<BDWCChartManager*>(caller);
    if (!m_pCaller) return false;
    // These must be set before the load below, whose query reads the technician and the dates back
    // from this document.
    m_Technician = m_pCaller->GetDetailTechnician();
    m_TechnicianName = m_pCaller->GetDetailTechnicianName();
    m_FromDate = m_pCaller->GetDetailFromDate();
    m_ToDate = m_pCaller->GetDetailToDate();
    static constexpr const char* kDisplayTypes[] = {"Dettaglio giornaliero",
                                                    "Dettaglio settimanale", "Dettaglio mensile"};
    // The level is held to 0 to 2 before it indexes the array: 1 gives the weekly text, and 5
    // would give the monthly one.
    m_DisplayType = _TB(kDisplayTypes[std::clamp(m_pCaller->GetDisplayLevel(), 0, 2)]);
    m_TotalHours = static_cast<double>(m_pCaller->GetDetailHours());

    m_pDBT = std::make_unique<DBTLoadInfoTechnicians>(this);
    m_pDBT->SetReadOnly(true);
    m_pDBT->RemoveAll();
    return m_pDBT->LoadDBTInfoTechnicians();
}

void DLoadInfoTechnicians::OnCloseDocument() {
    // The chart may have gone first: it is redrawn only while it is open.
    CTbCommandManager* manager = AfxGetTbCmdManager();
    // The stored pointer is only compared with the open documents and is followed after a match,
    // since a chart already closed must not be touched.
    if (m_pCaller && manager)
        for (const auto& open : manager->GetOpenDocuments())
            if (open.get() == m_pCaller) {
                m_pCaller->OnDetailClosed(this);
                m_pCaller->FillBarChart();
                break;
            }
    m_pCaller = nullptr;
    CAbstractFormDoc::OnCloseDocument();
}

SqlRecord* DLoadInfoTechnicians::GetDBTRecord() const {
    // Null when the detail was opened on its own, as the buffer is made only after the chart is
    // found.
    return m_pDBT ? m_pDBT->GetRecord() : nullptr;
}

SqlRecord* DLoadInfoTechnicians::GetCurrentRow() const {
    return m_pDBT ? m_pDBT->GetCurrentRow() : nullptr;
}

CBaseFrame* DLoadInfoTechnicians::GetFrame() const {
    const CAbstractFormView* pView = GetFirstView();
    // The frame is given out only once the document has a view.
    if (!TB_ASSERT(pView, "DLoadInfoTechnicians::GetFrame")) return nullptr;
    return GetMasterFrame();
}

}  // namespace lendbatches
