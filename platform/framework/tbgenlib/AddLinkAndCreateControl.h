#pragma once
// A control that a library creates on a host form at run time, beside the form's own: linked
// as AddLink links it. The host places it at `rect` with the window style bits `style`; the
// model keeps the rectangle and whether the style makes it visible.
#include <string>

#include "tbgeneric/Types.h"
#include "tbgenlib/WinDefs.h"

class CParsedCtrl;
class CParsedForm;
class CRuntimeClass;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

// Window style bits the libraries pass.
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_MULTILINE = 0x2000;

CParsedCtrl* AddLinkAndCreateControl(CParsedForm& form, const std::string& name, DWORD style,
                                     const CRect& rect, UINT id, SqlRecord* record, DataObj* obj,
                                     const CRuntimeClass* controlClass,
                                     HotKeyLinkObj* hotLink = nullptr);
