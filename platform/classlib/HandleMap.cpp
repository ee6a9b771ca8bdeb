#include "HandleMap.h"
#include "CDialog.h"
#include "CWnd.h"

CWnd* CHandleMap::LookupPermanent(HWND hWnd) const {
    const auto found = m_permanentMap.find(hWnd);
    return found != m_permanentMap.end() ? found->second : nullptr;
}

void CHandleMap::SetPermanent(HWND hWnd, CWnd* wnd) { m_permanentMap[hWnd] = wnd; }

void CHandleMap::RemoveHandle(HWND hWnd) { m_permanentMap.erase(hWnd); }

void CHandleMap::DetachAll() {
    while (!m_permanentMap.empty()) {
        const auto entry = m_permanentMap.begin();
        const HWND hWnd = entry->first;
        CWnd* wnd = entry->second;
        m_permanentMap.erase(entry);
        // Detach gives the window back its own procedure; a dialog's own
        // procedure then still calls the library's dialog procedure, so that
        // goes too.
        if (wnd->m_hWnd == hWnd) wnd->Detach();
        if (::GetWindowLongPtrA(hWnd, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(&AfxDlgProc)) {
            ::SetWindowLongPtrA(hWnd, DWLP_DLGPROC, 0);
        }
    }
}
