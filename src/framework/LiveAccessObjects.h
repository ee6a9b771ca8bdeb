#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <unordered_map>

class CFrameworkAccess;

// Every CFrameworkAccess alive in the process, each under a serial number
// that is never reused. A thread that reports to an access object some time
// later (the notify icon thread) names it by address and serial and pins it
// first: a destroyed object, or a new one at the same address, is then never
// reported to, and an object cannot be destroyed while a report holds it.
class CLiveAccessObjects {
public:
    static CLiveAccessObjects& Instance();

    void Enter(const CFrameworkAccess* object);
    // Waits until no report holds the object any more.
    void Leave(const CFrameworkAccess* object);
    // The object's serial; 0 for an object that is not alive.
    uint64_t SerialOf(const CFrameworkAccess* object);

    // True when the object is alive under this serial; it then stays alive
    // until Unpin.
    bool Pin(const CFrameworkAccess* object, uint64_t serial);
    void Unpin(const CFrameworkAccess* object);

    // True when no access object is alive.
    bool IsEmpty();

private:
    struct Entry {
        uint64_t serial;
        int pins;
    };

    std::mutex m_lock;
    std::condition_variable m_unpinned;
    std::unordered_map<const CFrameworkAccess*, Entry> m_objects;
    uint64_t m_lastSerial = 0;
};
