/*
 * Reads the rows that match an item and an intervention together. FindRecord stores the two keys,
 * and the base class's search takes them through OnPrepareQuery into P1 and P2, which
 * OnDefineQuery tied to the columns.
 */
#include "rizezudu/dbl/RRInterventionItems.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(RRInterventionItems, RowsetReader)

RRInterventionItems::RRInterventionItems(CAbstractFormDoc* document)
    : RowsetReader(RUNTIME_CLASS(TInterventionItems), document) {}

TableReader::FindResult RRInterventionItems::FindRecord(const DataStr& item,
                                                        const DataStr& intervention) {
    // Both keys are stored before the base call, because OnPrepareQuery and IsEmptyQuery take no
    // arguments and read the members.
    m_Item = item;
    m_Intervention = intervention;
    return TableReader::FindRecord();
}

TInterventionItems* RRInterventionItems::GetRecord() const {
    return RecordAs<TInterventionItems>("RRInterventionItems::GetRecord");
}

void RRInterventionItems::OnDefineQuery() {
    TInterventionItems* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->Intervention, "P2");
    m_pTable->AddSortColumn(rec->Intervention);
    m_pTable->AddSortColumn(rec->Interval);
}

void RRInterventionItems::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_Intervention);
}

bool RRInterventionItems::IsEmptyQuery() {
    // One missing key is enough: item "A1" without an intervention counts as empty.
    return m_Item.IsEmpty() || m_Intervention.IsEmpty();
}

}  // namespace lendtables
