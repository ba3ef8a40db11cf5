/*
 * Reads and keys the record that says whether an item is a purchase empty of a supplier. The key
 * has two parts, item and supplier, both taken from the master record of the item-supplier
 * document. Preparing the key also refreshes the description from the stored item.
 */
#include "vodezazeduvaz/itemsaddons/DBTAnagraficaVuotiAcq.h"

#include "erp/items/TItemSuppliers.h"
#include "erp/items/TRItems.h"
#include "tbges/TableReader.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/itemsaddons/PurchaseEmptyData.h"

namespace cratesitemshooks {

using cratestables::TAnagraficaVuotiAcq;

IMPLEMENT_DYNAMIC(DBTAnagraficaVuotiAcq, DBTSlave)

DBTAnagraficaVuotiAcq::DBTAnagraficaVuotiAcq(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TAnagraficaVuotiAcq), document, "AnagraficaVuoti", true) {}

TAnagraficaVuotiAcq* DBTAnagraficaVuotiAcq::GetVodezAzeduvaz() const {
    return RecordAs<TAnagraficaVuotiAcq>("DBTAnagraficaVuotiAcq::GetVodezAzeduvaz");
}

erp::TItemSuppliers* DBTAnagraficaVuotiAcq::GetItemSuppliers() const {
    return dynamic_cast<erp::TItemSuppliers*>(GetMasterRecord());
}

void DBTAnagraficaVuotiAcq::OnDefineQuery() {
    TAnagraficaVuotiAcq* empty = GetVodezAzeduvaz();
    m_pTable->SelectAll();
    // The item's code is stored in the field Empty, so "P1" is the item and "P2" the supplier;
    // OnPrepareQuery must fill them in that same sense.
    m_pTable->AddFilterParam(empty->Empty, "P1");
    m_pTable->AddFilterParam(empty->Supplier, "P2");
    m_pTable->AddSortColumn(empty->Empty);
    m_pTable->AddSortColumn(empty->Supplier);
}

void DBTAnagraficaVuotiAcq::OnPrepareQuery() {
    const erp::TItemSuppliers* pair = GetItemSuppliers();
    // Without a pair both values are made empty, so nothing is left over from the pair read
    // before.
    m_pTable->SetParamValue("P1", pair ? pair->Item : DataStr());
    m_pTable->SetParamValue("P2", pair ? pair->Supplier : DataStr());
}

// Values and kind mean something only for an empty.
void DBTAnagraficaVuotiAcq::OnDisableControlsAlways() {
    // Uses the same function as CDItemsSupplier does on a change of the flag, so the fields are
    // locked alike after loading and after editing.
    LockPurchaseEmptyData(*GetVodezAzeduvaz());
}

void DBTAnagraficaVuotiAcq::OnPreparePrimaryKey() {
    const erp::TItemSuppliers* pair = GetItemSuppliers();
    if (!pair) return;
    TAnagraficaVuotiAcq* empty = GetVodezAzeduvaz();
    empty->Empty = pair->Item;
    empty->Supplier = pair->Supplier;
    erp::TRItems items(GetDocument());
    // If the item is not stored yet, the description stays as it is; the key has already been set
    // by then and does not depend on this search.
    if (items.FindRecord(pair->Item) == TableReader::FOUND)
        empty->Description = items.GetRecord()->Description;
}

}  // namespace cratesitemshooks
