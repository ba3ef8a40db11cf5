/*
 * Loads and checks the record that holds the data of one item for one customer. Item and customer
 * together select the row. Before a save the check goes from empty keys to the discount formula
 * and then, for a new record only, to lookups of the item, the customer and the pair. The first
 * failure sets an error tied to its field and ends the check.
 */
#include "erp/sales/DBTItemsCustomers.h"

#include "erp/core/HostEnums.h"
#include "erp/core/TRCustSupp.h"
#include "erp/items/TRItemCustomers.h"
#include "erp/items/TRItems.h"
#include "erp/core/DiscountFormula.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTItemsCustomers, DBTMaster)

DBTItemsCustomers::DBTItemsCustomers(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TItemCustomers), document, "ItemsCustomers") {}

TItemCustomers* DBTItemsCustomers::GetItemCustomers() const {
    // The methods below use the result without testing it, so a missing record is asserted here as
    // well as one of another class.
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TItemCustomers)),
              "DBTItemsCustomers::GetItemCustomers");
    return dynamic_cast<TItemCustomers*>(GetRecord());
}

void DBTItemsCustomers::OnDefineQuery() {
    TItemCustomers* rec = GetItemCustomers();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Item);
    m_pTable->AddParam("P1", rec->Item);
    m_pTable->AddFilterColumn(rec->Customer);
    m_pTable->AddParam("P2", rec->Customer);
}

void DBTItemsCustomers::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetItemCustomers()->Item);
    m_pTable->SetParamValue("P2", GetItemCustomers()->Customer);
}

bool DBTItemsCustomers::OnCheckPrimaryKey() {
    TItemCustomers* rec = GetItemCustomers();
    if (rec->Item.IsEmpty()) {
        SetError("The item is required", &rec->Item);
        return false;
    }
    if (rec->Customer.IsEmpty()) {
        SetError("The customer is required", &rec->Customer);
        return false;
    }
    // This runs in every form mode, so an edit of a stored pair can be refused for its formula
    // too.
    if (!DiscountFormula::IsValid(rec->DiscountFormula.GetString())) {
        SetError("The discount \"" + rec->DiscountFormula.GetString() + "\" is not valid",
                 &rec->DiscountFormula);
        return false;
    }
    // Stored data keep their pair even when its item or customer has gone since.
    return GetDocument()->GetFormMode() != CAbstractFormDoc::NEW || CheckNewPair();
}

// An unknown item is reported before an unknown customer, and the pair is looked up only once both
// are known to exist.
bool DBTItemsCustomers::CheckNewPair() {
    TItemCustomers* rec = GetItemCustomers();
    if (TRItems(GetDocument()).FindRecord(rec->Item) != TableReader::FOUND) {
        SetError("The item " + rec->Item.GetString() + " does not exist", &rec->Item);
        return false;
    }
    // The type goes with the code, so that the lookup asks for a customer and not for just any
    // record of that code.
    if (TRCustSupp(GetDocument()).FindRecord(DataEnum(enums::CustSuppCustomer), rec->Customer) !=
        TableReader::FOUND) {
        SetError("The customer " + rec->Customer.GetString() + " does not exist", &rec->Customer);
        return false;
    }
    if (!IsPairStored()) return true;
    SetError("The item " + rec->Item.GetString() + " already has data for the customer " +
                 rec->Customer.GetString(),
             &rec->Item);
    return false;
}

bool DBTItemsCustomers::IsPairStored() {
    const TItemCustomers* rec = GetItemCustomers();
    // The customer comes first here, the reverse of the order in the query above.
    return TRItemCustomers(GetDocument()).FindRecord(rec->Customer, rec->Item) ==
           TableReader::FOUND;
}

void DBTItemsCustomers::OnDisableControlsForEdit() {
    // The two fields are the key of the query, so a change to either would make a stored record
    // stand for another pair.
    GetItemCustomers()->Item.SetReadOnly();
    GetItemCustomers()->Customer.SetReadOnly();
}

}  // namespace erp
