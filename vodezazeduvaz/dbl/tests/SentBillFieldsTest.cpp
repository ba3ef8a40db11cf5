// The rules a sent bill's save decides by: a sent line's columns are refused one by one, the
// head's declared fields are kept, and a column named by no rule has none.
#include <gtest/gtest.h>

#include "erp/purchases/TPurchaseDoc.h"
#include "vodezazeduvaz/dbl/SentBillFields.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace {

using cratestables::SentBillFields;
using cratestables::TAccisaDocumenti;

TEST(SentBillFieldsTest, ASentLineRefusesEachColumnAndTheHeadKeepsItsDeclaredFields) {
    const SentBillFields::Field* qty = SentBillFields::Of("QV_InlandDutyDoc", "Qty");
    ASSERT_NE(qty, nullptr);
    EXPECT_EQ(qty->rule, SentBillFields::Rule::Refused);
    const SentBillFields::Field* number = SentBillFields::Of("erp_purchasedoc", "docno");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->rule, SentBillFields::Rule::KeptWithWarning);
    EXPECT_EQ(SentBillFields::Of("ERP_PurchaseDoc", "NoSuchColumn"), nullptr);

    TAccisaDocumenti read;
    read.Qty = 400;
    read.RegisterLine = 1;
    TAccisaDocumenti now;
    now.Assign(read);
    EXPECT_EQ(SentBillFields::RefusedChange(now, read), "");
    now.AnhydrousLT = 0.02;
    EXPECT_EQ(SentBillFields::RefusedChange(now, read), "QV_InlandDutyDoc.AnhydrousLT");

    erp::TPurchaseDoc head;
    erp::TPurchaseDoc changed;
    changed.Assign(head);
    changed.DocNo = "B-2";
    EXPECT_EQ(SentBillFields::RefusedChange(changed, head), "");
}

}  // namespace
