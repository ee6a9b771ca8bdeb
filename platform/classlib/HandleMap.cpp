#include "HandleMap.h"
#include "CWnd.h"

CWnd* CHandleMap::LookupPermanent(HWND hWnd) const {
    const auto found = m_permanentMap.find(hWnd);
    return found != m_permanentMap.end() ? found->second : nullptr;
}

void CHandleMap::SetPermanent(HWND hWnd, CWnd* wnd) { m_permanentMap[hWnd] = wnd; }

void CHandleMap::RemoveHandle(HWND hWnd) { m_permanentMap.erase(hWnd); }

void CHandleMap::DetachAll() {
    while (!m_permanentMap.empty()) {
        // Detach removes the entry and gives the window its own procedure back.
        m_permanentMap.begin()->second->Detach();
    }
}
