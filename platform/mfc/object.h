// CObject and run-time classes: DECLARE_DYNAMIC / DECLARE_DYNCREATE, RUNTIME_CLASS,
// CreateObject and IsKindOf.
#pragma once

#include <windows.h>

// Gives classes a run-time record holding name, size, factory and a link to the base class. The
// DECLARE macros go in the class body and the matching IMPLEMENT macros in one source file;
// RUNTIME_CLASS then fetches the record from a class name, and GetRuntimeClass from an object.
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)(); // nullptr for classes that are not DYNCREATE
    // A getter rather than a pointer to the record, so the base's record is built only when
    // somebody asks for it. Null at the root.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    // A new object of the class, or nullptr when the class cannot be created dynamically.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    virtual ~CObject() = default;
    static CRuntimeClass* GetThisClass();
    // Virtual, so IsKindOf sees the object's real class. A derived class that omits the DECLARE
    // macro reports its nearest base that has one.
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves public access in force, so members declared after it need their own access specifier.
#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static CRuntimeClass* GetThisClass();                                                                    \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

// The record is a function-local static, built on the first call, so it can be used during static
// initialisation whatever the order of source files. Each class has one record, which makes
// address comparison valid.
#define SV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create)                                       \
    CRuntimeClass* class_name::GetThisClass() {                                                              \
        static CRuntimeClass runtimeClass = {#class_name, static_cast<int>(sizeof(class_name)), create,      \
                                             &base_class_name::GetThisClass};                                \
        return &runtimeClass;                                                                                \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                                     \
        return class_name::GetThisClass();                                                                   \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    SV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// Needs a default constructor and a class that is not abstract. The object comes from new, so the
// caller of CreateObject must delete it.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    SV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
