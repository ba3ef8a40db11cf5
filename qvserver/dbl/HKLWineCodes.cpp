#include "qvserver/dbl/HKLWineCodes.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLWineCodes, HotKeyLink)

HKLWineCodes::HKLWineCodes()
    : HotKeyLink(RUNTIME_CLASS(TWineCodes), "Calicore.QVServer.Documents.WineCodes") {}

TWineCodes* HKLWineCodes::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TWineCodes)), "HKLWineCodes::GetRecord");
    return dynamic_cast<TWineCodes*>(m_pRecord.get());
}

DataObj* HKLWineCodes::GetDataObj() const {
    TWineCodes* rec = GetRecord();
    return rec ? &rec->WineCode : nullptr;
}

std::string HKLWineCodes::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TWineCodes*>(record);
    if (!rec) return {};
    return rec->WineCode.FormatData() + " " + rec->Description.FormatData();
}

void HKLWineCodes::OnDefineQuery(SelectionType selectionType) {
    TWineCodes* rec = GetRecord();
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterColumn(rec->WineCode);
            m_pTable->AddParam("P1", rec->WineCode);
            m_pTable->AddSortColumn(rec->WineCode);
            break;
        case UPPER_BUTTON:
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->WineCode).c_str()));
            m_pTable->AddParam("P1", rec->WineCode);
            m_pTable->AddSortColumn(rec->WineCode);
            break;
        case LOWER_BUTTON:
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->Description).c_str()));
            m_pTable->AddParam("P1", rec->Description);
            m_pTable->AddSortColumn(rec->Description);
            break;
        default:
            break;
    }
}

void HKLWineCodes::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLWineCodes::OnPrepareQuery");
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P1", *pDataObj);
    else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON)
        m_pTable->SetParamLike("P1", *pDataObj);
}

}  // namespace hubtables
