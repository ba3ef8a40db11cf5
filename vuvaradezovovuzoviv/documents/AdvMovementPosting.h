#pragma once
// The advertising movement of a sales document as the document is stored: its header, totals
// and lines are read back from the company, so that the save that enters or changes the
// document and the generation batch post one and the same movement. A document has at most
// one movement; a movement that no longer has a document goes, and so does one whose document
// no longer makes one, unless a person keeps it by hand.
#include <vector>

#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocSummary.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"

class CAbstractFormDoc;
class SqlConnection;

namespace pactforms {

class TB_EXPORT AdvMovementPosting {
public:
    // Reads the document of `saleDocId` as it is stored; `caller` runs the movement document.
    AdvMovementPosting(CAbstractFormDoc* caller, const DataLng& saleDocId);

    bool IsStored() const { return m_bStored; }
    // A stored line makes a movement (MakesMovement).
    bool IsAdvertising() const;
    // The movements that name the document, oldest first.
    std::vector<long> Movements() const;
    // The movement naming the document that a person keeps by hand: saved in its own window,
    // whose save records the act on the document's movement (DerivedRow, TB_PersonActs); the
    // latest made when an older release left several. 0 when nobody keeps it.
    long KeptByHand() const { return KeptByHand(m_pCaller, m_SaleDocId); }
    static long KeptByHand(CAbstractFormDoc* caller, const DataLng& saleDocId);
    // Whether a person keeps the movement of the document by hand, as recorded.
    static bool IsKeptByHand(CAbstractFormDoc* caller, const DataLng& saleDocId);
    // The record of what people did on the document's movement goes: the movement is the
    // program's again (made again as asked, or gone with its document).
    static void ForgetActs(CAbstractFormDoc* caller, const DataLng& saleDocId);
    // Makes the document's movement, or makes again the one it has (header and lines) from the
    // document as stored, and marks the document's link row. A further movement naming the
    // document goes. What it makes is the program's, a movement kept by hand made again too.
    // The movement's id; 0 when it failed.
    long Post();
    // Every movement naming the document goes; its link row, while it has one, no longer
    // names them.
    bool Remove();
    // The movement `kept` by hand stays the document's: a further movement naming the document
    // goes, and the link row names `kept`.
    bool Keep(long kept);

private:
    struct Line {
        erp::TSaleDocDetail line;
        pacttables::TAdvertisingItems item;
    };
    void Read();
    bool DeleteMovement(long materialId);
    bool MarkLink(long materialId, bool byHand = false);
    static SqlConnection* Company(CAbstractFormDoc* caller);

    CAbstractFormDoc* m_pCaller;
    DataLng m_SaleDocId;
    bool m_bStored = false;
    erp::TSaleDoc m_Header;
    erp::TSaleDocSummary m_Summary;
    // The lines of advertising items that accrue or consume credit, in the document's order.
    std::vector<Line> m_Lines;
};

}  // namespace pactforms
