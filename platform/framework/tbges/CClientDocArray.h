#pragma once
// The client documents of one host document, in the order they were attached.
#include <memory>
#include <vector>

class CAbstractFormDoc;
class CClientDoc;
struct CRuntimeClass;

class CClientDocArray {
public:
    explicit CClientDocArray(CAbstractFormDoc* server = nullptr) : m_pServer(server) {}
    ~CClientDocArray();
    CClientDocArray(const CClientDocArray&) = delete;
    CClientDocArray& operator=(const CClientDocArray&) = delete;

    // With `owns` the array frees the client document with the host document.
    int Add(CClientDoc* clientDoc, bool owns = true);
    int GetSize() const { return static_cast<int>(m_Docs.size()); }
    CClientDoc* GetAt(int i) const { return m_Docs.at(static_cast<size_t>(i)).doc; }
    // The first one of `clientDocClass` (or derived from it), null when none.
    CClientDoc* Find(const CRuntimeClass* clientDocClass) const;
    // Frees the owned ones, the last attached first.
    void RemoveAll();

private:
    struct Entry {
        CClientDoc* doc;
        bool owns;
    };
    CAbstractFormDoc* m_pServer;
    std::vector<Entry> m_Docs;
};
