#include "erp/sales/CDSaleDocShipping.h"

#include "erp/core/HostEnums.h"
#include "erp/items/GoodsWeights.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "tbges/TableReader.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDSaleDocShipping, CClientDoc)

void CDSaleDocShipping::CalculatePesiVolumi(TSaleDocDetail& line) {
    WeighLine(m_pServerDocument, line, enums::SaleLineGoods);
}

void CDSaleDocShipping::CalculateTotalsGoods() {
    auto* document = dynamic_cast<DSaleDoc*>(m_pServerDocument);
    TSaleDocShipping* shipping = document ? document->GetShipping() : nullptr;
    DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!shipping || !lines) return;
    double net = 0.0, gross = 0.0, volume = 0.0;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || line->LineType.GetValue() != enums::SaleLineGoods) continue;
        net += line->NetWeight;
        gross += line->GrossWeight;
        volume += line->GrossVolume;
    }
    shipping->NetWeight = net;
    shipping->GrossWeight = gross;
    shipping->GrossVolume = volume;
}

// What is stored agrees with the lines as saved. A line whose item has no goods data keeps
// the weights it carries: they were typed, or weighed by a library from its own units.
bool CDSaleDocShipping::OnBeforeOkTransaction() {
    auto* document = dynamic_cast<DSaleDoc*>(m_pServerDocument);
    DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return true;
    TRItemsGoodsData goods(m_pServerDocument);
    for (int i = 0; i < lines->GetSize(); ++i) {
        TSaleDocDetail* line = lines->GetDetail(i);
        if (line && goods.FindRecord(line->Item) == TableReader::FOUND) CalculatePesiVolumi(*line);
    }
    return true;
}

// The totals follow the lines as the last check before the save left them.
bool CDSaleDocShipping::OnOkTransaction() {
    CalculateTotalsGoods();
    return true;
}

}  // namespace erp
