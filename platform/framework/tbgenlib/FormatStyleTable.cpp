#include "tbgenlib/FormatStyleTable.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"

namespace {

// How many libraries the process has unloaded so far: while it stays, every library found
// loaded is still loaded, at the same place.
unsigned long long UnloadCount() {
    unsigned long long unloads = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t size, void* data) {
            if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof(info->dlpi_subs))
                *static_cast<unsigned long long*>(data) = info->dlpi_subs;
            return 1;
        },
        &unloads);
    return unloads;
}

}  // namespace

struct FormatStyleTable::Entry {
    // The loaded file that holds an address, and where it is loaded; empty when none holds it.
    struct Module {
        std::string file;
        const void* base = nullptr;

        static Module Of(const void* address) {
            Dl_info info{};
            if (!dladdr(address, &info) || !info.dli_fname) return {};
            return {info.dli_fname, info.dli_fbase};
        }
        bool IsKnown() const { return !file.empty(); }
        bool operator==(const Module&) const = default;
    };

    std::string name;
    std::unique_ptr<Formatter> formatter;
    // Taken when the formatter joins: its class's record lives in its library, so the
    // library is still loaded while that address still belongs to the same file, loaded
    // at the same place.
    const void* classAddress = nullptr;
    Module module;
    // The unload count when the module was last found in place: asking the loader which file
    // holds an address searches its symbols, and styles are looked up for every value shown.
    unsigned long long checkedAtUnloads = 0;
    bool checked = false;
};

FormatStyleTable::FormatStyleTable() = default;

FormatStyleTable::~FormatStyleTable() {
    // Only the formatters whose libraries are still loaded can be deleted.
    for (Entry& entry : m_Entries) IsAlive(entry);
}

bool FormatStyleTable::IsAlive(Entry& entry) const {
    if (!entry.formatter) return false;
    if (!entry.module.IsKnown()) return true;
    const unsigned long long unloads = UnloadCount();
    if (entry.checked && entry.checkedAtUnloads == unloads) return true;
    if (Entry::Module::Of(entry.classAddress) == entry.module) {
        entry.checked = true;
        entry.checkedAtUnloads = unloads;
        return true;
    }
    // Its destructor went with its library.
    entry.formatter.release();
    return false;
}

int FormatStyleTable::Find(const std::string& name) const {
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (EqualNoCase(m_Entries[i].name, name)) return static_cast<int>(i);
    return -1;
}

int FormatStyleTable::AddFormatter(Formatter* formatter) {
    if (!TB_ASSERT(formatter, "FormatStyleTable::AddFormatter")) return -1;
    std::lock_guard lock(m_Mutex);
    int index = Find(formatter->GetName());
    if (index < 0) {
        index = static_cast<int>(m_Entries.size());
        m_Entries.emplace_back();
    }
    Entry& entry = m_Entries[static_cast<size_t>(index)];
    if (entry.formatter.get() == formatter) return index;
    IsAlive(entry);  // lets go of a formatter whose library is gone, so it is not deleted
    entry.name = formatter->GetName();
    entry.formatter.reset(formatter);
    entry.classAddress = formatter->GetRuntimeClass();
    entry.module = Entry::Module::Of(entry.classAddress);
    entry.checked = false;
    return index;
}

int FormatStyleTable::GetFormatIdx(const std::string& name) const {
    std::lock_guard lock(m_Mutex);
    const int index = Find(name);
    return index >= 0 && IsAlive(m_Entries[static_cast<size_t>(index)]) ? index : -1;
}

Formatter* FormatStyleTable::GetFormatter(int index) const {
    std::lock_guard lock(m_Mutex);
    if (index < 0 || static_cast<size_t>(index) >= m_Entries.size()) return nullptr;
    Entry& entry = m_Entries[static_cast<size_t>(index)];
    return IsAlive(entry) ? entry.formatter.get() : nullptr;
}

Formatter* FormatStyleTable::GetFormatter(const std::string& name) const {
    return GetFormatter(GetFormatIdx(name));
}

int FormatStyleTable::GetSize() const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(m_Entries.size());
}

void FormatStyleTable::DropLibrary(const void* address) {
    const Entry::Module module = Entry::Module::Of(address);
    if (!module.IsKnown()) return;
    std::lock_guard lock(m_Mutex);
    for (Entry& entry : m_Entries)
        if (entry.formatter && entry.module == module) entry.formatter.reset();
}

// Never destroyed: at exit some formatters' libraries may be gone, and nothing needs them.
FormatStyleTable* AfxGetStandardFormatStyleTable() {
    static FormatStyleTable* table = new FormatStyleTable;
    return table;
}

FormatStyleTable* AfxGetFormatStyleTable() {
    static FormatStyleTable* table = new FormatStyleTable;
    return table;
}

int AfxAddFormatterToLoginContext(const Formatter* formatter) {
    if (!TB_ASSERT(formatter, "AfxAddFormatterToLoginContext")) return -1;
    std::unique_ptr<Formatter> copy = formatter->Clone();
    if (!TB_ASSERT(copy, "AfxAddFormatterToLoginContext")) return -1;
    return AfxGetFormatStyleTable()->AddFormatter(copy.release());
}
