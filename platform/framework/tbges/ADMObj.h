#pragma once
// The automation interface of a document: what another document (or the host program)
// calls on a document run by namespace, usually without a window. A document implements it
// (and its derived interfaces, which add access to its records) by inheritance. Each
// operation answers its success; ADMIsAborted tells whether the last one failed.
#include <string>

class CAbstractFormDoc;

class ADMObj {
public:
    static constexpr const char* admADMObj = "ADMObj";

    virtual ~ADMObj() = default;

    virtual CAbstractFormDoc* GetDocument() const = 0;
    // Whether the interface is of the automation class named (its own or a base's).
    virtual bool IsADMClass(const std::string& admClass) const;

    // A new record (changes not saved are dropped).
    virtual bool ADMNewDocument();
    // The record whose key the master record holds, in edit mode.
    virtual bool ADMEditDocument();
    // The record whose key the master record holds, in browse mode.
    virtual bool ADMFetchDocument();
    virtual bool ADMSaveDocument();
    virtual bool ADMDeleteDocument();
    virtual bool ADMIsAborted() const { return m_bAborted; }

protected:
    bool Done(bool ok) {
        m_bAborted = !ok;
        return ok;
    }

private:
    bool m_bAborted = false;
};
