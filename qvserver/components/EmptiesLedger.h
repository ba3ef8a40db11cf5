#pragma once
// The automatic rows of an empties grid worked out line by line. What each document line
// brings to each container is kept, and so is each container's running total in the lines'
// order, so that a change of one line works out again only what that line brings: a line
// added at the end, or the last line changed, costs no more however long the document is.
// The rows come out as the grid's rebuild makes them, line after line: in the order their
// container first appears, each with the quantities added up in the lines' order, the first
// references and the last line's container values.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qvserver/components/GridInclude.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/Export.h"

class SqlRecord;

namespace hubparts {

struct GridLine;

class TB_EXPORT EmptiesLedger {
public:
    // The columns of a line what it brings depends on: its numbers, then its codes.
    struct LineFigures {
        double qty = 0.0;
        double packs = 0.0;
        double palletNo = 0.0;
        long docId = 0;
        long refDocId = 0;
        int line = 0;
        int refLine = 0;
        bool extras = false;
        bool storable = false;
        bool operator==(const LineFigures&) const = default;
    };
    struct LineInputs : LineFigures {
        std::string item;
        std::string uom;
        std::string packsUoM;
        std::string pallet;
        bool operator==(const LineInputs&) const = default;

        static LineInputs Of(const GridLine& line, bool storable);
    };
    // A container's row as the lines build it: the quantities and references added up in the
    // lines' order, the last include's container, description and values (`last` holds no
    // quantity nor references of its own).
    struct Row {
        const GridInclude* last = nullptr;
        DataQty DeliveredQty;
        DataQty ReturnedQty;
        DataLng DocIdRef;
        DataInt LineRef;
    };

    void Clear();
    std::size_t GetSize() const { return m_Lines.size(); }
    SqlRecord* GetRecord(std::size_t line) const { return m_Lines[line].record; }
    // -1 when the record is none of the lines.
    long IndexOf(const SqlRecord* record) const;

    // The document's lines are now `records`: a line kept keeps what it brings, a new one
    // brings nothing until it is set.
    void SetLines(const std::vector<SqlRecord*>& records);
    // A new line after the others, bringing nothing yet.
    void AppendLine(SqlRecord* record);
    // Whether the line brings what it was set to with these inputs.
    bool IsUpToDate(std::size_t line, const LineInputs& inputs) const;
    void SetLine(std::size_t line, const LineInputs& inputs, std::vector<GridInclude> includes);

    // The rows in the order their container first appears in the lines.
    std::vector<Row> Rows() const;
    // Whether the rows may have changed since TakeChanged was last asked, without asking.
    bool IsChanged() const { return m_bChanged; }
    // Whether the rows may have changed since this was last asked.
    bool TakeChanged() {
        const bool changed = m_bChanged;
        m_bChanged = false;
        return changed;
    }

private:
    // What one line brings to one container, as the ledger keeps it: the container's values
    // are kept once for every line bringing the same, so a long document's lines cost a few
    // numbers each.
    struct Share {
        const GridInclude* values = nullptr;
        double quantity = 0.0;
        std::int32_t refDocId = 0;
        int refLine = 0;
        bool returned = false;
    };
    // A line's inputs as the ledger keeps them: the four codes in one text, each with its
    // length before it (short codes fit the text itself, with nothing allocated).
    struct KeptInputs : LineFigures {
        std::string codes;
        // Whether the line was set at all.
        bool set = false;

        void Take(const LineInputs& inputs);
        bool Holds(const LineInputs& inputs) const;
    };
    struct Line {
        SqlRecord* record = nullptr;
        KeptInputs inputs;
        std::vector<Share> shares;
    };
    // One share of a line, where the lines keep it.
    struct Contribution {
        std::size_t line;
        std::size_t index;
        bool operator<(const Contribution& other) const {
            return line != other.line ? line < other.line : index < other.index;
        }
    };
    // A container's row after a contribution: its quantities and first references.
    struct Running {
        double DeliveredQty = 0.0;
        double ReturnedQty = 0.0;
        std::int32_t docIdRef = 0;
        int refLine = 0;
    };
    struct Container {
        std::vector<Contribution> contributions;
        // The row after each contribution, in the same order.
        std::vector<Running> running;
    };
    // Containers are told apart as the grid tells its rows apart: without regard to case.
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    const Share& ShareOf(const Contribution& contribution) const {
        return m_Lines[contribution.line].shares[contribution.index];
    }
    // The include's container values, kept once: equal values give the same address.
    const GridInclude* ValuesOf(const GridInclude& include);
    Share ShareFrom(const GridInclude& include);
    // Whether the line brings these includes now.
    static bool SameShares(const std::vector<Share>& shares,
                           const std::vector<GridInclude>& includes);
    // The running rows again from `from` on.
    void Accumulate(Container& container, std::size_t from) const;
    void RebuildContainers();

    std::vector<Line> m_Lines;
    std::unordered_map<const SqlRecord*, std::size_t> m_Index;
    using ContainerMap = std::map<std::string, Container, NoCaseLess>;
    ContainerMap m_Containers;
    // The container values the shares point to, by container code as written: the few values
    // of each container once. Kept until the ledger is cleared, so the rows' `last` stay valid.
    std::unordered_map<std::string, std::vector<std::unique_ptr<GridInclude>>> m_Values;
    bool m_bChanged = true;
};

}  // namespace hubparts
