// The view of lent goods through the host's storages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "rizezudu/dbl/VFreeLoanStorage.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace lendtest {
namespace {

using namespace lendtables;

// Checks which rows the view of lent goods yields from loan movements and the host's inventory
// entries. SetUp writes the source rows by plain SQL, Rows reads the view through VFreeLoanStorage
// and turns each row into one string, and the test compares the whole list. The comparison
// therefore covers missing rows, extra rows and the value of every printed column together.
class FreeLoanStorageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        SqlConnection& db = company.GetConnection();
        // Gives the reason an issued action for phase 1 and a received action for phase 2. The
        // actions left out are expected back as InventoryActionNone.
        db.Execute(
            "INSERT INTO ERP_InventoryReasons (Reason, Phase1IssuedAction, Phase2ReceivedAction) "
            "VALUES ('CONS', 6291457, 6291458)");
        // Entry 10 has a storage for both phases. Entry 11 has none for phase 2, and its reason
        // NONE has no row among the inventory reasons.
        db.Execute(
            "INSERT INTO ERP_InventoryEntries (EntryId, PostingDate, DocNo, Reason, CustSupp, "
            "StoragePhase1, StoragePhase2) VALUES "
            "(10, '2024-05-02 00:00:00', 'DDT1', 'CONS', 'C1', 'SEDE', 'COMOD'), "
            "(11, '2024-05-03 00:00:00', 'DDT2', 'NONE', 'C1', 'SEDE', '')");
        db.Execute(
            "INSERT INTO ERP_InventoryEntriesDetail (EntryId, Line, Item, Qty, UnitValue, "
            "LineAmount, Discount1, DiscountFormula, DiscountAmount) VALUES "
            "(10, 1, 'I1', 1, 100, 90, 10, '10', 10), (10, 2, 'I9', 5, 1, 5, 0, '', 0), "
            "(11, 1, 'I2', 2, 50, 100, 0, '', 0)");
        // Lines 1 of both entries are loan movements; one movement has no entry, another an
        // entry line that does not exist.
        db.Execute(
            "INSERT INTO QV_FreeLoanMoviments (CustomerBranch, Customer, Branch, Line, Item, "
            "IdNumber, EntryId, InvEntryLine) VALUES "
            "('C1B1', 'C1', 'B1', 1, 'I1', 'SN-1', 10, 1), ('C1B1', 'C1', 'B1', 2, 'I2', 'SN-2', "
            "11, 1), "
            "('C1B1', 'C1', 'B1', 3, 'I3', 'SN-3', 0, 0), ('C1B1', 'C1', 'B1', 4, 'I4', 'SN-4', "
            "10, 7)");
    }

    std::vector<std::string> Rows() {
        VFreeLoanStorage rec;
        // The table reads into rec, so Query and each MoveNext replace the field values that the
        // loop formats.
        SqlTable table(&rec);
        table.Open();
        table.SelectAll();
        // A view promises no row order of its own, so sorting by entry and then by phase makes the
        // list comparable.
        table.AddSortColumn(rec.IDMovMag);
        table.AddSortColumn(rec.Fase);
        table.Query();
        std::vector<std::string> rows;
        // The brackets hold the initial, received and issued actions in that order.
        for (; !table.IsEOF(); table.MoveNext())
            rows.push_back(cwsprintf(
                "%d/%d %s %s %s %s %s [%s|%s|%s] %s %s %s %s %s", int(rec.IDMovMag), int(rec.Fase),
                rec.DtaReg.FormatData().c_str(), rec.CliFor.Str().c_str(),
                rec.Causale.Str().c_str(), rec.NrDoc.Str().c_str(), rec.Articolo.Str().c_str(),
                rec.AzioneIniziale.Str().c_str(), rec.AzioneEntrata.Str().c_str(),
                rec.AzioneUscita.Str().c_str(), rec.Quantita.FormatData().c_str(),
                rec.ImpRiga.FormatData().c_str(), rec.ScontoFormula.Str().c_str(),
                rec.Deposito.Str().c_str(), rec.Matricola.Str().c_str()));
        return rows;
    }

    ModulesCompany company{"LendTables"};
};

TEST_F(FreeLoanStorageViewTest, ListsTheEntryLineOfEachLoanMovementPerPhase) {
    const std::string none = std::to_string(erp::enums::InventoryActionNone);
    // DataDate takes day, month, year: this is 2 May, the posting date of entry 10.
    const std::string may2 = DataDate(2, 5, 2024).FormatData();
    const std::string may3 = DataDate(3, 5, 2024).FormatData();
    const std::vector<std::string> expected = {
        "10/1 " + may2 + " C1 CONS DDT1 I1 [" + none + "|" + none + "|6291457] " +
            DataQty(1).FormatData() + " " + DataMon(90).FormatData() + " 10 SEDE SN-1",
        "10/2 " + may2 + " C1 CONS DDT1 I1 [" + none + "|6291458|" + none + "] " +
            DataQty(1).FormatData() + " " + DataMon(90).FormatData() + " 10 COMOD SN-1",
        "11/1 " + may3 + " C1 NONE DDT2 I2 [||] " + DataQty(2).FormatData() + " " +
            DataMon(100).FormatData() + "  SEDE SN-2",
    };
    EXPECT_EQ(Rows(), expected);
}

}  // namespace
}  // namespace lendtest
