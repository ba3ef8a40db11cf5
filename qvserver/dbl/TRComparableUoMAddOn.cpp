/*
 * Finds the unit of measure of an item that stands for a container. FindRecord stores both codes
 * and starts the base search, whose query filters on the host's Item and on Empty from
 * TAddOnUoMDerivate.
 */
#include "qvserver/dbl/TRComparableUoMAddOn.h"

#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRComparableUoMAddOn, TableReader)

TRComparableUoMAddOn::TRComparableUoMAddOn(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(erp::TItemsComparableUoM), document) {}

TableReader::FindResult TRComparableUoMAddOn::FindRecord(const DataStr& item,
                                                         const DataStr& container) {
    // Kept in members because OnPrepareQuery and IsEmptyQuery take no arguments.
    m_Item = item;
    m_Container = container;
    return TableReader::FindRecord();
}

erp::TItemsComparableUoM* TRComparableUoMAddOn::GetRecord() const {
    return RecordAs<erp::TItemsComparableUoM>("TRComparableUoMAddOn::GetRecord");
}

// Without the container columns on the host record no unit can be told to stand for a
// container, so nothing is found.
void TRComparableUoMAddOn::OnDefineQuery() {
    erp::TItemsComparableUoM* rec = GetRecord();
    TAddOnUoMDerivate* set = AddOnFieldsOf<TAddOnUoMDerivate>(rec);
    m_pTable->SelectAll();
    if (!TB_ASSERT(set, "TRComparableUoMAddOn::OnDefineQuery")) {
        m_pTable->SetFilter("1 = 0");
        // Leaves before P1 and P2 are added; OnPrepareQuery makes the same test and sets neither.
        return;
    }
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(set->Empty, "P2");
}

void TRComparableUoMAddOn::OnPrepareQuery() {
    if (!AddOnFieldsOf<TAddOnUoMDerivate>(GetRecord())) return;
    // For item A and container B, P1 becomes A and is matched with Item, and P2 becomes B and is
    // matched with Empty.
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_Container);
}

bool TRComparableUoMAddOn::IsEmptyQuery() {
    // One blank code is enough to make the search empty.
    return m_Item.IsEmpty() || m_Container.IsEmpty();
}

}  // namespace hubtables
