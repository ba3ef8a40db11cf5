#pragma once
// The master data the empties grids read for the document's lines: the container a unit of an
// item stands for, the containers and bills of containers, the customer's own container values,
// and the items' base units, units, goods data and excise that the line calculations read. The
// purchase side reads the supplier's containers, bills and unit associations beside them. Each is
// read once and kept until a row of the tables read changes (a write of this program) or another
// program commits, so that entering a line reads nothing its document has read already, and saving
// one document after another reads each item once.
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TablesWatch.h"

class CAbstractFormDoc;
namespace erp {
class TItemsComparableUoM;
}

namespace hubparts {

class TB_EXPORT EmptiesLookups {
public:
    // A container row; a code that is no container keeps the empty values.
    struct Container {
        bool found = false;
        DataStr empty;
        DataStr description;
        DataMon depositValue;
        DataMon marketListValue;
        DataBool isOneWay;
        DataBool isDeposit;
    };
    // A line of a bill of containers, in the order the bill lists them.
    struct BillLine {
        DataStr empty;
        DataQty qty;
        DataMon depositValue;
        DataMon marketListValue;
        DataBool isOneWay;
        DataBool isDeposit;
    };
    // The customer's own values of a container.
    struct CustomerValues {
        bool found = false;
        DataMon depositValue;
        DataMon marketListValue;
        DataBool isOneWay;
        DataBool isDeposit;
    };

    // An item's goods data; an item without keeps the empty values.
    struct Goods {
        bool found = false;
        DataStr packsUoM;
        DataBool lotManaged;
        // The pallet the item is issued on, where the container hooks add it.
        bool hasPallet = false;
        DataStr palletIssueUoM;
        // The pallet the item is received on, where the purchase hooks add it.
        bool hasReceiptPallet = false;
        DataStr palletReceiptUoM;
    };
    // A unit of an item and the quantities it stands for.
    struct UnitQuantities {
        DataQty baseUoMQty;
        DataQty packsQty;
        DataQty comparableQty;
    };
    // A unit of an item and the container a supplier associates with it.
    struct AssociationRow {
        DataStr uom;
        DataStr empty;
    };
    // An item's excise charges a base unit.
    struct Excise {
        bool found = false;
        DataMon inlandDuty;
        DataMon markState;
        DataMon conai;
        DataMon transport;
    };

    explicit EmptiesLookups(CAbstractFormDoc* document);
    ~EmptiesLookups();
    EmptiesLookups(const EmptiesLookups&) = delete;
    EmptiesLookups& operator=(const EmptiesLookups&) = delete;

    // Drops what was read when a row of its tables has changed since; true when it did. Other
    // programs' commits are looked for only with `otherPrograms` (a query of its own), once a
    // command of the user.
    bool Refresh(bool otherPrograms = true);
    // Grows each time what was read is dropped: what was worked out of it is stale then.
    unsigned long Generation() const { return m_nGeneration; }

    const Container& FindContainer(const DataStr& code);
    // Null when the code is no bill.
    const std::vector<BillLine>* FindBill(const DataStr& code);
    // False when the item has no such unit; `container` empty when the unit moves none.
    bool UnitContainer(const DataStr& item, const DataStr& uom, DataStr& container);
    // Whether the unit is one of the item's pallets (false when the item has no such unit).
    bool IsPalletUnit(const DataStr& item, const DataStr& uom);
    // `active` picks the customer's rows whose values apply, or those that do not.
    const CustomerValues& FindCustomerValues(const DataStr& customer, const DataStr& code,
                                             bool active);
    // False when there is no such item.
    bool FindBaseUoM(const DataStr& item, DataStr& baseUoM);
    // Whether the item was looked up since the master data last changed: its look-ups then
    // ask nothing of the database.
    bool KnowsItem(const DataStr& item) const {
        return m_Items.count(KeyOf({&item.GetString()})) > 0;
    }
    // Null when the item has no such unit.
    const UnitQuantities* FindUnitQuantities(const DataStr& item, const DataStr& uom);
    // Reads every unit of the item at once: a unit typed next on the item's line is then known
    // without a read of its own.
    void ReadUnitsOf(const DataStr& item);
    const Goods& FindGoods(const DataStr& item);
    const Excise& FindExcise(const DataStr& item);

    // The supplier's container of that code; one it does not keep has the empty values.
    const Container& FindSupplierContainer(const DataStr& code, const DataStr& supplier);
    // The supplier's bill of containers, its lines in their order; null when the code is none.
    const std::vector<BillLine>* FindSupplierBill(const DataStr& code, const DataStr& supplier);
    // The container the supplier associates with a unit of the item; empty when none.
    const DataStr& FindSupplierAssociation(const DataStr& item, const DataStr& supplier,
                                           const DataStr& uom);
    // Reads at once the containers the supplier associates with every unit of the item.
    void ReadSupplierAssociationsOf(const DataStr& item, const DataStr& supplier);
    // Every unit of the item the supplier associates a container with, read whole once.
    const std::vector<AssociationRow>& SupplierAssociationsOf(const DataStr& item,
                                                              const DataStr& supplier);
    // Base units in one `uom` of the item: 1 for its base unit, 0 for a unit it does not have or
    // one without a factor.
    double BaseFactor(const DataStr& item, const DataStr& uom);

private:
    struct Bill {
        bool found = false;
        std::vector<BillLine> lines;
    };
    struct Unit {
        bool found = false;
        DataStr container;
        bool pallet = false;
        UnitQuantities quantities;
    };
    struct Item {
        bool found = false;
        DataStr baseUoM;
    };
    // Each row of a unit's table read for a whole item, by the unit's code as stored.
    struct UnitRow {
        DataStr uom;
        Unit unit;
    };
    const Unit& FindUnit(const DataStr& item, const DataStr& uom);
    static void TakeUnitRow(Unit& unit, const erp::TItemsComparableUoM& row);
    class ItemColumns;
    struct Readers;

    Readers& GetReaders();

    CAbstractFormDoc* m_pDocument;
    std::unique_ptr<Readers> m_pReaders;
    // Keyed by the codes of each look-up, each with its length before it so that no two keys
    // run together; a hit builds the key in m_Key and allocates nothing. An entry stays where
    // it is while others are added, so what a find returned stays good until the next Refresh.
    template <class Value>
    using Cache = std::unordered_map<std::string, Value>;
    // The key the parts make, built in m_Key.
    const std::string& KeyOf(std::initializer_list<const std::string*> parts) const;
    // The entry of the key the parts make, added at its defaults when new; true when added.
    template <class Value>
    std::pair<Value*, bool> Entry(Cache<Value>& cache,
                                  std::initializer_list<const std::string*> parts);

    Cache<Container> m_Containers;
    Cache<Bill> m_Bills;
    Cache<Unit> m_Units;
    Cache<CustomerValues> m_Customers;
    Cache<Item> m_Items;
    Cache<Goods> m_Goods;
    Cache<Excise> m_Excise;
    Cache<Container> m_SupplierContainers;
    Cache<Bill> m_SupplierBills;
    Cache<DataStr> m_Associations;
    // The items whose units, and the items and suppliers whose associations, were read whole:
    // a unit not among them has none, without a query.
    Cache<std::vector<UnitRow>> m_ItemUnits;
    Cache<std::vector<AssociationRow>> m_ItemAssociations;
    mutable std::string m_Key;
    // The tables read: another table's rows may change as they like.
    TablesWatch m_Watch;
    unsigned long m_nGeneration = 0;
};

}  // namespace hubparts
