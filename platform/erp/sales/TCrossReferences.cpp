/*
 * Binds the link's four fields to consecutive columns, the origin pair before the derived one. The
 * constructor binds before Init, and EndBindData gets the position after the last column.
 */
#include "erp/sales/TCrossReferences.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCrossReferences, SqlRecord)

TCrossReferences::TCrossReferences(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TCrossReferences::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "OriginDocType", OriginDocType);
    BindDataObj(index++, "OriginDocId", OriginDocId);
    BindDataObj(index++, "DerivedDocType", DerivedDocType);
    BindDataObj(index++, "DerivedDocId", DerivedDocId);
    EndBindData(index);
}

}  // namespace erp
