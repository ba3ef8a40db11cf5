#pragma once
// What a report run is asked for: the reports, by namespace, and their named parameters.
#include <string>
#include <vector>

#include "tbwoormviewer/CFunctionDescription.h"

class CWoormInfo {
public:
    // "Report.Calicore.Module.Library.Name" or the same without "Report.".
    void AddReport(const std::string& reportNamespace) { m_Reports.push_back(reportNamespace); }
    const std::vector<std::string>& GetReports() const { return m_Reports; }

    // Keeps a copy of the value; a parameter of the same name (no regard to case) takes
    // the new value.
    void AddParam(const std::string& name, const DataObj& value);
    const std::vector<CDataObjDescription>& GetParams() const { return m_Params.GetParams(); }
    // Null for a parameter the run was not given.
    const DataObj* GetParamValue(const std::string& name) const;

    // The report goes to a PDF file instead of the screen.
    void SetPDFOutputPreview(bool pdf) { m_bPDFOutput = pdf; }
    bool IsPDFOutputPreview() const { return m_bPDFOutput; }
    // The file a PDF run writes (none when empty); an existing one is replaced.
    void SetPDFFile(const std::string& fileName) { m_PDFFile = fileName; }
    const std::string& GetPDFFile() const { return m_PDFFile; }

private:
    std::vector<std::string> m_Reports;
    CFunctionDescription m_Params;
    bool m_bPDFOutput = false;
    std::string m_PDFFile;
};
