#pragma once
// The report engine's stand-in. It renders nothing: it runs a report by namespace with its
// parameters, keeps a record of every run (which tests and the host program read), and runs
// the definition registered for the report, if any, which may call functions by name as a
// report does and write lines to the run's output.
#include <functional>
#include <string>
#include <vector>

#include "tbwoormviewer/CWoormInfo.h"

class CObject;

struct ReportRun {
    // "Report.<Application>.<Module>.<Library>.<Name>".
    std::string reportNamespace;
    std::vector<CDataObjDescription> params;
    // The calling document, to tell runs apart: never dereferenced once the run is over.
    const CObject* caller = nullptr;
    // The caller's class name; empty without a caller.
    std::string callerClass;
    bool pdfOutput = false;
    // The PDF file the run wrote; empty when it wrote none.
    std::string pdfFile;
    // The arguments after the caller, as the caller gave them.
    int firstOption = 0;
    int secondOption = 0;
    bool lastOption = true;
    // Written by the report's definition.
    std::vector<std::string> output;

    // Null for a parameter the run was not given.
    const DataObj* GetParam(const std::string& name) const;
    // The parameter's text; empty when it was not given.
    std::string GetParamText(const std::string& name) const;
};

using ReportDefinition = std::function<void(ReportRun& run)>;

class CReportRunner {
public:
    static CReportRunner& Get();

    // Runs each report the description names, in order, and records each run. False, with
    // nothing run and the reason in the process log, when it names no report or a namespace
    // that is not a report's.
    bool Run(const CWoormInfo& info, const CObject* caller = nullptr, int firstOption = 0,
             int secondOption = 0, bool lastOption = true);

    // The definition of a report, in any written form of its namespace; replaces an earlier one.
    void RegisterReport(const std::string& reportNamespace, ReportDefinition definition);
    void UnregisterReport(const std::string& reportNamespace);

    std::vector<ReportRun> GetRuns() const;
    void ClearRuns();

private:
    CReportRunner() = default;
};

// The command manager's form of a run: the description is handed over with the run.
bool AfxRunWoormReport(CWoormInfo* info, const CObject* caller = nullptr, int firstOption = 0,
                       int secondOption = 0, bool lastOption = true);
