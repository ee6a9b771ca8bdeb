// Ids shared by the test program's resources and the resource-only test DLL.
#pragma once

#define IDS_TEST_TEXT 101
#define IDS_TEST_PROGRAM_ONLY 102
#define IDS_TEST_LONG_TEXT 103

#define IDD_TEST_DIALOG 200
#define IDC_TEST_EDIT 201
