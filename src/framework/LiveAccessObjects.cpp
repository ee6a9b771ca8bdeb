#include "LiveAccessObjects.h"

CLiveAccessObjects& CLiveAccessObjects::Instance() {
    // Never destroyed: access objects that outlive static destruction (a
    // global of a module unloaded late) still find it.
    static CLiveAccessObjects* instance = new CLiveAccessObjects;
    return *instance;
}

void CLiveAccessObjects::Enter(const CFrameworkAccess* object) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_objects[object] = Entry{++m_lastSerial, 0};
}

void CLiveAccessObjects::Leave(const CFrameworkAccess* object) {
    std::unique_lock<std::mutex> guard(m_lock);
    m_unpinned.wait(guard, [&] {
        auto entry = m_objects.find(object);
        return entry == m_objects.end() || entry->second.pins == 0;
    });
    m_objects.erase(object);
}

uint64_t CLiveAccessObjects::SerialOf(const CFrameworkAccess* object) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto entry = m_objects.find(object);
    return entry == m_objects.end() ? 0 : entry->second.serial;
}

bool CLiveAccessObjects::Pin(const CFrameworkAccess* object, uint64_t serial) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto entry = m_objects.find(object);
    if (entry == m_objects.end() || entry->second.serial != serial) return false;
    ++entry->second.pins;
    return true;
}

void CLiveAccessObjects::Unpin(const CFrameworkAccess* object) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto entry = m_objects.find(object);
        if (entry != m_objects.end()) --entry->second.pins;
    }
    m_unpinned.notify_all();
}
