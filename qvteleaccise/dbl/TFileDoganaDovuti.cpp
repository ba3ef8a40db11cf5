/*
 * Binds the two paths of a waiting customs file to their columns during construction, then runs
 * Init unless the caller declines it.
 */
#include "qvteleaccise/dbl/TFileDoganaDovuti.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TFileDoganaDovuti, SqlRecord)

TFileDoganaDovuti::TFileDoganaDovuti(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TFileDoganaDovuti::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "AsidePath", AsidePath);
    BindDataObj(i++, "FilePath", FilePath);
    EndBindData(i);
}

}  // namespace excisetables
