#include "ModuleState.h"

namespace {
// Any address inside this module identifies the module.
HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
}

// The manifest that makes a DLL isolation aware: type RT_MANIFEST, id 2.
constexpr WORD kManifestResourceType = 24;
constexpr WORD kManifestResourceId = 2;

// A module without a manifest of its own, or with one the system rejects,
// simply runs in whatever context its caller has active.
HANDLE CreateModuleActCtx(HINSTANCE module) {
    const LPCSTR manifestId = MAKEINTRESOURCEA(kManifestResourceId);
    if (module == nullptr || ::FindResourceA(module, manifestId, MAKEINTRESOURCEA(kManifestResourceType)) == nullptr) {
        return nullptr;
    }
    char path[MAX_PATH] = {};
    if (::GetModuleFileNameA(module, path, MAX_PATH) == 0) return nullptr;
    ACTCTXA context = {};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = path;
    context.lpResourceName = manifestId;
    context.hModule = module;
    const HANDLE handle = ::CreateActCtxA(&context);
    return handle != INVALID_HANDLE_VALUE ? handle : nullptr;
}
}  // namespace

AFX_MODULE_STATE::AFX_MODULE_STATE(HINSTANCE module)
    : m_hCurrentInstanceHandle(module),
      m_hCurrentResourceHandle(module),
      m_pCurrentWinApp(nullptr),
      m_hActCtx(CreateModuleActCtx(module)) {}

AFX_MODULE_STATE::~AFX_MODULE_STATE() {
    if (m_hActCtx != nullptr) ::ReleaseActCtx(m_hActCtx);
}

AFX_MODULE_STATE* AfxGetModuleState() {
    static AFX_MODULE_STATE state(ThisModule());
    return &state;
}

AFX_MODULE_STATE* AfxGetStaticModuleState() { return AfxGetModuleState(); }

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE resource) { AfxGetModuleState()->m_hCurrentResourceHandle = resource; }
