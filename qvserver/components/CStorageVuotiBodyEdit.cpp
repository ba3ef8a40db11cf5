/*
 * Builds the columns of the empties stock grid. Customize takes the record of the list behind the
 * grid and binds each column to one of its fields, so the grid must already have its list. The
 * parameters are read at that moment and decide whether the storage and specificator columns come
 * first.
 */
#include "qvserver/components/CStorageVuotiBodyEdit.h"

#include "qvserver/components/DBTStorageVuoti.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CStorageVuotiBodyEdit, CBodyEdit)

namespace {
// Without a parameters record the answer is false, and the two branch columns are left out.
bool IsBranchStorage() {
    hubtables::TRCalicoreDefault reader;
    return reader.FindRecord() == TableReader::FOUND && reader.GetRecord()->IsBranchStorage;
}
}  // namespace

CStorageVuotiBodyEdit::CStorageVuotiBodyEdit() : CBodyEdit("StorageVuoti") {}

void CStorageVuotiBodyEdit::Customize() {
    // Rows of another class give null here, which fails the assertion below and leaves the grid
    // without columns.
    const auto* list = dynamic_cast<DBTStorageVuoti*>(GetRows());
    hubtables::VItemsStorageQty* pRec = list ? list->GetStorageVuoti() : nullptr;
    if (!TB_ASSERT(pRec, "CStorageVuotiBodyEdit::Customize")) return;
    // The name serves both as the column's name and as the key of its title in the source strings,
    // so renaming a column here also changes the title that is looked up.
    const auto column = [this](const char* name, UINT id, DataObj& data,
                               const CRuntimeClass* control) {
        return AddColumn(name, SourceStrings::Load("UIStorageVuoti", name), 0, id, &data, control);
    };
    if (IsBranchStorage()) {
        column("Deposito", IDC_STORAGE_VUOTI_STORAGE, pRec->Storage, RUNTIME_CLASS(CStrStatic));
        column("Specificatore", IDC_STORAGE_VUOTI_SPECIFICATOR, pRec->Specificator,
               RUNTIME_CLASS(CStrStatic));
    }
    column("Vuoto", IDC_STORAGE_VUOTI_ITEM, pRec->Item, RUNTIME_CLASS(CStrStatic));
    if (ColumnInfo* description = column("Descrizione", IDC_STORAGE_VUOTI_DESCRIPTION,
                                         pRec->Description, RUNTIME_CLASS(CStrStatic)))
        description->SetCtrlSize(32, 2, 0);
    column("Inventario", IDC_STORAGE_VUOTI_INVENTORY, pRec->InventoryQty,
           RUNTIME_CLASS(CQuantityStatic));
    column("Consegnato", IDC_STORAGE_VUOTI_DELIVERED, pRec->DeliveredQty,
           RUNTIME_CLASS(CQuantityStatic));
    column("Reso", IDC_STORAGE_VUOTI_RETURNED, pRec->ReturnedQty, RUNTIME_CLASS(CQuantityStatic));
    column("Qta.Saldo", IDC_STORAGE_VUOTI_BALANCE, pRec->BalanceQty,
           RUNTIME_CLASS(CQuantityStatic));
}

}  // namespace hubparts
