#pragma once
// The empties choice of a documents deletion wizard, written to a one-row parameters table
// just before the run: the documents the run deletes without a window read it there.
#include "tbges/CAbstractFormDoc.h"
#include "tbges/TableReader.h"
#include "tboledb/SqlException.h"

namespace hubparts {

// Whether the choice went into the parameters row, or there is no row to keep it (then no
// empties are posted and there is nothing to keep or delete). A row that cannot be read or
// written, whether the updater answers so or throws, is a choice not stored: the run must
// not take the last run's for it.
template <class Updater>
bool StoreDeleteVuotiChoice(CAbstractFormDoc* batch, bool deleteVuoti) {
    Updater parameters(batch);
    parameters.SetAutocommit();
    try {
        const TableReader::FindResult found = parameters.FindRecord(false);
        if (found == TableReader::NOT_FOUND) return true;
        if (found != TableReader::FOUND) return false;
        parameters.GetRecord()->IsDeleteVuoti = deleteVuoti;
        return parameters.UpdateRecord();
    } catch (const SqlException&) {
        return false;
    }
}

}  // namespace hubparts
