#pragma once
// A control linked to a data object (or to none: a push button). The user types text into
// it: the text is parsed into the data object and, when the value changed, the form gets
// the value-changed notification (0x7001) with the control's id. Values set from code do
// not notify.
#include <optional>
#include <string>

#include "tbgeneric/DataObj.h"
#include "tbgenlib/CWnd.h"
#include "tboledb/FieldRange.h"

class HotKeyLinkObj;
class SqlRecord;

class CParsedCtrl : public CWnd {
    DECLARE_DYNAMIC(CParsedCtrl)
public:
    // `dataType` the type of data object the control shows (Null: any); `edit` false for a
    // display-only control.
    explicit CParsedCtrl(WORD dataType = DataType::Null, bool edit = true)
        : m_nDataType(dataType), m_bEdit(edit) {}

    // Links the data object (and the record that owns it, and its lookup).
    void Attach(DataObj* obj, SqlRecord* record = nullptr, HotKeyLinkObj* hotLink = nullptr);
    void ReattachHotKeyLink(HotKeyLinkObj* hotLink) { m_pHotLink = hotLink; }
    DataObj* GetCtrlData() const { return m_pData; }
    SqlRecord* GetRecord() const { return m_pRecord; }
    HotKeyLinkObj* GetHotLink() const { return m_pHotLink; }
    bool IsEditClass() const { return m_bEdit; }

    // The index of a style in the login context's format-style table (-1: the type's own
    // text); the control shows its value through that formatter.
    void AttachFormatter(int formatIndex) { m_nFormatter = formatIndex; }
    int GetFormatter() const { return m_nFormatter; }
    // The most characters the user may type (0: no limit); longer text is refused whole
    // rather than cut, so nothing typed is lost unseen. The flags are the host's.
    void SetCtrlMaxLen(int maxLength, int = 0) { m_nMaxLen = maxLength > 0 ? maxLength : 0; }
    int GetCtrlMaxLen() const { return m_nMaxLen; }
    // The least number the user may type (none: any the type holds): a count such as packs
    // cannot be negative. Less is refused, never raised to it.
    void SetCtrlMinValue(double least) { m_MinValue = least; }
    const std::optional<double>& GetCtrlMinValue() const { return m_MinValue; }
    // A range for a control no table stores (a batch's parameter); a control on a stored
    // field takes the range its table declares (FieldRange).
    void SetDeclaredRange(const FieldRange& range) { m_DeclaredRange = range; }
    // The range of the field the control shows in `record` (its own data object in its own
    // record when not given; a grid passes the row and the cell): the control's own, else the
    // one the company's catalog declares for the column. Null for none.
    const FieldRange* GetDeclaredRange(const SqlRecord* record = nullptr,
                                       const DataObj* cell = nullptr) const;
    // What the control takes, as one range: its declared range with the least raised to the
    // control's own minimum, so that what describes it and what refuses a value say one thing.
    // None when it has neither.
    std::optional<FieldRange> GetTakenRange(const SqlRecord* record = nullptr,
                                            const DataObj* cell = nullptr) const;
    // Empty when the control takes the parsed `value`: inside the range it takes; otherwise
    // what it takes ("a whole number from 0 to 2147483647").
    std::string RangeRefusal(const DataObj& value, const SqlRecord* record = nullptr,
                             const DataObj* cell = nullptr) const;
    // Whether a parsed value is one the control takes (RangeRefusal is empty).
    bool IsWithinBounds(const DataObj& value) const { return RangeRefusal(value).empty(); }

    // Whether the user can type into it now: an edit, visible and enabled, its data object
    // not read-only, and the form open to changes.
    virtual bool IsEditable() const;
    std::string GetWindowText() const override;
    // The user types `text`. False when the control cannot take it (not editable, not a
    // valid value, or refused by its document); the value then stays as it was.
    bool SetUserValue(const std::string& text);
    // The user clicks it: a push button sends its command, a check box toggles.
    virtual bool Click() { return false; }
    // Kept for the libraries' calls: the model shows its data objects live.
    void UpdateCtrlView() {}

    // Whether a value the user typed may go into the data object; a combo keeps to its list.
    virtual bool IsValidValue(const DataObj& /*value*/) { return true; }

    // The text the control shows for a value of its data object, and the value of a text the
    // user types; a control with a form of its own (a time as hh:mm) overrides both.
    virtual std::string FormatValue(const DataObj& value) const { return value.FormatData(); }
    virtual bool ParseValue(DataObj& value, const std::string& text) const {
        return ParseText(value, text);
    }

    // Text typed by a user into a data object of any type. False for text that is not a
    // value of the type (the object keeps its value).
    static bool ParseText(DataObj& obj, const std::string& text);

protected:
    // Puts `value` into the data object as a user edit: notifies when it changed.
    bool TypeValue(const DataObj& value);

private:
    WORD m_nDataType;
    bool m_bEdit;
    DataObj* m_pData = nullptr;
    SqlRecord* m_pRecord = nullptr;
    HotKeyLinkObj* m_pHotLink = nullptr;
    int m_nFormatter = -1;
    int m_nMaxLen = 0;
    std::optional<double> m_MinValue;
    std::optional<FieldRange> m_DeclaredRange;
};
