#include "erp/sales/ADMSaleDocObj.h"

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLPaymentTerms.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

bool ADMSaleDocObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMSaleDocObj) || ADMObj::IsADMClass(admClass);
}

namespace {

// The code, when its lookup finds it, goes into the header column.
template <class Lookup>
bool TakeCode(const DataStr& code, DataStr& column) {
    Lookup lookup;
    DataStr typed = code;
    if (!code.IsEmpty() && lookup.FindRecord(&typed) != TableReader::FOUND) return false;
    column = code;
    return true;
}

}  // namespace

bool ADMSaleDocObj::DoPymtTermChanged(const DataStr& paymentTerm, bool) {
    TSaleDoc* header = GetHeader();
    return header && TakeCode<HKLPaymentTerms>(paymentTerm, header->PaymentTerm);
}

bool ADMSaleDocObj::DoAccTplChanged(const DataStr& accountingTemplate, bool) {
    TSaleDoc* header = GetHeader();
    return header && TakeCode<HKLAccountingTemplatesByTaxSign>(accountingTemplate, header->AccTpl);
}

void ADMSaleDocObj::PymtRecalculation(int, int) {
    if (auto* document = dynamic_cast<DSaleDoc*>(GetDocument()))
        document->RecalculatePaymentSchedule();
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
