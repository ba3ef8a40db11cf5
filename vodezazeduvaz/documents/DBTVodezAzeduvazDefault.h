/*
 * Declares the master block for a table used as one fixed row, with the key set by code and the
 * column locks passed on to the document.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratesforms {

// The purchase parameters row: always the one whose key is 1.
class TB_EXPORT DBTVodezAzeduvazDefault : public DBTMaster {
    DECLARE_DYNAMIC(DBTVodezAzeduvazDefault)
public:
    explicit DBTVodezAzeduvazDefault(CAbstractFormDoc* document);
    cratestables::TVodezAzeduvazDefault* GetVodezAzeduvazDefault() const;

    void OnDisableControlsForEdit() override;
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnPreparePrimaryKey() override;
    void OnDisableControlsForAddNew() override;
    // Opens no column for a search, since the key is fixed and there is no other row to find.
    void OnEnableControlsForFind() override {}
};

}  // namespace cratesforms
