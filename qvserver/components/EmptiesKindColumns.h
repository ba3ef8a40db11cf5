#pragma once
// The columns of an empties grid header (sales or purchase) that link one movement kind to its
// inventory entry: the reason it moves by, the entry's id and date.
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/dbl/TEmptiesGridHeader.h"

namespace hubparts {

struct EmptiesKindColumns {
    DataStr* reason = nullptr;
    DataLng* id = nullptr;
    DataDate* date = nullptr;
};

// Null columns for a kind that is none of the three.
inline EmptiesKindColumns ColumnsOfKind(hubtables::TEmptiesGridHeader& testa, DWORD kind) {
    switch (kind) {
        case MOVIMENTO_VUOTI_CONSEGNA:
            return {&testa.DeliveryReason, &testa.Delivery_Id, &testa.DeliveryDate};
        case MOVIMENTO_VUOTI_RESO:
            return {&testa.ReturnReason, &testa.Return_Id, &testa.ReturnDate};
        case MOVIMENTO_VUOTI_A_PERDERE:
            return {&testa.OneWayReason, &testa.OneWay_Id, &testa.OneWayDate};
        default:
            return {};
    }
}

}  // namespace hubparts
