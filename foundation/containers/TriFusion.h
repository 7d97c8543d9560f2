/*
 * Sorts part of a span in place by moving elements, with a separate path for short ranges. Below
 * 32 elements, one run is found and the rest is inserted into it, with no buffer or stack. Longer
 * ranges are scanned left to right: each run found is pushed on a stack of base and length pairs,
 * and neighbouring runs are merged at once whenever the stacked lengths fall out of balance.
 * Before a merge, both ends are trimmed by galloping searches; the two merge routines rely on what
 * that trimming proves about the first and last elements. The merge buffer and the galloping
 * threshold live in one state object and carry over from merge to merge.
 */
#pragma once
// TMergeSort<T>: a stable sort of a range of an array with the caller's
// comparison (negative when the first element orders before the second).
//
// The algorithm is TimSort: natural runs (strictly descending
// ones reversed), short runs extended by binary insertion to a minimum
// length, a stack of runs merged so that each run stays longer than the two
// above it together, and merges that switch to galloping while one side
// keeps winning. Equal elements keep their input order.
//
// The merge buffer starts with room for 256 elements and grows to the next
// power of two above what a merge needs. A comparison that is not a total
// order may be caught in the middle of a merge, which then raises
// "Comparison method violates its general contract!".

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/core/Exception.h"

namespace vx {

VX_RESOURCESTRING(MergeSort_RS_DebutApresFin, u"fromIndex > toIndex");
VX_RESOURCESTRING(MergeSort_RS_DebutNegatif, u"fromIndex < 0");
VX_RESOURCESTRING(MergeSort_RS_FinApresLongueur, u"toIndex > arrayLen");
VX_RESOURCESTRING(MergeSort_RS_ContratComparaison,
                  u"Comparison method violates its general contract!");

// T must be movable, and default constructible for ranges of 32 elements or more, because the
// merge buffer is a vector filled with default values before elements are moved into it.
template <class T>
class TMergeSort {
public:
    using TCmp = std::function<int(const T& a, const T& b)>;

    // Sorts elements lo to hi - 1 of A.
    template <class Cmp>
    static void SortRange(std::span<T> A, std::int32_t lo, std::int32_t hi, Cmp ASort) {
        // The order of the checks matters: once lo <= hi and lo >= 0 hold, hi cannot be negative,
        // so its conversion to size_t in the third check keeps its value.
        if (lo > hi) throw Exception(MergeSort_RS_DebutApresFin);
        if (lo < 0) throw Exception(MergeSort_RS_DebutNegatif);
        if (static_cast<std::size_t>(hi) > A.size()) throw Exception(MergeSort_RS_FinApresLongueur);

        std::int32_t restants = hi - lo;
        if (restants < 2) return;
        if (restants < MIN_MERGE) {
            std::int32_t longueurRun = CompterRunEtRendreCroissant(A, lo, hi, ASort);
            TriInsertionBinaire(A, lo, hi, lo + longueurRun, ASort);
            return;
        }

        // The state keeps a reference to ASort, which is this call's own parameter and so outlives
        // it.
        Etat<Cmp> etat(A, ASort);
        const std::int32_t minRun = LongueurRunMinimale(restants);
        do {
            std::int32_t longueurRun = CompterRunEtRendreCroissant(A, lo, hi, ASort);
            if (longueurRun < minRun) {
                // The forced length is capped by what remains, so the last run never reaches past
                // hi. With 100 elements minRun is 25; if 10 remain and the natural run is 4 long,
                // the run is extended to 10.
                std::int32_t force = restants <= minRun ? restants : minRun;
                TriInsertionBinaire(A, lo, lo + force, lo + longueurRun, ASort);
                longueurRun = force;
            }
            // Runs are pushed in array order without gaps, so stack neighbours are also neighbours
            // in the array, which merging requires.
            etat.EmpilerRun(lo, longueurRun);
            etat.FusionnerSelonInvariants();
            lo += longueurRun;
            restants -= longueurRun;
        } while (restants != 0);
        // The balance rules still allow several runs on the stack here; they must be collapsed
        // into one for the range to be sorted.
        etat.FusionnerTout();
    }

    // Sorts the whole array.
    template <class Cmp>
    static void Sort(std::span<T> A, Cmp ASort) {
        SortRange(A, 0, static_cast<std::int32_t>(A.size()), std::move(ASort));
    }

private:
    static constexpr std::int32_t MIN_MERGE = 32;
    static constexpr std::int32_t MIN_GALLOP = 7;
    static constexpr std::int32_t TAILLE_INITIALE_TAMPON = 256;

    // Moves n elements, the ranges possibly overlapping.
    static void Deplacer(T* ASource, T* ADest, std::int32_t n) {
        if (n <= 0 || ASource == ADest) return;
        // The direction is chosen so that no source element is overwritten before it has been
        // moved. std::less also gives a defined order when one pointer is in the buffer and the
        // other in the array.
        if (std::less<T*>{}(ADest, ASource))
            std::move(ASource, ASource + n, ADest);
        else
            std::move_backward(ASource, ASource + n, ADest + n);
    }

    // Keeps the top five bits of n and adds 1 if any lower bit was set, giving 16 to 32 for n >=
    // 32. The run count is then a power of two or slightly less, which keeps merges balanced: 100
    // becomes 50, then 25, for four runs; 65 becomes 32, then 16, plus 1 gives 17.
    static std::int32_t LongueurRunMinimale(std::int32_t n) {
        std::int32_t r = 0;  // becomes 1 when a 1 bit is shifted out
        while (n >= MIN_MERGE) {
            r |= n & 1;
            n >>= 1;
        }
        return n + r;
    }

    // Sorts lo..hi - 1 knowing that lo..debut - 1 is sorted already.
    template <class Cmp>
    static void TriInsertionBinaire(std::span<T> a, std::int32_t lo, std::int32_t hi,
                                    std::int32_t debut, Cmp& c) {
        if (debut == lo) ++debut;
        for (; debut < hi; ++debut) {
            // Taking the pivot out frees the slot at debut, into which the shift below moves the
            // last of the larger elements.
            T pivot = std::move(a[debut]);
            std::int32_t gauche = lo, droite = debut;
            while (gauche < droite) {
                std::int32_t milieu = (gauche + droite) >> 1;
                // Only a strictly smaller pivot goes left. An equal one ends up after the elements
                // it equals, which keeps the sort stable.
                if (c(pivot, a[milieu]) < 0)
                    droite = milieu;
                else
                    gauche = milieu + 1;
            }
            Deplacer(&a[gauche], &a[gauche] + 1, debut - gauche);
            a[gauche] = std::move(pivot);
        }
    }

    // The length of the run starting at lo, made ascending.
    template <class Cmp>
    static std::int32_t CompterRunEtRendreCroissant(std::span<T> a, std::int32_t lo,
                                                    std::int32_t hi, Cmp& c) {
        // Needs lo < hi. A single element is a run of length 1.
        std::int32_t runHi = lo + 1;
        if (runHi == hi) return 1;
        // The increment leaves runHi at lo + 2, the first element not yet compared. For 5, 3, 1, 4
        // the descending run is 5, 3, 1; it is reversed to 1, 3, 5 and 3 is returned.
        if (c(a[runHi++], a[lo]) < 0) {
            // Strictly descending only, so that reversing keeps the sort stable.
            while (runHi < hi && c(a[runHi], a[runHi - 1]) < 0) ++runHi;
            std::reverse(a.begin() + lo, a.begin() + runHi);
        } else {
            while (runHi < hi && c(a[runHi], a[runHi - 1]) >= 0) ++runHi;
        }
        return runHi - lo;
    }

    // Where key goes in the sorted run base[0..len - 1]: before the
    // leftmost equal element. Gallops from hint.
    template <class Cmp>
    static std::int32_t GalopGauche(const T& key, const T* base, std::int32_t len,
                                    std::int32_t hint, Cmp& c) {
        // Offsets from hint grow as 1, 3, 7, 15 until the key is bracketed, then a binary search
        // finishes. For key 10 in 1, 3, 5, 7, 9, 11, 13, 15 with hint 0, the probes at 1 and 3 are
        // too small and the one at 7 is not; the search over 4 to 7 returns 5.
        std::int32_t lastOfs = 0, ofs = 1;
        if (c(key, base[hint]) > 0) {
            std::int32_t maxOfs = len - hint;
            while (ofs < maxOfs && c(key, base[hint + ofs]) > 0) {
                lastOfs = ofs;
                ofs = (ofs << 1) + 1;
                // Guards against the doubled offset overflowing to a negative value.
                if (ofs <= 0) ofs = maxOfs;
            }
            if (ofs > maxOfs) ofs = maxOfs;
            lastOfs += hint;
            ofs += hint;
        } else {
            std::int32_t maxOfs = hint + 1;
            while (ofs < maxOfs && c(key, base[hint - ofs]) <= 0) {
                lastOfs = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0) ofs = maxOfs;
            }
            if (ofs > maxOfs) ofs = maxOfs;
            // The offsets were measured leftwards, so turning them into indices swaps their roles:
            // hint 5 with offsets 1 and 3 gives the bracket 2 to 4.
            std::int32_t t = lastOfs;
            lastOfs = hint - ofs;
            ofs = hint - t;
        }
        // At this point base[lastOfs] < key <= base[ofs], where lastOfs may be -1 and ofs may be
        // len, neither of which is read. The increment makes the range start at the first
        // undecided index.
        ++lastOfs;
        while (lastOfs < ofs) {
            std::int32_t m = lastOfs + ((ofs - lastOfs) >> 1);
            if (c(key, base[m]) > 0)
                lastOfs = m + 1;
            else
                ofs = m;
        }
        return ofs;
    }

    // Where key goes in the sorted run base[0..len - 1]: after the
    // rightmost equal element. Gallops from hint.
    template <class Cmp>
    static std::int32_t GalopDroite(const T& key, const T* base, std::int32_t len,
                                    std::int32_t hint, Cmp& c) {
        // Mirrors GalopGauche with the ties reversed: equal elements count as lying before the
        // key, so the bracket is base[lastOfs] <= key < base[ofs].
        std::int32_t lastOfs = 0, ofs = 1;
        if (c(key, base[hint]) < 0) {
            std::int32_t maxOfs = hint + 1;
            while (ofs < maxOfs && c(key, base[hint - ofs]) < 0) {
                lastOfs = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0) ofs = maxOfs;
            }
            if (ofs > maxOfs) ofs = maxOfs;
            std::int32_t t = lastOfs;
            lastOfs = hint - ofs;
            ofs = hint - t;
        } else {
            std::int32_t maxOfs = len - hint;
            while (ofs < maxOfs && c(key, base[hint + ofs]) >= 0) {
                lastOfs = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0) ofs = maxOfs;
            }
            if (ofs > maxOfs) ofs = maxOfs;
            lastOfs += hint;
            ofs += hint;
        }
        ++lastOfs;
        while (lastOfs < ofs) {
            std::int32_t m = lastOfs + ((ofs - lastOfs) >> 1);
            if (c(key, base[m]) < 0)
                ofs = m;
            else
                lastOfs = m + 1;
        }
        return ofs;
    }

    // The state of one sort of 32 elements or more: the run stack and the
    // merge buffer.
    template <class Cmp>
    class Etat {
    public:
        Etat(std::span<T> a, Cmp& c) : a(a), c(c), tmp(TAILLE_INITIALE_TAMPON) {}

        void EmpilerRun(std::int32_t base, std::int32_t len) {
            runBase.push_back(base);
            runLen.push_back(len);
        }

        // Restores the invariants of the run stack: every run longer than the
        // next one, and than the next two together.
        void FusionnerSelonInvariants() {
            while (runLen.size() > 1) {
                std::int32_t n = static_cast<std::int32_t>(runLen.size()) - 2;
                // The second test looks one run deeper, since a merge near the top can break the
                // rule below it. For 120, 80, 25, 20, 30 the first merge gives 120, 80, 45, 30;
                // the top three are then in order, but 120 <= 80 + 45 is caught only by this test.
                if ((n > 0 && runLen[n - 1] <= runLen[n] + runLen[n + 1]) ||
                    (n > 1 && runLen[n - 2] <= runLen[n] + runLen[n - 1])) {
                    // The middle run is merged with the shorter of its neighbours, so lengths stay
                    // close. Only adjacent runs may be merged, or equal elements could change
                    // order.
                    if (runLen[n - 1] < runLen[n + 1]) --n;
                } else if (runLen[n] > runLen[n + 1]) {
                    break;
                }
                FusionnerA(n);
            }
        }

        void FusionnerTout() {
            while (runLen.size() > 1) {
                std::int32_t n = static_cast<std::int32_t>(runLen.size()) - 2;
                if (n > 0 && runLen[n - 1] < runLen[n + 1]) --n;
                FusionnerA(n);
            }
        }

    private:
        // Merges runs i and i + 1 of the stack.
        void FusionnerA(std::int32_t i) {
            // Runs i and i + 1 must be adjacent. The stack is updated before any element moves, so
            // the early returns below, taken when nothing is left to merge, leave it correct.
            std::int32_t base1 = runBase[i], len1 = runLen[i];
            std::int32_t base2 = runBase[i + 1], len2 = runLen[i + 1];
            runLen[i] = len1 + len2;
            runBase.erase(runBase.begin() + i + 1);
            runLen.erase(runLen.begin() + i + 1);

            // Elements of run 1 already in place, and of run 2.
            std::int32_t k = GalopDroite(a[base2], &a[base1], len1, 0, c);
            base1 += k;
            len1 -= k;
            if (len1 == 0) return;
            // Elements of run 2 not below the last of run 1 are already in place. After both
            // trims, the first of run 2 is below the first of run 1, and the last of run 1 is
            // above all that remains of run 2.
            len2 = GalopGauche(a[base1 + len1 - 1], &a[base2], len2, len2 - 1, c);
            if (len2 == 0) return;
            // Buffering the shorter side limits the buffer to half of the merged length at most.
            if (len1 <= len2)
                FusionBasse(base1, len1, base2, len2);
            else
                FusionHaute(base1, len1, base2, len2);
        }

        T* Tampon(std::int32_t ABesoin) {
            // Growing discards the old contents, so a merge must ask for the buffer before filling
            // it. A need of 300 gives 512 elements; if the power of two would not fit in an int32,
            // exactly ABesoin are allocated.
            if (static_cast<std::int32_t>(tmp.size()) < ABesoin) {
                std::uint32_t taille = 1;
                while (taille <= static_cast<std::uint32_t>(ABesoin)) taille <<= 1;
                std::int32_t nouvelle =
                    taille > 0x7FFFFFFFu ? ABesoin : static_cast<std::int32_t>(taille);
                tmp = std::vector<T>(nouvelle);
            }
            return tmp.data();
        }

        static void Violation() { throw Exception(MergeSort_RS_ContratComparaison); }

        // Merges with the shorter first run in the buffer, left to right.
        void FusionBasse(std::int32_t base1, std::int32_t len1, std::int32_t base2,
                         std::int32_t len2) {
            // Moving run 1 out opens a gap of len1 slots between dest and curseur2. The gap equals
            // what is left in the buffer throughout, so writing at dest cannot overwrite unread
            // elements of run 2. The trimming allows the first of run 2 to be placed without a
            // comparison.
            T* t = Tampon(len1);
            std::move(&a[base1], &a[base1] + len1, t);
            T* curseur1 = t;
            T* curseur2 = &a[base2];
            T* dest = &a[base1];
            *dest++ = std::move(*curseur2++);
            if (--len2 == 0) {
                Deplacer(curseur1, dest, len1);
                return;
            }
            // The last element of run 1 is known to follow everything left of run 2, so the rest
            // of run 2 slides down and that element closes the range.
            if (len1 == 1) {
                Deplacer(curseur2, dest, len2);
                dest[len2] = std::move(*curseur1);
                return;
            }
            std::int32_t galop = minGallop;
            for (;;) {
                std::int32_t count1 = 0, count2 = 0;
                bool fini = false;
                // One by one until a side keeps winning.
                do {
                    // On a tie the element of run 1 goes first, as stability requires.
                    if (c(*curseur2, *curseur1) < 0) {
                        *dest++ = std::move(*curseur2++);
                        ++count2;
                        count1 = 0;
                        if (--len2 == 0) fini = true;
                    } else {
                        *dest++ = std::move(*curseur1++);
                        ++count1;
                        count2 = 0;
                        // Stops at one element rather than none, because the last of run 1 is
                        // already known to belong at the very end.
                        if (--len1 == 1) fini = true;
                    }
                } while (!fini && (count1 | count2) < galop);
                if (fini) break;
                // Galloping while it pays.
                do {
                    // Counts the elements of run 1 that are not above the next of run 2, ties
                    // included. The matching search below counts the elements of run 2 strictly
                    // below the next of run 1, so both modes treat ties alike.
                    count1 = GalopDroite(*curseur2, curseur1, len1, 0, c);
                    if (count1 != 0) {
                        Deplacer(curseur1, dest, count1);
                        dest += count1;
                        curseur1 += count1;
                        len1 -= count1;
                        if (len1 <= 1) {
                            fini = true;
                            break;
                        }
                    }
                    *dest++ = std::move(*curseur2++);
                    if (--len2 == 0) {
                        fini = true;
                        break;
                    }
                    count2 = GalopGauche(*curseur1, curseur2, len2, 0, c);
                    if (count2 != 0) {
                        Deplacer(curseur2, dest, count2);
                        dest += count2;
                        curseur2 += count2;
                        len2 -= count2;
                        if (len2 == 0) {
                            fini = true;
                            break;
                        }
                    }
                    *dest++ = std::move(*curseur1++);
                    if (--len1 == 1) {
                        fini = true;
                        break;
                    }
                    // Each full galloping round lowers the threshold, and leaving the mode adds 2.
                    // From 7, one poor round gives 8, while three rounds before leaving give 6, so
                    // galloping resumes sooner on data that suits it.
                    --galop;
                } while (count1 >= MIN_GALLOP || count2 >= MIN_GALLOP);
                if (fini) break;
                if (galop < 0) galop = 0;
                galop += 2;
            }
            minGallop = galop < 1 ? 1 : galop;
            if (len1 == 1) {
                Deplacer(curseur2, dest, len2);
                dest[len2] = std::move(*curseur1);
            } else if (len1 == 0) {
                // Run 1 can run out only if a search placed its last element at or before one of
                // run 2, which contradicts the trimming done before the merge.
                Violation();
            } else {
                Deplacer(curseur1, dest, len1);
            }
        }

        // Merges with the shorter second run in the buffer, right to left.
        void FusionHaute(std::int32_t base1, std::int32_t len1, std::int32_t base2,
                         std::int32_t len2) {
            // Here the gap lies between curseur1 and dest and is len2 slots wide. Filling from the
            // right keeps the unread part of run 1 intact.
            T* t = Tampon(len2);
            std::move(&a[base2], &a[base2] + len2, t);
            T* debut1 = &a[base1];
            T* curseur1 = &a[base1 + len1 - 1];
            T* curseur2 = t + len2 - 1;
            T* dest = &a[base2 + len2 - 1];
            *dest-- = std::move(*curseur1--);
            if (--len1 == 0) {
                Deplacer(t, dest - (len2 - 1), len2);
                return;
            }
            // The first of run 2 is below everything left of run 1, so run 1 shifts right by one
            // and that element takes the freed front slot.
            if (len2 == 1) {
                dest -= len1;
                curseur1 -= len1;
                Deplacer(curseur1 + 1, dest + 1, len1);
                *dest = std::move(*curseur2);
                return;
            }
            std::int32_t galop = minGallop;
            for (;;) {
                std::int32_t count1 = 0, count2 = 0;
                bool fini = false;
                do {
                    // Going right to left, a tie must place the element of run 2 first so that it
                    // ends up after its equal from run 1.
                    if (c(*curseur2, *curseur1) < 0) {
                        *dest-- = std::move(*curseur1--);
                        ++count1;
                        count2 = 0;
                        if (--len1 == 0) fini = true;
                    } else {
                        *dest-- = std::move(*curseur2--);
                        ++count2;
                        count1 = 0;
                        if (--len2 == 1) fini = true;
                    }
                } while (!fini && (count1 | count2) < galop);
                if (fini) break;
                do {
                    // The search returns how many elements of run 1 stay before the buffered one;
                    // the difference is the block at the end that moves right. The hint is the
                    // last index because matches are expected near the end.
                    count1 = len1 - GalopDroite(*curseur2, debut1, len1, len1 - 1, c);
                    if (count1 != 0) {
                        dest -= count1;
                        curseur1 -= count1;
                        len1 -= count1;
                        // The cursors have already stepped back past the block, so it starts one
                        // slot after each of them.
                        Deplacer(curseur1 + 1, dest + 1, count1);
                        if (len1 == 0) {
                            fini = true;
                            break;
                        }
                    }
                    *dest-- = std::move(*curseur2--);
                    if (--len2 == 1) {
                        fini = true;
                        break;
                    }
                    count2 = len2 - GalopGauche(*curseur1, t, len2, len2 - 1, c);
                    if (count2 != 0) {
                        dest -= count2;
                        curseur2 -= count2;
                        len2 -= count2;
                        Deplacer(curseur2 + 1, dest + 1, count2);
                        if (len2 <= 1) {
                            fini = true;
                            break;
                        }
                    }
                    *dest-- = std::move(*curseur1--);
                    if (--len1 == 0) {
                        fini = true;
                        break;
                    }
                    --galop;
                } while (count1 >= MIN_GALLOP || count2 >= MIN_GALLOP);
                if (fini) break;
                if (galop < 0) galop = 0;
                galop += 2;
            }
            minGallop = galop < 1 ? 1 : galop;
            if (len2 == 1) {
                dest -= len1;
                curseur1 -= len1;
                Deplacer(curseur1 + 1, dest + 1, len1);
                *dest = std::move(*curseur2);
            } else if (len2 == 0) {
                // The buffer can empty only if the first of run 2 was judged not below an element
                // of run 1, although trimming found it below them all.
                Violation();
            } else {
                // Run 1 is used up, and the len2 buffered elements exactly fill the slots ending
                // at dest.
                Deplacer(t, dest - (len2 - 1), len2);
            }
        }

        std::span<T> a;
        Cmp& c;
        // Kept between merges, so what one merge learned about the data sets where the next one
        // starts.
        std::int32_t minGallop = MIN_GALLOP;
        std::vector<T> tmp;
        // Parallel to runLen: entry i of both describes one run, so they must be pushed and erased
        // together.
        std::vector<std::int32_t> runBase;
        std::vector<std::int32_t> runLen;
    };
};

}  // namespace vx
