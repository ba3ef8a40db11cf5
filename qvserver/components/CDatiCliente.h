#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace erp {
class HKLCustSupp;
}

namespace hubtables {
class TCalicoreDefault;
}

namespace hubparts {

// The customer of a document with an empties grid, seen from the document: his accounting
// balance and notes, and his statement.
class TB_EXPORT CDatiCliente {
public:
    // Positions the lookup on the customer and loads his balance to the application date
    // and his notes. With no customer, or one the lookup does not find, both are cleared:
    // they never keep another customer's. A null lookup is replaced by one of its own.
    static void CalcoloSaldoCustomer(CAbstractFormDoc* document, erp::HKLCustSupp* lookup,
                                     const DataStr& customer, DataMon& saldo, DataStr& note);

    // CalcoloSaldoCustomer, then the balance and notes in their dialog, modal.
    static void OnDatiCliente(CAbstractFormDoc* document, erp::HKLCustSupp* lookup,
                              const DataStr& customer, DataMon& saldo, DataStr& note);

    // Runs the statement report the parameters name (ECReport) for the customer, with the
    // document as its caller. Nothing runs without parameters, without a report or without a
    // customer; false then, or when the run failed.
    static bool OnEstrattoContoCliente(CAbstractFormDoc* document,
                                       const hubtables::TCalicoreDefault* parameters,
                                       const DataStr& customer);
};

}  // namespace hubparts
