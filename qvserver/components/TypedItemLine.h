#pragma once
// The line whose item the user has just typed, whose command asked for other programs' commits:
// while its unit or quantity is typed, the master data as that command left them serve. What
// another program commits meanwhile is read by the next command on another line or item, and by
// every save and every rebuild of all the lines. An edit whose look-ups are all known then
// takes none of SQLite's locks.
class SqlRecord;

namespace hubparts {

class TypedItemLine {
public:
    void ItemTyped(const SqlRecord* line) { m_pLine = line; }
    // Another line became current, or the lines were read again.
    void Left() { m_pLine = nullptr; }
    bool IsJustTyped(const SqlRecord* line) const { return line && line == m_pLine; }
    // Whether a look-up asks for other programs' commits now: not within an edit of the line;
    // one that asks forgets the line.
    bool Ask() {
        if (m_nEdits > 0) return false;
        m_pLine = nullptr;
        return true;
    }

    // An edit of a line's unit or quantity, trusted when its item was just typed. Nested
    // edits count.
    class Edit {
    public:
        Edit(TypedItemLine& typed, const SqlRecord* line)
            : m_Typed(typed), m_bTrusted(typed.IsJustTyped(line)) {
            if (m_bTrusted) ++m_Typed.m_nEdits;
        }
        ~Edit() {
            if (m_bTrusted) --m_Typed.m_nEdits;
        }
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        TypedItemLine& m_Typed;
        const bool m_bTrusted;
    };

private:
    const SqlRecord* m_pLine = nullptr;
    int m_nEdits = 0;
};

}  // namespace hubparts
