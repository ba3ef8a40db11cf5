#pragma once
// The Windows-style numbers the libraries speak in: control ids, notification codes, standard
// commands, message-box flags and answers, show commands and colours.
#include "tbgeneric/Types.h"

using UINT = unsigned int;
using COLORREF = DWORD;

// A point of a window or of the screen, in pixels.
struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

// A window's place: left, top, right, bottom in its form's coordinates.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CRect&) const = default;
};

constexpr COLORREF RGB(int red, int green, int blue) {
    return COLORREF(red & 0xFF) | (COLORREF(green & 0xFF) << 8) | (COLORREF(blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return int(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return int((c >> 16) & 0xFF);
}

// Notification codes of a command: a parsed control's value changed, a grid's rows or its
// current row changed, a plain command (toolbar button, push button, posted command).
constexpr int EN_VALUE_CHANGED = 0x7001;
constexpr int BEN_ROW_CHANGED = 0x7003;
constexpr int BN_CLICKED = 0;
// A control lost the focus: an edit (and any other control), respectively a combo box.
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int CBN_KILLFOCUS = 4;

// Standard commands of a document's frame.
constexpr UINT ID_EXTDOC_NEW = 0xE900;
constexpr UINT ID_EXTDOC_EDIT = 0xE901;
constexpr UINT ID_EXTDOC_SAVE = 0xE902;
constexpr UINT ID_EXTDOC_DELETE = 0xE903;
constexpr UINT ID_EXTDOC_ESCAPE = 0xE904;
constexpr UINT ID_EXTDOC_FIND = 0xE905;
constexpr UINT ID_EXTDOC_QUERY = 0xE906;
constexpr UINT ID_EXTDOC_BATCH_START = 0xE907;
constexpr UINT ID_EXTDOC_BATCH_STOP = 0xE908;
constexpr UINT ID_FILE_CLOSE = 0xE102;

// Wizard buttons.
constexpr UINT IDC_WIZARD_NEXT = 1444;
constexpr UINT IDC_WIZARD_BACK = 1445;
constexpr UINT IDC_WIZARD_CANCEL = 2;

// Message boxes: buttons (low nibble), icons, answers.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
