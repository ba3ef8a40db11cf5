/*
 * Answers questions about containers, bills, units, items, customers and suppliers from the
 * database, keeping each answer, found or not, until Refresh empties the caches. A Find method
 * gets its place in a cache through Entry and queries only when the place is new, through Readers,
 * whose tables are made at the first miss and then reused. ReadUnitsOf and
 * ReadSupplierAssociationsOf load the rows of an item together, and FindUnit and
 * FindSupplierAssociation look there before they query. References and pointers handed out lead
 * into the caches, so a Refresh that returns true ends them.
 */
#include "qvserver/components/EmptiesLookups.h"

#include <cmath>

#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TRVuotiCustomer.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/dbl/TVuotiCustomer.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRDistinteVodezAzeduvaz.h"

namespace hubparts {

// The few columns the lines need of a row keyed by an item, read without the others: the host's
// item tables carry many columns, each other library's besides its own, that a whole row would
// read. The record is made as a reader makes it, its extra column sets with it.
class EmptiesLookups::ItemColumns {
public:
    // The class comes as runtime information, so the object made may turn out not to be an
    // SqlRecord. It is then deleted here, as no owner took it, and without a table Find and
    // ForEach find nothing.
    ItemColumns(const CRuntimeClass* recordClass, CAbstractFormDoc* document) {
        CObject* object = recordClass->CreateObject();
        m_pRecord.reset(dynamic_cast<SqlRecord*>(object));
        if (!m_pRecord) delete object;
        if (m_pRecord)
            m_pTable = std::make_unique<SqlTable>(
                m_pRecord.get(), document ? document->GetReadOnlySqlSession() : nullptr);
    }
    ItemColumns(const ItemColumns&) = delete;
    ItemColumns& operator=(const ItemColumns&) = delete;

    SqlRecord* GetRecord() const { return m_pRecord.get(); }
    // On the first search, the columns read and the key columns the row is found by, with the
    // parameters "P1", "P2", ... in the order of `keys`. As the readers, a row not found is at
    // its defaults; with `emptyFindsNothing` an empty key finds nothing without a query.
    template <class Define>
    bool Find(std::initializer_list<const DataStr*> keys, Define define,
              bool emptyFindsNothing = true) {
        if (!m_pTable) return false;
        bool empty = false;
        for (const DataStr* key : keys) empty = empty || key->IsEmpty();
        // One empty key is enough to skip the query. Without Init the record could go on showing
        // the row of an earlier search, and callers such as FindGoods read it even when nothing
        // was found.
        const bool found = (!empty || !emptyFindsNothing) && Query(keys, define);
        if (!found) m_pRecord->Init();
        return found;
    }
    // Every row of the keys, each in the record in turn.
    template <class Define, class Take>
    void ForEach(std::initializer_list<const DataStr*> keys, Define define, Take take) {
        // An empty key is not stopped here, so the callers test for it. The record is overwritten
        // by each MoveNext: `take` has to copy what it wants to keep.
        if (!m_pTable || !Query(keys, define)) return;
        for (; !m_pTable->IsEOF(); m_pTable->MoveNext()) take(*m_pRecord);
    }
    template <class Define>
    bool Find(const DataStr& item, Define define) {
        return Find({&item}, define);
    }
    void Close() {
        if (m_pTable) m_pTable->Close();
    }

private:
    // True when a row was found; the record holds the first.
    template <class Define>
    bool Query(std::initializer_list<const DataStr*> keys, Define define) {
        // `define` runs on the first query only; later calls change just the parameter values. One
        // object therefore serves one shape of query, which is why the unit table has unitColumns
        // for item and unit and itemUnits for the item alone.
        if (!m_bDefined) {
            m_pTable->Open();
            define(*m_pTable);
            m_bDefined = true;
        }
        // The nth key fills the nth name, so `define` must add its filters in the order of the
        // keys, and there can be four keys at most.
        static const char* const kParams[] = {"P1", "P2", "P3", "P4"};
        std::size_t index = 0;
        for (const DataStr* key : keys) m_pTable->SetParamValue(kParams[index++], *key);
        m_pTable->Query();
        return !m_pTable->IsEOF();
    }

    // Declared before the table, so that the table, which works on this record, is destroyed
    // first.
    std::unique_ptr<SqlRecord> m_pRecord;
    std::unique_ptr<SqlTable> m_pTable;
    bool m_bDefined = false;
};

struct EmptiesLookups::Readers {
    // A null document gives null sessions. The column readers take the document's read-only
    // session through ItemColumns, while the two tables of bill lines take the updatable one.
    explicit Readers(CAbstractFormDoc* document)
        : containers(document),
          bills(document),
          customers(document),
          billLine(true),
          billLines(&billLine, document ? document->GetUpdatableSqlSession() : nullptr),
          supplierContainers(document),
          supplierBills(document),
          supplierBillLine(true),
          supplierBillLines(&supplierBillLine,
                            document ? document->GetUpdatableSqlSession() : nullptr),
          itemBaseUoM(RUNTIME_CLASS(erp::TItem), document),
          goodsColumns(RUNTIME_CLASS(erp::TItemsGoodsData), document),
          unitColumns(RUNTIME_CLASS(erp::TItemsComparableUoM), document),
          itemUnits(RUNTIME_CLASS(erp::TItemsComparableUoM), document),
          exciseColumns(RUNTIME_CLASS(cratestables::TAccisaArticolo), document),
          associationColumns(RUNTIME_CLASS(cratestables::TAssociazioneVuotiAcq), document),
          itemAssociations(RUNTIME_CLASS(cratestables::TAssociazioneVuotiAcq), document) {}
    // The column readers' tables stay open from one search to the next, so this is where they are
    // closed, before the members start to go.
    ~Readers() {
        billLines.Close();
        supplierBillLines.Close();
        for (ItemColumns* columns : {&itemBaseUoM, &goodsColumns, &unitColumns, &itemUnits,
                                     &exciseColumns, &associationColumns, &itemAssociations})
            columns->Close();
    }

    hubtables::TRVuoti containers;
    hubtables::TRDistinteVuoti bills;
    hubtables::TRVuotiCustomer customers;
    // Stands before billLines, whose constructor takes its address.
    hubtables::TDistinteVuotiDetail billLine;
    SqlTable billLines;
    bool billLinesDefined = false;
    cratestables::TRAnagraficaVuotiAcq supplierContainers;
    cratestables::TRDistinteVodezAzeduvaz supplierBills;
    cratestables::TDistinteVodezAzeduvazRighe supplierBillLine;
    SqlTable supplierBillLines;
    bool supplierBillLinesDefined = false;
    ItemColumns itemBaseUoM;
    ItemColumns goodsColumns;
    ItemColumns unitColumns;
    ItemColumns itemUnits;
    ItemColumns exciseColumns;
    ItemColumns associationColumns;
    ItemColumns itemAssociations;
};

namespace {

// A container's row, of the customers' or the suppliers' master.
template <class Record>
void TakeContainerRow(EmptiesLookups::Container& container, const Record& row) {
    // A template because the two masters are different record types with the same column names.
    // `found` is left to the caller.
    container.empty = row.Empty;
    container.description = row.Description;
    container.depositValue = row.DepositValue;
    container.marketListValue = row.MarketListValue;
    container.isOneWay = row.IsOneWay;
    container.isDeposit = row.IsDeposit;
}

// The lines of the bill the table was queried for, in the order it reads them.
template <class Line>
void ReadBillLines(SqlTable& table, const Line& line,
                   std::vector<EmptiesLookups::BillLine>& lines) {
    // `line` is the record bound to the table, so its columns change with each MoveNext and are
    // copied into the list. Closing here is why the callers look at IsOpen before each query.
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext())
        lines.push_back({line.Empty, line.Qty, line.DepositValue, line.MarketListValue,
                         line.IsOneWay, line.IsDeposit});
    table.Close();
}

}  // namespace

// A cached answer is as fresh as this list: a table read by one of the Find methods but not named
// here could change without Refresh clearing anything.
EmptiesLookups::EmptiesLookups(CAbstractFormDoc* document)
    : m_pDocument(document),
      m_Watch({hubtables::TVuoti::GetStaticName(), hubtables::TDistinteVuoti::GetStaticName(),
               hubtables::TDistinteVuotiDetail::GetStaticName(),
               erp::TItemsComparableUoM::GetStaticName(),
               hubtables::TVuotiCustomer::GetStaticName(), erp::TItem::GetStaticName(),
               erp::TItemsGoodsData::GetStaticName(),
               cratestables::TAccisaArticolo::GetStaticName(),
               cratestables::TAnagraficaVuotiAcq::GetStaticName(),
               cratestables::TDistinteVodezAzeduvaz::GetStaticName(),
               cratestables::TDistinteVodezAzeduvazRighe::GetStaticName(),
               cratestables::TAssociazioneVuotiAcq::GetStaticName()}) {}

// Written here, where Readers is a complete type, as the owning pointer needs to destroy it.
EmptiesLookups::~EmptiesLookups() = default;

// Each part goes in with its length, so ("AB", "C") and ("A", "BC") give different keys. The
// result is the shared buffer m_Key: the next call overwrites it, so it has to be used or copied
// at once.
const std::string& EmptiesLookups::KeyOf(std::initializer_list<const std::string*> parts) const {
    m_Key.clear();
    for (const std::string* part : parts) {
        const std::size_t size = part->size();
        m_Key.append(reinterpret_cast<const char*>(&size), sizeof size);
        m_Key.append(*part);
    }
    return m_Key;
}

// The second value is true when the place was just made; the entry is then at its defaults and the
// caller has to fill it. A key the database does not know keeps its place too, so it is not
// queried again before the next clearing.
template <class Value>
std::pair<Value*, bool> EmptiesLookups::Entry(Cache<Value>& cache,
                                              std::initializer_list<const std::string*> parts) {
    const std::string& key = KeyOf(parts);
    if (const auto found = cache.find(key); found != cache.end()) return {&found->second, false};
    return {&cache.try_emplace(key).first->second, true};
}

EmptiesLookups::Readers& EmptiesLookups::GetReaders() {
    if (!m_pReaders) m_pReaders = std::make_unique<Readers>(m_pDocument);
    return *m_pReaders;
}

bool EmptiesLookups::Refresh(bool otherPrograms) {
    SqlConnection* connection = m_pDocument && m_pDocument->GetTBContext()
                                    ? m_pDocument->GetTBContext()->GetConnection()
                                    : AfxGetDefaultSqlConnection();
    if (connection && connection->IsValid()) {
        // Asked once a command of the user: the rebuilds an edit runs (a line added, its item,
        // its quantity) would otherwise each take SQLite's locks again to ask.
        if (!m_Watch.Changed(*connection, otherPrograms)) return false;
    } else {
        // With no valid connection there is no way to ask whether the data changed, so the caches
        // are emptied on each call.
        m_Watch.Reset();
    }
    // The watch gives one answer for the whole list of tables, not which one changed, so
    // everything goes together.
    m_Containers.clear();
    m_Bills.clear();
    m_Units.clear();
    m_Customers.clear();
    m_Items.clear();
    m_Goods.clear();
    m_Excise.clear();
    m_SupplierContainers.clear();
    m_SupplierBills.clear();
    m_Associations.clear();
    m_ItemUnits.clear();
    m_ItemAssociations.clear();
    // Moves with each clearing, so a result kept elsewhere with its number can be recognised as
    // older than the caches.
    ++m_nGeneration;
    return true;
}

const EmptiesLookups::Container& EmptiesLookups::FindContainer(const DataStr& code) {
    const auto [entry, added] = Entry(m_Containers, {&code.GetString()});
    Container& container = *entry;
    if (!added) return container;
    hubtables::TRVuoti& reader = GetReaders().containers;
    container.found = reader.FindRecord(code) == TableReader::FOUND;
    // Not found, the record is at its defaults: a bill's line shows them.
    TakeContainerRow(container, *reader.GetRecord());
    return container;
}

// Null means the bill itself does not exist; a bill without lines gives an empty list. The pointer
// leads into the cache.
const std::vector<EmptiesLookups::BillLine>* EmptiesLookups::FindBill(const DataStr& code) {
    const auto [entry, added] = Entry(m_Bills, {&code.GetString()});
    Bill& bill = *entry;
    if (added) {
        Readers& readers = GetReaders();
        bill.found = readers.bills.FindRecord(code) == TableReader::FOUND;
        if (bill.found) {
            SqlTable& table = readers.billLines;
            const hubtables::TDistinteVuotiDetail& line = readers.billLine;
            if (!table.IsOpen()) table.Open();
            // ReadBillLines closed the table after the previous bill, so it is reopened each time,
            // while columns, filter and order are set once.
            if (!readers.billLinesDefined) {
                table.SelectAll();
                table.AddFilterParam(readers.billLine.EmptyBOM, "P1");
                table.AddSortColumn(readers.billLine.EmptyBOM);
                readers.billLinesDefined = true;
            }
            table.SetParamValue("P1", code);
            table.Query();
            ReadBillLines(table, line, bill.lines);
        }
    }
    return bill.found ? &bill.lines : nullptr;
}

namespace {

// The columns of a unit the lines use.
void SelectUnitColumns(SqlTable& table, erp::TItemsComparableUoM& record) {
    // Both readers of units select through here, so TakeUnitRow finds the same columns filled
    // whichever of them read the row.
    table.Select(record.BaseUoMQty);
    table.Select(record.PacksQty);
    table.Select(record.ComparableQty);
    if (auto* derivate = AddOnFieldsOf<hubtables::TAddOnUoMDerivate>(&record)) {
        table.Select(derivate->Empty);
        table.Select(derivate->IsPallet);
    }
}

// The codes compare as the key columns do: the letters of the alphabet in either case.
template <class Row>
const Row* RowOfUnit(const std::vector<Row>& rows, const DataStr& uom) {
    for (const Row& row : rows)
        if (EqualNoCase(row.uom.GetString(), uom.GetString())) return &row;
    return nullptr;
}

}  // namespace

void EmptiesLookups::TakeUnitRow(Unit& unit, const erp::TItemsComparableUoM& row) {
    unit.found = true;
    unit.quantities = {row.BaseUoMQty, row.PacksQty, row.ComparableQty};
    // Without the added columns the unit keeps an empty container and is no pallet.
    if (const auto* derivate = AddOnFieldsOf<hubtables::TAddOnUoMDerivate>(&row)) {
        unit.container = derivate->Empty;
        unit.pallet = static_cast<bool>(derivate->IsPallet);
    }
}

const EmptiesLookups::Unit& EmptiesLookups::FindUnit(const DataStr& item, const DataStr& uom) {
    const auto [entry, added] = Entry(m_Units, {&item.GetString(), &uom.GetString()});
    Unit& unit = *entry;
    if (!added) return unit;
    // Once the item's units were read together, that list is the whole answer: a unit missing from
    // it is kept as not found without a query.
    if (const auto known = m_ItemUnits.find(KeyOf({&item.GetString()}));
        known != m_ItemUnits.end()) {
        // As the query of one unit, an empty code finds none.
        const UnitRow* row = uom.IsEmpty() ? nullptr : RowOfUnit(known->second, uom);
        if (row) unit = row->unit;
        return unit;
    }
    ItemColumns& reader = GetReaders().unitColumns;
    auto* record = dynamic_cast<erp::TItemsComparableUoM*>(reader.GetRecord());
    if (record && reader.Find({&item, &uom}, [record](SqlTable& table) {
            SelectUnitColumns(table, *record);
            table.AddFilterParam(record->Item, "P1");
            table.AddFilterParam(record->ComparableUoM, "P2");
        }))
        TakeUnitRow(unit, *record);
    return unit;
}

// Saves a query per unit when several units of an item are wanted. An item without units leaves an
// empty list, which still answers for it later. Units already in m_Units keep their entries.
void EmptiesLookups::ReadUnitsOf(const DataStr& item) {
    if (item.IsEmpty() || m_ItemUnits.count(KeyOf({&item.GetString()})) > 0) return;
    ItemColumns& reader = GetReaders().itemUnits;
    auto* record = dynamic_cast<erp::TItemsComparableUoM*>(reader.GetRecord());
    if (!record) return;
    std::vector<UnitRow> units;
    reader.ForEach(
        {&item},
        [record](SqlTable& table) {
            table.Select(record->ComparableUoM);
            SelectUnitColumns(table, *record);
            table.AddFilterParam(record->Item, "P1");
            // In the key's order, which the key's index gives without sorting.
            table.AddSortColumn(record->ComparableUoM);
        },
        [&units, record](const SqlRecord&) {
            UnitRow row{record->ComparableUoM, {}};
            TakeUnitRow(row.unit, *record);
            units.push_back(std::move(row));
        });
    // Kept once read whole only: after a read that failed, each unit is read on its own.
    m_ItemUnits.emplace(KeyOf({&item.GetString()}), std::move(units));
}

// `container` is written only when the unit exists, and may then come out empty; false leaves the
// caller's value alone.
bool EmptiesLookups::UnitContainer(const DataStr& item, const DataStr& uom, DataStr& container) {
    const Unit& unit = FindUnit(item, uom);
    if (!unit.found) return false;
    container = unit.container;
    return true;
}

bool EmptiesLookups::IsPalletUnit(const DataStr& item, const DataStr& uom) {
    const Unit& unit = FindUnit(item, uom);
    return unit.found && unit.pallet;
}

const EmptiesLookups::UnitQuantities* EmptiesLookups::FindUnitQuantities(const DataStr& item,
                                                                         const DataStr& uom) {
    const Unit& unit = FindUnit(item, uom);
    return unit.found ? &unit.quantities : nullptr;
}

// The item is remembered even when missing, and `baseUoM` is then left as the caller passed it.
bool EmptiesLookups::FindBaseUoM(const DataStr& item, DataStr& baseUoM) {
    const auto [known, added] = Entry(m_Items, {&item.GetString()});
    Item& entry = *known;
    if (added) {
        ItemColumns& reader = GetReaders().itemBaseUoM;
        auto* row = dynamic_cast<erp::TItem*>(reader.GetRecord());
        entry.found = row && reader.Find(item, [row](SqlTable& table) {
            table.Select(row->BaseUoM);
            table.AddFilterParam(row->Item, "P1");
        });
        if (entry.found) entry.baseUoM = row->BaseUoM;
    }
    if (!entry.found) return false;
    baseUoM = entry.baseUoM;
    return true;
}

const EmptiesLookups::Goods& EmptiesLookups::FindGoods(const DataStr& item) {
    const auto [entry, added] = Entry(m_Goods, {&item.GetString()});
    Goods& goods = *entry;
    if (!added) return goods;
    ItemColumns& reader = GetReaders().goodsColumns;
    auto* record = dynamic_cast<erp::TItemsGoodsData*>(reader.GetRecord());
    if (!record) return goods;
    goods.found = reader.Find(item, [record](SqlTable& table) {
        table.Select(record->PacksUoM);
        table.Select(record->LotManaged);
        // Columns are added to the query only if this record carries the set they belong to.
        if (auto* addOn = AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(record))
            table.Select(addOn->PalletIssueUoM);
        if (auto* receipt = AddOnFieldsOf<cratestables::TPurchaseAddOnItemsGoodsData>(record))
            table.Select(receipt->PalletReceiptUoM);
        table.AddFilterParam(record->Item, "P1");
    });
    // Not found, the record is at its defaults, which the lines take.
    const erp::TItemsGoodsData& row = *record;
    goods.packsUoM = row.PacksUoM;
    goods.lotManaged = row.LotManaged;
    // The flags need both a row and its added column set, so a caller can tell an item with a
    // blank pallet unit from one that has no such column to read.
    if (const auto* addOn =
            goods.found ? AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(&row) : nullptr) {
        goods.hasPallet = true;
        goods.palletIssueUoM = addOn->PalletIssueUoM;
    }
    if (const auto* receipt = goods.found
                                  ? AddOnFieldsOf<cratestables::TPurchaseAddOnItemsGoodsData>(&row)
                                  : nullptr) {
        goods.hasReceiptPallet = true;
        goods.palletReceiptUoM = receipt->PalletReceiptUoM;
    }
    return goods;
}

const EmptiesLookups::Excise& EmptiesLookups::FindExcise(const DataStr& item) {
    const auto [entry, added] = Entry(m_Excise, {&item.GetString()});
    Excise& excise = *entry;
    if (!added) return excise;
    ItemColumns& reader = GetReaders().exciseColumns;
    auto* record = dynamic_cast<cratestables::TAccisaArticolo*>(reader.GetRecord());
    // Only an item that charges the excise has it.
    excise.found = record && reader.Find(item, [record](SqlTable& table) {
        table.Select(record->InlandDutyAmount);
        table.Select(record->MarkState);
        table.Select(record->Conai);
        table.Select(record->Transport);
        table.AddFilterParam(record->Item, "P1");
        // This filter's value is fixed when the query is defined, so the single key passed to Find
        // fills P1 and leaves P2 as it is. A row with the flag off counts as not found, and the
        // amounts stay at their defaults.
        table.AddFilterKey(record->IsInlandDuty, "P2", DataBool(true));
    });
    if (!excise.found) return excise;
    const cratestables::TAccisaArticolo& row = *record;
    excise.inlandDuty = row.InlandDutyAmount;
    excise.markState = row.MarkState;
    excise.conai = row.Conai;
    excise.transport = row.Transport;
    return excise;
}

const EmptiesLookups::CustomerValues& EmptiesLookups::FindCustomerValues(const DataStr& customer,
                                                                         const DataStr& code,
                                                                         bool active) {
    // KeyOf takes the addresses of strings, so the two forms of the flag need objects to point to.
    // The flag is part of the key because active and inactive values are found by separate
    // searches.
    static const std::string kActive = "1";
    static const std::string kInactive = "0";
    const auto [entry, added] = Entry(
        m_Customers, {&customer.GetString(), &code.GetString(), active ? &kActive : &kInactive});
    CustomerValues& values = *entry;
    if (!added) return values;
    hubtables::TRVuotiCustomer& reader = GetReaders().customers;
    values.found = reader.FindRecord(customer, code, DataBool(active)) == TableReader::FOUND;
    if (!values.found) return values;
    const hubtables::TVuotiCustomer& own = *reader.GetRecord();
    values.depositValue = own.DepositValue;
    values.marketListValue = own.MarketListValue;
    values.isOneWay = own.IsOneWay;
    values.isDeposit = own.IsDeposit;
    return values;
}

// Unlike FindContainer, a code not found leaves the whole entry at its defaults, its code
// included, so `found` is what to test.
const EmptiesLookups::Container& EmptiesLookups::FindSupplierContainer(const DataStr& code,
                                                                       const DataStr& supplier) {
    const auto [entry, added] =
        Entry(m_SupplierContainers, {&code.GetString(), &supplier.GetString()});
    Container& container = *entry;
    if (!added) return container;
    cratestables::TRAnagraficaVuotiAcq& reader = GetReaders().supplierContainers;
    container.found = reader.FindRecord(code, supplier) == TableReader::FOUND;
    if (container.found) TakeContainerRow(container, *reader.GetRecord());
    return container;
}

const std::vector<EmptiesLookups::BillLine>* EmptiesLookups::FindSupplierBill(
    const DataStr& code, const DataStr& supplier) {
    const auto [entry, added] = Entry(m_SupplierBills, {&code.GetString(), &supplier.GetString()});
    Bill& bill = *entry;
    if (!added) return bill.found ? &bill.lines : nullptr;
    Readers& readers = GetReaders();
    bill.found = readers.supplierBills.FindRecord(code, supplier) == TableReader::FOUND;
    // The miss is already kept in the entry, so the next call returns null without a query.
    if (!bill.found) return nullptr;
    SqlTable& table = readers.supplierBillLines;
    cratestables::TDistinteVodezAzeduvazRighe& line = readers.supplierBillLine;
    if (!table.IsOpen()) table.Open();
    if (!readers.supplierBillLinesDefined) {
        table.SelectAll();
        table.AddFilterParam(line.EmptyBOM, "P1");
        // What ties this filter to its value is the name given again to SetParamValue below; both
        // have to stay the same.
        table.AddFilterParam(line.Supplier, "P13");
        table.AddSortColumn(line.EmptyBOM);
        // Within a bill the lines come in the order of their Line column.
        table.AddSortColumn(line.Line);
        readers.supplierBillLinesDefined = true;
    }
    table.SetParamValue("P1", code);
    table.SetParamValue("P13", supplier);
    table.Query();
    ReadBillLines(table, line, bill.lines);
    return &bill.lines;
}

// The result is an empty code when there is no association. Unlike the empty unit in FindUnit, an
// empty `uom` is looked up like another value, in the list read beforehand as in the query.
const DataStr& EmptiesLookups::FindSupplierAssociation(const DataStr& item, const DataStr& supplier,
                                                       const DataStr& uom) {
    const auto [entry, added] =
        Entry(m_Associations, {&item.GetString(), &supplier.GetString(), &uom.GetString()});
    DataStr& empty = *entry;
    if (!added) return empty;
    if (const auto known =
            m_ItemAssociations.find(KeyOf({&item.GetString(), &supplier.GetString()}));
        known != m_ItemAssociations.end()) {
        if (const AssociationRow* row = RowOfUnit(known->second, uom)) empty = row->empty;
        return empty;
    }
    ItemColumns& reader = GetReaders().associationColumns;
    auto* record = dynamic_cast<cratestables::TAssociazioneVuotiAcq*>(reader.GetRecord());
    // Asked whatever the keys, as a reader of the association asks.
    if (record && reader.Find(
                      {&item, &supplier, &uom},
                      [record](SqlTable& table) {
                          table.Select(record->Empty);
                          table.AddFilterParam(record->Item, "P1");
                          table.AddFilterParam(record->Supplier, "P2");
                          table.AddFilterParam(record->UoM, "P3");
                      },
                      false))
        empty = record->Empty;
    return empty;
}

void EmptiesLookups::ReadSupplierAssociationsOf(const DataStr& item, const DataStr& supplier) {
    // With an empty item or supplier nothing is read ahead, and FindSupplierAssociation queries
    // for the unit itself.
    if (item.IsEmpty() || supplier.IsEmpty() ||
        m_ItemAssociations.count(KeyOf({&item.GetString(), &supplier.GetString()})) > 0)
        return;
    ItemColumns& reader = GetReaders().itemAssociations;
    auto* record = dynamic_cast<cratestables::TAssociazioneVuotiAcq*>(reader.GetRecord());
    if (!record) return;
    std::vector<AssociationRow> associations;
    reader.ForEach(
        {&item, &supplier},
        [record](SqlTable& table) {
            table.Select(record->UoM);
            table.Select(record->Empty);
            table.AddFilterParam(record->Item, "P1");
            table.AddFilterParam(record->Supplier, "P2");
            table.AddSortColumn(record->UoM);
        },
        [&associations, record](const SqlRecord&) {
            associations.push_back({record->UoM, record->Empty});
        });
    // An item and supplier without associations keep an empty list, which spares later queries.
    m_ItemAssociations.emplace(KeyOf({&item.GetString(), &supplier.GetString()}),
                               std::move(associations));
}

const std::vector<EmptiesLookups::AssociationRow>& EmptiesLookups::SupplierAssociationsOf(
    const DataStr& item, const DataStr& supplier) {
    // Returned by reference when nothing could be read, so it has to outlive the call.
    static const std::vector<AssociationRow> kNone;
    ReadSupplierAssociationsOf(item, supplier);
    const auto known = m_ItemAssociations.find(KeyOf({&item.GetString(), &supplier.GetString()}));
    return known == m_ItemAssociations.end() ? kNone : known->second;
}

double EmptiesLookups::BaseFactor(const DataStr& item, const DataStr& uom) {
    // Zero means no factor is known: an empty code, a unit the item lacks, or quantities that give
    // none. Callers have to test for it before dividing.
    if (item.IsEmpty() || uom.IsEmpty()) return 0.0;
    DataStr base;
    // The base unit counts as 1 with no need of a unit row. When the item is not found, the unit's
    // own row still decides.
    if (FindBaseUoM(item, base) && uom == base) return 1.0;
    const UnitQuantities* unit = FindUnitQuantities(item, uom);
    if (!unit) return 0.0;
    return erp::ConversionsUoM::BaseFactorOf(unit->comparableQty, unit->baseUoMQty).value_or(0.0);
}

}  // namespace hubparts
