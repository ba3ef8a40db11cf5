/*
 * Fills the grid of the products installed at a branch. Its columns come in three runs: four
 * leading ones, the twelve numbered products, and two trailing ones. All are bound to the same
 * prototype row, and the products are added in a loop with one lookup for each.
 */
#include "rizezudu/documents/CProdottiSedeBodyEdit.h"

#include <string>

#include "erp/items/HKLItems.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/FormLinks.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/CBoolEdit.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CProdottiSedeBodyEdit, CBodyEdit)

namespace {
// Product1 .. Product12 and their column names.
const char* const kProductNames[DImpiantiSede::kProducts] = {
    "Prodotto1", "Prodotto2", "Prodotto3", "Prodotto4",  "Prodotto5",  "Prodotto6",
    "Prodotto7", "Prodotto8", "Prodotto9", "Prodotto10", "Prodotto11", "Prodotto12"};

// Maps an index from 0 to the numbered field, so 0 gives Product1 and 11 gives Product12. The
// index must stay below kProducts, as it goes straight into the array. The result refers to the
// row's own field, which lets the caller take its address for binding.
DataStr& ProductOf(lendtables::TBranchProducts& row, int index) {
    DataStr* products[DImpiantiSede::kProducts] = {&row.Product1,  &row.Product2,  &row.Product3,
                                                   &row.Product4,  &row.Product5,  &row.Product6,
                                                   &row.Product7,  &row.Product8,  &row.Product9,
                                                   &row.Product10, &row.Product11, &row.Product12};
    return *products[index];
}
}  // namespace

void CProdottiSedeBodyEdit::Customize() {
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DImpiantiSede*>(form->GetUiDocument()) : nullptr;
    auto* righe = dynamic_cast<DBTBranchProducts*>(GetRows());
    lendtables::TBranchProducts* riga = righe ? righe->GetPrototype() : nullptr;
    // Past this point both the lookups' document and the row to bind to are known to exist.
    if (!document || !riga) return;
    const GridColumn leading[] = {
        {"Articolo", "Articolo", IDC_PROD_ITEM, &riga->Item, RUNTIME_CLASS(CStrEdit),
         document->GetHKLItemProdotti()},
        {"Descrizione", "Descrizione", IDC_PROD_DESCRIPTION, &riga->Description,
         RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"IdNumber", "Matricola", IDC_PROD_ID_NUMBER, &riga->IdNumber, RUNTIME_CLASS(CStrEdit)},
        {"Data Cessazione", "Data Cessazione", IDC_PROD_CESSATION_DATE, &riga->CessationDate,
         RUNTIME_CLASS(CDateEdit)},
    };
    for (const GridColumn& column : leading) AddGridColumn(*this, column);
    for (int i = 0; i < DImpiantiSede::kProducts; ++i) {
        // The first product has an id of its own, and the others count up from the second: i = 1
        // gives IDC_PROD_PRODUCT2 and i = 11 gives IDC_PROD_PRODUCT2 + 10. Those eleven ids must
        // therefore stay consecutive.
        const UINT id = i == 0 ? IDC_PROD_PRODUCT1 : IDC_PROD_PRODUCT2 + static_cast<UINT>(i - 1);
        AddGridColumn(*this, {kProductNames[i], kProductNames[i], id, &ProductOf(*riga, i),
                              RUNTIME_CLASS(CStrEdit), document->GetHKLProduct(i), 21, 1});
    }
    // Kept apart from the leading columns so that these two land after the products, as columns 17
    // and 18.
    const GridColumn trailing[] = {
        {"Data Installazione", "Data Installazione", IDC_PROD_INSTALLATION_DATE,
         &riga->InstallationDate, RUNTIME_CLASS(CDateEdit)},
        {"Sanitazione", "Sanitazione", IDC_PROD_MAINTENANCE, &riga->Maintenance,
         RUNTIME_CLASS(CBoolEdit)},
    };
    for (const GridColumn& column : trailing) AddGridColumn(*this, column);
}

}  // namespace lendforms
