/*
 * Looks up items flagged as advertising material, by code or by the flag itself. The definition
 * step places the flag filter P5 on every selection type and adds P6 for the value searched; the
 * preparation step then fills both. The two switches must stay in step, since P6 has a different
 * type in each group of cases: text for the code searches, boolean for the flag search.
 */
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"

#include "tbgeneric/DataBool.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(HKLAdvertisingItems, HotKeyLink)

namespace {

// The code searched: a value of another class is reported and searched as empty.
DataStr TextOf(DataObj* value) {
    // The null test comes first, so a missing value also counts as no string and is searched as
    // empty.
    const bool isStr = value && value->IsKindOf(RUNTIME_CLASS(DataStr));
    TB_ASSERT(isStr, "pDataObj->IsKindOf((DataStr::GetThisClass()))");
    return isStr ? *static_cast<DataStr*>(value) : DataStr();
}

}  // namespace

HKLAdvertisingItems::HKLAdvertisingItems()
    : HotKeyLink(RUNTIME_CLASS(TAdvertisingItems), "ERP.Items.Documents.Items") {}

TAdvertisingItems* HKLAdvertisingItems::GetRecord() const {
    return RecordAs<TAdvertisingItems>("HKLAdvertisingItems::GetRecord");
}

DataObj* HKLAdvertisingItems::GetDataObj() const {
    TAdvertisingItems* rec = GetRecord();
    return rec ? &rec->Item : nullptr;
}

void HKLAdvertisingItems::OnDefineQuery(SelectionType selectionType) {
    TAdvertisingItems* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddSortColumn(rec->Item);
    // Added before the switch, so a selection type without a case of its own still lists
    // advertising items only, sorted by code.
    m_pTable->AddFilterParam(rec->IsAdvertising, "P5");
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterParam(rec->Item, "P6");
            break;
        case UPPER_BUTTON:
            m_pTable->AddFilterLike(rec->Item);
            // The LIKE filter takes only the column, so its parameter is declared here under the
            // name the preparation step fills.
            m_pTable->AddParam("P6", rec->Item);
            break;
        case LOWER_BUTTON:
            // Compared as the flag it is compared with: a boolean.
            m_pTable->AddFilterParam(rec->IsAdvertising, "P6", ">=");
            break;
        default:
            break;
    }
}

void HKLAdvertisingItems::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    m_pTable->SetParamValue("P5", DataBool(true));
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->SetParamValue("P6", TextOf(value));
            break;
        case UPPER_BUTTON:
            m_pTable->SetParamLike("P6", TextOf(value));
            break;
        case LOWER_BUTTON: {
            const bool isBool = value && value->IsKindOf(RUNTIME_CLASS(DataBool));
            // With P5 true, either boolean finds the same rows: false asks for flag = 1 and flag
            // >= 0, true for flag = 1 and flag >= 1.
            TB_ASSERT(isBool, "pDataObj->IsKindOf((DataBool::GetThisClass()))");
            // A value that is no boolean finds nothing: above every flag stored.
            m_pTable->SetParamValue("P6", isBool ? *static_cast<DataBool*>(value) : DataBool(true));
            // The empty result needs both parameters: no row has its flag equal to false and at
            // the same time at least true. With P5 left true, every advertising item would match.
            if (!isBool) m_pTable->SetParamValue("P5", DataBool(false));
            break;
        }
        default:
            break;
    }
}

}  // namespace pacttables
