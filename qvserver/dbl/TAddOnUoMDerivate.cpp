/*
 * Binds six extra columns to the host's comparable units of measure and, on a copy between such
 * records, carries over only the first three.
 */
#include "qvserver/dbl/TAddOnUoMDerivate.h"

#include "erp/items/TItemsComparableUoM.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TAddOnUoMDerivate, SqlAddOnFieldsColumn)

int TAddOnUoMDerivate::BindAddOnFields(int index) {
    BindDataObj(index++, "Empty", Empty);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "IsPallet", IsPallet);
    BindDataObj(index++, "Layers", Layers);
    BindDataObj(index++, "BottleLayers", BottleLayers);
    BindDataObj(index++, "TMC", TMC);
    return index;
}

// The pallet geometry (layers, bottles per layer, TMC) belongs to the target unit and stays.
void TAddOnUoMDerivate::ModifyAddOnFieldsValue(const SqlRecord& source) {
    // Both checks come before the first assignment, so an unsuitable source changes nothing rather
    // than part of the fields.
    if (!source.IsKindOf(RUNTIME_CLASS(erp::TItemsComparableUoM))) return;
    const auto* from = AddOnFieldsOf<TAddOnUoMDerivate>(&source);
    if (!from) return;
    Empty = from->Empty;
    Description = from->Description;
    // Copying ends here: a target with 5 layers keeps 5 even if the source has 4.
    IsPallet = from->IsPallet;
}

}  // namespace hubtables
