#include "rizezudu/dbl/TRBranchPlants.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TRBranchPlants, TableReader)

TRBranchPlants::TRBranchPlants(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TBranchPlants), document) {}

TableReader::FindResult TRBranchPlants::FindRecord(const DataStr& customerBranch) {
    m_CustomerBranch = customerBranch;
    return TableReader::FindRecord();
}

TBranchPlants* TRBranchPlants::GetRecord() const {
    return RecordAs<TBranchPlants>("TRBranchPlants::GetRecord");
}

void TRBranchPlants::OnDefineQuery() {
    TBranchPlants* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->CustomerBranch, "P1", "");
    m_pTable->AddSortColumn(rec->CustomerBranch);
}

void TRBranchPlants::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_CustomerBranch);
}

bool TRBranchPlants::IsEmptyQuery() {
    return m_CustomerBranch.IsEmpty();
}

}  // namespace lendtables
