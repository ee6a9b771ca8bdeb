/*
 * Keeps one number in the registry in step with the caller's value. It looks through a read-only
 * handle first and asks for write access only when the number is missing, unreadable or different.
 */
#include "OSAppLangDiffer.h"
#include <windows.h>
#include "MachineRegistry.h"
#include "RegApi.h"

namespace {
const char kValue[] = "OSAppLangDiffer";

bool AlreadyRecorded(CRegApi& registry, long differ) {
    if (registry.OpenKey(HKEY_LOCAL_MACHINE, kWirelessKey, KEY_READ) != 0) return false;
    long stored = 0;
    const bool same = registry.QueryValue(kValue, stored) == 0 && stored == differ;
    registry.CloseKey();
    return same;
}
}  // namespace

void RecordOSAppLangDiffer(long differ) {
    CRegApi registry;
    if (AlreadyRecorded(registry, differ)) return;
    if (registry.OpenKey(HKEY_LOCAL_MACHINE, kWirelessKey, KEY_WRITE) == 0) registry.SetValue(kValue, differ);
    registry.CloseKey();
}
