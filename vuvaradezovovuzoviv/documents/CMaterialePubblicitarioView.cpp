/*
 * Ties the controls of the movement form to three kinds of source. The fields of the header are
 * listed in a table and linked in one loop. The names of the customer and the salesperson come
 * from the records of their lookups, and the button to the reference document has no data behind
 * it. The tab manager with the lines is added last.
 */
#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioView.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLSalesPeople.h"
#include "erp/sales/HKLSaleDoc.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioTabber.h"
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CMaterialePubblicitarioView, CMasterFormView)

void CMaterialePubblicitarioView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DMaterialePubblicitario*>(GetUiDocument());
    pacttables::TAdvMaterialHead* header = document ? document->GetHeader() : nullptr;
    if (!header) return;
    // Each row holds a reference to a header field, so the table can be built only after the null
    // check above. A null lookup marks a field that is entered or shown without one.
    const struct {
        UINT id;
        const char* name;
        DataObj& column;
        const CRuntimeClass* control;
        HotKeyLinkObj* lookup;
    } links[] = {
        {IDC_MAT_ID, "QV_AdvMaterial_Material_Id", header->Material_Id, RUNTIME_CLASS(CLongStatic),
         nullptr},
        {IDC_MAT_CUSTOMER, "QV_AdvMaterial_Customer", header->Customer, RUNTIME_CLASS(CStrEdit),
         document->GetHKLCustomer()},
        {IDC_MAT_SALESPERSON, "QV_AdvMaterial_Salesperson", header->Salesperson,
         RUNTIME_CLASS(CStrEdit), document->GetHKLSalesPeople()},
        {IDC_MAT_DOC_DATE, "QV_AdvMaterial_DocDate", header->DocDate, RUNTIME_CLASS(CDateEdit),
         nullptr},
        {IDC_MAT_DOC_TYPE, "QV_AdvMaterial_DocType", header->DocType, RUNTIME_CLASS(CEnumCombo),
         nullptr},
        {IDC_MAT_DOC_NO, "QV_AdvMaterial_DocNo", header->DocNo, RUNTIME_CLASS(CStrEdit),
         document->GetHKLSaleDoc()},
        {IDC_MAT_TAXABLE, "QV_AdvMaterial_TotTaxableAmount", header->TotTaxableAmount,
         RUNTIME_CLASS(CMoneyEdit), nullptr},
        {IDC_MAT_PAYABLE, "QV_AdvMaterial_TotPayableAmount", header->TotPayableAmount,
         RUNTIME_CLASS(CMoneyEdit), nullptr},
        {IDC_MAT_NOTES, "QV_AdvMaterial_Notes", header->Notes, RUNTIME_CLASS(CStrEdit), nullptr},
        {IDC_MAT_MANUAL, "QV_AdvMaterial_IsManual", header->IsManual, RUNTIME_CLASS(CBoolButton),
         nullptr},
    };
    // The header is passed as the record for each link, so a field added to the table must belong
    // to it; a field of another record needs its own AddLink, as below.
    for (const auto& link : links)
        AddLink(link.id, link.name, header, &link.column, link.control, link.lookup);
    // The movement's header is linked to the customer's code, while the company name is taken from
    // the lookup's record. The link is therefore given that record and not the header.
    erp::HKLCustSupp* customer = document->GetHKLCustomer();
    AddLink(IDC_MAT_CUSTOMER_NAME, "CustomerName", customer->GetRecord(),
            &customer->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
    erp::HKLSalesPeople* salesperson = document->GetHKLSalesPeople();
    AddLink(IDC_MAT_SALESPERSON_NAME, "SalespersonName", salesperson->GetRecord(),
            &salesperson->GetRecord()->Name, RUNTIME_CLASS(CStrStatic));
    // Record and field are both null because a push button shows no value; only its caption is set
    // here.
    if (CParsedCtrl* open = AddLink(IDC_MAT_OPEN_DOCUMENT, "OpenDocument", nullptr, nullptr,
                                    RUNTIME_CLASS(CPushButton)))
        open->SetWindowText("Documento di riferimento");
    AddTabManager(IDC_MAT_TABBER, RUNTIME_CLASS(CMaterialePubblicitarioTabber),
                  "MaterialePubblicitarioTabber");
}

}  // namespace pactforms
