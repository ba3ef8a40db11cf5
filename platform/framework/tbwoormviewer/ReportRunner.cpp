/*
 * Runs reports by namespace against definitions registered in the process and keeps a record of
 * each run. Run first turns every name into its canonical key and stops before running anything if
 * one is unusable; then, report by report, it fills a ReportRun, calls the definition, writes a
 * PDF if one is wanted and stores the record. Definitions and records share one state under one
 * mutex, which is not held while a definition runs. At start-up a static object hooks
 * AfxRunWoormReport into the command manager.
 */
#include "tbwoormviewer/ReportRunner.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CTbCommandManager.h"

namespace {

// One mutex guards both members; callers are given copies, so no reference into either outlives
// the lock.
struct State {
    std::mutex mutex;
    std::vector<ReportRun> runs;
    // By namespace text without regard to case.
    std::map<std::string, ReportDefinition> definitions;
};

// Created on first use and never deleted, so it can still be used while static objects are being
// destroyed.
State& GetState() {
    static State* state = new State;
    return *state;
}

// The canonical text of a report namespace; empty when the text names no report.
std::string ReportKey(const std::string& text) {
    const CTBNamespace ns(Trim(text), CTBNamespace::REPORT);
    // A valid namespace of another type counts as no report too, so callers need only test for an
    // empty key.
    return ns.IsValid() && ns.GetType() == CTBNamespace::REPORT ? ns.ToString() : std::string();
}

// Parentheses delimit a PDF string and the backslash escapes within it, so each gets a backslash
// in front: "a(b)" becomes "a\(b\)".
std::string PdfText(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The stand-in's rendering: one page with the report's name and its output lines.
bool WritePdf(const std::string& fileName, const ReportRun& run) {
    std::ostringstream content;
    // Text starts at height 800 and TL sets a line step of 12, which each T* moves down by; the
    // first output line stands at 788.
    content << "BT /F1 10 Tf 40 800 Td 12 TL (" << PdfText(run.reportNamespace) << ") Tj\n";
    for (const std::string& line : run.output) content << "T* (" << PdfText(line) << ") Tj\n";
    content << "ET\n";
    const std::string stream = content.str();
    // The position in this list fixes the object number, index 0 being object 1, and the
    // references such as "4 0 R" rely on it. Reordering or inserting entries means renumbering
    // them.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    std::ostringstream pdf;
    pdf << "%PDF-1.4\n";
    std::vector<std::streamoff> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // The cross-reference table needs the byte position where each object starts, so it is
        // noted just before writing. The header line takes 9 bytes, which puts object 1 at offset
        // 9.
        offsets.push_back(pdf.tellp());
        pdf << i + 1 << " 0 obj\n" << objects[i] << "\nendobj\n";
    }
    const std::streamoff xref = pdf.tellp();
    // The table also counts the free entry 0, so five objects give a size of 6, here and in the
    // trailer.
    pdf << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n";
    for (const std::streamoff offset : offsets) {
        char entry[32];
        // Entries have a fixed width of 20 bytes, line end included, hence the ten padded digits
        // and the space before the newline: offset 9 gives "0000000009 00000 n ".
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        pdf << entry;
    }
    pdf << "trailer\n<< /Size " << objects.size() + 1 << " /Root 1 0 R >>\nstartxref\n"
        << xref << "\n%%EOF\n";
    // Binary mode keeps line ends as they are; translating them would shift the offsets recorded
    // above. An existing file is replaced.
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file << pdf.str();
    // Flushing here makes a failed write show in the result instead of being lost when the stream
    // closes.
    return static_cast<bool>(file.flush());
}

}  // namespace

const DataObj* ReportRun::GetParam(const std::string& name) const {
    // Names are compared without regard to case, and the first match wins.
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

// Works in two passes, so a bad name in third place keeps the first two reports from running as
// well. An exception from a definition ends the loop: that run is recorded and the later reports
// are not run.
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
        // Copied as text now, because the caller may be gone by the time the record is read.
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
            // The definition is copied so that it can run after the lock is released; it may then
            // register reports, read the runs or start another report without blocking on the
            // mutex.
            if (it != state.definitions.end()) definition = it->second;
        }
        // Recorded even when the definition throws, which then reaches the caller.
        struct Record {
            // A reference, so the record stored at the end of the iteration includes the output
            // and the pdfFile set below. Being declared after run, this object is destroyed first,
            // while run still exists.
            ReportRun& run;
            ~Record() {
                State& state = GetState();
                std::lock_guard lock(state.mutex);
                state.runs.push_back(run);
            }
        } record{run};
        if (definition) definition(run);
        // Comes after the definition because the page shows the lines it wrote. A failed write is
        // only logged: pdfFile stays empty and Run still answers true.
        if (run.pdfOutput && !info.GetPDFFile().empty()) {
            if (WritePdf(info.GetPDFFile(), run))
                run.pdfFile = info.GetPDFFile();
            else
                AfxGetApplicationContext()->Log("PDF not written: \"" + info.GetPDFFile() + "\"");
        }
    }
    return true;
}

void CReportRunner::RegisterReport(const std::string& reportNamespace,
                                   ReportDefinition definition) {
    const std::string key = ReportKey(reportNamespace);
    // A text that names no report is ignored without a message.
    if (key.empty()) return;
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // The upper-case key matches the lookup in Run, so the case of the registered name does not
    // matter.
    state.definitions[ToUpper(key)] = std::move(definition);
}

void CReportRunner::UnregisterReport(const std::string& reportNamespace) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Builds the key as RegisterReport does, so another written form of the same namespace finds
    // the entry.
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
    // Takes ownership at once, so the description is deleted on every way out, including an
    // exception from a definition.
    const std::unique_ptr<CWoormInfo> owned(info);
    if (!owned) return false;
    return CReportRunner::Get().Run(*owned, caller, firstOption, secondOption, lastOption);
}

namespace {
// The command manager sits below this library and reaches the engine through its hook.
class ReportEngineInstaller {
public:
    ReportEngineInstaller() { CTbCommandManager::SetReportEngine(&AfxRunWoormReport); }
    // Takes the hook back when static objects are destroyed, so the command manager is not left
    // with a pointer into this library.
    ~ReportEngineInstaller() { CTbCommandManager::SetReportEngine(nullptr); }
};
const ReportEngineInstaller kReportEngine;
}  // namespace
