/*
 * Ties a column set's class to the host record class it extends, together with a text and the
 * library's namespace; nothing here changes them after construction.
 */
#pragma once
// One extra column set that a library attaches to a host record class.
#include <string>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"

class CRTAddOnNewFields : public CObject {
public:
    CRTAddOnNewFields(const CRuntimeClass* setClass, const std::string& text,
                      const CRuntimeClass* hostRecordClass, const CTBNamespace& library)
        : m_pSetClass(setClass), m_Text(text), m_pHostRecordClass(hostRecordClass), m_Library(library) {}

    const CRuntimeClass* GetAddOnFieldsClass() const { return m_pSetClass; }
    const CRuntimeClass* GetHostRecordClass() const { return m_pHostRecordClass; }
    const std::string& GetText() const { return m_Text; }
    const CTBNamespace& GetLibrary() const { return m_Library; }

private:
    // Both class pointers are borrowed and must outlive the entry, while the text and namespace
    // are its own copies.
    const CRuntimeClass* m_pSetClass;
    std::string m_Text;
    const CRuntimeClass* m_pHostRecordClass;
    CTBNamespace m_Library;
};
