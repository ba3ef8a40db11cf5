#pragma once
// A payment schedule whose instalments a person typed is his: a save keeps it as typed. When
// the document changed since (a price, a quantity, a deposit), the instalments may no longer pay
// what the document asks; the save still stands, and says so with both figures, for the person
// to set the instalments again.
#include <string>

#include "tbgeneric/Export.h"

class CMessages;

namespace hubparts {

class TB_EXPORT TypedInstalments {
public:
    static constexpr const char* kDoesNotPay =
        "Le rate della scadenza, inserite a mano, sommano %s ma il documento è da pagare per "
        "%s: le rate restano come inserite, da correggere a mano.";

    // The warning added to `messages` when the instalments, to the cent, do not pay the
    // payable; nothing without instalments.
    static void Check(int count, double instalments, double payable, CMessages& messages);
};

}  // namespace hubparts
