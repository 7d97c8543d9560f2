#pragma once
// TypeListe<T>: the system's value-type list.
//
// Copied by assignment like an integer: copies share their element storage,
// and the first one that writes takes a private copy (copy-on-write). The
// list remembers whether its elements are known to be in non-decreasing
// order by the comparer of the element type, and then searches by
// bisection. Iterating walks a snapshot of the storage.
//
// Positions are 0-based; a negative position counts from the end (-1 is the
// last element). A search reports absence with -(Count + 1).
//
// A list moved from keeps its count but no storage: until it is cleared or
// assigned, the operations that reach its elements raise "Initialisation
// manquante", so that a use after a move shows instead of reading nothing.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "foundation/containers/Comparateurs.h"
#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/Iterateurs.h"
#include "foundation/containers/ReglesConteneurs.h"
#include "foundation/containers/StockagePartage.h"
#include "foundation/containers/TriRapide.h"

namespace vx {

namespace detail {
struct FamilleListe {};
}  // namespace detail

template <class T>
class TypeListe {
public:
    using value_type = T;
    using TypeMethodeFiltre = std::function<bool(const T&)>;

    TypeListe() = default;
    TypeListe(std::initializer_list<T> AValeurs) { Assign(AValeurs); }
    explicit TypeListe(std::span<const T> AValeurs) { Assign(AValeurs); }
    explicit TypeListe(std::vector<T> ATableau) { Assign(std::move(ATableau)); }
    TypeListe(const TypeListe&) = default;
    TypeListe& operator=(const TypeListe&) = default;
    TypeListe(TypeListe&& AAutre) noexcept
        : FCount(AAutre.FCount), FUnsorted(AAutre.FUnsorted), FItems(std::move(AAutre.FItems)) {}
    TypeListe& operator=(TypeListe&& AAutre) noexcept {
        FItems = std::move(AAutre.FItems);
        FCount = AAutre.FCount;
        FUnsorted = AAutre.FUnsorted;
        return *this;
    }

    static TypeListe Create(std::initializer_list<T> AValeurs) { return TypeListe(AValeurs); }
    static TypeListe Create(std::span<const T> AValeurs) { return TypeListe(AValeurs); }
    static TypeListe Create(std::vector<T> ATableau) { return TypeListe(std::move(ATableau)); }

    // --- Size and capacity ---------------------------------------------------

    std::int32_t Count() const { return FCount; }
    bool IsEmpty() const { return FCount == 0; }
    // The length of the storage.
    std::int32_t Capacite() const { return FItems.Capacite(); }
    // False while the elements are known to be in order.
    bool Unsorted() const { return FUnsorted; }
    // Both lists hold the same storage (neither has written since the copy).
    bool PartageStockage(const TypeListe& AAutre) const {
        return FItems.Existe() && FItems.MemeBloc(AAutre.FItems);
    }

    // Empties the list; the storage and its capacity stay.
    void Clear() {
        FCount = 0;
        FUnsorted = false;
        if (!FItems.EstPartage()) FItems.Tronquer(0);
    }

    // Raises the capacity to exactly ALength when it is below.
    void Grow(std::int32_t ALength) {
        if (ALength < 0) LeverArgumentNonValide();
        VerifierInitialisation();
        if (Capacite() < ALength) FItems.Reallouer(ALength, FCount);
    }

    // Lowers the capacity to the count.
    void Shrink() {
        VerifierInitialisation();
        if (Capacite() > FCount) FItems.Reallouer(FCount, FCount);
    }

    // Drops the elements beyond ALength, or adds empty ones up to it. The
    // list is then no longer known to be in order.
    void SetCount(std::int32_t ALength) {
        if (ALength < 0) LeverArgumentNonValide();
        if (ALength == FCount) return;
        VerifierInitialisation();
        const std::int32_t garder = std::min(FCount, ALength);
        if (Capacite() < ALength)
            FItems.Reallouer(ALength, garder);
        else
            FItems.Detacher(garder);
        if (ALength < FCount) {
            FItems.Tronquer(ALength);
        } else {
            for (std::int32_t i = FCount; i < ALength; ++i) FItems.Placer(i, T{});
        }
        FCount = ALength;
        FUnsorted = ALength > 1;
    }

    // --- Whole content -------------------------------------------------------

    // Clear, then Append of each value (the order is observed on the way).
    void Assign(std::initializer_list<T> AValeurs) {
        Assign(std::span<const T>(AValeurs.begin(), AValeurs.size()));
    }
    void Assign(std::span<const T> AValeurs) {
        TStockagePartage<T> garde = GarderSiInterne(AValeurs);
        Clear();
        Append(AValeurs);
    }
    // Takes the array as it is: the list is then not known to be in order,
    // even when the array is.
    void Assign(std::vector<T> ATableau) {
        const auto n = static_cast<std::int32_t>(ATableau.size());
        TStockagePartage<T> items = TStockagePartage<T>::Allouer(n);
        for (std::int32_t i = 0; i < n; ++i) items.Placer(i, std::move(ATableau[i]));
        FItems = std::move(items);
        FCount = n;
        FUnsorted = true;
    }

    // Trims the capacity to the count and hands out the storage itself,
    // shared with the list (the list's next write detaches from it).
    TTableauPartage<T> _ItemsByRef() {  // NOLINT(bugprone-reserved-identifier)
        Shrink();
        return TTableauPartage<T>(FItems, FCount);
    }

    // An independent copy of the elements.
    std::vector<T> Items() const {
        const T* e = ElementsVerifies();
        return std::vector<T>(e, e + FCount);
    }

    // --- Reading and writing by position -------------------------------------

    const T& GetValue(std::int32_t N) const {
        const std::int32_t n = PositionElement(N, FCount);
        return ElementsVerifies()[n];
    }
    const T& operator[](std::int32_t N) const { return GetValue(N); }

    // Stores X at N; the list stops being known as ordered when X breaks
    // the order with a neighbour.
    void SetValue(std::int32_t N, T X) {
        VerifierInitialisation();
        const std::int32_t n = PositionElement(N, FCount);
        FItems.Detacher(FCount);
        FItems.Placer(n, std::move(X));
        ObserverOrdre(n);
    }

    // --- Adding ---------------------------------------------------------------

    void Append(const T& X) { AppendUn(X); }
    void Append(T&& X) { AppendUn(std::move(X)); }

    void Append(std::initializer_list<T> AValeurs) {
        Append(std::span<const T>(AValeurs.begin(), AValeurs.size()));
    }
    void Append(std::span<const T> AValeurs) {
        VerifierInitialisation();
        if (AValeurs.empty()) return;
        TStockagePartage<T> garde = GarderSiInterne(AValeurs);
        const std::int32_t necessaire = FCount + static_cast<std::int32_t>(AValeurs.size());
        if (Capacite() < necessaire)
            FItems.Reallouer(CapaciteSuivante(necessaire), FCount);
        else
            FItems.Detacher(FCount);
        for (const T& x : AValeurs) AppendUn(x);
    }
    // Appends the elements of another list (the list itself included).
    void Append(const TypeListe& AAutre) {
        AAutre.VerifierInitialisation();
        // A second reference keeps the elements while this list grows.
        const TypeListe instantane = AAutre;  // NOLINT(performance-unnecessary-copy-initialization)
        Append(instantane.Vue());
    }

    // Inserts X before position APos (APos = Count appends).
    void Insert(std::int32_t APos, T X) {
        VerifierInitialisation();
        const std::int32_t pos = NormaliserPosition(APos, FCount);
        if (pos < 0 || pos > FCount) LeverErreurEtendue();
        if (Capacite() == FCount)
            FItems.Reallouer(CapaciteSuivante(FCount), FCount);
        else
            FItems.Detacher(FCount);
        InsererPlace(pos, 1);
        SetValue(pos, std::move(X));
    }
    // Inserts the values before position APos, in their order.
    void Insert(std::int32_t APos, std::initializer_list<T> AValeurs) {
        Insert(APos, std::span<const T>(AValeurs.begin(), AValeurs.size()));
    }
    void Insert(std::int32_t APos, std::span<const T> AValeurs) {
        VerifierInitialisation();
        const std::int32_t pos = NormaliserPosition(APos, FCount);
        if (pos < 0 || pos > FCount) LeverErreurEtendue();
        if (AValeurs.empty()) return;
        TStockagePartage<T> garde = GarderSiInterne(AValeurs);
        const auto n = static_cast<std::int32_t>(AValeurs.size());
        PreparerPlace(FCount + n);
        InsererPlace(pos, n);
        for (std::int32_t i = 0; i < n; ++i) FItems.Placer(pos + i, AValeurs[i]);
        for (std::int32_t i = pos; i < pos + n; ++i) ObserverOrdre(i);
    }

    // --- Removing --------------------------------------------------------------

    // Removes and returns the element at APos.
    T Delete(std::int32_t APos) {
        VerifierInitialisation();
        return SupprimerPlage(NormaliserPosition(APos, FCount), 1);
    }
    // Removes the elements from ADebut up to, not including, AApresFin; an
    // end of 0 or below counts from the end (0 is the end itself).
    void Delete(std::int32_t ADebut, std::int32_t AApresFin) {
        VerifierInitialisation();
        const std::int32_t debut = NormaliserPosition(ADebut, FCount);
        const std::int32_t fin = NormaliserPosition(AApresFin, FCount, true);
        if (debut < 0 || fin > FCount || debut > fin) LeverErreurEtendue();
        if (debut < fin) SupprimerPlage(debut, fin - debut);
    }
    // Removes and returns the last element.
    T Pop() { return Delete(-1); }

    // Removes the first occurrence of X (the last one with AFromEnd).
    // Returns its former index, or the negative answer of the search.
    std::int32_t RemoveOnce(const T& X, bool AFromEnd = false) {
        const std::int32_t i = AFromEnd ? LastIndexOf(X) : IndexOf(X);
        if (i >= 0) Delete(i);
        return i;
    }
    // Removes every element equal to X; returns how many went.
    std::int32_t RemoveAll(const T& X) {
        VerifierInitialisation();
        TypeListe reste;
        const T* e = FItems.Elements();
        for (std::int32_t i = 0; i < FCount; ++i)
            if (ComparerElements(e[i], X) != 0) reste.Append(e[i]);
        const std::int32_t retires = FCount - reste.FCount;
        *this = std::move(reste);
        return retires;
    }
    // RemoveOnce of each value, in order.
    void RemoveEvery(std::span<const T> AListe, bool AFromEnd = false) {
        TStockagePartage<T> garde = GarderSiInterne(AListe);
        for (const T& x : AListe) RemoveOnce(x, AFromEnd);
    }
    void RemoveEvery(std::initializer_list<T> AListe, bool AFromEnd = false) {
        RemoveEvery(std::span<const T>(AListe.begin(), AListe.size()), AFromEnd);
    }

    // Takes the element at APos1 out and puts it back at APos2, the
    // elements between shifting by one.
    void MovePos(std::int32_t APos1, std::int32_t APos2) {
        VerifierInitialisation();
        if (APos1 == APos2) return;
        const std::int32_t p1 = PositionElement(APos1, FCount);
        const std::int32_t p2 = PositionElement(APos2, FCount);
        FItems.Detacher(FCount);
        T* e = FItems.Elements();
        T x = std::move(e[p1]);
        if (p1 < p2)
            std::move(e + p1 + 1, e + p2 + 1, e + p1);
        else
            std::move_backward(e + p2, e + p1, e + p1 + 1);
        e[p2] = std::move(x);
        FUnsorted = true;
    }

    // --- Searching ---------------------------------------------------------------

    bool Contains(const T& X) const { return IndexOf(X) >= 0; }

    // The index of the first element equal to X, or -(Count + 1). Bisection
    // when the list is known to be ordered and holds 8 elements or more.
    std::int32_t IndexOf(const T& X) const {
        VerifierInitialisation();
        const T* e = FItems.Elements();
        if (FUnsorted || FCount < 8) {
            for (std::int32_t i = 0; i < FCount; ++i)
                if (ComparerElements(e[i], X) == 0) return i;
            return -(FCount + 1);
        }
        std::int32_t lo = 0;
        std::int32_t hi = FCount - 1;
        bool trouve = false;
        while (lo <= hi) {
            const std::int32_t mid = lo + (hi - lo) / 2;
            const int c = ComparerElements(e[mid], X);
            if (c < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
                if (c == 0) trouve = true;
            }
        }
        return trouve ? lo : -(FCount + 1);
    }

    // The index of the last element equal to X, or -(Count + 1).
    std::int32_t LastIndexOf(const T& X) const {
        VerifierInitialisation();
        const T* e = FItems.Elements();
        for (std::int32_t i = FCount - 1; i >= 0; --i)
            if (ComparerElements(e[i], X) == 0) return i;
        return -(FCount + 1);
    }

    // --- Comparing -----------------------------------------------------------------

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
    friend bool operator==(const TypeListe& A, const TypeListe& B) {
        B.VerifierInitialisation();
        return A.IsEqual(B.Vue());
    }

    // The elements of A followed by those of B.
    friend TypeListe operator+(const TypeListe& A, const TypeListe& B) {
        TypeListe r = A;
        r.Append(B);
        return r;
    }

    // --- Order ---------------------------------------------------------------------

    // Sorts with AComp, or with the comparer of T when AComp is empty
    // (skipped when the list is already known to be in that order). Sorted
    // by another rule, the list is not known to be in order afterwards.
    void SortInPlace(const IComparer<T>& AComp = {}) {
        if (FCount <= 1 || !(FUnsorted || AComp)) return;
        VerifierInitialisation();
        if (Capacite() == FCount)
            FItems.Detacher(FCount);
        else
            FItems.Reallouer(FCount, FCount);
        if (AComp) {
            TriRapide(FItems.Elements(), 0, FCount - 1, AComp);
        } else {
            auto comparer = [](const T& A, const T& B) { return ComparerElements(A, B); };
            TriRapide(FItems.Elements(), 0, FCount - 1, comparer);
        }
        FUnsorted = static_cast<bool>(AComp);
    }

    // The comparer of every list of T.
    static int ComparerElements(const T& A, const T& B) {
        return TComparateurClasse<detail::FamilleListe, T>::Comparer(A, B);
    }
    // Replaces the comparer of every list of T; allowed once, at start-up.
    static void ReassignComparator(IComparer<T> AComp) {
        TComparateurClasse<detail::FamilleListe, T>::Reaffecter(std::move(AComp));
    }

    // --- Iterating -------------------------------------------------------------------

    TIterateurFwd<T> GetEnumerator() const {
        VerifierInitialisation();
        return TIterateurFwd<T>(FItems, FCount);
    }
    TIterateurFwd<T> begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }
    // The elements from the last to the first.
    TIterateurRev<T> Rev() const {
        VerifierInitialisation();
        return TIterateurRev<T>(FItems, FCount);
    }

private:
    void VerifierInitialisation() const {
        if (!FItems.Existe() && FCount != 0) [[unlikely]]
            LeverErreurInitialisation();
    }

    const T* ElementsVerifies() const {
        VerifierInitialisation();
        return FItems.Elements();
    }

    std::span<const T> Vue() const {
        return std::span<const T>(FItems.Elements(), static_cast<std::size_t>(FCount));
    }

    // When AValeurs lie in this list's storage, a second reference to it
    // that keeps them alive and unchanged while the list writes (the list
    // then detaches instead of writing in place).
    TStockagePartage<T> GarderSiInterne(std::span<const T> AValeurs) const {
        const T* e = FItems.Elements();
        if (e && !AValeurs.empty() && std::less_equal<const T*>()(e, AValeurs.data()) &&
            std::less<const T*>()(AValeurs.data(), e + FItems.Capacite()))
            return FItems;
        return {};
    }

    template <class U>
    void AppendUn(U&& X) {
        VerifierInitialisation();
        if (Capacite() == FCount) [[unlikely]] {
            T x(std::forward<U>(X));  // X may be one of the elements about to move
            FItems.Reallouer(CapaciteSuivante(FCount), FCount);
            FItems.Placer(FCount, std::move(x));
        } else {
            FItems.Detacher(FCount);
            FItems.Placer(FCount, std::forward<U>(X));
        }
        ++FCount;
        if (!FUnsorted && FCount >= 2) {
            const T* e = FItems.Elements();
            // An equal element keeps the list ordered.
            if (ComparerElements(e[FCount - 1], e[FCount - 2]) < 0) FUnsorted = true;
        }
    }

    // Private storage with room for ANecessaire elements.
    void PreparerPlace(std::int32_t ANecessaire) {
        if (Capacite() < ANecessaire)
            FItems.Reallouer(CapaciteSuivante(ANecessaire), FCount);
        else
            FItems.Detacher(FCount);
    }

    // Opens ANombre empty slots at APos (private storage with room).
    void InsererPlace(std::int32_t APos, std::int32_t ANombre) {
        if (APos < 0 || APos > FCount) LeverErreurEtendue();
        if (ANombre <= 0 || Capacite() < FCount + ANombre) LeverArgumentNonValide();
        FItems.EtendreA(FCount + ANombre);
        T* e = FItems.Elements();
        std::move_backward(e + APos, e + FCount, e + FCount + ANombre);
        for (std::int32_t i = APos; i < APos + ANombre; ++i) e[i] = T{};
        FCount += ANombre;
    }

    // Removes ANombre elements from AStart; returns the first of them. The
    // order flag stays as it was.
    T SupprimerPlage(std::int32_t AStart, std::int32_t ANombre) {
        if (AStart < 0 || AStart >= FCount) LeverErreurEtendue();
        if (ANombre <= 0) LeverArgumentNonValide();
        if (ANombre > FCount - AStart) LeverErreurEtendue();
        FItems.Detacher(FCount);
        T* e = FItems.Elements();
        T premier = std::move(e[AStart]);
        std::move(e + AStart + ANombre, e + FCount, e + AStart);
        FCount -= ANombre;
        FItems.Tronquer(FCount);
        return premier;
    }

    // The list stops being known as ordered when element N breaks the
    // order with a neighbour.
    void ObserverOrdre(std::int32_t N) {
        if (FUnsorted) return;
        const T* e = FItems.Elements();
        if ((N > 0 && ComparerElements(e[N], e[N - 1]) < 0) ||
            (N + 1 < FCount && ComparerElements(e[N], e[N + 1]) > 0))
            FUnsorted = true;
    }

    std::int32_t FCount = 0;
    bool FUnsorted = false;
    TStockagePartage<T> FItems;
};

}  // namespace vx
