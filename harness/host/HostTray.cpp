#include "HostTray.h"
#include "BalloonDataObject.h"

CHostTray::~CHostTray() { HideBalloon(); }

void CHostTray::ShowBalloon(CBalloonDataObject* record) {
    HideBalloon();
    m_balloon = record;
}

void CHostTray::HideBalloon() {
    if (m_balloon != nullptr) m_balloon->ScalarDeletingDestructor(1);
    m_balloon = nullptr;
}
