/*
 * Brings the weights and volumes of a purchase document up to date from its goods. The save first
 * weighs the lines whose item has goods data, then adds up all goods lines into the shipping
 * record. The two steps can also be called on their own, but the sums take the lines as they
 * stand, so a changed line has to be weighed before them.
 */
#include "erp/purchases/CDPurchaseDocShipping.h"

#include "erp/core/HostEnums.h"
#include "erp/items/GoodsWeights.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "tbges/TableReader.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDPurchaseDocShipping, CClientDoc)

void CDPurchaseDocShipping::CalculatePesiVolumi(TPurchaseDocDetail& line) {
    WeighLine(m_pServerDocument, line, enums::SaleLineGoods);
}

void CDPurchaseDocShipping::CalculateTotalsGoods() {
    auto* document = dynamic_cast<DPurchaseDoc*>(m_pServerDocument);
    TPurchaseDocShipping* shipping = document ? document->GetShipping() : nullptr;
    DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    // Without a shipping record or lines the totals stay as they were.
    if (!shipping || !lines) return;
    GoodsWeights totals;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TPurchaseDocDetail* line = lines->GetLine(i);
        // Lines of other types add nothing, even if they carry weights.
        if (!line || line->LineType.GetValue() != enums::SaleLineGoods) continue;
        totals.net += line->NetWeight;
        totals.gross += line->GrossWeight;
        totals.volume += line->GrossVolume;
    }
    shipping->NetWeight = totals.net;
    shipping->GrossWeight = totals.gross;
    shipping->GrossVolume = totals.volume;
}

// A line whose item has no goods data keeps the weights it carries: they were typed.
bool CDPurchaseDocShipping::OnBeforeOkTransaction() {
    auto* document = dynamic_cast<DPurchaseDoc*>(m_pServerDocument);
    DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return true;
    TRItemsGoodsData goods(m_pServerDocument);
    for (int i = 0; i < lines->GetSize(); ++i) {
        TPurchaseDocDetail* line = lines->GetLine(i);
        // The lookup comes first because weighing an item without goods data would set the line to
        // 0.
        if (line && goods.FindRecord(line->Item) == TableReader::FOUND) CalculatePesiVolumi(*line);
    }
    // Summed after the loop, so the totals take both the new weights and the typed ones.
    CalculateTotalsGoods();
    return true;
}

}  // namespace erp
