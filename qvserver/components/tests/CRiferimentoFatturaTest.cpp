/*
 * Checks two answers of CRiferimentoFattura: the earliest date among the documents linked to an
 * invoice, and a print flag taken from its host document. The date test fills the sale document
 * and cross reference tables through Doc and Link, then makes static calls with a host and an id.
 * The flag test needs no rows: it sets two switches on an in-memory host and runs DoPrintPDF,
 * IsPrintPDF and ResetPrintPDF in that order.
 */
#include <gtest/gtest.h>

#include "erp/sales/DDN.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/TCrossReferences.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/CRiferimentoFattura.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using hubparts::CRiferimentoFattura;

class RiferimentoFatturaTest : public ::testing::Test {
protected:
    static void Doc(long id, const DataDate& date) {
        erp::TSaleDoc doc;
        doc.SaleDocId = id;
        doc.DocumentDate = date;
        InsertRecord(doc);
    }
    static void Link(long origin, int originItem, long derived, int derivedItem) {
        erp::TCrossReferences link;
        link.OriginDocType = DataEnum(DataEnum::MakeValue(413, originItem));
        link.OriginDocId = origin;
        link.DerivedDocType = DataEnum(DataEnum::MakeValue(413, derivedItem));
        link.DerivedDocId = derived;
        InsertRecord(link);
    }
    ModulesCompany company{"HubParts"};
};

TEST_F(RiferimentoFatturaTest, EarliestLinkedDocumentDateOfAnInvoice) {
    // Document 3 has the earliest date, 1 January, so ignoring either the origin type or the
    // derived id would return it. With both respected, 10 March and 2 March remain and 2 March is
    // the answer.
    Doc(1, DataDate(10, 3, 2026));
    Doc(2, DataDate(2, 3, 2026));
    Doc(3, DataDate(1, 1, 2026));
    Link(1, 15, 50, 19);
    Link(2, 15, 50, 19);
    Link(3, 14, 50, 19);  // another kind of link
    Link(3, 15, 51, 19);  // another invoice
    Link(9, 15, 50, 19);  // a document that does not exist
    erp::DSaleInvoice invoice;
    erp::DDN deliveryNote;
    EXPECT_EQ(CRiferimentoFattura::RitornaDataRiferimento(&invoice, DataLng(50)),
              DataDate(2, 3, 2026));
    // An id without links gives an empty date, and so does a host that is not an invoice, even for
    // id 50, which has links.
    EXPECT_TRUE(CRiferimentoFattura::RitornaDataRiferimento(&invoice, DataLng(52)).IsEmpty());
    EXPECT_TRUE(CRiferimentoFattura::RitornaDataRiferimento(&deliveryNote, DataLng(50)).IsEmpty());
}

TEST_F(RiferimentoFatturaTest, PrintPdfFlagIsTheSameHoweverOftenAsked) {
    struct Case {
        bool invoice;
        bool printOnSave;
        bool preview;
        bool expected;
    };
    // The flag needs an invoice, print on save and no preview together; the three rows expecting
    // false each break one of these.
    const Case cases[] = {
        {true, true, false, true},
        {true, true, true, false},
        {true, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        erp::DSaleInvoice invoice;
        invoice.m_bPrintOnSave = c.printOnSave;
        invoice.m_bPrintPreview = c.preview;
        erp::DDN deliveryNote;
        // The cast gives both branches of the conditional a common type, as pointers to two
        // different document classes would not convert to each other.
        const CObject* host = c.invoice ? static_cast<const CObject*>(&invoice) : &deliveryNote;
        CRiferimentoFattura flag;
        // The return value is true even where the flag stays false, so it must not be read as the
        // flag.
        EXPECT_TRUE(flag.DoPrintPDF(host));
        EXPECT_EQ(flag.IsPrintPDF(), c.expected);
        EXPECT_TRUE(flag.DoPrintPDF(host));
        EXPECT_EQ(flag.IsPrintPDF(), c.expected);  // a second ask does not clear it
        flag.ResetPrintPDF();
        EXPECT_FALSE(flag.IsPrintPDF());
    }
}

}  // namespace
