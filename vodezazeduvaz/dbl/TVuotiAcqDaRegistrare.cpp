/*
 * Builds the record of QV_PurchaseEmptyDue and binds the two document keys first, then the three
 * entry ids, numbered from the base class's position.
 */
#include "vodezazeduvaz/dbl/TVuotiAcqDaRegistrare.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TVuotiAcqDaRegistrare, SqlRecord)

TVuotiAcqDaRegistrare::TVuotiAcqDaRegistrare(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TVuotiAcqDaRegistrare::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "Delivery_Id", Delivery_Id);
    BindDataObj(i++, "Return_Id", Return_Id);
    BindDataObj(i++, "OneWay_Id", OneWay_Id);
    EndBindData(i);
}

}  // namespace cratestables
