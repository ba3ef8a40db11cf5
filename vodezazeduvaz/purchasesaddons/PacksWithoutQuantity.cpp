/*
 * Goes through the grid lines at save time and adds one warning for each line with packs above
 * zero and an empty quantity. It changes no line and returns nothing, so it does not itself stop
 * the save.
 */
#include "vodezazeduvaz/purchasesaddons/PacksWithoutQuantity.h"

#include "qvserver/components/GridLine.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CDiagnostic.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratespurchaseshooks {

void PacksWithoutQuantity::Warn(const std::vector<hubparts::GridLine>& lines,
                                const cratestables::TVodezAzeduvazDefault* params,
                                CDiagnostic& messages) {
    // Missing parameters count as the setting being off, so the lines are still checked.
    if (params && params->PacksUoMMoviment) return;
    for (const hubparts::GridLine& line : lines) {
        if (!line.packs || !line.qty || !line.item || line.item->IsEmpty()) continue;
        // With 3 packs and no quantity a line is reported; with 0 or negative packs, or with any
        // quantity typed, it is passed over.
        if (static_cast<double>(*line.packs) <= 0 || !line.qty->IsEmpty()) continue;
        messages.Add(
            cwsprintf(_TB("Riga %d: %g colli senza quantità, registrata a 0: i colli danno la "
                          "quantità solo con QV_PurchaseDefault_PacksUoMMoviment dei parametri "
                          "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault. Digitare la "
                          "quantità (Qty).")
                          .c_str(),
                      line.line ? static_cast<int>(*line.line) : 0,
                      static_cast<double>(*line.packs)),
            CDiagnostic::TYPE_WARNING);
    }
}

}  // namespace cratespurchaseshooks
