/*
 * Builds the item tab that edits the advertising row. It holds no data: it goes from the form's
 * document to the CDAdvItems attached to it, and links each control straight to a column of that
 * object's row. Changes to the flags and the category type come back to CDAdvItems through its
 * message map, which listens on the same control ids.
 */
#include "vuvaradezovovuzoviv/itemsaddons/CArticoliPubblicitaTabDlg.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"
#include "vuvaradezovovuzoviv/itemsaddons/CDAdvItems.h"
#include "vuvaradezovovuzoviv/itemsaddons/PactItemsHooksIds.h"

namespace pactitemshooks {

IMPLEMENT_DYNCREATE(CArticoliPubblicitaTabDlg, CTabDialog)

CArticoliPubblicitaTabDlg::CArticoliPubblicitaTabDlg()
    : CTabDialog("ArticoliPubblicita", IDD_ARTICOLI_PUBBLICITA) {}

std::string CArticoliPubblicitaTabDlg::GetTitle() const {
    return _TB("Accordi Contrattuali");
}

void CArticoliPubblicitaTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client =
        document ? dynamic_cast<CDAdvItems*>(document->GetClientDoc(RUNTIME_CLASS(CDAdvItems)))
                 : nullptr;
    pacttables::TAdvertisingItems* row = client ? client->GetAdvertisingItems() : nullptr;
    // Without a document, its CDAdvItems or a row, the tab is left with no links.
    if (!row) return;
    // Links a check box and labels it, skipping the label when AddLink returns no control.
    const auto check = [&](UINT id, const char* name, DataObj& column, const char* label) {
        if (CParsedCtrl* box = AddLink(id, name, row, &column, RUNTIME_CLASS(CBoolButton)))
            box->SetWindowText(_TB(label));
    };
    check(IDC_IS_ADVERTISING, "QV_AdvItems_IsAdvertising", row->IsAdvertising,
          "Materiale Pubblicitario");
    check(IDC_IS_INCREASE_CREDIT, "QV_AdvItems_IsIncreaseCredit", row->IsIncreaseCredit,
          "Matura il credito");
    check(IDC_IS_DIMINISH_CREDIT, "QV_AdvItems_IsDiminishCredit", row->IsDiminishCredit,
          "Diminuisce il credito");
    AddLink(IDC_CAT_TYPE, "QV_AdvItems_CatType", row, &row->CatType, RUNTIME_CLASS(CEnumCombo));
    // Not tested for null: CDAdvItems creates the lookup before the object that supplies the row,
    // so a row implies a lookup.
    pacttables::HKLAdvCategory* lookup = client->GetHKLAdvCategory();
    AddLink(IDC_CATEGORY, "QV_AdvItems_Category", row, &row->Category, RUNTIME_CLASS(CStrEdit),
            lookup);
    // Linked to the lookup's record, not to the item's row: it shows the category the lookup last
    // read.
    AddLink(IDC_CATEGORY_DESCRIPTION, "CategoryDescription", lookup->GetRecord(),
            &lookup->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    check(IDC_DISABLE_BUDGET, "QV_AdvItems_DisableBudget", row->DisableBudget,
          "Non partecipa al calcolo dei Budget di fine anno ");
}

}  // namespace pactitemshooks
