#pragma once
// TStockagePartage<T>: the element storage of the value containers, a counted
// block of slots shared between copies of a container and duplicated by the
// first copy that writes (copy-on-write).
//
// A block has a capacity (its slot count) and a size: the first Taille()
// slots hold constructed elements, the others are raw memory. For trivial
// element types every slot counts as constructed and nothing is ever
// constructed or destroyed. A container keeps its count at or below the size
// of its block; what the slots between the two hold carries no meaning.
//
// Every mutating member requires a private block (EstPartage() false): the
// containers call Detacher or Reallouer first. Counting is atomic, so copies
// sharing a block may be read and dropped on several threads.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "foundation/containers/ExceptionsConteneurs.h"

namespace vx {

template <class T>
class TStockagePartage {
public:
    // Elements that are copied bit for bit and need no destruction: their
    // slots need no construction either (the callers store every value they
    // read back), and the block may be grown with realloc.
    static constexpr bool Trivial =
        std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;

    TStockagePartage() noexcept = default;
    TStockagePartage(const TStockagePartage& AAutre) noexcept : FBloc(AAutre.FBloc) {
        if (FBloc) FBloc->Refs.fetch_add(1, std::memory_order_relaxed);
    }
    TStockagePartage(TStockagePartage&& AAutre) noexcept
        : FBloc(std::exchange(AAutre.FBloc, nullptr)) {}
    TStockagePartage& operator=(TStockagePartage AAutre) noexcept {
        std::swap(FBloc, AAutre.FBloc);
        return *this;
    }
    ~TStockagePartage() { Liberer(); }

    // A private block of ACapacite slots, none constructed (all of them for
    // trivial types). A capacity of 0 gives no block.
    static TStockagePartage Allouer(std::int32_t ACapacite) {
        TStockagePartage s;
        if (ACapacite > 0) s.FBloc = NouveauBloc(ACapacite);
        return s;
    }

    bool Existe() const noexcept { return FBloc != nullptr; }
    // Another holder refers to the same block: it must not be written.
    bool EstPartage() const noexcept {
        return FBloc && FBloc->Refs.load(std::memory_order_acquire) > 1;
    }
    bool MemeBloc(const TStockagePartage& AAutre) const noexcept { return FBloc == AAutre.FBloc; }
    std::int32_t Capacite() const noexcept { return FBloc ? FBloc->Capacite : 0; }
    std::int32_t Taille() const noexcept { return FBloc ? FBloc->Taille : 0; }
    T* Elements() const noexcept {
        return FBloc ? reinterpret_cast<T*>(reinterpret_cast<char*>(FBloc) + sizeof(Entete))
                     : nullptr;
    }
    T& operator[](std::int32_t I) const noexcept { return Elements()[I]; }

    // Drops this holder's reference.
    void Liberer() noexcept {
        Entete* b = std::exchange(FBloc, nullptr);
        if (b && b->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Detruire(b);
    }

    // Replaces the block by a private one of ACapacite slots holding the
    // first AGarder elements (AGarder at most the size and the capacity):
    // moved when the block was private, copied when it was shared (the other
    // holders keep the old block untouched).
    void Reallouer(std::int32_t ACapacite, std::int32_t AGarder) {
        if (ACapacite <= 0) {
            Liberer();
            return;
        }
        if constexpr (Trivial) {
            if (FBloc && !EstPartage()) {
                void* p = std::realloc(FBloc, TailleOctets(ACapacite));
                if (!p) LeverMemoireInsuffisante();
                FBloc = static_cast<Entete*>(p);
                FBloc->Capacite = FBloc->Taille = ACapacite;
                return;
            }
        }
        TStockagePartage nouveau = Allouer(ACapacite);
        RecopierDebut(nouveau, AGarder);
        *this = std::move(nouveau);
    }

    // Makes the block private when it is shared: a copy of the same capacity
    // holding the first AGarder elements.
    void Detacher(std::int32_t AGarder) {
        if (!EstPartage()) return;
        TStockagePartage nouveau = Allouer(FBloc->Capacite);
        RecopierDebut(nouveau, AGarder);
        *this = std::move(nouveau);
    }

    // Puts X in slot I, which is at most the size: assigns a constructed
    // slot, or constructs the next one.
    template <class U>
    void Placer(std::int32_t I, U&& X) {
        T* e = Elements();
        if (Trivial || I < FBloc->Taille) {
            e[I] = std::forward<U>(X);
        } else {
            ::new (static_cast<void*>(e + I)) T(std::forward<U>(X));
            ++FBloc->Taille;
        }
    }

    // Constructs empty elements up to ATaille slots (at most the capacity).
    void EtendreA(std::int32_t ATaille) {
        if constexpr (!Trivial) {
            T* e = Elements();
            for (std::int32_t i = FBloc->Taille; i < ATaille; ++i) {
                ::new (static_cast<void*>(e + i)) T();
                ++FBloc->Taille;
            }
        } else {
            (void)ATaille;
        }
    }

    // Destroys the elements from slot ATaille on.
    void Tronquer(std::int32_t ATaille) noexcept {
        if constexpr (!Trivial) {
            if (!FBloc) return;
            T* e = Elements();
            for (std::int32_t i = ATaille; i < FBloc->Taille; ++i) e[i].~T();
            FBloc->Taille = std::min(FBloc->Taille, ATaille);
        } else {
            (void)ATaille;
        }
    }

private:
    struct alignas(16) Entete {
        std::atomic<std::int32_t> Refs;
        std::int32_t Capacite;
        std::int32_t Taille;
    };
    static_assert(alignof(T) <= alignof(Entete), "over-aligned element types are not supported");

    static std::size_t TailleOctets(std::int32_t ACapacite) {
        return sizeof(Entete) + static_cast<std::size_t>(ACapacite) * sizeof(T);
    }

    static Entete* NouveauBloc(std::int32_t ACapacite) {
        void* p = std::malloc(TailleOctets(ACapacite));
        if (!p) LeverMemoireInsuffisante();
        Entete* b = ::new (p) Entete;
        b->Refs.store(1, std::memory_order_relaxed);
        b->Capacite = ACapacite;
        b->Taille = Trivial ? ACapacite : 0;
        return b;
    }

    static void Detruire(Entete* ABloc) noexcept {
        if constexpr (!Trivial) {
            T* e = reinterpret_cast<T*>(reinterpret_cast<char*>(ABloc) + sizeof(Entete));
            for (std::int32_t i = 0; i < ABloc->Taille; ++i) e[i].~T();
        }
        ABloc->~Entete();
        std::free(ABloc);
    }

    // Fills the empty private block ADest with the first AGarder elements of
    // this one: moved when this block is private, copied otherwise.
    void RecopierDebut(TStockagePartage& ADest, std::int32_t AGarder) {
        if (!FBloc || AGarder <= 0) return;
        T* src = Elements();
        T* dst = ADest.Elements();
        if constexpr (Trivial) {
            std::memcpy(static_cast<void*>(dst), static_cast<const void*>(src),
                        static_cast<std::size_t>(AGarder) * sizeof(T));
        } else if (!EstPartage()) {
            std::uninitialized_move_n(src, AGarder, dst);
            ADest.FBloc->Taille = AGarder;
        } else {
            std::uninitialized_copy_n(src, AGarder, dst);
            ADest.FBloc->Taille = AGarder;
        }
    }

    Entete* FBloc = nullptr;
};

// A read-only array over a counted storage block, as handed out by the
// containers' _ItemsByRef: the container and the array share the block, and
// the container's next write leaves the array as it is.
template <class T>
class TTableauPartage {
public:
    TTableauPartage() = default;
    TTableauPartage(TStockagePartage<T> AStockage, std::int32_t ALongueur)
        : FStockage(std::move(AStockage)), FLongueur(ALongueur) {}

    std::int32_t Length() const noexcept { return FLongueur; }
    const T& operator[](std::int32_t I) const noexcept { return FStockage[I]; }
    const T* data() const noexcept { return FStockage.Elements(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + FLongueur; }
    const TStockagePartage<T>& Stockage() const noexcept { return FStockage; }

private:
    TStockagePartage<T> FStockage;
    std::int32_t FLongueur = 0;
};

}  // namespace vx
