#pragma once

#include "platform/Types.h"

// The look of every window in the process, in libZelvoControls.so. The host may set it, on the
// user-interface thread, before a window is made; what it leaves keeps the library's own colours.
struct CZVTCtrlConfig2 {
    static COLORREF m_sclrBackGround;
    static COLORREF m_sclrPopDlgText;
    static COLORREF m_sclrEditBack;
    static COLORREF m_sclrBorder2;
    static COLORREF m_sclrButtonText;
    static COLORREF m_sclrSelectBack;   // behind the rows of a list
    static COLORREF m_sclrSelectFocus;  // behind its selected row
    static COLORREF m_sclrAccent;
    static COLORREF m_sclrCaptionBack;
    static COLORREF m_sclrCaptionText;

    // Both for 96 DPI.
    static LOGFONTW m_hFontPopupDlg;
    static int m_sizeCheckEx;
};
