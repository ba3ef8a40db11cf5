#pragma once
#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

namespace tradetables {

// A row of the inventory-lot initialisation grid: an item, its stock, and whether it gets a
// lot. The parameter columns of its base come first; the row's own are never stored.
class TB_EXPORT TInitLotsRighe : public TPianoDefault {
    DECLARE_DYNCREATE(TInitLotsRighe)
public:
    explicit TInitLotsRighe(bool init = true);
    TB_RECORD_COPY(TInitLotsRighe)

    DataInt l_Riga;
    DataStr l_Articolo;
    DataStr l_Descrizione;
    DataQty l_Giacenza;
    DataBool l_Selezione;

private:
    void BindRowColumns();
};

}  // namespace tradetables
