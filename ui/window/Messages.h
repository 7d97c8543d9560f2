#pragma once
// Window messages: the record a handler receives and the numbers the
// controls understand.
//
// A message is (Msg, WParam, LParam) and a Result the handler may set.
// Numbers below WM_USER are the system's; CM_ and CN_ numbers are the
// controls' own notifications, well above the private numbers the
// application posts to itself ($0900, $2400, $3400…), which this layer
// never interprets.

#include <cstdint>

#include "application/fenetres/SystemeFenetres.h"
#include "foundation/core/Rect.h"

namespace vx {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
// A window's identity: a number that stays valid as a value after the
// window is gone (IsWindow then answers False). 0 is no window.
using HWND = std::uint32_t;

struct TMessage {
    std::uint32_t Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// What a WM_PAINT from the window's own paint carries in LParam: the box
// of what is to be painted, in client coordinates (the canvas is clipped
// to the invalidated region inside it). A WM_PAINT sent by hand carries 0:
// everything.
struct TPaintStruct {
    TRect rcPaint;
    bool fErase = true;
};

// Two 16-bit halves packed as the system does in WParam and LParam.
constexpr LPARAM MakeLParam(int ABas, int AHaut) {
    return static_cast<LPARAM>(static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(AHaut) << 16) | (static_cast<std::uint32_t>(ABas) & 0xFFFFu)));
}
constexpr std::int16_t LoWord(std::intptr_t A) {
    return static_cast<std::int16_t>(A & 0xFFFF);
}
constexpr std::int16_t HiWord(std::intptr_t A) {
    return static_cast<std::int16_t>((A >> 16) & 0xFFFF);
}

// System messages.
inline constexpr std::uint32_t WM_NULL = 0x0000, WM_DESTROY = 0x0002, WM_SIZE = 0x0005,
                               WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A,
                               WM_PAINT = 0x000F, WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018,
                               WM_ACTIVATEAPP = 0x001C, WM_CANCELMODE = 0x001F,
                               WM_SETCURSOR = 0x0020, WM_MOUSEACTIVATE = 0x0021,
                               WM_WINDOWPOSCHANGING = 0x0046, WM_CONTEXTMENU = 0x007B,
                               WM_NCCALCSIZE = 0x0083, WM_NCHITTEST = 0x0084, WM_NCPAINT = 0x0085,
                               WM_GETDLGCODE = 0x0087, WM_NCMOUSEMOVE = 0x00A0,
                               WM_NCLBUTTONDOWN = 0x00A1, WM_NCLBUTTONUP = 0x00A2,
                               WM_NCLBUTTONDBLCLK = 0x00A3, WM_NCRBUTTONDOWN = 0x00A4,
                               WM_NCRBUTTONUP = 0x00A5, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101,
                               WM_CHAR = 0x0102, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114,
                               WM_VSCROLL = 0x0115, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201,
                               WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
                               WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205,
                               WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207,
                               WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209,
                               WM_MOUSEWHEEL = 0x020A, WM_CAPTURECHANGED = 0x0215,
                               WM_NCMOUSELEAVE = 0x02A2, WM_MOUSELEAVE = 0x02A3, WM_CUT = 0x0300,
                               WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303,
                               WM_UNDO = 0x0304, WM_USER = 0x0400, WM_APP = 0x8000;

// WM_SYSCOMMAND codes (SC_CLOSE, with WM_CLOSE and WM_SYSCOMMAND, comes
// with the application framework's window-system interface).
inline constexpr WPARAM SC_DRAGMOVE = 0xF012;

// WM_NCHITTEST answers.
inline constexpr LRESULT HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTBORDER = 18;

// WM_GETDLGCODE answers: the keys a control keeps for itself.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004,
                         DLGC_WANTCHARS = 0x0080;

// The controls' notifications.
inline constexpr std::uint32_t CM_BASE = 0xB000;
inline constexpr std::uint32_t CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1,
                               CM_CANCELMODE = CM_BASE + 4, CM_DIALOGKEY = CM_BASE + 5,
                               CM_FOCUSCHANGED = CM_BASE + 7, CM_VISIBLECHANGED = CM_BASE + 11,
                               CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13,
                               CM_FONTCHANGED = CM_BASE + 14, CM_TEXTCHANGED = CM_BASE + 18,
                               CM_MOUSEENTER = CM_BASE + 19, CM_MOUSELEAVE = CM_BASE + 20,
                               CM_BUTTONPRESSED = CM_BASE + 24, CM_SHOWINGCHANGED = CM_BASE + 25,
                               CM_ENTER = CM_BASE + 26, CM_EXIT = CM_BASE + 27,
                               CM_WANTSPECIALKEY = CM_BASE + 30, CM_TABSTOPCHANGED = CM_BASE + 40,
                               CM_HINTSHOW = CM_BASE + 48, CM_RECREATEWND = CM_BASE + 51,
                               CM_RELEASE = CM_BASE + 33, CM_INVALIDATE = CM_BASE + 52,
                               CM_CONTROLCHANGE = CM_BASE + 54;
// Notifications an edit sends its parent in WM_COMMAND (high word of
// WParam; LParam is the edit's window), reflected back to the edit as
// CN_COMMAND.
inline constexpr std::uint16_t EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300;
// An edit's selection: WParam the start, LParam the end (-1: the end of
// the text), in UTF-16 positions.
inline constexpr std::uint32_t EM_SETSEL = 0x00B1;
constexpr WPARAM MakeWParam(int ABas, int AHaut) {
    return (static_cast<WPARAM>(static_cast<std::uint16_t>(AHaut)) << 16) |
           static_cast<std::uint16_t>(ABas);
}

// Notifications a control sends to itself before the system's handling.
inline constexpr std::uint32_t CN_BASE = 0xBC00;
inline constexpr std::uint32_t CN_KEYDOWN = CN_BASE + WM_KEYDOWN, CN_CHAR = CN_BASE + WM_CHAR,
                               CN_COMMAND = CN_BASE + 0x0111;

}  // namespace vx
