/*
 * Runs the reasons' form for whichever twin it is given. The document takes its title and its
 * master block from the twin, and the view then links that block's record to the twin's control
 * ids. Document and view keep the twin by reference, so it must outlive them.
 */
#include "qvteleaccise/documents/DCausali.h"

#include <vector>

#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/documents/RecordLinks.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tboledb/SqlRecord.h"

namespace exciseforms {

IMPLEMENT_DYNAMIC(DBTCausali, DBTExciseCodeMaster)
IMPLEMENT_DYNAMIC(DCausali, CAbstractFormDoc)
IMPLEMENT_DYNAMIC(CCausaliView, CMasterFormView)

DBTCausali::DBTCausali(CAbstractFormDoc* document, const CausaliTwin& twin)
    : DBTExciseCodeMaster(twin.record, document, twin.dataBlock, "reason", "Reason", twin.lookup) {}

SqlRecord* DCausali::GetReason() const {
    // Null until a master block is attached; the view then links nothing.
    return GetMaster() ? GetMaster()->GetRecord() : nullptr;
}

bool DCausali::OnAttachData() {
    SetFormTitle(_TB(m_Twin.title));
    // The twin's function creates the block, so its concrete class stays unknown here.
    Attach(m_Twin.createMaster(this));
    return GetMaster() != nullptr;
}

void CCausaliView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DCausali*>(GetUiDocument());
    SqlRecord* r = document ? document->GetReason() : nullptr;
    if (!r) return;
    // The record's class differs from twin to twin, so columns are found by name; one the record
    // lacks is skipped.
    const struct {
        UINT id;
        const char* column;
        const CRuntimeClass* control;
    } links[] = {{m_Twin.ids.reason, "Reason", RUNTIME_CLASS(CStrEdit)},
                 {m_Twin.ids.description, "Description", RUNTIME_CLASS(CStrEdit)},
                 {m_Twin.ids.discharge, "Discharge", RUNTIME_CLASS(CBoolButton)},
                 {m_Twin.ids.isInternal, "IsInternal", RUNTIME_CLASS(CBoolButton)},
                 {m_Twin.ids.isExternal, "IsExternal", RUNTIME_CLASS(CBoolButton)}};
    for (const auto& link : links)
        if (DataObj* column = r->GetDataObjFromColumnName(link.column))
            LinkRecordColumn(*this, link.id, r, *column, link.control);
}

}  // namespace exciseforms
