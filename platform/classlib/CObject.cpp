/*
 * Answers class-membership questions by walking static class records from derived to base, and
 * supplies the root object's default behaviour.
 */
#include "CObject.h"

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), nullptr};

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        // Records are compared by address, not by name; a class counts as derived from itself, and
        // a null baseClass gives FALSE.
        if (c == baseClass) return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return const_cast<CRuntimeClass*>(&classCObject);
}

void* CObject::ScalarDeletingDestructor(UINT flags) {
    if (flags & 1) {
        delete this;
    } else {
        this->~CObject();
    }
    return this;
}

void CObject::Serialize(CArchive&) {}

CObject::~CObject() = default;

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
