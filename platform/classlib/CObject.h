#pragma once
#include <windows.h>

class CArchive;
class CObject;

// Run-time class information: the class name and its base, enough for
// IsKindOf-style questions.
struct CRuntimeClass {
    LPCSTR m_lpszClassName;             // borrowed: static text
    int m_nObjectSize;
    const CRuntimeClass* m_pBaseClass;  // borrowed: static

    BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;
};

// Root of the class library. Its table has three slots, in this order:
// GetRuntimeClass, the deleting destructor taking a flags word, Serialize.
class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    // Destroys the object; frees its memory too when bit 0 of flags is set.
    virtual void* ScalarDeletingDestructor(UINT flags);
    virtual void Serialize(CArchive& ar);
    // Declared past the three slots, so the compiler's two destructor entries
    // follow them and derived classes need no code of their own.
    virtual ~CObject();

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
