/*
 * Keeps the record of one item bought from one supplier, keyed by both codes. The query filters on
 * the two codes the record holds, so they must be set before it is prepared. On a save
 * OnCheckPrimaryKey first wants both codes filled, then for a new record hands over to
 * CheckNewPair, which looks the codes up.
 */
#include "erp/items/DBTItemSuppliers.h"

#include "erp/core/HostEnums.h"
#include "erp/core/TRCustSupp.h"
#include "erp/items/TRItemSuppliers.h"
#include "erp/items/TRItems.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTItemSuppliers, DBTMaster)

DBTItemSuppliers::DBTItemSuppliers(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TItemSuppliers), document, "ItemsSuppliers") {}

TItemSuppliers* DBTItemSuppliers::GetItemSuppliers() const {
    return dynamic_cast<TItemSuppliers*>(GetRecord());
}

void DBTItemSuppliers::OnDefineQuery() {
    TItemSuppliers* rec = GetItemSuppliers();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->Supplier, "P2");
}

void DBTItemSuppliers::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetItemSuppliers()->Item);
    m_pTable->SetParamValue("P2", GetItemSuppliers()->Supplier);
}

bool DBTItemSuppliers::OnCheckPrimaryKey() {
    TItemSuppliers* rec = GetItemSuppliers();
    // The item is tested first, so with both codes empty the message is about the item. The
    // address of the field tells which of the two it is.
    for (DataStr* code : {&rec->Item, &rec->Supplier}) {
        if (!code->IsEmpty()) continue;
        SetError(code == &rec->Item ? "The item is required" : "The supplier is required", code);
        return false;
    }
    // A stored record skips the lookups: its own pair would be found and refused as a duplicate.
    return GetDocument()->GetFormMode() != CAbstractFormDoc::NEW || CheckNewPair();
}

bool DBTItemSuppliers::CheckNewPair() {
    TItemSuppliers* rec = GetItemSuppliers();
    if (TRItems(GetDocument()).FindRecord(rec->Item) != TableReader::FOUND) {
        SetError("The item " + rec->Item.GetString() + " does not exist", &rec->Item);
        return false;
    }
    // The lookup takes the supplier type with the code, so a customer of the same code does not
    // count.
    if (TRCustSupp(GetDocument()).FindRecord(DataEnum(enums::CustSuppSupplier), rec->Supplier) !=
        TableReader::FOUND) {
        SetError("The supplier " + rec->Supplier.GetString() + " does not exist", &rec->Supplier);
        return false;
    }
    // The sense turns round here: the two lookups above must find a record, this one must not.
    if (TRItemSuppliers(GetDocument()).FindRecord(rec->Item, rec->Supplier) != TableReader::FOUND)
        return true;
    SetError("The item " + rec->Item.GetString() + " is already bought from " +
                 rec->Supplier.GetString(),
             &rec->Item);
    return false;
}

void DBTItemSuppliers::OnDisableControlsForEdit() {
    GetItemSuppliers()->Item.SetReadOnly();
    GetItemSuppliers()->Supplier.SetReadOnly();
}

}  // namespace erp
