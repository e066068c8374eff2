/*
 * Answers type questions by walking a chain of class records from the most derived class to
 * CObject.
 */
#include "platform/mfc/object.h"

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // A class counts as derived from itself, because the walk starts at this. Records are compared
    // by address, not by name.
    for (const CRuntimeClass* cls = this; cls;
         cls = cls->m_pfnGetBaseClass ? cls->m_pfnGetBaseClass() : nullptr) {
        if (cls == base)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CObject::GetThisClass() {
    // The null base getter is what ends the walk.
    static CRuntimeClass runtimeClass = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
    return &runtimeClass;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
