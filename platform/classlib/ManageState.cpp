/*
 * Ties activation of a module's activation context to the lifetime of a scope object.
 */
#include "ManageState.h"

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : m_ulActCtxCookie(0), m_bActivated(FALSE) {
    if (state != nullptr && state->m_hActCtx != nullptr) {
        m_bActivated = ::ActivateActCtx(state->m_hActCtx, &m_ulActCtxCookie);
    }
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
    // The cookie means something only after a successful activation.
    if (m_bActivated) ::DeactivateActCtx(0, m_ulActCtxCookie);
}
