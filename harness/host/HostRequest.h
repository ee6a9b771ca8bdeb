#pragma once
#include <windows.h>
#include <string>
#include "FrameworkAccess.h"

// One framework request as the host received and answered it: the command,
// the fields that the command names (formatted as name=value pairs, read
// before the host acted) and the result that the host gave.
struct HostRequest {
    UINT command;
    std::string fields;
    FrameworkResult result;
};

// The operation's name for a command code ("InsertTrayMenuItem 4"), or a
// name made of the number for a code that is none.
std::string FrameworkCommandName(UINT command);
// "FWK_S_SUCCESS" and the other names, or the value in hex.
std::string FrameworkResultName(FrameworkResult result);
// The fields of `command` in the request block, wParam for a balloon.
std::string FormatRequestFields(CFrameworkAccess& access, UINT command, WPARAM wParam);
// One line: name, fields and result.
std::string DescribeRequest(UINT command, const std::string& fields, FrameworkResult result);
