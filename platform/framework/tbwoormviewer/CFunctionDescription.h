#pragma once
// The description of a function's parameters, or of a report's: each parameter a name, a
// data object (its type, and its value where one is given) and a direction.
#include <memory>
#include <string>
#include <vector>

class DataObj;

class CDataObjDescription {
public:
    enum Direction { PARAM_IN = 0, PARAM_OUT = 1, PARAM_INOUT = 2 };

    // Keeps a copy of the value.
    CDataObjDescription(const std::string& name, const DataObj& value,
                        Direction direction = PARAM_IN);
    CDataObjDescription(const CDataObjDescription& other);
    CDataObjDescription& operator=(const CDataObjDescription& other);
    CDataObjDescription(CDataObjDescription&&) noexcept = default;
    CDataObjDescription& operator=(CDataObjDescription&&) noexcept = default;
    ~CDataObjDescription();

    const std::string& GetName() const { return m_Name; }
    DataObj& GetValue() { return *m_pValue; }
    const DataObj& GetValue() const { return *m_pValue; }
    Direction GetDirection() const { return m_Direction; }
    bool IsPassedByRef() const { return m_Direction != PARAM_IN; }

private:
    std::string m_Name;
    std::unique_ptr<DataObj> m_pValue;
    Direction m_Direction;
};

class CFunctionDescription {
public:
    explicit CFunctionDescription(const std::string& name = {});
    // A function that answers a value of the prototype's type.
    CFunctionDescription(const std::string& name, const DataObj& returnPrototype);
    CFunctionDescription(const CFunctionDescription& other);
    CFunctionDescription& operator=(const CFunctionDescription& other);
    CFunctionDescription(CFunctionDescription&&) noexcept;
    CFunctionDescription& operator=(CFunctionDescription&&) noexcept;
    ~CFunctionDescription();

    const std::string& GetName() const { return m_Name; }
    // The namespace of the library that defines the function.
    const std::string& GetLibrary() const { return m_Library; }
    void SetLibrary(const std::string& library) { m_Library = library; }

    CFunctionDescription& AddParam(
        const std::string& name, const DataObj& value,
        CDataObjDescription::Direction direction = CDataObjDescription::PARAM_IN);
    int GetParamCount() const { return static_cast<int>(m_Params.size()); }
    // Null outside 0 .. count - 1, or for a name it does not have (no regard to case).
    CDataObjDescription* GetParam(int index);
    const CDataObjDescription* GetParam(int index) const;
    CDataObjDescription* FindParam(const std::string& name);
    const CDataObjDescription* FindParam(const std::string& name) const;
    const std::vector<CDataObjDescription>& GetParams() const { return m_Params; }

    // Null for a function without a value.
    DataObj* GetReturnValue() { return m_pReturnValue.get(); }
    const DataObj* GetReturnValue() const { return m_pReturnValue.get(); }
    CFunctionDescription& SetReturnValue(const DataObj& prototype);
    // The function answers an object's handle (a state object it created).
    CFunctionDescription& SetReturnsHandle(bool returnsHandle = true);
    bool ReturnsHandle() const { return m_bReturnsHandle; }
    // The caller passes a context object's handle before the parameters.
    CFunctionDescription& SetContext(bool hasContext = true);
    bool HasContext() const { return m_bContext; }

private:
    std::string m_Name;
    std::string m_Library;
    std::vector<CDataObjDescription> m_Params;
    std::unique_ptr<DataObj> m_pReturnValue;
    bool m_bReturnsHandle = false;
    bool m_bContext = false;
};
