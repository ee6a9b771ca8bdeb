#pragma once
#include <windows.h>
#include <optional>
#include <vector>

// One kind of handle: how one is made and released, and the table slot it
// names.
struct HandleKind {
    const char* name;
    HANDLE (*make)();
    void (*release)(HANDLE);
    long long (*slot)(HANDLE);
};
extern const HandleKind kEventHandles;  // kernel handles

// Counts the handles a table holds by where new ones land. A table hands
// out its free slots first (Wine: the lowest kernel slot), so one new
// handle climbs only once no free slot is left; a batch that outnumbers the
// free slots lands past them, and its highest slot climbs by one for each
// handle held. (Counting from the system's handle
// list brings down Wine's server while other processes come and go.)
class CHandleBatch {
public:
    // Well above the free slots of this process's kernel table.
    static constexpr size_t kSize = 1024;

    // Takes the batch's storage once, so that a count leaves the heap as it
    // was.
    CHandleBatch();

    // The highest slot of kSize new handles of the kind, all released
    // again; none when the batch could not be made.
    std::optional<long long> HighestNewSlot(const HandleKind& kind);

private:
    std::vector<HANDLE> m_handles;
};
