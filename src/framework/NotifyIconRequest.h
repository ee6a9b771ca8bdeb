#pragma once
#include <windows.h>
#include <shellapi.h>
#include <cstddef>
#include <cstdint>

class CFrameworkAccess;

// The structure up to and including dwInfoFlags: the part that the notify
// icon thread takes over from its caller.
constexpr size_t NOTIFY_ICON_COPY_SIZE = offsetof(NOTIFYICONDATAA, guidItem);
static_assert(NOTIFY_ICON_COPY_SIZE == 504, "version-2 size of NOTIFYICONDATAA on 64-bit Windows");

// What ShellNotifyIconAsync hands to its thread; the thread frees it.
struct NotifyIconRequest {
    DWORD message;
    NOTIFYICONDATAA data;  // the caller's bytes up to NOTIFY_ICON_COPY_SIZE, the rest zero
    CFrameworkAccess* owner;  // borrowed: reported to only while pinned alive
    uint64_t ownerSerial;  // tells the owner from a later object at its address
};
