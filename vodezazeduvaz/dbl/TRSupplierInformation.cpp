/*
 * Finds a supplier's deposit settings by supplier code. FindRecord stores the code, and
 * OnPrepareQuery passes it to the single filter that OnDefineQuery sets up.
 */
#include "vodezazeduvaz/dbl/TRSupplierInformation.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TRSupplierInformation, TableReader)

TRSupplierInformation::TRSupplierInformation(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TSupplierInformation), document) {}

TableReader::FindResult TRSupplierInformation::FindRecord(const DataStr& supplier) {
    // Stored first, since both IsEmptyQuery and OnPrepareQuery read the member rather than the
    // argument.
    m_Supplier = supplier;
    return TableReader::FindRecord();
}

TSupplierInformation* TRSupplierInformation::GetRecord() const {
    return RecordAs<TSupplierInformation>("TRSupplierInformation::GetRecord");
}

void TRSupplierInformation::OnDefineQuery() {
    TSupplierInformation* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Supplier, "P1", "");
}

void TRSupplierInformation::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Supplier);
}

}  // namespace cratestables
