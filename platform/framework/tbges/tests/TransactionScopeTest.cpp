// A document's transaction for the time of a scope or of one step: kept only when committed.
#include <stdexcept>

#include "DocumentFixture.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"

using namespace ordertest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using TransactionScopeTest = DocumentFixture;

TEST_F(TransactionScopeTest, AScopeKeepsOnlyWhatItCommits) {
    CTBContext& context = *Open("BackGround")->GetTBContext();
    {
        // Commit is never called, so leaving the block rolls back and the row is lost.
        CTransactionScope transaction(context);
        ASSERT_TRUE(transaction.IsOpen());
        WriteLog("left by an early return");
    }
    {
        CTransactionScope outer(context);
        {
            // The inner rollback undoes only the inner row. The outer scope stays usable and can
            // still commit its own, so one row of the three remains.
            CTransactionScope inner(context);
            WriteLog("inner rolled back");
            inner.Rollback();
            EXPECT_FALSE(inner.Commit()) << "nothing left to commit";
        }
        WriteLog("outer committed");
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_FALSE(context.IsInTransaction());
    EXPECT_THAT(LoggedRows(), ElementsAre("outer committed"));
}

TEST_F(TransactionScopeTest, RunCommitsAStepThatWentThroughAndNothingElse) {
    CTBContext& context = *Open("BackGround")->GetTBContext();
    EXPECT_FALSE(context.Run([] {
        WriteLog("refused");
        return false;
    }));
    // The lambda only throws, so its bool result must be spelled out; it would otherwise be
    // deduced as void. Run undoes the step and lets the exception through to the caller.
    EXPECT_THROW(context.Run([]() -> bool {
        WriteLog("thrown");
        throw std::runtime_error("failed");
    }),
                 std::runtime_error);
    EXPECT_FALSE(context.IsInTransaction());
    // Checked before the successful step, so that neither the refused nor the thrown row can hide
    // behind it.
    EXPECT_THAT(LoggedRows(), IsEmpty());
    EXPECT_TRUE(context.Run([] {
        WriteLog("done");
        return true;
    }));
    EXPECT_THAT(LoggedRows(), ElementsAre("done"));
}

}  // namespace
