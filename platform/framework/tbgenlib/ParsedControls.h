#pragma once
// The parsed control classes the forms link: each shows one type of data object, as an
// edit (the user types into it) or as a static (display only). They differ only in that,
// so they are declared together.
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DataEnum.h"
#include "tbgenlib/CParsedCtrl.h"

#define TB_PARSED_CONTROL(cls, type, edit) \
    class cls : public CParsedCtrl {       \
        DECLARE_DYNCREATE(cls)             \
    public:                                \
        cls() : CParsedCtrl(type, edit) {} \
    };

TB_PARSED_CONTROL(CStrEdit, DataType::String, true)
TB_PARSED_CONTROL(CStrStatic, DataType::String, false)
TB_PARSED_CONTROL(CIntEdit, DataType::Integer, true)
TB_PARSED_CONTROL(CIntStatic, DataType::Integer, false)
TB_PARSED_CONTROL(CLongEdit, DataType::Long, true)
TB_PARSED_CONTROL(CLongStatic, DataType::Long, false)
TB_PARSED_CONTROL(CDoubleEdit, DataType::Double, true)
TB_PARSED_CONTROL(CDoubleStatic, DataType::Double, false)
TB_PARSED_CONTROL(CQuantityEdit, DataType::Quantity, true)
TB_PARSED_CONTROL(CQuantityStatic, DataType::Quantity, false)
TB_PARSED_CONTROL(CMoneyEdit, DataType::Money, true)
TB_PARSED_CONTROL(CMoneyStatic, DataType::Money, false)
TB_PARSED_CONTROL(CPercEdit, DataType::Percent, true)
TB_PARSED_CONTROL(CPercStatic, DataType::Percent, false)
TB_PARSED_CONTROL(CDateEdit, DataType::Date, true)
TB_PARSED_CONTROL(CDateStatic, DataType::Date, false)
TB_PARSED_CONTROL(CEnumStatic, DataType::Enum, false)

#undef TB_PARSED_CONTROL

// A combo of the items of its data object's enumeration (EnumItems). A derived combo narrows
// the list with IsValidItemListBox; a typed item the list does not offer is refused. An
// enumeration with no items registered offers none and takes any item typed.
// A combo of text codes, the user's typing or a lookup's list.
class CStrCombo : public CParsedCtrl {
    DECLARE_DYNCREATE(CStrCombo)
public:
    CStrCombo() : CParsedCtrl(DataType::String, true) {}
    int GetKillFocusCode() const override { return CBN_KILLFOCUS; }
};

class CEnumCombo : public CParsedCtrl {
    DECLARE_DYNCREATE(CEnumCombo)
public:
    CEnumCombo() : CParsedCtrl(DataType::Enum, true) {}
    int GetKillFocusCode() const override { return CBN_KILLFOCUS; }

    // Asked for each item of the enumeration while the list is filled; true keeps it.
    virtual bool IsValidItemListBox(const DataObj& /*item*/) { return true; }
    // The items the list offers now, in the enumeration's order.
    std::vector<DataEnum> GetListItems();
    bool IsValidValue(const DataObj& value) override;
};

// A combo of the codes of a host data file (DataFileItems), named by its namespace: it
// offers them and refuses a typed code the file does not have; an empty value is taken. A
// data file nobody registered offers nothing and takes any code.
class CXmlCombo : public CParsedCtrl {
    DECLARE_DYNCREATE(CXmlCombo)
public:
    CXmlCombo() : CParsedCtrl(DataType::String, true) {}

    void SetNameSpace(const std::string& dataFile) { m_DataFile = dataFile; }
    const std::string& GetNameSpace() const { return m_DataFile; }
    // The codes the list offers, in the file's order.
    std::vector<std::string> GetListItems() const;
    bool IsValidValue(const DataObj& value) override;

private:
    std::string m_DataFile;
};

// A check box: clicking it toggles its flag. One of a group of automatic radio buttons
// (SetRadioGroup: the flags of the group, its own among them) is ticked by a click, which
// unticks the others; clicking it while ticked changes nothing.
class CBoolButton : public CParsedCtrl {
    DECLARE_DYNCREATE(CBoolButton)
public:
    CBoolButton() : CParsedCtrl(DataType::Bool, true) {}
    bool Click() override;
    void SetRadioGroup(std::vector<DataObj*> group) { m_RadioGroup = std::move(group); }

private:
    std::vector<DataObj*> m_RadioGroup;
};

// A command button: no data object; clicking it sends its id as a plain command.
class CPushButton : public CParsedCtrl {
    DECLARE_DYNCREATE(CPushButton)
public:
    CPushButton() : CParsedCtrl(DataType::Null, false) {}
    bool Click() override;
    // It has no data to edit: it can be pressed while shown and enabled on a form that takes
    // input.
    bool IsEditable() const override;
};
