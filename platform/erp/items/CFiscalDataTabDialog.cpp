/*
 * Links four cost and opening balance controls to the fiscal data record. The record belongs to
 * the CDItemsInventory client document, so the page goes from its own document to that client
 * document and then to the record.
 */
#include "erp/items/CFiscalDataTabDialog.h"

#include "erp/items/CDItemsInventory.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(CFiscalDataTabDialog, CTabDialog)

void CFiscalDataTabDialog::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* inventory = document ? dynamic_cast<CDItemsInventory*>(
                                     document->GetClientDoc(RUNTIME_CLASS(CDItemsInventory)))
                               : nullptr;
    // A null at any step of the path ends up as null data. GetFiscalData is also null until
    // CDItemsInventory has attached its slave, so this must happen before the links are built.
    TItemsFiscalData* data = inventory ? inventory->GetFiscalData() : nullptr;
    if (!data) return;
    using namespace fiscal_data_ids;
    // The record is passed along with the address of its field.
    AddLink(IDC_LAST_COST, "ERP_ItemsFiscalData_LastCost", data, &data->LastCost,
            RUNTIME_CLASS(CMoneyEdit));
    AddLink(IDC_STANDARD_COST, "ERP_ItemsFiscalData_StandardCost", data, &data->StandardCost,
            RUNTIME_CLASS(CMoneyEdit));
    AddLink(IDC_OPENING_QTY, "ERP_ItemsFiscalData_OpeningQty", data, &data->OpeningQty,
            RUNTIME_CLASS(CQuantityEdit));
    AddLink(IDC_OPENING_VALUE, "ERP_ItemsFiscalData_OpeningValue", data, &data->OpeningValue,
            RUNTIME_CLASS(CMoneyEdit));
}

}  // namespace erp
