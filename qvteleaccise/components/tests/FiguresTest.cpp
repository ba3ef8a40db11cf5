/*
 * Checks the excise figures on records inserted into a test company, first by calling
 * CTeleAcciseFunctions directly and then through the exported functions called by name. SetUp
 * gives BEER its units, and the tests add the reasons, document lines and stamp entries they need.
 * The stock comes from document lines and the stamps from inventory entries, while the reason
 * decides the register and the sign in both. The last two tests follow a context handle through
 * the shared list of state objects, where a stale or foreign handle must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "qvteleaccise/components/CTeleAcciseFunctions.h"
#include "qvteleaccise/components/FunctionsByName.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "tbgeneric/DataDate.h"
#include "tbges/CompanyInfo.h"
#include "tbges/FiscalCalendar.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"
#include "tbwoormviewer/WebServiceState.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace {

using exciseparts::CTeleAcciseFunctions;

// Filled by position in the tests: {true, false, true, false} is a reason that uses a register and
// charges it.
struct Flags {
    bool use, inventory, charge, discharge;
};

// BEER is kept in bottles (BT) of 0.5 litres (LI); the register "B" holds beer.
class FiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        erp::TItem beer;
        beer.Item = "BEER";
        beer.BaseUoM = "LI";
        InsertRecord(beer);
        erp::TItemsComparableUoM bottle;
        bottle.Item = "BEER";
        bottle.ComparableUoM = "BT";
        // Two BT equal one LI, so 10 BT are 5 LI.
        bottle.ComparableQty = 2;
        bottle.BaseUoMQty = 1;
        InsertRecord(bottle);
    }
    // The calendar sits in the company info shared by the whole process, so a year starting in
    // July would carry over into later tests if it were not put back.
    void TearDown() override { AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar()); }

    // The code must match the one given to Line or Stamps, since a line reaches its register and
    // its sign only through its reason.
    static void Reason(const char* code, Flags f, const char* type = "B") {
        excisetables::TCausaliAccise r;
        r.Reason = code;
        r.UseRegister = f.use;
        r.RegisterInventory = f.inventory;
        r.RegisterCharge = f.charge;
        r.RegisterDischarge = f.discharge;
        r.RegisterType = type;
        InsertRecord(r);
    }
    // The lines all belong to document 1, and the rising number keeps them distinct. The counter
    // is never reset within a test, not even when the table is emptied between cases.
    void Line(const char* reason, double qty, const DataDate& date, const char* uom = "LI") {
        cratestables::TAccisaDocumenti l;
        l.Document_Id = 1;
        l.Line = ++m_nLine;
        l.Item = "BEER";
        l.UoM = uom;
        l.Qty = qty;
        l.PostingDate = date;
        l.Reason = reason;
        InsertRecord(l);
    }
    // Writes one entry with a single detail line. The date and the reason stand on the header, the
    // item and the quantity on the detail, and EntryId joins the two.
    void Stamps(const char* reason, const char* item, double qty, const DataDate& date) {
        erp::TInventoryEntries e;
        e.EntryId = ++m_nEntry;
        e.PostingDate = date;
        e.Reason = reason;
        InsertRecord(e);
        erp::TInventoryEntriesDetail d;
        d.EntryId = m_nEntry;
        d.Line = 1;
        d.Item = item;
        d.Qty = qty;
        InsertRecord(d);
    }
    // The item is always marked as subject to duty, so the tests vary just the export flag, the
    // strip type and the strip cut.
    static void StampItem(const char* item, bool exported, const char* type, const char* cut) {
        cratestables::TAccisaArticolo a;
        a.Item = item;
        a.IsInlandDuty = true;
        a.Export = exported;
        a.StripType = type;
        a.StripCut = cut;
        InsertRecord(a);
    }
    double Stock(const DataDate& date, const char* uom = "LI", const char* type = "B") const {
        return figures.OnRitornaGiacenzaAllaData(date, DataStr(type), DataStr(uom)).GetValue();
    }

    // Members are built in this order and destroyed in reverse, so the company is there before the
    // figures object and outlives it.
    ModulesCompany company{"ExciseParts"};
    CTeleAcciseFunctions figures;
    int m_nLine = 0;
    long m_nEntry = 0;
};

TEST_F(FiguresTest, EachReasonGivesItsSignToTheRegister) {
    struct Case {
        const char* what;
        Flags flags;
        double expected;
    };
    const std::vector<Case> cases{
        {"charge adds", {true, false, true, false}, 10},
        {"discharge subtracts", {true, false, false, true}, -10},
        {"inventory adds", {true, true, false, false}, 10},
        {"charge and discharge cancel out", {true, false, true, true}, 0},
        {"a reason outside the registers counts nothing", {false, false, true, false}, 0},
    };
    for (const auto& c : cases) {
        // Both tables are emptied so that reason R can be inserted again with other flags and the
        // former case's 10 does not add to this one.
        company.GetConnection().Execute("DELETE FROM QV_InlandDutyReason");
        company.GetConnection().Execute("DELETE FROM QV_InlandDutyDoc");
        Reason("R", c.flags);
        Line("R", 10, DataDate(10, 3, 2026));
        EXPECT_DOUBLE_EQ(Stock(DataDate(31, 3, 2026)), c.expected) << c.what;
    }
}

// The date asked is included: 5 on 1 March and 7 on 31 March make 12, while the 11 posted on 1
// April stays out. The 100 belongs to register D through its reason, and a register without
// reasons gives 0.
TEST_F(FiguresTest, OnlyTheRegisterAskedAndOnlyLinesUpToTheDate) {
    Reason("CAR", {true, false, true, false});
    Reason("OTHER", {true, false, true, false}, "D");
    Line("CAR", 5, DataDate(1, 3, 2026));
    Line("CAR", 7, DataDate(31, 3, 2026));
    Line("CAR", 11, DataDate(1, 4, 2026));
    Line("OTHER", 100, DataDate(2, 3, 2026));
    EXPECT_DOUBLE_EQ(Stock(DataDate(31, 3, 2026)), 12);
    EXPECT_DOUBLE_EQ(Stock(DataDate(31, 3, 2026), "LI", "D"), 100);
    EXPECT_DOUBLE_EQ(Stock(DataDate(31, 3, 2026), "LI", "Z"), 0);
}

TEST_F(FiguresTest, TheFiscalYearThatHoldsTheDateBoundsThePeriod) {
    Reason("CAR", {true, false, true, false});
    // The quantities are powers of two, so each total tells exactly which lines were counted: 6
    // can only be 2 + 4.
    Line("CAR", 1, DataDate(31, 12, 2025));
    Line("CAR", 2, DataDate(1, 1, 2026));
    Line("CAR", 4, DataDate(30, 6, 2026));
    Line("CAR", 8, DataDate(1, 7, 2026));
    // Calendar years: from 1 January.
    EXPECT_DOUBLE_EQ(Stock(DataDate(30, 6, 2026)), 6);
    // Only the line of that same day falls in calendar year 2025 up to the date; the later ones
    // are past it.
    EXPECT_DOUBLE_EQ(Stock(DataDate(31, 12, 2025)), 1);
    // Years from July: 31 December 2025 belongs to the year that began on 1 July 2025.
    AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar(7));
    // The year now runs from 1 July 2025, so the line of 31 December joins in: 1 + 2 + 4.
    EXPECT_DOUBLE_EQ(Stock(DataDate(30, 6, 2026)), 7);
    // 1 July 2026 opens a new year, so the three earlier lines drop out and only the 8 is left.
    EXPECT_DOUBLE_EQ(Stock(DataDate(1, 7, 2026)), 8);
    // An empty date gives 0, although lines exist.
    EXPECT_DOUBLE_EQ(Stock(DataDate()), 0);
}

TEST_F(FiguresTest, LinesInAnotherUnitAreConverted) {
    Reason("CAR", {true, false, true, false});
    Line("CAR", 10, DataDate(2, 3, 2026), "BT");
    Line("CAR", 3, DataDate(3, 3, 2026), "LI");
    // 10 BT are 5 LI, plus 3 LI makes 8. The other way round, 3 LI are 6 BT, plus 10 makes 16.
    EXPECT_DOUBLE_EQ(Stock(DataDate(31, 3, 2026), "LI"), 8);
    EXPECT_DOUBLE_EQ(Stock(DataDate(31, 3, 2026), "BT"), 16);
    // A unit the item cannot be converted into counts nothing rather than the wrong figure.
    EXPECT_DOUBLE_EQ(Stock(DataDate(31, 3, 2026), "KG"), 0);
}

// Each entry but the first two breaks one condition of the figure for ST 075: another cut, an item
// not marked for export, a reason of register B instead of X, or a date after 31 March.
TEST_F(FiguresTest, StampsCountOnlyTheStampRegisterAndTheStampTypeAndCut) {
    Reason("STAMP", {true, false, true, false}, "X");
    Reason("USE", {true, false, false, true}, "X");
    Reason("OTHER", {true, false, true, false}, "B");
    StampItem("BOLLO", true, "ST", "075");
    StampItem("BOLLO2", true, "ST", "150");
    StampItem("NOEXP", false, "ST", "075");
    Stamps("STAMP", "BOLLO", 500, DataDate(2, 3, 2026));
    Stamps("USE", "BOLLO", 120, DataDate(3, 3, 2026));
    Stamps("STAMP", "BOLLO2", 50, DataDate(3, 3, 2026));
    Stamps("STAMP", "NOEXP", 70, DataDate(3, 3, 2026));
    Stamps("OTHER", "BOLLO", 1000, DataDate(3, 3, 2026));
    Stamps("STAMP", "BOLLO", 9, DataDate(1, 4, 2026));
    const auto stamps = [&](const char* type, const char* cut) {
        return figures
            .OnRitornaContrassegniAllaData(DataDate(31, 3, 2026), DataStr(type), DataStr(cut))
            .GetValue();
    };
    // 500 charged less 120 discharged.
    EXPECT_DOUBLE_EQ(stamps("ST", "075"), 380);
    EXPECT_DOUBLE_EQ(stamps("ST", "150"), 50);
    EXPECT_DOUBLE_EQ(stamps("XX", "075"), 0);
}

// A state object another library keeps in the same list.
class ForeignState : public CObject {};

// A string argument the caller owns and frees.
struct Raw {
    TbString text;
    explicit Raw(const char* value) : text(TbStringAlloc(value)) {}
    ~Raw() { TbStringFree(text); }
    // A copy would hold the same text, and both destructors would free it.
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
};

TEST_F(FiguresTest, ByNameAContextLivesFromCreateToDisposeAndNoLonger) {
    Reason("CAR", {true, false, true, false});
    Line("CAR", 10, DataDate(2, 3, 2026));
    const TbWindow window = AfxGetMainWindow();
    const TbHandle context = __TeleAcciseFunctions_Create(window);
    ASSERT_NE(context, 0u);
    // New texts are allocated for each call and freed only when the lambda returns, after the
    // function has finished with them.
    const auto stock = [&](TbHandle handle) {
        Raw date("2026-03-31"), type("B"), uom("LI");
        return __QVTeleAccise_RitornaGiacenzaAllaData(window, handle, &date.text, &type.text,
                                                      &uom.text);
    };
    EXPECT_DOUBLE_EQ(stock(context), 10);
    EXPECT_TRUE(__TeleAcciseFunctions_Dispose(window, context));
    EXPECT_FALSE(AfxExistWebServiceStateObject(context));
    // The handle is stale now: checked before any use, never followed.
    EXPECT_DOUBLE_EQ(stock(context), 0);
    // Zero is also a valid stock, so the error text is what tells a refused handle from an empty
    // register.
    EXPECT_STREQ(TbGetLastError(), "Invalid context object: CTeleAcciseFunctions");
    // A second dispose of the same handle, and a number that was never handed out as one, must
    // both report false.
    EXPECT_FALSE(__TeleAcciseFunctions_Dispose(window, context));
    EXPECT_FALSE(__TeleAcciseFunctions_Dispose(window, 12345));
}

TEST_F(FiguresTest, DisposeLeavesAnotherLibrarysStateObjectAlone) {
    const TbWindow window = AfxGetMainWindow();
    // The handle is a live entry of the list but its object is of another class, so finding the
    // handle is not enough: the kind has to be checked too.
    const TbHandle foreign = AfxAddWebServiceStateObject(new ForeignState);
    EXPECT_FALSE(__TeleAcciseFunctions_Dispose(window, foreign));
    EXPECT_TRUE(AfxExistWebServiceStateObject(foreign));
    Raw date("2026-03-31"), type("B"), uom("LI");
    __QVTeleAccise_RitornaGiacenzaAllaData(window, foreign, &date.text, &type.text, &uom.text);
    EXPECT_STREQ(TbGetLastError(), "Invalid context object: CTeleAcciseFunctions");
    // The refused object is still in the list, so the test takes it out itself and leaves nothing
    // for later tests.
    EXPECT_TRUE(AfxRemoveWebServiceStateObject(foreign, true));
}

}  // namespace
