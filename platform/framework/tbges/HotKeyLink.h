#pragma once
// A lookup ("hotlink"): finds the row of a typed code and lists rows for a search, with the
// lookup's own filters. The query is defined for every search, so optional filters follow
// their members.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tbgeneric/DataObjArray.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/HotKeyLinkObj.h"
#include "tbges/TableReader.h"

class DataObj;
class SqlConnection;
class SqlRecord;
class SqlTable;

class HotKeyLink : public HotKeyLinkObj {
    DECLARE_DYNAMIC(HotKeyLink)
public:
    enum SelectionType {
        DIRECT_ACCESS = 1,  // the exact code typed
        UPPER_BUTTON = 2,   // a search by code
        LOWER_BUTTON = 3,   // a search by description
        COMBO_ACCESS = 4,
    };

    HotKeyLink(const CRuntimeClass* recordClass, const std::string& documentNamespace,
               SqlConnection* connection = nullptr);
    ~HotKeyLink() override;
    HotKeyLink(const HotKeyLink&) = delete;
    HotKeyLink& operator=(const HotKeyLink&) = delete;

    // The row whose code is `value`: FOUND with it in the lookup's record, NOT_FOUND with
    // the record at its defaults.
    TableReader::FindResult FindRecord(DataObj* value);
    // The form callers use to position the link on a code; the flags (must exist, show a
    // message, from a control) are the control's business, not the search's.
    TableReader::FindResult FindRecord(DataObj* value, int, int, int) { return FindRecord(value); }
    // The rows a search of `selectionType` for `value` lists, in the query's order.
    std::vector<std::unique_ptr<SqlRecord>> Search(DataObj* value, int selectionType);
    // The drop-down texts of the same search.
    std::vector<std::string> SearchComboItems(DataObj* value, int selectionType);

    // The text shown for a row in the drop-down list.
    virtual std::string FormatComboItem(SqlRecord* record);
    // Presets the record before the linked document opens a new entry.
    virtual void OnCallLink() {}
    // Parameters that the control owning the link passes before its searches.
    virtual bool Customize(const DataObjArray& /*params*/) { return true; }
    // The record's code, which the link fills in the caller's control.
    virtual DataObj* GetDataObj() const = 0;

    SqlRecord* GetAttachedRecord() const { return m_pRecord.get(); }
    const std::string& GetAddOnFlyNamespace() const { return m_DocumentNamespace; }
    void MustExistData(bool mustExist = true) { m_bMustExist = mustExist; }
    bool IsMustExistData() const { return m_bMustExist; }
    void EnableAddOnFly(bool enable = true) { m_bAddOnFly = enable; }
    bool IsAddOnFlyEnabled() const { return m_bAddOnFly; }

protected:
    // What a code query does for COMBO_ACCESS: some lookups list every row, others search by
    // code as for UPPER_BUTTON.
    enum class ComboQuery { NO_CONDITION, BY_CODE };

    virtual void OnDefineQuery(SelectionType selectionType) = 0;
    virtual void OnPrepareQuery(DataObj* value, SelectionType selectionType) = 0;

    // The query of a lookup on a code table, after the caller's SelectAll: DIRECT_ACCESS the
    // code equal to the value, UPPER_BUTTON the code LIKE it, LOWER_BUTTON the description LIKE
    // it, each sorted by its column; COMBO_ACCESS as `combo` says; any other type no condition.
    void DefineCodeQuery(DataObj& code, DataObj& description, SelectionType selectionType,
                         ComboQuery combo, const char* param = "P1");
    // Binds the value to that query, after a release assertion, reported for `method`, that it
    // is a DataStr.
    void PrepareCodeQuery(DataObj* pDataObj, SelectionType selectionType, ComboQuery combo,
                          const char* method, const char* param = "P1");
    // The record as the class `T` it was made of: a release assertion, reported for `method`,
    // when it is none (then null).
    template <class T>
    T* RecordAs(const char* method) const {
        T* record = dynamic_cast<T*>(m_pRecord.get());
        TB_ASSERT(record, method);
        return record;
    }

    std::unique_ptr<SqlRecord> m_pRecord;
    // The query of the selection type being run.
    SqlTable* m_pTable = nullptr;

private:
    void RunQuery(DataObj* value, SelectionType selectionType);

    std::string m_DocumentNamespace;
    SqlConnection* m_pConnection;
    std::map<int, std::unique_ptr<SqlTable>> m_Tables;
    bool m_bMustExist = false;
    bool m_bAddOnFly = false;
};
