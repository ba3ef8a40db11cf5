#pragma once
#include <cstdint>
#include <string>

#include "tbges/DBTMaster.h"

class DataLng;

namespace erp {

// The header of an accounting document, found by its id column. A new header keeps the id
// it was prepared with unless another document took it meanwhile; then it takes the next.
class DBTNumberedMaster : public DBTMaster {
    DECLARE_DYNAMIC(DBTNumberedMaster)
public:
    DBTNumberedMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                      const std::string& name, const std::string& idColumn);
    DataLng& GetId() const;
    // The highest stored id + 1.
    std::int32_t NextId() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;

private:
    bool IsTaken(std::int32_t id) const;

    std::string m_IdColumn;
};

}  // namespace erp
