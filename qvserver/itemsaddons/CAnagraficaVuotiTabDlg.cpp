/*
 * Connects the controls of an item tab to the fields of the TVuoti record, which it reaches
 * through the document's DBTVuoti block. The links hold pointers into that record, so the block
 * must already exist when they are built.
 */
#include "qvserver/itemsaddons/CAnagraficaVuotiTabDlg.h"

#include <tuple>

#include "qvserver/components/CalicoreFormats.h"
#include "qvserver/itemsaddons/DBTVuoti.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubitemshooks {

using hubtables::TVuoti;

IMPLEMENT_DYNCREATE(CAnagraficaVuotiTabDlg, CTabDialog)

void CAnagraficaVuotiTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* dbt = document ? dynamic_cast<DBTVuoti*>(document->GetDBTObject(RUNTIME_CLASS(DBTVuoti)))
                         : nullptr;
    TVuoti* vuoti = dbt ? dbt->GetVuoti() : nullptr;
    // A document of another kind, or one without the block or its record, leaves the tab with no
    // links at all.
    if (!vuoti) return;
    AddLink(IDC_VUOTI_IS_EMPTY, "QV_SaleEmpty_IsEmpty", vuoti, &vuoti->IsEmpty,
            RUNTIME_CLASS(CBoolButton));
    // The two amounts share a loop because both take the deposit format; the braced list compiles
    // only while both fields have the same type.
    for (auto [id, name, value] :
         {std::tuple{IDC_VUOTI_DEPOSIT_VALUE, "QV_SaleEmpty_DepositValue", &vuoti->DepositValue},
          std::tuple{IDC_VUOTI_MARKET_LIST_VALUE, "QV_SaleEmpty_MarketListValue",
                     &vuoti->MarketListValue}})
        hubparts::AttachNamedFormat(AddLink(id, name, vuoti, value, RUNTIME_CLASS(CMoneyEdit)),
                                    hubparts::szCalicoreDepositFmt);
    AddLink(IDC_VUOTI_IS_ONE_WAY, "QV_SaleEmpty_IsOneWay", vuoti, &vuoti->IsOneWay,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_VUOTI_IS_DEPOSIT, "QV_SaleEmpty_IsDeposit", vuoti, &vuoti->IsDeposit,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_VUOTI_IS_BOM, "QV_SaleEmpty_IsBOM", vuoti, &vuoti->IsBOM,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_VUOTI_IS_PALLET, "QV_SaleEmpty_IsPallet", vuoti, &vuoti->IsPallet,
            RUNTIME_CLASS(CBoolButton));
}

}  // namespace hubitemshooks
