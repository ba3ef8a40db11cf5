#include "erp/sales/ADMSaleDocObj.h"

#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

bool ADMSaleDocObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMSaleDocObj) || ADMObj::IsADMClass(admClass);
}

void ADMSaleDocObj::SetSaleDocId(const DataLng& saleDocId) {
    if (TSaleDoc* header = GetHeader()) header->SaleDocId = saleDocId;
}

bool ADMSaleDocObj::BrowseRecord(bool, int) {
    CAbstractFormDoc* document = GetDocument();
    return document && document->BrowseRecord();
}

void ADMSaleDocObj::SetOperations(int issue, int, int goodsPosting, int, int, int, int,
                                  int ownTicks, int, int, int) {
    m_bOperationFlags = true;
    m_bIssueFlag = issue != 0;
    m_bGoodsPostingFlag = goodsPosting != 0;
    m_bOwnTicksFlag = ownTicks != 0;
}

}  // namespace erp
