#pragma once
// TypeEnsemble<T>: the system's set of values, kept strictly increasing by
// the comparer of the element type, without duplicates, in one array.
//
// Like TypeListe it is a value: copies share their storage and the first one
// that writes takes a private copy; iterating walks a snapshot. Membership
// and insertion points are found by bisection, and the set algebra merges
// the sorted arrays. While the order of T is still the built-in `<` of
// numbers, enumerations or pointers (no comparer replaced it), searches and
// sorts use it inlined; otherwise every comparison goes through the comparer.
//
// A set moved from keeps its count but no storage, and then raises
// "Initialisation manquante" until it is cleared or assigned.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/containers/Comparateurs.h"
#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/Iterateurs.h"
#include "foundation/containers/RechercheDichotomique.h"
#include "foundation/containers/ReglesConteneurs.h"
#include "foundation/containers/StockagePartage.h"
#include "foundation/containers/TriRapide.h"

namespace vx {

namespace detail {
struct FamilleEnsemble {};
}  // namespace detail

// The size from which building a set from an array sorts the array and
// drops duplicates instead of inserting the elements one by one. Moving
// managed elements (texts, references) during a sort is dearer, so their
// thresholds are higher. Specialise it for a type that needs another value.
template <class T>
struct TSeuilInsertion {
    static constexpr bool Gere = !std::is_trivially_copyable_v<T>;
    // Texts and interface references are one pointer wide in the system's
    // own layout, whatever their size here.
    static constexpr bool Petit =
        sizeof(T) <= 8 || std::is_same_v<T, String> || detail::EstRefPtr<T>::value;
    static constexpr std::int32_t Valeur = Gere ? (Petit ? 3000 : 4000) : (Petit ? 60 : 120);
};

template <class T>
class TypeEnsemble {
public:
    using value_type = T;

    TypeEnsemble() = default;
    TypeEnsemble(std::initializer_list<T> AValeurs) { Assign(AValeurs); }
    explicit TypeEnsemble(std::span<const T> AValeurs) { Assign(AValeurs); }
    TypeEnsemble(const TypeEnsemble&) = default;
    TypeEnsemble& operator=(const TypeEnsemble&) = default;
    TypeEnsemble(TypeEnsemble&& AAutre) noexcept
        : FCount(AAutre.FCount), FItems(std::move(AAutre.FItems)) {}
    TypeEnsemble& operator=(TypeEnsemble&& AAutre) noexcept {
        FItems = std::move(AAutre.FItems);
        FCount = AAutre.FCount;
        return *this;
    }

    static TypeEnsemble Create(std::initializer_list<T> AValeurs) { return TypeEnsemble(AValeurs); }
    static TypeEnsemble Create(std::span<const T> AValeurs) { return TypeEnsemble(AValeurs); }

    static constexpr std::int32_t SeuilInsertion() { return TSeuilInsertion<T>::Valeur; }

    // --- Size and capacity -------------------------------------------------------

    std::int32_t Count() const { return FCount; }
    bool IsEmpty() const { return FCount == 0; }
    std::int32_t Capacite() const { return FItems.Capacite(); }
    bool PartageStockage(const TypeEnsemble& AAutre) const {
        return FItems.Existe() && FItems.MemeBloc(AAutre.FItems);
    }

    // Empties the set; the storage stays.
    void Clear() {
        FCount = 0;
        if (!FItems.EstPartage()) FItems.Tronquer(0);
    }

    void Grow(std::int32_t ALength) {
        if (ALength < 0) LeverArgumentNonValide();
        VerifierInitialisation();
        if (Capacite() < ALength) FItems.Reallouer(ALength, FCount);
    }

    void Shrink() {
        VerifierInitialisation();
        if (Capacite() > FCount) FItems.Reallouer(FCount, FCount);
    }

    // --- Whole content -----------------------------------------------------------

    // The distinct elements of the array: inserted one by one for a small
    // array, sorted then deduplicated from SeuilInsertion on.
    void Assign(std::initializer_list<T> AValeurs) {
        Assign(std::span<const T>(AValeurs.begin(), AValeurs.size()));
    }
    void Assign(std::span<const T> AValeurs) {
        if (static_cast<std::int64_t>(AValeurs.size()) < SeuilInsertion())
            AssignByInsertion(AValeurs);
        else
            AssignBySortAndDedup(AValeurs);
    }

    void AssignByInsertion(std::span<const T> AValeurs) {
        const TStockagePartage<T> ancien = std::move(FItems);  // AValeurs may lie in it
        FCount = 0;
        FItems = TStockagePartage<T>::Allouer(static_cast<std::int32_t>(AValeurs.size()));
        for (const T& x : AValeurs) Add(x);
    }

    void AssignBySortAndDedup(std::span<const T> AValeurs) {
        const auto n = static_cast<std::int32_t>(AValeurs.size());
        TStockagePartage<T> items = TStockagePartage<T>::Allouer(n);
        std::int32_t gardes = 0;
        if (n > 0) gardes = TrierSansDoublons(items, AValeurs);
        FItems = std::move(items);
        FCount = gardes;
    }

    // Trims the capacity to the count and hands out the storage itself.
    TTableauPartage<T> _ItemsByRef() {  // NOLINT(bugprone-reserved-identifier)
        Shrink();
        return TTableauPartage<T>(FItems, FCount);
    }

    // An independent copy of the elements, in increasing order.
    std::vector<T> Items() const {
        VerifierInitialisation();
        const T* e = FItems.Elements();
        return std::vector<T>(e, e + FCount);
    }

    // Element N in increasing order; -1 is the greatest.
    const T& GetValue(std::int32_t N) const {
        const std::int32_t n = PositionElement(N, FCount);
        VerifierInitialisation();
        return FItems[n];
    }
    const T& operator[](std::int32_t N) const { return GetValue(N); }

    // --- Adding and removing -------------------------------------------------------

    // Inserts X at its place; False when it is already there. A value
    // greater than the last one is appended without a search.
    bool Add(const T& X) { return AjouterUn(X); }
    bool Add(T&& X) { return AjouterUn(std::move(X)); }

    // Union in place; returns how many elements were added.
    std::int32_t Add(const TypeEnsemble& AAutre) {
        const std::int32_t avant = FCount;
        *this = *this + AAutre;
        return FCount - avant;
    }
    void Add(std::span<const T> AValeurs) { Add(TypeEnsemble(AValeurs)); }
    void Add(std::initializer_list<T> AValeurs) { Add(TypeEnsemble(AValeurs)); }

    // Removes X; False when it is not there.
    bool Remove(const T& X) {
        std::int32_t pos;
        if (!FindPos(X, pos)) return false;
        Delete(pos);
        return true;
    }
    // Difference in place; returns how many elements were removed.
    std::int32_t Remove(const TypeEnsemble& AAutre) {
        const std::int32_t avant = FCount;
        *this = *this - AAutre;
        return avant - FCount;
    }
    void Remove(std::span<const T> AValeurs) { Remove(TypeEnsemble(AValeurs)); }
    void Remove(std::initializer_list<T> AValeurs) { Remove(TypeEnsemble(AValeurs)); }

    // Removes and returns the element at APos.
    T Delete(std::int32_t APos) {
        VerifierInitialisation();
        const std::int32_t pos = PositionElement(APos, FCount);
        FItems.Detacher(FCount);
        T* e = FItems.Elements();
        T x = std::move(e[pos]);
        std::move(e + pos + 1, e + FCount, e + pos);
        --FCount;
        FItems.Tronquer(FCount);
        return x;
    }

    // --- Searching ---------------------------------------------------------------

    bool Contains(const T& X) const {
        VerifierInitialisation();
        if (FCount == 0) return false;
        std::int32_t pos;
        return Rechercher(X, pos, 0);
    }

    // True with the index of X, or False with the index where X would go.
    bool FindPos(const T& X, std::int32_t& APos) const {
        VerifierInitialisation();
        return Rechercher(X, APos, 0);
    }

    // --- Comparing and combining --------------------------------------------------

    bool IsEqual(std::span<const T> AValeurs) const {
        VerifierInitialisation();
        if (static_cast<std::size_t>(FCount) != AValeurs.size()) return false;
        const T* e = FItems.Elements();
        for (std::int32_t i = 0; i < FCount; ++i)
            if (ComparerElements(e[i], AValeurs[i]) != 0) return false;
        return true;
    }
    bool IsEqual(std::initializer_list<T> AValeurs) const {
        return IsEqual(std::span<const T>(AValeurs.begin(), AValeurs.size()));
    }
    friend bool operator==(const TypeEnsemble& A, const TypeEnsemble& B) {
        B.VerifierInitialisation();
        return A.IsEqual(B.Vue());
    }

    // Union.
    friend TypeEnsemble operator+(const TypeEnsemble& A, const TypeEnsemble& B) {
        return Fusionner(A, B, true, true, true);
    }
    // Intersection.
    friend TypeEnsemble operator*(const TypeEnsemble& A, const TypeEnsemble& B) {
        return Fusionner(A, B, false, false, true);
    }
    // Elements in exactly one of the two sets.
    friend TypeEnsemble operator^(const TypeEnsemble& A, const TypeEnsemble& B) {
        return Fusionner(A, B, true, true, false);
    }
    // Elements of A that are not in B: each element of A is searched in B
    // from the place the previous one was found, since A is increasing.
    friend TypeEnsemble operator-(const TypeEnsemble& A, const TypeEnsemble& B) {
        A.VerifierInitialisation();
        B.VerifierInitialisation();
        TypeEnsemble r;
        r.FItems = TStockagePartage<T>::Allouer(A.FCount);
        const T* a = A.FItems.Elements();
        std::int32_t depuis = 0;
        for (std::int32_t i = 0; i < A.FCount; ++i) {
            std::int32_t pos;
            if (!B.Rechercher(a[i], pos, depuis)) r.FItems.Placer(r.FCount++, a[i]);
            depuis = pos;
        }
        return r;
    }

    // The two sets have an element in common.
    bool Intersects(const TypeEnsemble& AAutre) const {
        VerifierInitialisation();
        AAutre.VerifierInitialisation();
        const T* a = FItems.Elements();
        const T* b = AAutre.FItems.Elements();
        std::int32_t i = 0;
        std::int32_t j = 0;
        while (i < FCount && j < AAutre.FCount) {
            const int c = ComparerElements(a[i], b[j]);
            if (c == 0) return true;
            if (c < 0)
                ++i;
            else
                ++j;
        }
        return false;
    }

    // --- Order -------------------------------------------------------------------

    static int ComparerElements(const T& A, const T& B) {
        return TComparateurClasse<detail::FamilleEnsemble, T>::Comparer(A, B);
    }
    // Replaces the comparer of every set of T; allowed once, at start-up.
    static void ReassignComparator(IComparer<T> AComp) {
        TComparateurClasse<detail::FamilleEnsemble, T>::Reaffecter(std::move(AComp));
    }

    // --- Iterating ----------------------------------------------------------------

    TIterateurFwd<T> GetEnumerator() const {
        VerifierInitialisation();
        return TIterateurFwd<T>(FItems, FCount);
    }
    TIterateurFwd<T> begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }
    // The elements in decreasing order.
    TIterateurRev<T> Rev() const {
        VerifierInitialisation();
        return TIterateurRev<T>(FItems, FCount);
    }

private:
    using TComparateur = TComparateurClasse<detail::FamilleEnsemble, T>;

    // Under a native order, elements that compare equal are the same value,
    // except for floating-point numbers (-0.0 and 0.0): where they are, which
    // duplicate survives a sort cannot be seen, so any sort will do.
    static constexpr bool TriNatifPossible =
        TComparateur::OrdreNatifInitial && !std::is_floating_point_v<T>;

    // Copies the nonempty AValeurs into the empty block AItems (of their
    // size), sorts them and moves the distinct ones to the front; returns
    // how many there are.
    static std::int32_t TrierSansDoublons(TStockagePartage<T>& AItems,
                                          std::span<const T> AValeurs) {
        if constexpr (TriNatifPossible)
            if (TComparateur::OrdreNatifEnVigueur()) return TrierNatif(AItems, AValeurs);
        return TrierParComparateur(AItems, AValeurs);
    }

    // By the native order, with the standard sort.
    static std::int32_t TrierNatif(TStockagePartage<T>& AItems, std::span<const T> AValeurs) {
        static_assert(TStockagePartage<T>::Trivial, "native orders are for plain values");
        T* e = AItems.Elements();
        std::copy(AValeurs.begin(), AValeurs.end(), e);
        const auto n = static_cast<std::int32_t>(AValeurs.size());
        const detail::TMoinsNatif moins;
        std::sort(e, e + n, moins);
        const T* fin = std::unique(e, e + n, [&](const T& A, const T& B) { return !moins(A, B); });
        return static_cast<std::int32_t>(fin - e);
    }

    // By the comparer in force, with the containers' own quicksort. Elements
    // that comparer calls equal may differ (texts under a collation), and the
    // one kept is the first of its run after that very sort: keep it.
    static std::int32_t TrierParComparateur(TStockagePartage<T>& AItems,
                                            std::span<const T> AValeurs) {
        const auto n = static_cast<std::int32_t>(AValeurs.size());
        for (std::int32_t i = 0; i < n; ++i) AItems.Placer(i, AValeurs[i]);
        T* e = AItems.Elements();
        auto comparer = [](const T& A, const T& B) { return ComparerElements(A, B); };
        TriRapide(e, 0, n - 1, comparer);
        // Drops every element equal to the last one kept.
        std::int32_t gardes = 1;
        for (std::int32_t i = 1; i < n; ++i)
            if (ComparerElements(e[i], e[gardes - 1]) != 0) {
                if (i != gardes) e[gardes] = std::move(e[i]);
                ++gardes;
            }
        AItems.Tronquer(gardes);
        return gardes;
    }

    void VerifierInitialisation() const {
        if (!FItems.Existe() && FCount != 0) [[unlikely]]
            LeverErreurInitialisation();
    }

    std::span<const T> Vue() const {
        return std::span<const T>(FItems.Elements(), static_cast<std::size_t>(FCount));
    }

    // Bisection over the elements from ALo on: True with the index of X, or
    // False with the index where X would go.
    bool Rechercher(const T& X, std::int32_t& APos, std::int32_t ALo) const {
        if constexpr (TComparateur::OrdreNatifInitial)
            if (TComparateur::OrdreNatifEnVigueur()) return RechercherNatif(X, APos, ALo);
        return RechercherParComparateur(X, APos, ALo);
    }

    // The first element not below X, with `<` inlined; X is there when it is
    // not below X either.
    bool RechercherNatif(const T& X, std::int32_t& APos, std::int32_t ALo) const {
        const T* e = FItems.Elements();
        const T* fin = e + FCount;
        const detail::TMoinsNatif moins;
        const T* p = PremierNonInferieur(e + ALo, FCount - ALo, X, moins);
        APos = static_cast<std::int32_t>(p - e);
        return p != fin && !moins(X, *p);
    }

    // Three-way bisection, which stops at the first equal element: fewer
    // calls to a comparer that may be dear (a collation).
    bool RechercherParComparateur(const T& X, std::int32_t& APos, std::int32_t ALo) const {
        const T* e = FItems.Elements();
        std::int32_t lo = ALo;
        std::int32_t hi = FCount - 1;
        while (lo <= hi) {
            const std::int32_t mid = lo + (hi - lo) / 2;
            const int c = ComparerElements(e[mid], X);
            if (c < 0) {
                lo = mid + 1;
            } else if (c == 0) {
                APos = mid;
                return true;
            } else {
                hi = mid - 1;
            }
        }
        APos = lo;
        return false;
    }

    template <class U>
    bool AjouterUn(U&& X) {
        VerifierInitialisation();
        std::int32_t pos = FCount;
        if (FCount > 0 && ComparerElements(FItems[FCount - 1], X) >= 0) {
            if (Rechercher(X, pos, 0)) return false;
        }
        InsererA(pos, std::forward<U>(X));
        return true;
    }

    template <class U>
    void InsererA(std::int32_t APos, U&& X) {
        if (APos < 0 || APos > FCount) LeverErreurEtendue();
        if (Capacite() == FCount) [[unlikely]] {
            T x(std::forward<U>(X));  // X may lie in the storage about to move
            FItems.Reallouer(CapaciteSuivante(FCount), FCount);
            Decaler(APos);
            FItems.Placer(APos, std::move(x));
        } else {
            FItems.Detacher(FCount);
            Decaler(APos);
            FItems.Placer(APos, std::forward<U>(X));
        }
        ++FCount;
    }

    // Moves the elements from APos up by one slot (private storage with room).
    void Decaler(std::int32_t APos) {
        if (APos == FCount) return;
        T* e = FItems.Elements();
        FItems.Placer(FCount, std::move(e[FCount - 1]));
        std::move_backward(e + APos, e + FCount - 1, e + FCount);
    }

    // Merges two sets, keeping the elements found only in A, only in B, or
    // in both (once, A's).
    static TypeEnsemble Fusionner(const TypeEnsemble& A, const TypeEnsemble& B, bool ASeulementA,
                                  bool ASeulementB, bool ACommuns) {
        A.VerifierInitialisation();
        B.VerifierInitialisation();
        TypeEnsemble r;
        r.FItems = TStockagePartage<T>::Allouer(A.FCount + B.FCount);
        const T* a = A.FItems.Elements();
        const T* b = B.FItems.Elements();
        std::int32_t i = 0;
        std::int32_t j = 0;
        while (i < A.FCount && j < B.FCount) {
            const int c = ComparerElements(a[i], b[j]);
            if (c < 0) {
                if (ASeulementA) r.FItems.Placer(r.FCount++, a[i]);
                ++i;
            } else if (c > 0) {
                if (ASeulementB) r.FItems.Placer(r.FCount++, b[j]);
                ++j;
            } else {
                if (ACommuns) r.FItems.Placer(r.FCount++, a[i]);
                ++i;
                ++j;
            }
        }
        if (ASeulementA)
            for (; i < A.FCount; ++i) r.FItems.Placer(r.FCount++, a[i]);
        if (ASeulementB)
            for (; j < B.FCount; ++j) r.FItems.Placer(r.FCount++, b[j]);
        return r;
    }

    std::int32_t FCount = 0;
    TStockagePartage<T> FItems;
};

}  // namespace vx
