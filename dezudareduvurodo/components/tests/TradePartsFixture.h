/*
 * Turns short literal lists into stored rows, so that a test can state its data in a line or two.
 * The company is built with the fixture object, SetUp then stores the fiscal years and loads the
 * calendar from them, and the test adds its rows last. A test that needs other years replaces them
 * before asking for costs or discounts, because the date decides which year is read. For purchase
 * lines and fiscal data, the host record and the field sets attached to it are filled together and
 * stored by one insert.
 */
#pragma once
// A company with the libraries up to TradeParts loaded, and the rows the functions read: the
// company's fiscal years, plan lines, bills of lading (stored as the purchase documents and
// the plan's hooks store them) and item fiscal data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dezudareduvurodo/dbl/TItemDiscountLines.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "erp/core/CompanyFiscalCalendar.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradepartstest {

inline DataDate D(const char* text) {
    return DataDate::Parse(text);
}

// A plan line; `type` is 0 for an amount, 1 for a percentage.
struct PlanLine {
    // The fiscal year the line belongs to, set separately from its dates, so a test can store a
    // line whose dates alone would also fit another year.
    int year;
    int line;
    int type;
    double value;
    const char* start;
    // Empty means that the line has no end date.
    const char* end = "";
    bool disabled = false;
};

// A bill-of-lading line (or another purchase document's) as the hooks leave it.
struct BillLine {
    int line;
    double qty;
    // Per unit, like the discount and the charges below: quantity 5 at 30 adds 150 to the value
    // that is averaged.
    double netGoods;
    double commDiscount = 0;
    double charges = 0;  // spread over the four charge columns
};

class TradePartsFixture : public ::testing::Test {
protected:
    // Calendar years 2025 and 2026 unless a test stores others.
    void SetUp() override {
        FiscalYears({{2025, "2025-01-01", "2025-12-31"}, {2026, "2026-01-01", "2026-12-31"}});
    }

    struct Year {
        int number;
        const char* from;
        const char* to;
    };
    // Replaces all stored years and reloads the calendar, which must follow the inserts to see
    // them. The list must not be empty, since loading from an empty table returns false and fails
    // the assertion.
    void FiscalYears(std::initializer_list<Year> years) {
        company.GetConnection().Execute("DELETE FROM ERP_CompanyFiscalYears");
        for (const Year& y : years) {
            erp::TCompanyFiscalYears row;
            row.FiscalYear = y.number;
            row.FromDate = D(y.from);
            row.ToDate = D(y.to);
            InsertRecord(row);
        }
        ASSERT_TRUE(erp::CompanyFiscalCalendar::Load(&company.GetConnection()));
    }

    // The type of the record passed in decides which kind of plan line is stored. One record can
    // be reused for several calls, because the codes and all the plan values are set again before
    // each insert.
    void AddLine(tradetables::TItemDiscountLines& rec, const char* item, const char* supplier,
                 const PlanLine& p) {
        rec.Item = item;
        rec.Supplier = supplier;
        SetPlan(rec, p);
        InsertRecord(rec);
    }
    void AddSupplierLine(const char* supplier, const PlanLine& p) {
        tradetables::TSuppCommDiscounts rec;
        rec.Supplier = supplier;
        SetPlan(rec, p);
        InsertRecord(rec);
    }

    // Stores one document with its lines, all for the same item and with supplier FORN1. The type
    // and date are written to the header and repeated on every line.
    void Bill(int docId, const char* date, std::initializer_list<BillLine> lines,
              DWORD type = erp::enums::PurchaseDocBillOfLading, const char* item = "BIRRA") {
        erp::TPurchaseDoc header;
        header.PurchaseDocId = docId;
        header.DocumentType = type;
        header.DocumentDate = D(date);
        header.Supplier = "FORN1";
        InsertRecord(header);
        for (const BillLine& l : lines) {
            erp::TPurchaseDocDetail line;
            line.PurchaseDocId = docId;
            line.Line = l.line;
            line.DocumentType = type;
            line.DocumentDate = D(date);
            line.Item = item;
            line.Qty = l.qty;
            auto* values = SetOf<cratestables::TPurchaseDocDetailAddOn>(line);
            values->NetGoods = l.netGoods;
            // The four shares add up to the whole, so charges of 3.75 become 0.375, 0.75, 1.125
            // and 1.5. A cost that left out one of the columns would come out too low.
            values->Conai = l.charges * 0.1;
            values->InlandDuty = l.charges * 0.2;
            values->MarkState = l.charges * 0.3;
            values->Transport = l.charges * 0.4;
            SetOf<tradetables::TPianoPurchaseDocDetailAddOn>(line)->CommDiscountAmount =
                l.commDiscount;
            InsertRecord(line);
        }
    }

    struct Fiscal {
        double openingQty = 0;
        double openingValue = 0;
        double inBookInvValueNet = 0;
        double lastCost = 0;
        double lastCostNet = 0;
        double averageCostNet = 0;
    };
    // The item's fiscal data of the period the date falls in, storage "-".
    void FiscalData(const char* date, const Fiscal& f, const char* item = "BIRRA") {
        erp::TItemsFiscalData row;
        // Fills the year and period of the row from the date, so both agree with the company's
        // calendar. A failed assertion here ends just this helper, not the test that called it.
        ASSERT_TRUE(
            AfxGetCompanyInfo()->SetFiscalDataFromDate(D(date), row.FiscalYear, row.FiscalPeriod));
        row.Item = item;
        row.Storage = "-";
        row.OpeningQty = f.openingQty;
        row.OpeningValue = f.openingValue;
        row.LastCost = f.lastCost;
        auto* net = SetOf<tradetables::TItemsFiscalDataAddOn>(row);
        net->InBookInvValueNet = f.inBookInvValueNet;
        net->LastCostNet = f.lastCostNet;
        net->AverageCostNet = f.averageCostNet;
        InsertRecord(row);
    }

    // Finds the attached field set of the given type. The set has to be written before the record
    // is inserted. An absent set throws, which ends the test with a message where a null pointer
    // would crash it.
    template <class Set>
    static Set* SetOf(const SqlRecord& record) {
        auto* set = AddOnFieldsOf<Set>(&record);
        if (!set) throw std::runtime_error("the record carries no set of the libraries");
        return set;
    }

    ModulesCompany company{"TradeParts"};

private:
    static void SetPlan(tradetables::TDiscountLines& rec, const PlanLine& p) {
        rec.FiscalYear = p.year;
        rec.Line = p.line;
        // Number 0 is written as an "e" token and 1 as a "%" token.
        rec.DiscountType = DataEnum::MakeValue(7016, static_cast<WORD>(p.type));
        rec.DiscountValue = p.value;
        rec.Startingdate = D(p.start);
        rec.Endingdate = D(p.end);
        rec.IsDisabled = p.disabled;
    }
};

}  // namespace tradepartstest
