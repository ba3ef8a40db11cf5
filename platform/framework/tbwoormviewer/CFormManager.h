#pragma once
// The reports of a document as its window offers them to print: the report list the document
// prints (its own namespace's, or the list a client document switched it to) and, of that
// list, the report the company chose for it, else the list's own report of the same name.
#include <string>

class CAbstractFormDoc;

class CFormManager {
public:
    explicit CFormManager(const CAbstractFormDoc& document) : m_Document(document) {}

    // "Report.<Application>.<Module>.<Library>.<Name>", or as the company set it.
    std::string GetReportName() const;

private:
    const CAbstractFormDoc& m_Document;
};
