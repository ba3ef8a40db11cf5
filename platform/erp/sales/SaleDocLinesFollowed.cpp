/*
 * Describes, as one constant built on the first call, how a sales document's line is found again
 * in later lines that name it by document, line and sub-id.
 */
#include "erp/sales/SaleDocLinesFollowed.h"

#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"

namespace erp {

const FollowedLines::Kind& SaleDocLinesFollowed() {
    static const FollowedLines::Kind kind{
        TSaleDocDetail::GetStaticName(),
        "SaleDocId",
        TSaleDoc::GetStaticName(),
        "DocNo",
        {TSaleDocDetail::GetStaticName(), "ReferenceDocId", "ReferenceLine", "ReferenceSubId"},
        TSaleDoc::GetStaticName(),
        "SaleDocId",
        "DocNo",
        {}};
    return kind;
}

}  // namespace erp
