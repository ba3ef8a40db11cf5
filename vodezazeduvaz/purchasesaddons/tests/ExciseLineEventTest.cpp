// The event a purchase document fires for each excise line it builds before the save, which an
// excise library handles to finish the line: here a handler of the test's own.
#include <string>
#include <vector>

#include "tbges/CClientDoc.h"
#include "tbges/CEventManager.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/tests/PurchaseGridFixture.h"

namespace {

using cratestables::TAccisaDocumenti;

// Notes each excise line it is given and writes its anhydrous litres: ten a case.
class LitresHandler : public CEventManager {
public:
    explicit LitresHandler(std::vector<std::string>* seen) : m_pSeen(seen) {}
    void AddFunctionPointers() override {
        CEventManager::AddFunctionPointers();
        MappedFunction("OnCalculateTeleAccise", "LitresHandler", [this](SqlRecord* record) {
            auto* row = dynamic_cast<TAccisaDocumenti*>(record);
            if (!row) return;
            m_pSeen->push_back(row->Item.GetString() + " " +
                               std::to_string(static_cast<int>(row->Qty.GetValue())));
            row->AnhydrousLT = row->Qty.GetValue() * 10;
        });
    }

private:
    std::vector<std::string>* m_pSeen;
};

// BEER and ALE are excised by degrees Plato, CRATE is not.
class ExciseLineEventTest : public PurchaseGridFixture {
protected:
    void SetUp() override {
        PurchaseGridFixture::SetUp();
        emptiestest::Item("ALE", "PZ", 2.0);
        for (const char* item : {"BEER", "ALE"}) {
            cratestables::TAccisaArticolo excise;
            excise.Item = item;
            excise.IsInlandDuty = true;
            excise.InlandDutyType = DataEnum(7004, 1);
            excise.Degree = 12;
            excise.Hectoliters = 0.33;
            excise.IFShare = 2;
            Insert(excise);
        }
    }
    // A new bill of `lines` whose excise lines reach the test's handler.
    erp::DPurchaseDoc* Entered(const std::vector<Line>& lines) {
        erp::DPurchaseDoc* bill = OpenBackGround();
        if (!bill) return nullptr;
        Fill(bill, lines);
        CClientDoc* excise =
            bill->GetClientDoc(RUNTIME_CLASS(cratespurchaseshooks::CDPurchaseAccisa));
        if (!excise) return nullptr;
        excise->Attach(new LitresHandler(&seen));
        return bill;
    }
    std::vector<std::string> seen;
};

TEST_F(ExciseLineEventTest, EachExciseLineReachesTheHandlerAndItsChangeIsStored) {
    erp::DPurchaseDoc* bill = Entered({{"BEER", "CT", 5}, {"CRATE", "NR", 1}, {"ALE", "CT", 2}});
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
    EXPECT_EQ(seen, (std::vector<std::string>{"BEER 5", "ALE 2"}));
    // The handler ran after the line's duty was worked out: it keeps both.
    EXPECT_EQ(Query("SELECT Item, Qty, TotHL, InlandDuty, AnhydrousLT FROM QV_InlandDutyDoc "
                    "ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{"BEER", 5.0, 238.0, 476.0, 50.0},
                                                 {"ALE", 2.0, 8.0, 16.0, 20.0}}));

    // Each save builds the lines again, and the handler finishes each once more.
    seen.clear();
    ASSERT_TRUE(bill->ADMEditDocument());
    bill->GetLinesDBT()->GetLine(2)->Qty = 3;
    ASSERT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
    EXPECT_EQ(seen, (std::vector<std::string>{"BEER 5", "ALE 3"}));
    EXPECT_EQ(Query("SELECT Item, AnhydrousLT FROM QV_InlandDutyDoc ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{"BEER", 50.0}, {"ALE", 30.0}}));
}

// A second line of an item adds to that item's excise line, which the handler then finishes
// again, with the whole quantity: what it writes last is stored.
TEST_F(ExciseLineEventTest, ALineAddedToAnExciseLineGivesItToTheHandlerWithTheWholeQuantity) {
    erp::DPurchaseDoc* bill = Entered({{"BEER", "CT", 5}, {"BEER", "CT", 4}});
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
    EXPECT_EQ(seen, (std::vector<std::string>{"BEER 5", "BEER 9"}));
    EXPECT_EQ(Query("SELECT Item, Qty, AnhydrousLT FROM QV_InlandDutyDoc"),
              (std::vector<std::vector<DbValue>>{{"BEER", 9.0, 90.0}}));
}

}  // namespace
