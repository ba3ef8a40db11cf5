/*
 * Adds five local columns to the parameters record for use as a grid row. The base constructor
 * binds the parameter columns first, then BindRowColumns() continues from the position they leave.
 */
#include "dezudareduvurodo/dbl/TInitLotsRighe.h"

#include "tbgeneric/ReleaseAssert.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TInitLotsRighe, TPianoDefault)

TInitLotsRighe::TInitLotsRighe(bool init) : TPianoDefault(false) {
    // The base was given false so that Init() runs once, here, after the row's own columns are
    // bound as well.
    BindRowColumns();
    if (init) Init();
}

void TInitLotsRighe::BindRowColumns() {
    // Only the two text columns are bound with a length below, so the field types are checked
    // against that split first.
    TB_ASSERT(l_Articolo.IsKindOf(RUNTIME_CLASS(DataStr)), "TInitLotsRighe::BindRecord");
    TB_ASSERT(l_Descrizione.IsKindOf(RUNTIME_CLASS(DataStr)), "TInitLotsRighe::BindRecord");
    TB_ASSERT(!l_Riga.IsKindOf(RUNTIME_CLASS(DataStr)), "TInitLotsRighe::BindRecord");
    TB_ASSERT(!l_Giacenza.IsKindOf(RUNTIME_CLASS(DataStr)), "TInitLotsRighe::BindRecord");
    TB_ASSERT(!l_Selezione.IsKindOf(RUNTIME_CLASS(DataStr)), "TInitLotsRighe::BindRecord");
    int i = GetBindPosition();
    BindLocalDataObj(i++, "Riga", l_Riga);
    BindLocalDataObj(i++, "Articolo", l_Articolo, 21);
    BindLocalDataObj(i++, "Descrizione", l_Descrizione, 64);
    BindLocalDataObj(i++, "Giacenza", l_Giacenza);
    BindLocalDataObj(i++, "Selezione", l_Selezione);
    EndBindData(i);
}

}  // namespace tradetables
