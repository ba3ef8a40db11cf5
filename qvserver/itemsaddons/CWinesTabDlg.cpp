/*
 * Links the controls of the wine tab to their data. Most fields belong to the wine record, which
 * the dialog gets from the CDWines client document; the descriptions come from the hotlinks'
 * records, and the warehouse position from the item's goods data. The subtype combo also needs the
 * wine record itself, to filter its list by type.
 */
#include "qvserver/itemsaddons/CWinesTabDlg.h"

#include "erp/core/HostDataFiles.h"
#include "erp/items/DItems.h"
#include "qvserver/components/CalicoreFormats.h"
#include "qvserver/dbl/HKLDenomination.h"
#include "qvserver/dbl/HKLWineCodes.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TDenomination.h"
#include "qvserver/dbl/TWineCodes.h"
#include "qvserver/dbl/TWines.h"
#include "qvserver/itemsaddons/CDWines.h"
#include "qvserver/itemsaddons/CSubTipologiaEnumCombo.h"
#include "tbgenlib/ParsedControls.h"

namespace hubitemshooks {

using hubtables::TWines;

IMPLEMENT_DYNCREATE(CWinesTabDlg, CTabDialog)

namespace {

// Returns the add-on fields of the item's goods record, or null if the DBT, the record or the
// add-on is missing.
hubtables::TAddOnItemsGoodsData* LocationOf(erp::DItems& document) {
    erp::DBTItemsGoodsData* dbt = document.GetGoodsDataDBT();
    erp::TItemsGoodsData* goods = dbt ? dbt->GetGoodsData() : nullptr;
    return goods ? AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(goods) : nullptr;
}

}  // namespace

void CWinesTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<erp::DItems*>(GetUiDocument());
    auto* client =
        document ? dynamic_cast<CDWines*>(document->GetClientDoc(RUNTIME_CLASS(CDWines))) : nullptr;
    TWines* wines = client ? client->GetWines() : nullptr;
    // A wine record also means that CDWines::OnAttachData got past its checks and set both
    // hotlinks, which is why they are used below without a test.
    if (!wines) return;
    AddLink(IDC_WINE_IS_RED, "QV_Wines_IsRed", wines, &wines->IsRed, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WINE_IS_WHITE, "QV_Wines_IsWhite", wines, &wines->IsWhite,
            RUNTIME_CLASS(CBoolButton));
    hubtables::HKLDenomination* denominations = client->GetDenominationLink();
    AddLink(IDC_WINE_DENOMINATION, "QV_Wines_Denomination", wines, &wines->Denomination,
            RUNTIME_CLASS(CStrCombo), denominations);
    // This text is bound to the link's own record and not to the wine, so it shows whatever record
    // the link last found. CDWines::OnPrepareAuxData looks it up from the stored code.
    AddLink(IDC_WINE_DENOMINATION_DESCRI, "Denomination", denominations->GetRecord(),
            &denominations->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    hubtables::HKLWineCodes* wineCodes = client->GetWineCodesLink();
    AddLink(IDC_WINE_CODE, "QV_Wines_WineCode", wines, &wines->WineCode, RUNTIME_CLASS(CStrCombo),
            wineCodes);
    // Works like the denomination's description: the wine record stores only the code, and the
    // text is read from the link.
    AddLink(IDC_WINE_CODE_DESCRI, "WineCodes", wineCodes->GetRecord(),
            &wineCodes->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    // The capacity has its own named format, separate from the deposit format used for container
    // amounts.
    hubparts::AttachNamedFormat(AddLink(IDC_WINE_LITERS, "QV_Wines_Liters", wines, &wines->Liters,
                                        RUNTIME_CLASS(CQuantityEdit)),
                                hubparts::szCalicoreCapacitaFmt);
    AddLink(IDC_WINE_REGION, "QV_Wines_Region", wines, &wines->Region, RUNTIME_CLASS(CEnumCombo));
    // The country list comes from a host data file, so the combo needs its namespace; the cast
    // skips that step if AddLink returned no such combo.
    if (auto* states = dynamic_cast<CXmlCombo*>(AddLink(IDC_WINE_COUNTRY, "QV_Wines_Country", wines,
                                                        &wines->Country, RUNTIME_CLASS(CXmlCombo))))
        states->SetNameSpace(erp::kStatesDataFile);
    // Row, bench and plan are stored with the goods data. Without that record or its add-on these
    // three controls stay unlinked, while the rest of the tab is still built.
    if (hubtables::TAddOnItemsGoodsData* location = LocationOf(*document)) {
        // LocationOf returned a value, so the DBT and its goods record both exist and the path can
        // be followed again without tests.
        erp::TItemsGoodsData* goods = document->GetGoodsDataDBT()->GetGoodsData();
        AddLink(IDC_WINE_ROW_NO, "RowNo", goods, &location->RowNo, RUNTIME_CLASS(CStrEdit));
        AddLink(IDC_WINE_BENCH, "Bench", goods, &location->Bench, RUNTIME_CLASS(CStrEdit));
        AddLink(IDC_WINE_PLAN_NO, "PlanNo", goods, &location->PlanNo, RUNTIME_CLASS(CStrEdit));
    }
    // A change of this combo runs CDWines::OnTipologiaChanged, which resets the subtype linked
    // below.
    AddLink(IDC_WINE_TYPE, "QV_Wines_WineType", wines, &wines->WineType, RUNTIME_CLASS(CEnumCombo));
    if (auto* subTypes = dynamic_cast<CSubTipologiaEnumCombo*>(
            AddLink(IDC_WINE_SUB_TYPE, "QV_Wines_WineSubType", wines, &wines->WineSubType,
                    RUNTIME_CLASS(CSubTipologiaEnumCombo))))
        subTypes->SetWines(wines);
}

}  // namespace hubitemshooks
