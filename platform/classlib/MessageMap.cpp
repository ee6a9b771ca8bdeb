/*
 * Looks up message map entries with one shared walk, derived class first, so a derived entry hides
 * a matching one in its base.
 */
#include "MessageMap.h"

namespace {
template <class Match>
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, Match matches) {
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage != 0; ++entry) {
            if (matches(*entry)) return entry;
        }
    }
    return nullptr;
}
}  // namespace

const AFX_MSGMAP_ENTRY* AfxFindCommandEntry(const AFX_MSGMAP* map, UINT nID, int nCode) {
    return FindEntry(map, [=](const AFX_MSGMAP_ENTRY& entry) {
        // Both ends of the range count; ON_COMMAND stores its id twice, so it matches that id
        // alone.
        return entry.nMessage == WM_COMMAND && entry.nCode == nCode && entry.nID <= nID && nID <= entry.nLastID;
    });
}

const AFX_MSGMAP_ENTRY* AfxFindRegisteredMessageEntry(const AFX_MSGMAP* map, UINT message) {
    // A variable whose registration failed holds 0 and so matches nothing.
    if (message < AFX_REGISTERED_MESSAGE || message > 0xFFFF) return nullptr;
    return FindEntry(map, [=](const AFX_MSGMAP_ENTRY& entry) {
        // The nMessage test must come first: ON_COMMAND entries hold a null pnMessage, which must
        // not be dereferenced.
        return entry.nMessage == AFX_REGISTERED_MESSAGE && *entry.pnMessage == message;
    });
}
