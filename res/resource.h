// Numeric ids of the module's resources and of the dialogs' controls; shared by corvane.rc and
// the window code.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_CORVANE_DIALOG 102
#define IDR_MAINFRAME 128
#define IDI_ABOUT 145

#define IDB_CLOSE_NORMAL 135
#define IDB_CLOSE_HOVER 136
#define IDB_CLOSE_DOWN 137
#define IDB_MIN_NORMAL 138
#define IDB_MIN_HOVER 139
#define IDB_MIN_DOWN 140
#define IDB_START_NORMAL 142
#define IDB_START_HOVER 143
#define IDB_START_DOWN 144
#define IDB_PASTE_NORMAL 146
#define IDB_PASTE_HOVER 147
#define IDB_PASTE_DOWN 148

#define IDC_EDIT_URL 1000
#define IDC_BTN_START 1001
#define IDC_STATIC_CREDIT 1002
#define IDC_BTN_CLOSE 1003
#define IDC_BTN_MIN 1004
#define IDC_BTN_PASTE 1005

#define IDM_ABOUTBOX 0x0010

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
