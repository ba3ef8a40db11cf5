// The records' shape, which the loan documents, hooks and batches rely on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LendTablesFixture.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TBranchProducts.h"
#include "rizezudu/dbl/TContractDetail.h"
#include "rizezudu/dbl/TContracts.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TSimHoursTechnicians.h"
#include "rizezudu/dbl/TTechnicianCosts.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/dbl/VFreeLoanStorage.h"
#include "tbgeneric/StrUtil.h"
#include "testing/TestRecords.h"

namespace lendtest {
namespace {

using namespace lendtables;

// "Name1 Name2 ..." for the numbered columns, each with its marks.
std::string Numbered(const char* format, int last, const char* marks = "") {
    // Names are joined by single spaces and the marks follow each name, so ("Day%dHours", 2, "@")
    // gives "Day1Hours@ Day2Hours@". A last below 1 gives an empty text.
    std::string out;
    for (int n = 1; n <= last; ++n) out += (n > 1 ? " " : "") + cwsprintf(format, n) + marks;
    return out;
}

// Column names in bind order; "^" marks an upper-case code, "@" a time column, "~" a local one.
std::string Layout(const SqlRecord& record) {
    // Marks are appended in the fixed order "^", "@", "~", so an expected text for a column with
    // several of them must use that order. A local column is listed too, which is how "IsDelete~"
    // gets into the movements' expected text.
    std::string text;
    for (const auto& c : record.GetColumns())
        text += (text.empty() ? "" : " ") + c.name + (c.obj->IsUpperCase() ? "^" : "") +
                (c.obj->IsAsTime() ? "@" : "") + (c.local ? "~" : "");
    return text;
}

// Compares each record's whole layout as one text, so a column that is renamed, moved, added,
// dropped or differently marked fails the case of its table.
TEST(LendRecords, BindTheirColumnsInTableOrderWithTheirMarks) {
    struct Case {
        const CRuntimeClass* cls;
        const char* table;
        std::string columns;
        // False unless a case says otherwise; only the last entry, QV_FreeLoanStorage, sets it.
        bool view = false;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(TFreeLoanDefault), "QV_FreeLoanDefault",
         "Document_Id^ DeliveryReason^ ReturnReason^ InventoryReason^ FreeLoanStorage Reference "
         "PrintContract SellReason^ DeleteRizezudu DeleteContratti"},
        {RUNTIME_CLASS(TFreeLoanItems), "QV_FreeLoanItems",
         "Item^ Description IsFreeLoan Amortization"},
        {RUNTIME_CLASS(TInterventionItems), "QV_InterventionItems",
         "Line Item^ Description Intervention DescriIntervention Technician DescriTechnician "
         "Interval NotFurther Hours@ Notes"},
        {RUNTIME_CLASS(TInterventions), "QV_Interventions", "Intervention^ Description Technician"},
        {RUNTIME_CLASS(TTechnicians), "QV_Technicians",
         "Technician^ Name Address City County ZIPCode Country Telephone1 Telephone2 Fax Notes"},
        {RUNTIME_CLASS(TTechnicianCosts), "QV_TechnicianCosts",
         "Technician^ StartingDate EndingDate OrdinaryCost StraordinaryCost"},
        {RUNTIME_CLASS(TContracts), "QV_Contracts",
         "Contract_Id Customer CompName ContractNo ContractDate ExpirationDate IsRendered "
         "ReturnDate IsDisabled Notes TotContract Doc_Id DocNo DocDate"},
        {RUNTIME_CLASS(TContractDetail), "QV_ContractDetail",
         "Contract_Id Line Item Description UoM Qty IdNumber UnitValue LineAmount ReturnDate"},
        {RUNTIME_CLASS(TBranchPlants), "QV_BranchPlants",
         "CustomerBranch Customer^ Branch^ Notes NotesSigned"},
        {RUNTIME_CLASS(TFreeLoanMoviments), "QV_FreeLoanMoviments",
         "CustomerBranch Customer^ Branch^ Line FreeLoanAction IsRendered Item^ Description "
         "IdNumber Qty PlantDate FiscalYear Notes EntryId InvEntryLine EntryNotes SellId "
         "SellLine SellNotes IsDelete~"},
        {RUNTIME_CLASS(TBranchProducts), "QV_BranchProducts",
         "Customer CustomerBranch Branch Line Item^ Description IdNumber InstallationDate "
         "CessationDate Maintenance " +
             Numbered("Product%d", 12)},
        {RUNTIME_CLASS(TBranchInterventions), "QV_BranchInterventions",
         "Line CustomerBranch Customer^ Branch^ Item^ Description IdNumber Intervention^ "
         "DescriIntervention InterventionDate Technician^ DescriTechnician StartingHour@ "
         "EndingHour@ IsExecuted IsCancelled IsExpired EntryId InvEntryLine Month FiscalYear "
         "Notes IsStraordinary ExeDate InterventionId SourceId GoodLineId PlanLine"},
        {RUNTIME_CLASS(TBranchAvailability), "QV_BranchAvailability",
         "Line CustomerBranch Customer^ Branch^ StartingDay EndingDay Notes"},
        {RUNTIME_CLASS(TFreeLoanMovBranch), "QV_FreeLoanMovBranch", "Document_Id MovimenBranch"},
        {RUNTIME_CLASS(TSimHoursTechnicians), "QV_SimHoursTechnicians",
         "Technician Month Year " + Numbered("Day%dHours", 31, "@")},
        {RUNTIME_CLASS(VFreeLoanStorage), "QV_FreeLoanStorage",
         "DtaReg CliFor Causale Fase AzioneIniziale AzioneEntrata AzioneUscita Articolo Quantita "
         "IDMovMag NrDoc ValUni Sconto1 Sconto2 ScontoFormula ImpRiga ImpSconto Deposito "
         "Matricola",
         true},
    };
    // The trace adds the table's name to a failure. A record that can't be created ends the whole
    // test, since the lines after it dereference the pointer; a wrong name, view flag or layout
    // lets the remaining tables still be checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const auto rec = CreateRecord(c.cls);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->GetTableName(), c.table);
        EXPECT_EQ(rec->IsView(), c.view);
        EXPECT_EQ(Layout(*rec), c.columns);
    }
}

// Gives every column a value that tells it apart from its default.
void Fill(SqlRecord& record) {
    // Position of the column counted from 1. Basing the values on it makes columns of the same
    // type differ, so a copy that mixed up two text columns would show: the second column gets
    // "V2", the eighth "V8".
    int n = 0;
    for (const auto& c : record.GetColumns()) {
        ++n;
        switch (c.obj->GetDataType()) {
            case DataType::String:
                c.obj->SetDbValue(cwsprintf("V%d", n));
                break;
            case DataType::Date:
                // The remainder keeps the day within 1 to 28, valid in any month: column 11 gets
                // 2024-03-12 and column 28 gets 2024-03-01.
                c.obj->SetDbValue(cwsprintf("2024-03-%02d 00:00:00", n % 28 + 1));
                break;
            case DataType::Money:
            case DataType::Quantity:
                // The half gives the value a fraction, so a copy that cut it to a whole number
                // would be noticed.
                c.obj->SetDbValue(n + 0.5);
                break;
            case DataType::Bool:
                c.obj->SetDbValue(1LL);
                break;
            case DataType::Enum:
                // The sale action is used because the delivery action is the default and could not
                // be told from an untouched column.
                c.obj->SetDbValue(static_cast<long long>(kFreeLoanSale));
                break;
            default:
                c.obj->SetDbValue(static_cast<long long>(n));
        }
    }
}

// Takes one movement through its life: fresh, filled, copied in both ways, then reset. The steps
// depend on their order, as the copies mean something only after filling and the reset only after
// there is something to clear.
TEST(LendRecords, StartEmptyCopyEveryColumnAndInitPutsTheDefaultsBack) {
    TFreeLoanMoviments movement;
    // The enum packs its two numbers as 7015 * 65536 + 0 = 459735040. The sale action checked
    // below is item 3 of the same group, hence 459735043.
    EXPECT_EQ(movement.FreeLoanAction.GetValue(), 459735040u);  // 7015:0, delivery
    EXPECT_FALSE(movement.IsRendered);
    // The action column must count as empty too, although its default is a large number and not
    // zero.
    for (const auto& c : movement.GetColumns()) EXPECT_TRUE(c.obj->IsEmpty()) << c.name;
    EXPECT_EQ(TFreeLoanMoviments(false).FreeLoanAction.GetValue(), kFreeLoanDelivery);
    EXPECT_EQ(kFreeLoanSale, 459735043u);

    // Filling comes before copying, since copies of an untouched record would equal any new one
    // and prove nothing.
    Fill(movement);
    const TFreeLoanMoviments copy(movement);
    TFreeLoanMoviments assigned;
    assigned = movement;
    // Copy constructor and assignment are checked apart, column by column, because either could
    // miss a member that the other copies. The index printed on failure is the column's position
    // from 0.
    for (int i = 0; i < movement.GetSize(); ++i) {
        EXPECT_EQ(copy.GetAt(i).obj->GetDbValue(), movement.GetAt(i).obj->GetDbValue()) << i;
        EXPECT_EQ(assigned.GetAt(i).obj->GetDbValue(), movement.GetAt(i).obj->GetDbValue()) << i;
    }
    // Every column holds a non-default value here, so equality with a new record shows that Init
    // resets them all, including the action, which goes back from sale to delivery.
    movement.Init();
    EXPECT_TRUE(movement.IsEqual(TFreeLoanMoviments()));
    EXPECT_EQ(movement.FreeLoanAction.GetValue(), kFreeLoanDelivery);
}

// The getters return pointers, so these checks ask for the very same column object as the lookup
// by name, not just for an equal value.
TEST(LendRecords, NumberedColumnsAreReachedByTheirNumber) {
    TBranchProducts products;
    TSimHoursTechnicians hours;
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(products.GetProduct(n),
                  products.GetDataObjFromColumnName(cwsprintf("Product%d", n)));
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(hours.GetDayHours(d), hours.GetDataObjFromColumnName(cwsprintf("Day%dHours", d)));
    // Numbers start at 1, so 0 is outside the range just as 13 is for products and 32 for days.
    // The answer is then a null pointer, which callers have to expect.
    for (int outside : {0, 13, -1}) EXPECT_EQ(products.GetProduct(outside), nullptr);
    for (int outside : {0, 32}) EXPECT_EQ(hours.GetDayHours(outside), nullptr);
}

class LendRecordsStoredTest : public LendTablesFixture {};

// Checks the local column from two sides: the created table has no such column, and a mark set
// before the insert is gone when the row is read back.
TEST_F(LendRecordsStoredTest, TheDeleteMarkOfAMovementNeverReachesTheDatabase) {
    CreateTables({RUNTIME_CLASS(TFreeLoanMoviments)}, {});
    EXPECT_TRUE(db().Query("SELECT 1 FROM pragma_table_info('QV_FreeLoanMoviments') "
                           "WHERE name = 'IsDelete'")
                    .empty());
    TFreeLoanMoviments movement;
    movement.CustomerBranch = "C1B1";
    movement.Line = 1;
    // Set to true on purpose: with the default false, the last check would pass even if the mark
    // were stored.
    movement.l_IsDelete = true;
    Insert(movement);

    // A second record receives the row, so nothing left over in the inserted one can influence the
    // result.
    TFreeLoanMoviments read;
    SqlTable table(&read);
    table.Open();
    table.SelectAll();
    table.Query();
    // Without a row the remaining checks would only look at an empty record, so the test stops
    // here.
    ASSERT_FALSE(table.IsEOF());
    EXPECT_EQ(read.CustomerBranch.GetString(), "C1B1");
    EXPECT_FALSE(read.l_IsDelete);
}

}  // namespace
}  // namespace lendtest
