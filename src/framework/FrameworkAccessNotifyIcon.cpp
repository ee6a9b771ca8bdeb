// Shell_NotifyIconA on a thread of its own, with its failure reported back
// to the access object that started it.
#include <algorithm>
#include <cstring>
#include <new>
#include "FrameworkAccess.h"
#include "LiveAccessObjects.h"
#include "NotifyIconRequest.h"

BOOL CFrameworkAccess::ShellNotifyIconAsync(DWORD message, const NOTIFYICONDATAA* data) {
    if (data == nullptr) return FALSE;
    auto* request = new (std::nothrow) NotifyIconRequest{};
    if (request == nullptr) return FALSE;
    request->message = message;
    // Never read past the structure that the caller declares in cbSize.
    std::memcpy(&request->data, data, std::min<size_t>(data->cbSize, NOTIFY_ICON_COPY_SIZE));
    request->owner = this;
    request->ownerSerial = CLiveAccessObjects::Instance().SerialOf(this);
    HANDLE thread = ::CreateThread(nullptr, 0, NotifyIconThreadProc, request, 0, nullptr);
    if (thread == nullptr) {
        delete request;
        return FALSE;
    }
    ::CloseHandle(thread);
    return TRUE;
}

// The report goes only to the owner that started the request, while it is
// alive, and under its own mutex, so it never lands in the middle of one of
// the owner's requests.
DWORD WINAPI CFrameworkAccess::NotifyIconThreadProc(LPVOID block) {
    auto* request = static_cast<NotifyIconRequest*>(block);
    if (request == nullptr) return 1;
    CFrameworkAccess* owner = request->owner;
    CLiveAccessObjects& live = CLiveAccessObjects::Instance();
    if (!::Shell_NotifyIconA(request->message, &request->data) && owner != nullptr &&
        live.Pin(owner, request->ownerSerial)) {
        static const char label[] = "NotifyIconThreadProc";
        if (owner->AcquireLock(label)) {
            owner->SetResult(FWK_E_FAIL);
            owner->ReleaseLock(label);
        }
        live.Unpin(owner);
    }
    delete request;
    return 0;
}
