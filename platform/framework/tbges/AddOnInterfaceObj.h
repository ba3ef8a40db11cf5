#pragma once
// What a library offers the host once loaded. The host calls the registration operations;
// a library overrides those it needs. The host owns the object.
#include <memory>
#include <string>
#include <vector>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"
#include "tbges/FunctionDataInterface.h"

class CAbstractFormDoc;
class CClientDocArray;
class CRTAddOnNewFieldsArray;
class SqlConnection;

class AddOnInterfaceObj : public CObject {
    DECLARE_DYNAMIC(AddOnInterfaceObj)
public:
    AddOnInterfaceObj() = default;
    ~AddOnInterfaceObj() override = default;
    AddOnInterfaceObj(const AddOnInterfaceObj&) = delete;
    AddOnInterfaceObj& operator=(const AddOnInterfaceObj&) = delete;

    virtual bool AOI_InitDLL() { return true; }
    virtual void AOI_SetAddOnMod() {}
    virtual bool AOI_RegisterGlobalObjects() { return true; }
    virtual void AOI_RegisterTemplates(unsigned /*resourceId*/, CTBNamespace* /*library*/) {}
    virtual bool AOI_RegisterFunctions(CTBNamespace& /*library*/) { return true; }
    virtual bool AOI_RegisterParsedControls(CTBNamespace& /*library*/) { return true; }
    // True only when every catalog entry succeeded.
    virtual bool AOI_RegisterTables(SqlConnection* /*connection*/, const char* /*text*/,
                                    CTBNamespace* /*library*/) {
        return true;
    }
    virtual void AOI_AttachClientDocs(CAbstractFormDoc* /*document*/, CClientDocArray* /*clientDocs*/,
                                      const CTBNamespace& /*library*/) {}
    virtual void AOI_AttachFamilyClientDocs(CAbstractFormDoc* /*document*/,
                                            CClientDocArray* /*clientDocs*/,
                                            const CTBNamespace& /*library*/) {}
    virtual void AOI_RegisterHotLinks(CTBNamespace& /*library*/) {}
    virtual void AOI_RegisterFormatters(CTBNamespace& /*library*/) {}
    // Appends the library's extra column set for the host record class, if it extends it.
    virtual void AOI_AddOnNewColumns(const CRuntimeClass* /*recordClass*/,
                                     CRTAddOnNewFieldsArray* /*sets*/, std::string& /*text*/,
                                     const CTBNamespace& /*library*/) {}
    virtual int AOI_RegisterOSLObjects() { return 0; }
    virtual int AOI_BeginRegistration(CTBNamespace& /*library*/) { return 1; }
    virtual int AOI_EndRegistration(CTBNamespace& /*library*/) { return 1; }
    // The module's database release; 0 for a library without tables.
    virtual int AOI_DatabaseRelease() { return 0; }

    // Takes ownership.
    void DeclareFunction(FunctionDataInterface* declaration);
    const std::vector<std::unique_ptr<FunctionDataInterface>>& GetDeclaredFunctions() const {
        return m_Functions;
    }

private:
    std::vector<std::unique_ptr<FunctionDataInterface>> m_Functions;
};
