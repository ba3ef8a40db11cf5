#include "tbwoormviewer/ReportRunner.h"

#include <map>
#include <memory>
#include <mutex>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CTbCommandManager.h"

namespace {

struct State {
    std::mutex mutex;
    std::vector<ReportRun> runs;
    // By namespace text without regard to case.
    std::map<std::string, ReportDefinition> definitions;
};

State& GetState() {
    static State* state = new State;
    return *state;
}

// The canonical text of a report namespace; empty when the text names no report.
std::string ReportKey(const std::string& text) {
    const CTBNamespace ns(Trim(text), CTBNamespace::REPORT);
    return ns.IsValid() && ns.GetType() == CTBNamespace::REPORT ? ns.ToString() : std::string();
}

}  // namespace

const DataObj* ReportRun::GetParam(const std::string& name) const {
    for (const auto& param : params)
        if (EqualNoCase(param.GetName(), name)) return &param.GetValue();
    return nullptr;
}

std::string ReportRun::GetParamText(const std::string& name) const {
    const DataObj* value = GetParam(name);
    return value ? value->FormatData() : std::string();
}

CReportRunner& CReportRunner::Get() {
    static CReportRunner runner;
    return runner;
}

bool CReportRunner::Run(const CWoormInfo& info, const CObject* caller, int firstOption,
                        int secondOption, bool lastOption) {
    std::vector<std::string> keys;
    for (const std::string& report : info.GetReports()) {
        keys.push_back(ReportKey(report));
        if (keys.back().empty()) {
            AfxGetApplicationContext()->Log("Report not run: \"" + report +
                                            "\" is not a report namespace");
            return false;
        }
    }
    if (keys.empty()) {
        AfxGetApplicationContext()->Log("Report not run: no report was named");
        return false;
    }
    for (const std::string& key : keys) {
        ReportRun run;
        run.reportNamespace = key;
        run.params = info.GetParams();
        run.caller = caller;
        run.callerClass = caller ? caller->GetRuntimeClass()->m_lpszClassName : "";
        run.pdfOutput = info.IsPDFOutputPreview();
        run.firstOption = firstOption;
        run.secondOption = secondOption;
        run.lastOption = lastOption;

        ReportDefinition definition;
        {
            State& state = GetState();
            std::lock_guard lock(state.mutex);
            const auto it = state.definitions.find(ToUpper(key));
            if (it != state.definitions.end()) definition = it->second;
        }
        // Recorded even when the definition throws, which then reaches the caller.
        struct Record {
            ReportRun& run;
            ~Record() {
                State& state = GetState();
                std::lock_guard lock(state.mutex);
                state.runs.push_back(run);
            }
        } record{run};
        if (definition) definition(run);
    }
    return true;
}

void CReportRunner::RegisterReport(const std::string& reportNamespace,
                                   ReportDefinition definition) {
    const std::string key = ReportKey(reportNamespace);
    if (key.empty()) return;
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.definitions[ToUpper(key)] = std::move(definition);
}

void CReportRunner::UnregisterReport(const std::string& reportNamespace) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.definitions.erase(ToUpper(ReportKey(reportNamespace)));
}

std::vector<ReportRun> CReportRunner::GetRuns() const {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.runs;
}

void CReportRunner::ClearRuns() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.runs.clear();
}

bool AfxRunWoormReport(CWoormInfo* info, const CObject* caller, int firstOption, int secondOption,
                       bool lastOption) {
    const std::unique_ptr<CWoormInfo> owned(info);
    if (!owned) return false;
    return CReportRunner::Get().Run(*owned, caller, firstOption, secondOption, lastOption);
}

namespace {
// The command manager sits below this library and reaches the engine through its hook.
class ReportEngineInstaller {
public:
    ReportEngineInstaller() { CTbCommandManager::SetReportEngine(&AfxRunWoormReport); }
    ~ReportEngineInstaller() { CTbCommandManager::SetReportEngine(nullptr); }
};
const ReportEngineInstaller kReportEngine;
}  // namespace
