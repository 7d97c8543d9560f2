#pragma once
// Interfaces and interface references.
//
// An interface is an abstract class deriving from IInterface, with its GUID
// in a static member IID:
//
//   class IEntiteSgml : public IInterface {
//   public:
//       static constexpr TGUID IID = Guid("{E1265D89-4288-477E-87DF-36A585748A28}");
//       virtual String GetTexte() = 0;
//   };
//
// An interface that extends another names it in `using Ancetre = IParent;`
// so that an object implementing the child also answers for the parent.
// References are held by RefPtr, which counts them through _AddRef/_Release.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"

namespace vx {

class IInterface {
public:
    static constexpr TGUID IID = Guid("{00000000-0000-0000-C000-000000000046}");

    // S_OK with one reference added to *AObjet, or E_NOINTERFACE and nullptr.
    virtual HRESULT QueryInterface(const TGUID& AIid, void** AObjet) = 0;
    virtual std::int32_t _AddRef() = 0;
    virtual std::int32_t _Release() = 0;

protected:
    // Objects are never deleted through an interface.
    ~IInterface() = default;
};

template <class T>
concept Interface = std::is_base_of_v<IInterface, T> && requires {
    T::IID;
};

// A counted reference to an interface (or to any object with _AddRef/_Release).
template <class T>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}
    RefPtr(T* p) noexcept : FPtr(p) {
        if (FPtr) FPtr->_AddRef();
    }
    RefPtr(const RefPtr& o) noexcept : RefPtr(o.FPtr) {}
    RefPtr(RefPtr&& o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& o)
    noexcept : RefPtr(static_cast<T*>(o.get())) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(RefPtr<U>&& o)
    noexcept : FPtr(o.Detacher()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(FPtr, o.FPtr);
        return *this;
    }

    // Drops the reference (which may free the object).
    void reset() noexcept {
        if (T* p = std::exchange(FPtr, nullptr)) p->_Release();
    }
    // Takes over a reference already counted (as QueryInterface hands out).
    static RefPtr Adopter(T* p) noexcept {
        RefPtr r;
        r.FPtr = p;
        return r;
    }
    // Gives the counted reference up to the caller.
    T* Detacher() noexcept { return std::exchange(FPtr, nullptr); }

    T* get() const noexcept { return FPtr; }
    T* operator->() const noexcept { return FPtr; }
    T& operator*() const noexcept { return *FPtr; }
    explicit operator bool() const noexcept { return FPtr != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) noexcept { return a.FPtr == b.FPtr; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) noexcept { return a.FPtr == nullptr; }

private:
    T* FPtr = nullptr;
};

// Asks an object for an interface; empty when it does not implement it.
template <Interface I, class T>
RefPtr<I> Supports(T* AObjet) {
    if (!AObjet) return nullptr;
    void* p = nullptr;
    if (AObjet->QueryInterface(I::IID, &p) != S_OK) return nullptr;
    return RefPtr<I>::Adopter(static_cast<I*>(p));
}

template <Interface I, class T>
RefPtr<I> Supports(const RefPtr<T>& AObjet) {
    return Supports<I>(AObjet.get());
}

template <Interface I, class T>
bool Supports(T* AObjet, RefPtr<I>& AResultat) {
    AResultat = Supports<I>(AObjet);
    return static_cast<bool>(AResultat);
}

}  // namespace vx
