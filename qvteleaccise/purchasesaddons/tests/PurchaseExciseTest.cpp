/*
 * Checks the excise figures, the editing rules, the payment proposals and the guarantee warning on
 * a bill of lading run against a test company. The fixture inserts units, items, reasons and a
 * register; NewBill then opens the bill and sets the document and hook pointers that the other
 * helpers use, so it has to succeed first. Added lines and edits reach the hook through the
 * document's events and notifications, while OnPrepareAuxData is called directly. GuaranteeTest
 * adds registers under guarantee and stored duty, and saves whole bills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "qvteleaccise/purchasesaddons/CDPurchaseTeleAccise.h"
#include "qvteleaccise/purchasesaddons/PurchaseExciseIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/DBTVersamentoAccisa.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExciseGridIds.h"

namespace {

using cratespurchaseshooks::CDPurchaseAccisa;
using cratestables::TAccisaDocumenti;
using excisepurchaseshooks::CDPurchaseTeleAccise;
using namespace excisepurchaseshooks;

// GRAPPA is kept in bottles (BT): 6 bottles are 4.5 anhydrous litres (LA) and 4.2 litres (LI).
// BIRRA is excised by degrees Plato, 0.33 hectolitres a unit.
class PurchaseExciseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        // The fixed date is the posting date of the lines AddLine makes. GuaranteeTest also counts
        // stored duty only up to this day, so its line of 11 March is left out.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        for (const char* code : {"LA", "LI", "BT"}) {
            erp::TUnitsOfMeasure unit;
            unit.UnitOfMeasure = code;
            InsertRecord(unit);
        }
        for (const char* code : {"DAS", "DSC"}) {
            cratestables::TDocumentiVerbali verbal;
            verbal.Doc = code;
            InsertRecord(verbal);
        }
        // At position 0 the register stays out of the guarantee sum; GuaranteeTest puts D at
        // position 1 to bring it in.
        Register("D", 0, 0);
        excisetables::TTeleAcciseDefault parameters;
        parameters.Default_Id = "KEY";
        parameters.AnhydrousUM = "LA";
        parameters.HydrateUM = "LI";
        // GuaranteeTest relies on this being under the 800 its registers reach with a new CAR
        // bill.
        parameters.BranchGuarantee = 700;
        InsertRecord(parameters);
        // The empties grid of purchase documents saves only once its rebuild is done.
        hubtables::TCalicoreDefault empties;
        empties.Default_Id = 1;
        empties.RicostruzioneVuoti = true;
        InsertRecord(empties);
        erp::TCustSupp supplier;
        supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
        supplier.CustSupp = "F1";
        InsertRecord(supplier);
        erp::TItem grappa;
        grappa.Item = "GRAPPA";
        grappa.BaseUoM = "BT";
        InsertRecord(grappa);
        erp::TItem beer;
        beer.Item = "BIRRA";
        InsertRecord(beer);
        // A bottle holds 3 / 4 = 0.75 anhydrous litres and 7 / 10 = 0.7 hydrated ones. The
        // expected litres and duties of the tests are worked out from these two rates.
        Unit("LA", 3, 4);
        Unit("LI", 7, 10);
        Excise("GRAPPA", 0, 0);
        // BIRRA has no unit conversions: its hydrated litres come from the 0.33 hectolitres, which
        // make 33 litres a unit.
        Excise("BIRRA", 1, 0.33);
        Reason("CAR", true, false, "D", "DAS", "DSC");
        Reason("SCA", false, true, "D", "", "");
    }
    void TearDown() override {
        // Closed before the check, so that an assertion reported while a document closes fails the
        // test too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // States that `comparable` of the unit equal `base` bottles; a quantity in bottles is
    // converted by comparable / base.
    static void Unit(const char* uom, double comparable, double base) {
        erp::TItemsComparableUoM unit;
        unit.Item = "GRAPPA";
        unit.ComparableUoM = uom;
        unit.ComparableQty = comparable;
        unit.BaseUoMQty = base;
        InsertRecord(unit);
    }
    // Type 0 is taxed on anhydrous litres, and `hectoliters` is then left at 0. Type 1 is taxed on
    // hectolitre-degrees, which need the hectolitres of one unit.
    static void Excise(const char* item, WORD type, double hectoliters) {
        cratestables::TAccisaArticolo a;
        a.Item = item;
        a.IsInlandDuty = true;
        a.InlandDutyType = DataEnum(7004, type);
        a.Hectoliters = hectoliters;
        InsertRecord(a);
    }
    // The register of the type, in place of any the company holds.
    static void Register(const char* type, WORD position, double share) {
        // Deleting first lets a test register the same type twice: GuaranteeTest replaces the D
        // its base fixture has already inserted.
        AfxGetDefaultSqlConnection()->Execute("DELETE FROM QV_Register WHERE RegisterType = ?",
                                              {std::string(type)});
        excisetables::TRegistri r;
        r.RegisterType = type;
        r.FiscalPosition = DataEnum(7017, position);
        r.PercGuarantee = share;
        InsertRecord(r);
    }
    // An inventory reason with its excise data.
    static void Reason(const char* code, bool charge, bool discharge, const char* type,
                       const char* verbal, const char* dischargeDoc) {
        // The excise data is a second record under the same code as the inventory reason, so both
        // are inserted for the reason to work on a bill.
        erp::TInventoryReasons reason;
        reason.Reason = code;
        InsertRecord(reason);
        excisetables::TCausaliAccise r;
        r.Reason = code;
        r.UseRegister = true;
        r.RegisterCharge = charge;
        r.RegisterDischarge = discharge;
        r.RegisterType = type;
        r.VerbalDoc = verbal;
        r.DischargeDoc = dischargeDoc;
        InsertRecord(r);
    }

    // A new bill of lading with its excise lines and this library's hook.
    bool NewBill(const char* reason = "") {
        // The three pointers are overwritten by each call, so lines and payments taken from an
        // earlier bill do not belong to the new one. The result is false when the document does
        // not open or either client document is not attached to it.
        bill = dynamic_cast<erp::DPurchaseDoc*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Purchases.Documents.BillOfLading", "Default"));
        if (!bill || !bill->NewRecord()) return false;
        excise =
            dynamic_cast<CDPurchaseAccisa*>(bill->GetClientDoc(RUNTIME_CLASS(CDPurchaseAccisa)));
        hook = dynamic_cast<CDPurchaseTeleAccise*>(
            bill->GetClientDoc(RUNTIME_CLASS(CDPurchaseTeleAccise)));
        if (!excise || !hook) return false;
        // The reason goes in through its control, as a user would enter it, so the hook's reaction
        // to the change runs. An empty reason is not typed at all.
        return Type(erp::purchases_ids::IDC_PD_SUPPLIER, "F1") &&
               (!*reason || Type(IDC_HOST_PURCHASE_REASON, reason));
    }
    bool Type(UINT id, const std::string& text) const {
        // A missing control, or one that does not parse values, gives false and not a crash.
        auto* control = dynamic_cast<CParsedCtrl*>(bill->GetFirstView()->FindControl(id));
        return control && control->SetUserValue(text);
    }
    // A new excise line of the item as the empties hooks add it, then the event they fire.
    TAccisaDocumenti* AddLine(const std::string& item, const std::string& uom, double qty,
                              double ifShare) const {
        auto* line = dynamic_cast<TAccisaDocumenti*>(excise->m_pDBTAccisaDocumenti->AddRecord());
        // Read after the record is added, so the first line of a bill is number 1.
        line->Line = excise->m_pDBTAccisaDocumenti->GetSize();
        line->Item = item;
        line->UoM = uom;
        line->Qty = qty;
        line->IFShare = ifShare;
        line->PostingDate = AfxGetApplicationDate();
        line->Reason = bill->GetHeader()->Reason;
        // The item, unit, quantity and rate must be in place by now, because the handler works out
        // the litres and the duty from them. The caller can read the results from the returned
        // line as soon as this returns.
        bill->FireAction("OnCalculateTeleAccise", line);
        return line;
    }
    cratestables::TVersamentoAccisa* Payment() const {
        return excise->m_pDBTVersamentoAccisa->GetVersamento();
    }
    // The user's edit of a cell of the current excise line.
    void Edited(UINT id) const { AfxSendCommand(bill, id, EN_VALUE_CHANGED); }

    // Being a member, the company exists before SetUp inserts its records and lasts until after
    // TearDown has closed the documents.
    ModulesCompany company{"ExcisePurchasesHooks"};
    erp::DPurchaseDoc* bill = nullptr;
    CDPurchaseAccisa* excise = nullptr;
    CDPurchaseTeleAccise* hook = nullptr;
};

TEST_F(PurchaseExciseTest, EachNewLineGetsItsLitresAndExcise) {
    struct Case {
        const char* what;
        const char* item;
        const char* uom;
        double qty, ifShare;
        double anhydrous, hydrate, duty;
    };
    // Litres are the whole quantity when the line is in that litre unit, and those of a single
    // unit otherwise. Six bottles show 0.75, yet the duty is on all 4.5 litres: 4.5 x 1000 / 100 =
    // 45. The 4.2 LI are the same six bottles, so they show 4.5 / 4.2 = 1.0714 anhydrous litres a
    // unit and again 45. The beer has no duty until its Plato degrees are given.
    const std::vector<Case> cases{
        {"in the anhydrous unit", "GRAPPA", "LA", 10, 800, 10, 0.933333333333, 80},
        {"converted, litres per unit", "GRAPPA", "BT", 6, 1000, 0.75, 0.7, 45},
        {"no quantity: no litres, nothing divided", "GRAPPA", "BT", 0, 1000, 0, 0, 0},
        {"degrees Plato: hydrated litres of a unit", "BIRRA", "BT", 10, 2, 0, 33, 0},
        {"in the hydrated unit", "GRAPPA", "LI", 4.2, 1000, 1.071428571429, 4.2, 45},
    };
    ASSERT_TRUE(NewBill());
    for (const auto& c : cases) {
        const TAccisaDocumenti* line = AddLine(c.item, c.uom, c.qty, c.ifShare);
        EXPECT_NEAR(line->AnhydrousLT.GetValue(), c.anhydrous, 1e-6) << c.what;
        EXPECT_NEAR(line->HydrateLT.GetValue(), c.hydrate, 1e-6) << c.what;
        EXPECT_NEAR(line->InlandDuty.GetValue(), c.duty, 1e-5) << c.what;
    }
}

// The edits reach the hook as the grid's notifications reach every client document of a real
// bill of lading, which carries the purchase empties hooks too.
TEST_F(PurchaseExciseTest, EditingALineTakesItsExciseAgain) {
    ASSERT_TRUE(NewBill());
    EXPECT_NE(bill->GetClientDoc(RUNTIME_CLASS(cratespurchaseshooks::CDPurchaseDoc)), nullptr);
    // Each line is edited before the next one is added, since an edit acts on the current line.
    TAccisaDocumenti* beer = AddLine("BIRRA", "BT", 10, 2);
    beer->GrPlato = 12;
    Edited(IDC_EXCISE_GR_PLATO);
    EXPECT_DOUBLE_EQ(beer->TotHL.GetValue(), 40);  // 12 x 0.33 x 10 = 39.6
    // The duty is on the rounded hectolitre-degrees: 40 x 2 = 80, where 39.6 would give 79.2.
    EXPECT_DOUBLE_EQ(beer->InlandDuty.GetValue(), 80);
    beer->Qty = 20;
    Edited(IDC_EXCISE_QTY);
    EXPECT_DOUBLE_EQ(beer->TotHL.GetValue(), 79);  // 79.2
    // A total typed by hand is taxed as it stands, 100 x 2 = 200, and is not worked out again from
    // the degrees and the quantity.
    beer->TotHL = 100;
    Edited(IDC_EXCISE_TOT_HL);
    EXPECT_DOUBLE_EQ(beer->InlandDuty.GetValue(), 200);

    TAccisaDocumenti* grappa = AddLine("GRAPPA", "BT", 6, 1000);
    grappa->AnhydrousLT = 1;
    Edited(IDC_EXCISE_ANHYDROUS_LT);
    // The typed litre is per bottle: 1 x 6 x 1000 / 100 = 60.
    EXPECT_DOUBLE_EQ(grappa->InlandDuty.GetValue(), 60);
    grappa->Qty = 12;
    Edited(IDC_EXCISE_QTY);
    // The new quantity keeps the typed litre per bottle: 12 x 1000 / 100 = 120. Converting the
    // bottles again at 0.75 would give 90.
    EXPECT_DOUBLE_EQ(grappa->InlandDuty.GetValue(), 120);
    // In the anhydrous unit the litres follow the quantity.
    TAccisaDocumenti* pure = AddLine("GRAPPA", "LA", 10, 800);
    pure->Qty = 5;
    Edited(IDC_EXCISE_QTY);
    EXPECT_DOUBLE_EQ(pure->AnhydrousLT.GetValue(), 5);
    EXPECT_DOUBLE_EQ(pure->InlandDuty.GetValue(), 40);
}

// A quantity typed in the excise tab's grid reaches the hook as the user's edit.
TEST_F(PurchaseExciseTest, AQuantityTypedInTheExciseGridTakesTheExciseAgain) {
    ASSERT_TRUE(NewBill());
    const TAccisaDocumenti* pure = AddLine("GRAPPA", "LA", 10, 800);
    auto* tabs = dynamic_cast<CTabManager*>(
        bill->GetFirstView()->GetDlgItem(erp::purchases_ids::IDC_PD_TAB_MANAGER));
    ASSERT_NE(tabs, nullptr);
    // The tab is activated before its dialog is asked for the grid.
    ASSERT_TRUE(tabs->Activate(cratespurchaseshooks::IDD_ACCISA_DOCUMENTI));
    auto* grid =
        dynamic_cast<CBodyEdit*>(tabs->GetDialog(cratespurchaseshooks::IDD_ACCISA_DOCUMENTI)
                                     ->GetDlgItem(cratespurchaseshooks::IDC_ACCISA_GRID));
    ASSERT_NE(grid, nullptr);
    // Row 0 is the line added above. Unlike Edited, this sets the value and sends the notification
    // through the grid itself; 5 x 800 / 100 = 40 shows that the hook received it.
    ASSERT_TRUE(grid->SetCellValue(0, IDC_EXCISE_QTY, "5"));
    EXPECT_DOUBLE_EQ(pure->AnhydrousLT.GetValue(), 5);
    EXPECT_DOUBLE_EQ(pure->InlandDuty.GetValue(), 40);
}

TEST_F(PurchaseExciseTest, WhatALineLetsTheUserEditFollowsItsItem) {
    ASSERT_TRUE(NewBill());
    const TAccisaDocumenti* beer = AddLine("BIRRA", "BT", 10, 2);
    const TAccisaDocumenti* bottles = AddLine("GRAPPA", "BT", 6, 1000);
    const TAccisaDocumenti* litres = AddLine("GRAPPA", "LA", 6, 1000);
    // Called once after all three lines are added, so the rules must reach each line and not just
    // the current one.
    hook->OnPrepareAuxData();
    // One letter per column, R for read-only and E for editable, in the order anhydrous litres,
    // hectolitre-degrees, Plato degrees.
    const auto rule = [](const TAccisaDocumenti* l) {
        return std::string(l->AnhydrousLT.IsReadOnly() ? "R" : "E") +
               (l->TotHL.IsReadOnly() ? "R" : "E") + (l->GrPlato.IsReadOnly() ? "R" : "E");
    };
    EXPECT_EQ(rule(beer), "REE");
    EXPECT_EQ(rule(bottles), "ERR");
    // In the anhydrous unit the litres are the quantity itself, so they cannot be edited apart
    // from it.
    EXPECT_EQ(rule(litres), "RRR");
}

TEST_F(PurchaseExciseTest, TheReasonProposesThePaymentDataAndKeepsWhatIsFilled) {
    ASSERT_TRUE(NewBill());
    ASSERT_TRUE(Type(erp::purchases_ids::IDC_PD_DOCNO, "B77"));
    // Filled before the reason is typed, so that the DAS proposed by CAR finds the column taken.
    Payment()->VerbalDoc = "MINE";
    ASSERT_TRUE(Type(IDC_HOST_PURCHASE_REASON, "CAR"));
    const cratestables::TVersamentoAccisa* payment = Payment();
    EXPECT_EQ(payment->VerbalDoc.GetString(), "MINE");
    EXPECT_EQ(payment->DischargeDoc.GetString(), "DSC");
    EXPECT_EQ(payment->DischargeNo.GetString(), "B77");
    // What the reason proposed follows it and the number; what the user typed stays.
    ASSERT_TRUE(Type(erp::purchases_ids::IDC_PD_DOCNO, "B78"));
    // The number typed after the reason is picked up here, when the document prepares its
    // auxiliary data.
    hook->OnPrepareAuxData();
    EXPECT_EQ(Payment()->DischargeNo.GetString(), "B78");
    ASSERT_TRUE(Type(IDC_HOST_PURCHASE_REASON, ""));
    EXPECT_EQ(Payment()->VerbalDoc.GetString(), "MINE");
    EXPECT_TRUE(Payment()->DischargeDoc.IsEmpty());
    EXPECT_TRUE(Payment()->DischargeNo.IsEmpty());
}

class GuaranteeTest : public PurchaseExciseTest {
protected:
    void SetUp() override {
        // The base records come first: the reason CAR and the parameters are used below, and its
        // register D is replaced by the next line.
        PurchaseExciseTest::SetUp();
        Register("D", 1, 50);
        Register("E", 1, 100);
        // B is at position 0, so the 9999 stored for it must not count even though its share is
        // 100. If it did, the total would be far from the 800 expected.
        Register("B", 0, 100);
        Reason("CARE", true, false, "E", "", "");
        Reason("SCAE", false, true, "E", "", "");
        Reason("CARB", true, false, "B", "", "");
        // Stored charges on D count for half: 1000 gives 500. On E the 300 charged less the 100
        // discharged count in full, so the balance is 700 before any new bill.
        Stored(90, "CAR", 1000, DataDate(1, 3, 2026));
        Stored(91, "CARE", 300, DataDate(2, 3, 2026));
        Stored(92, "SCAE", 100, DataDate(3, 3, 2026));
        Stored(93, "CARB", 9999, DataDate(3, 3, 2026));
        // Before the fiscal year and after the date: not counted.
        Stored(94, "CAR", 5000, DataDate(31, 12, 2025));
        Stored(95, "CAR", 5000, DataDate(11, 3, 2026));
    }
    static void Stored(long document, const char* reason, double duty, const DataDate& date) {
        TAccisaDocumenti line;
        // Each call uses a different document number, which lets the line number stay at 1.
        line.Document_Id = static_cast<std::int32_t>(document);
        line.Line = 1;
        line.Item = "GRAPPA";
        line.InlandDuty = duty;
        line.Reason = reason;
        line.PostingDate = date;
        InsertRecord(line);
    }
    void Guarantee(double amount) {
        // Written straight to the table, so it is called before the bill that should see the new
        // amount is opened.
        company.GetConnection().Execute("UPDATE QV_TeleAcciseDefault SET BranchGuarantee = " +
                                        std::to_string(amount));
    }
    // Saves a bill of the reason with one line of 200 of excise; the boxes shown.
    std::vector<std::string> Save(const char* reason) {
        // Created before the bill is opened, so boxes shown at any step up to the save are
        // collected.
        MessageBoxScript boxes;
        EXPECT_TRUE(NewBill(reason));
        // The excise line is built from the purchase line on save.
        company.GetConnection().Execute(
            "UPDATE QV_InlandDutyItems SET IFShare = 8000 WHERE Item = 'GRAPPA'");
        erp::TPurchaseDocDetail* line = bill->AddaLine();
        line->Item = "GRAPPA";
        line->UoM = "LA";
        // 2.5 anhydrous litres at 8000 a hectolitre: 2.5 x 8000 / 100 = 200 of duty.
        line->Qty = 2.5;
        EXPECT_TRUE(bill->SaveRecord());
        return boxes.GetShown();
    }
    static bool Warned(const std::vector<std::string>& boxes) {
        return std::any_of(boxes.begin(), boxes.end(), [](const std::string& box) {
            // Both texts must be in the same box. The total is padded to 15 characters, so 800.00
            // has nine spaces of padding after the one in the message.
            return box.find(CDPurchaseTeleAccise::kGuaranteeExceeded) != std::string::npos &&
                   box.find("Totale Accisa raggiunta          800.00.") != std::string::npos;
        });
    }
};

// Registers under guarantee: D at 50 % (1000 + this bill's 200) and E at 100 % (300 - 100):
// 600 + 200 = 800.
TEST_F(GuaranteeTest, TheChargeOverTheGuaranteeWarnsAndSavesAllTheSame) {
    EXPECT_TRUE(Warned(Save("CAR")));
    // None of the lines stored by SetUp has a duty of 200, so the single row found is the new
    // bill's and proves that the warning did not stop the save.
    EXPECT_EQ(std::get<long long>(company.GetConnection().Query(
                  "SELECT COUNT(*) FROM QV_InlandDutyDoc WHERE InlandDuty = 200")[0][0]),
              1);
}

TEST_F(GuaranteeTest, AtTheGuaranteeOrOnADischargeThereIsNoWarning) {
    // The total is exactly 800 again, which shows that reaching the guarantee is allowed and only
    // passing it warns. The check is for no boxes at all, not just for the absence of this
    // warning.
    Guarantee(800);
    EXPECT_TRUE(Save("CAR").empty());
    AfxGetTbCmdManager()->CloseAllDocuments();
    Guarantee(0);
    // SCA discharges register D instead of charging it, so the save stays quiet although the
    // stored charges are still there.
    EXPECT_TRUE(Save("SCA").empty());
}

}  // namespace
