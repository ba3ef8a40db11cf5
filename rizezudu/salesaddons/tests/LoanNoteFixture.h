/*
 * Gives a test a company whose tables hold what a loan delivery note needs, and one call that
 * saves such a note. SetUp writes its records straight to the tables, while Note goes through the
 * sales document, so the document's own change handlers and save steps run. Query, Count and
 * Movements then read back what the save stored, over the connection of the shared company member.
 * TearDown closes the documents and fails the test if a transaction, an assertion report or an
 * unanswered message box is left behind.
 */
#pragma once
// A company with the loan parameters, a customer of two branches, two lent goods and one
// that is not, and the delivery notes of the loan reasons saved through the host document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/salesaddons/UpdateMngMovimentoRizezudu.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CUpdateManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace loanfixture {

using Rows = std::vector<std::vector<DbValue>>;
constexpr long long kDelivery = 459735040;
constexpr long long kReturn = 459735041;
constexpr long long kSale = 459735043;

// One line of a note: Note copies `serial` to SerialNo and `from` to ReferenceDocId, where 0
// stands for no earlier note.
struct Good {
    const char* item;
    const char* serial;
    // The note a returned good came with.
    long long from = 0;
};

class LoanNoteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Both services are reached through Get() and outlive a single test, so reports left by an
        // earlier one would otherwise fail this test's TearDown.
        ApplicationContext::Get().ClearAssertionReports();
        CMessageBoxService::Get().ClearUnanswered();
        // ALTRO is stored as a reason but named by none of the loan parameters below, which gives
        // tests a note outside the loan reasons.
        for (const char* code : {"CONS", "RESO", "VEND", "ALTRO"}) {
            erp::TInventoryReasons reason;
            reason.Reason = code;
            Store(reason);
        }
        // The empties module, there too, has its rebuild done.
        hubtables::TCalicoreDefault empties;
        empties.Default_Id = 1;
        empties.RicostruzioneVuoti = true;
        Store(empties);
        lendtables::TFreeLoanDefault params;
        params.Document_Id = "1";
        params.DeliveryReason = "CONS";
        params.ReturnReason = "RESO";
        params.SellReason = "VEND";
        params.DeleteRizezudu = true;
        Store(params);
        erp::TCustSupp customer;
        customer.CustSupp = "C001";
        customer.CompanyName = "Bar Centrale";
        Store(customer);
        for (const char* code : {"01", "02"}) {
            erp::TCustSuppBranches branch;
            branch.CustSupp = "C001";
            branch.Branch = code;
            Store(branch);
        }
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = "PZ";
        Store(unit);
        for (const char* code : {"FRIGO", "SPINA", "BIRRA"}) {
            erp::TItem item;
            item.Item = code;
            item.Description = code;
            item.BaseUoM = "PZ";
            Store(item);
            // BIRRA stops here as a plain item, while FRIGO and SPINA go on to a TFreeLoanItems
            // row with IsFreeLoan set.
            if (std::string(code) == "BIRRA") continue;
            lendtables::TFreeLoanItems loan;
            loan.Item = code;
            loan.IsFreeLoan = true;
            Store(loan);
        }
        lendtables::TInterventions sanitising;
        sanitising.Intervention = "SAN";
        Store(sanitising);
        // Of the two lent goods only SPINA gets a planned intervention; a test that needs a good
        // without one can use FRIGO.
        lendtables::TInterventionItems plan;
        plan.Line = 1;
        plan.Item = "SPINA";
        plan.Intervention = "SAN";
        plan.Interval = 30;
        Store(plan);
    }
    void TearDown() override {
        // Closing comes before the checks, so whatever the closing itself reports or leaves open
        // is caught too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
        EXPECT_TRUE(CMessageBoxService::Get().GetUnanswered().empty());
    }
    static void Store(const SqlRecord& record) {
        // The parameter is const but SqlTable takes a record it can write to, so it works on a
        // clone. The clone is declared first and therefore outlives the table that points to it.
        const auto copy = record.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    Rows Query(const std::string& sql) { return company.GetConnection().Query(sql); }
    // The name goes into the SQL as it stands, so it may carry a condition, as in "T WHERE Line =
    // 1".
    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    // Gives null when no document could be run or when it is not a DSaleDoc. The caller does not
    // delete the result: TearDown closes it with the others.
    erp::DSaleDoc* Open(const char* ns = "ERP.Sales.Documents.DeliveryNotes") {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj,
                                                           "BackGround", ns);
        return adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
    }
    // A note of `reason` (and return reason) to branch `branch` of C001, saved; `untick` names
    // an operation the user unticks.
    // `refused`: the save is expected to fail.
    erp::DSaleDoc* Note(const char* reason, const char* returnReason, const char* branch,
                        const std::vector<Good>& goods, const char* untick = nullptr,
                        const char* ns = "ERP.Sales.Documents.DeliveryNotes",
                        const char* refused = nullptr) {
        erp::DSaleDoc* note = Open(ns);
        // EXPECT_TRUE records a failure without leaving the function, so the null check below is
        // still needed.
        EXPECT_TRUE(note && note->ADMNewDocument());
        if (!note) return nullptr;
        erp::TSaleDoc* header = note->GetHeader();
        header->DocumentDate = date;
        header->CustSupp = "C001";
        // The handler runs before the reasons and the branch are written, so the test's values are
        // set after whatever it fills in.
        note->DoCustomerChanged();
        header->InventoryReason = reason;
        header->ReturnInventoryReason = returnReason;
        note->GetShipping()->Branch = branch;
        for (const Good& good : goods) {
            erp::TSaleDocDetail* line = note->AddaLine();
            line->Item = good.item;
            line->Qty = 1;
            line->SerialNo = good.serial;
            line->ReferenceDocId = good.from;
            note->DoItemChanged(line);
        }
        if (untick) note->GetUpdateManager()->SetUserChoice(untick, false);
        // Only whether `refused` is null counts here: null demands a successful save, a text
        // demands a failed one.
        EXPECT_EQ(note->SaveRecord(), refused == nullptr) << note->GetMessages()->ToString();
        return note;
    }
    // Rows come sorted by branch and line so that tests can compare them by position; in each row
    // Item is at index 2 and IsRendered at index 4.
    Rows Movements() {
        return Query(
            "SELECT CustomerBranch, FreeLoanAction, Item, IdNumber, IsRendered, EntryId, "
            "InvEntryLine FROM QV_FreeLoanMoviments ORDER BY CustomerBranch, Line");
    }

    ModulesCompany company{"LendSalesHooks"};
    // The date of the next note.
    DataDate date{31, 1, 2025};
};

}  // namespace loanfixture
