/*
 * Keeps which containers each line of a document brings, with a running total per container, so
 * that changing a line costs only the totals from that line on. SetLines or AppendLine fix the
 * order of the lines first; SetLine then gives a line its includes, which become shares in m_Lines
 * and contributions, sorted by line, in m_Containers. Accumulate turns the contributions into
 * running totals, and Rows reads the last total of each container. m_Index and the contributions
 * hold positions in m_Lines, so a change of the lines' order has to rebuild both.
 */
#include "qvserver/components/EmptiesLedger.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/GridLine.h"
#include "tbgeneric/StrUtil.h"

namespace hubparts {

// `storable` and the presence of extras count as inputs of their own: a line that stops being
// storable, or gains extras that are still blank, no longer equals what it was set to.
EmptiesLedger::LineInputs EmptiesLedger::LineInputs::Of(const GridLine& line, bool storable) {
    LineInputs inputs;
    inputs.item = line.item->GetString();
    inputs.uom = line.uom->GetString();
    inputs.packsUoM = line.packsUoM->GetString();
    inputs.qty = *line.qty;
    inputs.packs = *line.packs;
    inputs.docId = *line.docId;
    inputs.line = *line.line;
    inputs.refDocId = *line.refDocId;
    inputs.refLine = *line.refLine;
    inputs.storable = storable;
    if (line.extras) {
        inputs.extras = true;
        inputs.pallet = line.extras->pallet->GetString();
        inputs.palletNo = *line.extras->palletNo;
    }
    return inputs;
}

bool EmptiesLedger::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return CompareNoCase(a, b) < 0;
}

void EmptiesLedger::Clear() {
    m_bChanged = true;
    m_Lines.clear();
    m_Index.clear();
    m_Containers.clear();
    m_Values.clear();
}

long EmptiesLedger::IndexOf(const SqlRecord* record) const {
    const auto found = m_Index.find(record);
    return found == m_Index.end() ? -1 : static_cast<long>(found->second);
}

void EmptiesLedger::SetLines(const std::vector<SqlRecord*>& records) {
    std::vector<Line> lines(records.size());
    // m_Index still describes the old order here, which is how a kept record finds its old entry;
    // it is rebuilt after the move. When A, B, C become C, A, entry 2 moves to 0, entry 0 to 1,
    // and B's is dropped. Each record is expected once, as an entry can be moved out just once.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const long old = IndexOf(records[i]);
        if (old >= 0)
            lines[i] = std::move(m_Lines[static_cast<std::size_t>(old)]);
        else
            lines[i].record = records[i];
    }
    m_Lines = std::move(lines);
    m_bChanged = true;
    m_Index.clear();
    for (std::size_t i = 0; i < m_Lines.size(); ++i) m_Index[m_Lines[i].record] = i;
    // Contributions hold line numbers, so the old ones would point to the wrong lines after a
    // move.
    RebuildContainers();
}

// m_bChanged stays as it is: a line without shares touches no container, so no row can differ.
void EmptiesLedger::AppendLine(SqlRecord* record) {
    m_Index[record] = m_Lines.size();
    Line line;
    line.record = record;
    m_Lines.push_back(std::move(line));
}

namespace {
constexpr unsigned char kLongCode = 0xFF;

// The length in front keeps neighbouring codes apart: "AB", "C" is stored as 2AB1C and "A", "BC"
// as 1A2BC. A length up to 254 takes one byte; from 255 on the marker comes first and the length
// follows in four bytes.
void AppendCode(std::string& codes, const std::string& code) {
    if (code.size() < kLongCode) {
        codes.push_back(static_cast<char>(code.size()));
    } else {
        codes.push_back(static_cast<char>(kLongCode));
        const auto size = static_cast<std::uint32_t>(code.size());
        codes.append(reinterpret_cast<const char*>(&size), sizeof size);
    }
    codes.append(code);
}

// Whether the code at `at` in `codes` is `code`; `at` moves past it.
bool MatchCode(const std::string& codes, std::size_t& at, const std::string& code) {
    if (at >= codes.size()) return false;
    // Read as unsigned, or a length of 128 and more would turn negative where char is signed.
    std::size_t size = static_cast<unsigned char>(codes[at++]);
    if (size == kLongCode) {
        std::uint32_t longSize = 0;
        if (codes.size() - at < sizeof longSize) return false;
        std::memcpy(&longSize, codes.data() + at, sizeof longSize);
        at += sizeof longSize;
        size = longSize;
    }
    if (size != code.size() || codes.size() - at < size || codes.compare(at, size, code) != 0)
        return false;
    at += size;
    return true;
}
}  // namespace

void EmptiesLedger::KeptInputs::Take(const LineInputs& inputs) {
    codes.clear();
    // The codes go in the order in which Holds reads them back.
    for (const std::string* code : {&inputs.item, &inputs.uom, &inputs.packsUoM, &inputs.pallet})
        AppendCode(codes, *code);
    static_cast<LineFigures&>(*this) = inputs;
    set = true;
}

bool EmptiesLedger::KeptInputs::Holds(const LineInputs& inputs) const {
    // `set` tells a line never set from one set with blank inputs. The figures are compared
    // exactly, before the codes.
    if (!set || !(static_cast<const LineFigures&>(*this) == inputs)) return false;
    std::size_t at = 0;
    for (const std::string* code : {&inputs.item, &inputs.uom, &inputs.packsUoM, &inputs.pallet})
        if (!MatchCode(codes, at, *code)) return false;
    return at == codes.size();
}

bool EmptiesLedger::IsUpToDate(std::size_t line, const LineInputs& inputs) const {
    return m_Lines[line].inputs.Holds(inputs);
}

namespace {
// The container's values of two includes, to the last bit and letter; their quantities and
// references aside.
bool SameContainerValues(const GridInclude& a, const GridInclude& b) {
    return a.empty.GetString() == b.empty.GetString() &&
           a.description.GetString() == b.description.GetString() &&
           a.depositValue.GetDbValue() == b.depositValue.GetDbValue() &&
           a.marketListValue.GetDbValue() == b.marketListValue.GetDbValue() &&
           a.isOneWay.GetDbValue() == b.isOneWay.GetDbValue() &&
           a.isDeposit.GetDbValue() == b.isDeposit.GetDbValue();
}
}  // namespace

// The vector holds pointers to the copies, so its growth leaves the addresses given out earlier in
// place. Quantity, side and references are wiped from the copy because they belong to one share,
// not to the values lines have in common.
const GridInclude* EmptiesLedger::ValuesOf(const GridInclude& include) {
    auto& kept = m_Values[include.empty.GetString()];
    for (const auto& values : kept)
        if (SameContainerValues(*values, include)) return values.get();
    auto values = std::make_unique<GridInclude>(include);
    values->quantity = 0.0;
    values->returned = false;
    values->refDocId.Clear();
    values->refLine.Clear();
    kept.push_back(std::move(values));
    return kept.back().get();
}

EmptiesLedger::Share EmptiesLedger::ShareFrom(const GridInclude& include) {
    Share share;
    share.values = ValuesOf(include);
    share.quantity = include.quantity;
    share.returned = include.returned;
    share.refDocId = include.refDocId;
    share.refLine = include.refLine;
    return share;
}

// Order counts: the same includes in another sequence are a change, as they may alter the order of
// the rows.
bool EmptiesLedger::SameShares(const std::vector<Share>& shares,
                               const std::vector<GridInclude>& includes) {
    if (shares.size() != includes.size()) return false;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const Share& share = shares[i];
        const GridInclude& include = includes[i];
        if (share.quantity != include.quantity || share.returned != include.returned ||
            share.refDocId != static_cast<std::int32_t>(include.refDocId) ||
            share.refLine != static_cast<int>(include.refLine) ||
            !SameContainerValues(*share.values, include))
            return false;
    }
    return true;
}

// Totals before `from` must still be right, since the row at `from` starts as a copy of the one
// before it. Quantities 5, 3, 2 on one side give 5, 8, 10, and changing the last starts again from
// 8. When contributions were cut from the end, `from` equals the new size: the resize drops the
// old totals and the loop does nothing.
void EmptiesLedger::Accumulate(Container& container, std::size_t from) const {
    container.running.resize(container.contributions.size());
    for (std::size_t i = from; i < container.contributions.size(); ++i) {
        Running row = i > 0 ? container.running[i - 1] : Running();
        const Share& share = ShareOf(container.contributions[i]);
        // As the rebuild fills a row: the first references stay, the quantity goes on its side.
        if (row.docIdRef == 0) row.docIdRef = share.refDocId;
        // Zero stands for no reference yet: 0, 7, 9 give 0, 7, 7. The two references are filled
        // independently of each other.
        if (row.refLine == 0) row.refLine = share.refLine;
        AddToSide(row, share.quantity, share.returned);
        container.running[i] = row;
    }
}

void EmptiesLedger::RebuildContainers() {
    m_Containers.clear();
    // Walking lines and shares in order leaves each contribution list sorted, which the binary
    // searches in SetLine need.
    for (std::size_t line = 0; line < m_Lines.size(); ++line)
        for (std::size_t i = 0; i < m_Lines[line].shares.size(); ++i)
            m_Containers[m_Lines[line].shares[i].values->empty.GetString()].contributions.push_back(
                {line, i});
    for (auto& [code, container] : m_Containers) Accumulate(container, 0);
}

void EmptiesLedger::SetLine(std::size_t line, const LineInputs& inputs,
                            std::vector<GridInclude> includes) {
    Line& entry = m_Lines[line];
    if (SameShares(entry.shares, includes)) {
        // Other inputs, the same containers: the rows stay as they are.
        entry.inputs.Take(inputs);
        return;
    }
    m_bChanged = true;
    // Where each container the line brought or brings starts to change: a line brings one
    // container or a few, so a short list serves.
    std::vector<std::pair<ContainerMap::iterator, std::size_t>> changed;
    const auto note = [&changed](ContainerMap::iterator container, std::size_t at) {
        for (auto& [known, from] : changed)
            if (known == container) {
                from = std::min(from, at);
                return;
            }
        changed.emplace_back(container, at);
    };
    // The line's old contributions leave first, while its old shares still name their containers.
    // A line bringing one container twice has both removed in the first pass; the second finds
    // none and notes the same place.
    for (const Share& share : entry.shares) {
        const auto container = m_Containers.try_emplace(share.values->empty.GetString()).first;
        auto& contributions = container->second.contributions;
        const auto first =
            std::lower_bound(contributions.begin(), contributions.end(), Contribution{line, 0});
        const auto last = std::find_if(first, contributions.end(),
                                       [line](const Contribution& c) { return c.line != line; });
        const auto at = static_cast<std::size_t>(first - contributions.begin());
        contributions.erase(first, last);
        note(container, at);
    }
    entry.shares.clear();
    entry.shares.reserve(includes.size());
    for (const GridInclude& include : includes) entry.shares.push_back(ShareFrom(include));
    entry.inputs.Take(inputs);
    for (std::size_t i = 0; i < entry.shares.size(); ++i) {
        const auto container =
            m_Containers.try_emplace(entry.shares[i].values->empty.GetString()).first;
        auto& contributions = container->second.contributions;
        const Contribution contribution{line, i};
        const auto at = std::upper_bound(contributions.begin(), contributions.end(), contribution);
        const auto position = static_cast<std::size_t>(at - contributions.begin());
        contributions.insert(at, contribution);
        note(container, position);
    }
    for (const auto& [container, from] : changed) {
        if (container->second.contributions.empty())
            m_Containers.erase(container);
        else
            Accumulate(container->second, from);
    }
}

std::vector<EmptiesLedger::Row> EmptiesLedger::Rows() const {
    std::vector<const Container*> containers;
    containers.reserve(m_Containers.size());
    for (const auto& [code, container] : m_Containers) containers.push_back(&container);
    // The map runs in code order, so the rows are sorted by first contribution. No two containers
    // tie, as each share belongs to a single container.
    std::sort(containers.begin(), containers.end(), [](const Container* a, const Container* b) {
        return a->contributions.front() < b->contributions.front();
    });
    std::vector<Row> rows;
    rows.reserve(containers.size());
    for (const Container* container : containers) {
        const Running& running = container->running.back();
        Row& row = rows.emplace_back();
        row.last = ShareOf(container->contributions.back()).values;
        row.DeliveredQty = running.DeliveredQty;
        row.ReturnedQty = running.ReturnedQty;
        row.DocIdRef = running.docIdRef;
        row.LineRef = running.refLine;
    }
    return rows;
}

}  // namespace hubparts
