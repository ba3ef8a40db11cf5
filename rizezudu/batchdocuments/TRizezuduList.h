#pragma once
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"

namespace lendbatches {

// A lent good in the sale wizard's list: its movement, whether the user ticked it, and the
// line of the delivery note that sold it.
class TB_EXPORT TRizezuduList : public lendtables::TFreeLoanMoviments {
    DECLARE_DYNCREATE(TRizezuduList)
public:
    explicit TRizezuduList(bool init = true);
    TB_RECORD_COPY(TRizezuduList)

    DataBool Sel;
    DataInt DocLine;
    DataLng Doc_Id;
};

}  // namespace lendbatches
