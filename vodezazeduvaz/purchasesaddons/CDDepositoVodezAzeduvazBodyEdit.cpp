/*
 * Defines the six columns of the deposit list and binds each to a field of the record held by the
 * grid's data block. The controls are all static ones, so the values can be read but not typed.
 */
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazBodyEdit.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/purchasesaddons/DBTDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/DepositoVodezAzeduvazIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDDepositoVodezAzeduvazBodyEdit, CBodyEdit)

CDDepositoVodezAzeduvazBodyEdit::CDDepositoVodezAzeduvazBodyEdit()
    : CBodyEdit("DepositoVodezAzeduvaz") {}

void CDDepositoVodezAzeduvazBodyEdit::Customize() {
    const auto* list = dynamic_cast<DBTDepositoVodezAzeduvaz*>(GetRows());
    hubtables::VItemsStorageQty* pRec = list ? list->GetStorageVuoti() : nullptr;
    // Without the deposit list and its record there is nothing to bind to, and the grid stays
    // without these columns.
    if (!TB_ASSERT(pRec, "CDDepositoVodezAzeduvazBodyEdit::Customize")) return;
    const auto column = [this](const char* name, const char* label, UINT id, DataObj& data,
                               const CRuntimeClass* control) {
        AddColumn(name, SourceStrings::Load("UIDepositoVodezAzeduvaz", label), 0, id, &data,
                  control);
    };
    column("Item", "Vuoto", IDC_DEPOSITO_VODEZAZEDUVAZ_ITEM, pRec->Item, RUNTIME_CLASS(CStrStatic));
    column("Description", "Descrizione", IDC_DEPOSITO_VODEZAZEDUVAZ_DESCRIPTION, pRec->Description,
           RUNTIME_CLASS(CStrStatic));
    // From here on the column name and the bound field differ: vInitialQty shows InventoryQty,
    // vReceivedQty DeliveredQty, vIssuedQty ReturnedQty and QtaSaldo BalanceQty. The field decides
    // what is displayed, so go by it when changing a column.
    column("vInitialQty", "Inventario", IDC_DEPOSITO_VODEZAZEDUVAZ_INITIAL, pRec->InventoryQty,
           RUNTIME_CLASS(CQuantityStatic));
    column("vReceivedQty", "Consegnato", IDC_DEPOSITO_VODEZAZEDUVAZ_RECEIVED, pRec->DeliveredQty,
           RUNTIME_CLASS(CQuantityStatic));
    column("vIssuedQty", "Reso", IDC_DEPOSITO_VODEZAZEDUVAZ_ISSUED, pRec->ReturnedQty,
           RUNTIME_CLASS(CQuantityStatic));
    column("QtaSaldo", "Qta.Saldo", IDC_DEPOSITO_VODEZAZEDUVAZ_BALANCE, pRec->BalanceQty,
           RUNTIME_CLASS(CQuantityStatic));
}

}  // namespace cratespurchaseshooks
