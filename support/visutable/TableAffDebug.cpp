/*
 * Copies a table's articles as texts and keeps a sorted order over them. Building the copy reads
 * the columns, then the cells, derives numeric keys and number ranks, and ends with a first sort.
 * Sorting never moves the articles: it rewrites FOrdre, which leads from a line to an article, and
 * FValeurTri, which leads back, and the lookups by line, number or text rely on these two.
 * Changing the sort column only records it, so the lookups match the new column once Trier has run
 * again. A null table gives an empty copy.
 */
#include "support/visutable/TableAffDebug.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "database/tables/CustomXi.h"
#include "database/tables/DbgXi.h"
#include "database/tables/IndexCreation.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Collation.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/TexteReel.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "serialisation/champs/InfosChamps.h"
#include "support/visutable/LectureDateHeure.h"

namespace vx {

namespace {

int Signe(int A) {
    return A < 0 ? -1 : (A > 0 ? 1 : 0);
}

// The date part of a date-time, or its time of day, as the sort compares.
double PartieDate(TDateTime A) {
    // Truncates towards zero on both sides of day 0: 45000.75 gives 45000 and -2.25 gives -2.
    return A < 0 ? -static_cast<double>(static_cast<std::int64_t>(-A))
                 : static_cast<double>(static_cast<std::int64_t>(A));
}
double PartieHeure(TDateTime A) {
    // The time of day in whole milliseconds, taken from the size of the fraction because time
    // counts backwards on negative days: 0.5 gives 43200000 and -2.25 gives 21600000. Rounding
    // lets equal times compare equal although their floating-point fractions differ slightly.
    const double f = A - static_cast<double>(static_cast<std::int64_t>(A));
    return static_cast<double>(static_cast<std::int64_t>((f < 0 ? -f : f) * 86400000.0 + 0.5));
}

// The declared type's name decides, so a field that is unknown or has no type information counts
// as no date and is sorted by its kind alone.
TypeDateColonne DateDuChamp(const TCustomXi* AXi, const String& ANom) {
    if (!AXi) return tdcAucun;
    const TInfoChamp* champ = AXi->GetInfosChamps().GetInfoChamp(ANom);
    if (!champ || !champ->FTypeInfo) return tdcAucun;
    const String& type = champ->FTypeInfo->Nom;
    if (SameText(type, u"TDate")) return tdcDate;
    if (SameText(type, u"TTime")) return tdcTime;
    if (SameText(type, u"TDateTime")) return tdcDateTime;
    return tdcAucun;
}

// The common text of an integer (an optional minus, up to 18 digits),
// read at once; anything else goes through the general reading.
bool LireEntierSimple(const String& ATexte, std::int64_t& AValeur) {
    const std::size_t n = ATexte.size();
    std::size_t i = n > 0 && ATexte[0] == u'-' ? 1 : 0;
    // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the loop needs no overflow
    // test. A lone minus or an empty text is refused here.
    if (i == n || n - i > 18) return false;
    std::int64_t v = 0;
    for (; i < n; ++i) {
        const Char c = ATexte[i];
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c - u'0');
    }
    AValeur = ATexte[0] == u'-' ? -v : v;
    return true;
}

std::int64_t CleEntiere(const String& ATexte, bool A64) {
    std::int64_t simple = 0;
    // In a 32-bit column a value outside the range, such as 3000000000, is not cut down but handed
    // to the general 32-bit reading. A text that cannot be read gets key 0 and sorts among the
    // zeros.
    if (LireEntierSimple(ATexte, simple) && (A64 || (simple >= INT32_MIN && simple <= INT32_MAX)))
        return simple;
    if (A64) {
        std::int64_t v = 0;
        return TryStrToInt64(ATexte, v) ? v : 0;
    }
    std::int32_t v = 0;
    return TryStrToInt(ATexte, v) ? v : 0;
}

double CleReelle(const String& ATexte, TypeDateColonne ADate) {
    if (ADate == tdcAucun) {
        double v = 0;
        return TryStrToFloat(ATexte, v) ? v : 0;
    }
    // An unreadable date gives 0, like an unreadable number, so such cells sort together with day
    // 0.
    const TDateTime d = LectureDateHeure::DateHeureOuZero(ATexte);
    if (ADate == tdcDate) return PartieDate(d);
    if (ADate == tdcTime) return PartieHeure(d);
    return d;
}

}  // namespace

TTableAffDebug::TTableAffDebug(const TCustomXi* AXi) {
    if (!AXi) return;
    const TNumerosXi numeros = AXi->GetIndexCreation()->GetNumeros();
    Copier(AXi, numeros);
}

TTableAffDebug::TTableAffDebug(const TCustomXi* AXi, std::span<const std::uint32_t> ANumeros) {
    if (AXi) Copier(AXi, ANumeros);
}

void TTableAffDebug::Copier(const TCustomXi* AXi, std::span<const std::uint32_t> ANumeros) {
    for (const String& entree : TDbgXi::NomsChamps(AXi)) AjouterColonne(entree, AXi);
    const std::size_t colonnes = FNoms.size();
    if (colonnes == 0) return;
    const std::vector<String> textes = TDbgXi::Contenus(AXi, ANumeros);
    // A failed read leaves a short last row: it is dropped with the rest.
    const std::size_t lignes = textes.size() / colonnes;
    FArticles.reserve(lignes);
    // The numeric columns' values are read here, while the texts are at
    // hand: the snapshot never changes, and every sort, the first one
    // included, then works on numbers only.
    FClesEntieres.assign(colonnes, {});
    FClesReelles.assign(colonnes, {});
    std::vector<TypeCle> cles(colonnes, tcTexte);
    // Column 0 is left out because it holds the article number, which is kept apart in
    // FNumeroDebug.
    for (std::size_t c = 1; c < colonnes; ++c) {
        cles[c] = GenreCle(static_cast<std::int32_t>(c));
        // The stored integer keys are 32 bits wide, so a 64-bit column gets none and Trier reads
        // its texts at each sort.
        if (cles[c] == tcEntier && FGenres[c] != u"tkInt64") FClesEntieres[c].resize(lignes);
        if (cles[c] == tcReel) FClesReelles[c].resize(lignes);
    }
    for (std::size_t l = 0; l < lignes; ++l) {
        // The cells arrive row after row: with 5 columns, the row at index 2 takes texts 10 to 14.
        TypeAffDebug article;
        article.ValeurChamps.assign(
            textes.begin() + static_cast<std::ptrdiff_t>(l * colonnes),
            textes.begin() + static_cast<std::ptrdiff_t>((l + 1) * colonnes));
        std::int64_t numero = 0;
        TryStrToInt64(article.ValeurChamps[0], numero);
        article.FNumeroDebug = static_cast<std::uint32_t>(numero);
        // The null date-time reads as an empty cell; a text that is no
        // date (the placeholder of a missing article) stays as it is.
        for (std::size_t c = 1; c < colonnes; ++c) {
            const String& texte = article.ValeurChamps[c];
            // There is at least one row inside this loop, so a vector that is not empty marks a
            // 32-bit integer column.
            if (!FClesEntieres[c].empty()) {
                FClesEntieres[c][l] = static_cast<std::int32_t>(CleEntiere(texte, false));
            } else if (FDates[c] == tdcDateTime) {
                TDateTime valeur = 0;
                const bool lu = LectureDateHeure::LireDateHeure(texte, ParametresFormat(), valeur);
                FClesReelles[c][l] = valeur;
                // Only a text really read as 0 is cleared, which is why lu is tested as well. The
                // emptied cell still reads as 0 in CleReelle, so a search agrees with the stored
                // key.
                if (lu && valeur == 0) article.ValeurChamps[c].clear();
            } else if (cles[c] == tcReel) {
                FClesReelles[c][l] = CleReelle(texte, FDates[c]);
            }
        }
        FParNumero.emplace(article.FNumeroDebug, static_cast<std::uint32_t>(l));
        FArticles.push_back(std::move(article));
    }
    // Every row's place in the order of the article numbers (equal numbers
    // in copy order): what breaks the ties of every sort.
    FParRangNumero.resize(FArticles.size());
    // FParRangNumero leads from rank to row and FRangNumero from row to rank. Rows numbered 7, 3,
    // 5 give {1, 2, 0} and {2, 0, 1}. Both must be filled before Trier, whose numeric sorts read
    // them.
    for (std::size_t i = 0; i < FParRangNumero.size(); ++i)
        FParRangNumero[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(FParRangNumero.begin(), FParRangNumero.end(),
                     [this](std::uint32_t A, std::uint32_t B) {
                         return FArticles[A].FNumeroDebug < FArticles[B].FNumeroDebug;
                     });
    FRangNumero.resize(FArticles.size());
    for (std::size_t r = 0; r < FParRangNumero.size(); ++r)
        FRangNumero[FParRangNumero[r]] = static_cast<std::uint32_t>(r);
    Trier();
}

void TTableAffDebug::AjouterColonne(const String& AEntree, const TCustomXi* AXi) {
    const std::vector<String> mots = Chaine::Decouper(AEntree, u" ");
    std::vector<String> pleins;
    for (const String& m : mots)
        if (!m.empty()) pleins.push_back(m);
    if (pleins.empty()) return;
    const String& nom = pleins[0];
    // The fourth word of the entry is the kind. With fewer words it stays empty, and unless the
    // field is a date the column then sorts as text.
    const String genre = pleins.size() > 3 ? pleins[3] : String();
    // Taken before the name is added, when the size is still the index of the new column.
    FIndices.emplace(nom, static_cast<std::int32_t>(FNoms.size()));
    FNoms.push_back(nom);
    FGenres.push_back(genre);
    FHints.push_back(Format(u"%s est de type %s", {nom, genre}));
    // The name has just been added, so a size of 1 means the first column, the article number,
    // which is not looked up as a field.
    FDates.push_back(FNoms.size() == 1 ? tdcAucun : DateDuChamp(AXi, nom));
}

std::int32_t TTableAffDebug::IndiceColonne(const String& ANom) const {
    const auto it = FIndices.find(ANom);
    return it == FIndices.end() ? -1 : it->second;
}

const TypeAffDebug* TTableAffDebug::ArticleDeLigne(std::int32_t ALigne) const {
    if (ALigne < 1 || ALigne > static_cast<std::int32_t>(FOrdre.size())) return nullptr;
    return &FArticles[FOrdre[static_cast<std::size_t>(ALigne - 1)]];
}

// Several rows may carry the same number: the one nearest the top in the current sort wins. The
// result is 0 when no row has it.
std::int32_t TTableAffDebug::LigneDeNumero(std::uint32_t ANumero) const {
    std::int32_t ligne = 0;
    const auto [debut, fin] = FParNumero.equal_range(ANumero);
    for (auto it = debut; it != fin; ++it) {
        const std::int32_t l = FArticles[it->second].FValeurTri;
        if (l > 0 && (ligne == 0 || l < ligne)) ligne = l;
    }
    return ligne;
}

// An index out of range becomes -1, which Trier treats as ascending number order whatever FSigne
// says.
void TTableAffDebug::SetColonneTri(std::int32_t AColonne) {
    FColonneTri = (AColonne >= 0 && AColonne < NombreColonnes()) ? AColonne : -1;
}

// The date test comes first, so a date column is compared by value whatever its kind. An
// unrecognised kind falls to text. AColonne indexes the vectors directly and must be a real
// column, not the -1 of FColonneTri.
TTableAffDebug::TypeCle TTableAffDebug::GenreCle(std::int32_t AColonne) const {
    if (FDates[AColonne] != tdcAucun) return tcReel;
    const String& genre = FGenres[AColonne];
    if (genre == u"tkInteger" || genre == u"tkInt64") return tcEntier;
    if (genre == u"tkFloat") return tcReel;
    return tcTexte;
}

namespace {

// A row to sort: its key in the sort column, then its article number and
// its place in copy order (high and low halves of Rang), which together
// order every row one way.
template <class K>
struct TEntreeTri {
    K Cle;
    std::uint64_t Rang;
};

// Sorts by key in the direction, equal keys by article number then copy
// order (ascending); AOrdre(A, B) gives the keys' order (<0, 0, >0).
template <bool Descendant, class K, class F>
void TrierDans(std::vector<TEntreeTri<K>>& AEntrees, F AOrdre) {
    // std::sort is not stable, but Rang differs from row to row, so no two entries are equal and
    // the result is the same each time.
    std::sort(AEntrees.begin(), AEntrees.end(),
              [AOrdre](const TEntreeTri<K>& A, const TEntreeTri<K>& B) {
                  const int r = AOrdre(A.Cle, B.Cle);
                  if (r != 0) return Descendant ? r > 0 : r < 0;
                  return A.Rang < B.Rang;
              });
}

template <class K, class F>
void TrierEntrees(std::vector<TEntreeTri<K>>& AEntrees, std::int8_t ASigne, F AOrdre) {
    // The direction is settled once here, which spares the comparison a run-time test for each
    // pair.
    if (ASigne < 0)
        TrierDans<true>(AEntrees, AOrdre);
    else
        TrierDans<false>(AEntrees, AOrdre);
}

// The order of two values as -1, 0 or 1.
constexpr auto Ordre = [](const auto& A, const auto& B) { return (B < A) - (A < B); };

}  // namespace

void TTableAffDebug::Trier() {
    const std::size_t n = FArticles.size();
    FOrdre.resize(n);
    auto remplir = [&](auto& AEntrees, auto&& ACle) {
        AEntrees.resize(n);
        // Article number 5 in row 2 gets the rank (5 << 32) | 2, so comparing ranks compares
        // numbers first and rows next.
        for (std::size_t i = 0; i < n; ++i)
            AEntrees[i] = {ACle(FArticles[i]),
                           (std::uint64_t{FArticles[i].FNumeroDebug} << 32) | i};
    };
    auto ranger = [&](const auto& AEntrees) {
        // The low half of Rang is the row itself. This holds for entries made by remplir, not for
        // those of the real columns, which carry a number rank.
        for (std::size_t l = 0; l < n; ++l)
            FOrdre[l] = static_cast<std::uint32_t>(AEntrees[l].Rang & 0xFFFFFFFFu);
    };
    if (FColonneTri <= 0) {
        // The number column, in the direction when it is the sort column.
        std::vector<TEntreeTri<std::uint32_t>> e;
        remplir(e, [](const TypeAffDebug& A) { return A.FNumeroDebug; });
        // Without a sort column the direction is forced to ascending; FSigne counts only when
        // column 0 was chosen.
        TrierEntrees(e, FColonneTri == 0 ? FSigne : std::int8_t{1}, Ordre);
        ranger(e);
    } else {
        const std::size_t c = static_cast<std::size_t>(FColonneTri);
        switch (GenreCle(FColonneTri)) {
            case tcEntier: {
                const bool en64 = FGenres[c] == u"tkInt64";
                if (!en64) {
                    TrierEntiers32(c);
                    break;
                }
                std::vector<TEntreeTri<std::int64_t>> e;
                remplir(e,
                        [&](const TypeAffDebug& A) { return CleEntiere(A.ValeurChamps[c], en64); });
                TrierEntrees(e, FSigne, Ordre);
                ranger(e);
                break;
            }
            case tcReel: {
                const std::vector<double>& valeurs = FClesReelles[c];
                std::vector<TEntreeTri<double>> e(n);
                // Rang holds the row's place in number order here, so the sorted result must be
                // led back to rows through FParRangNumero.
                for (std::size_t i = 0; i < n; ++i) e[i] = {valeurs[i], FRangNumero[i]};
                TrierEntrees(e, FSigne, Ordre);
                for (std::size_t l = 0; l < n; ++l)
                    FOrdre[l] = FParRangNumero[static_cast<std::size_t>(e[l].Rang)];
                break;
            }
            case tcTexte: {
                // The locale's sort keys, laid end to end: two texts whose
                // keys differ compare as their keys; equal keys ask the
                // comparison itself.
                plateforme::OctetsSecrets cles;
                cles.Reserver(n * 48);
                std::vector<TEntreeTri<std::uint32_t>> e;
                remplir(e, [&](const TypeAffDebug& A) {
                    // An offset is kept rather than a pointer because the buffer may move while
                    // later keys are added. For the same reason its address is taken only after
                    // remplir has finished.
                    const auto debut = static_cast<std::uint32_t>(cles.size());
                    AjouterCleTriSelonLocale(A.ValeurChamps[c],
                                             {TOptionComparaison::ocIgnorerCasse}, cles);
                    return debut;
                });
                const auto* octets = reinterpret_cast<const char*>(cles.data());
                auto ordreCles = [octets](std::uint32_t A, std::uint32_t B) {
                    // strcmp stops at a zero byte, so the keys laid end to end must each finish
                    // with one, or a comparison would run into the next key.
                    const int r = std::strcmp(octets + A, octets + B);
                    return r < 0 ? -1 : (r > 0 ? 1 : 0);
                };
                TrierEntrees(e, FSigne, ordreCles);
                // Runs of equal keys: sorted again by the comparison.
                for (std::size_t debut = 0; debut < n;) {
                    // From debut, fin advances past the entries whose key equals the first: keys
                    // b, b, c give the runs [0, 2) and [2, 3), and a run of one is left alone.
                    std::size_t fin = debut + 1;
                    while (fin < n && ordreCles(e[debut].Cle, e[fin].Cle) == 0) ++fin;
                    if (fin - debut > 1)
                        std::stable_sort(e.begin() + static_cast<std::ptrdiff_t>(debut),
                                         e.begin() + static_cast<std::ptrdiff_t>(fin),
                                         [&](const auto& A, const auto& B) {
                                             int r = 0;
                                             Comparaisons_TypesCommuns::ComparerTextes(
                                                 FArticles[A.Rang & 0xFFFFFFFFu].ValeurChamps[c],
                                                 FArticles[B.Rang & 0xFFFFFFFFu].ValeurChamps[c],
                                                 r);
                                             // The direction is applied to the comparison only.
                                             // Texts it finds equal keep the ascending number
                                             // order of the first sort, because this one is
                                             // stable.
                                             return Signe(r) * FSigne < 0;
                                         });
                    debut = fin;
                }
                ranger(e);
                break;
            }
        }
    }
    // Refreshed after every kind of sort; LigneDeNumero would otherwise return lines of the
    // previous order.
    for (std::size_t l = 0; l < n; ++l)
        FArticles[FOrdre[l]].FValeurTri = static_cast<std::int32_t>(l + 1);
}

void TTableAffDebug::TrierEntiers32(std::size_t AColonne) {
    // One 64-bit word per row: the value, biased to sort unsigned (turned
    // round for a descending sort), above the row's place in number order.
    const std::size_t n = FArticles.size();
    std::vector<std::uint64_t> mots(n);
    const std::uint32_t inverse = FSigne < 0 ? 0xFFFFFFFFu : 0;
    const std::vector<std::int32_t>& valeurs = FClesEntieres[AColonne];
    for (std::size_t i = 0; i < n; ++i) {
        // Flipping the top bit makes signed values sort as unsigned: -1 becomes 0x7FFFFFFF and 0
        // becomes 0x80000000. For a descending sort all bits are turned, so 1 gives 0x7FFFFFFE and
        // comes before 0 at 0x7FFFFFFF. The low half is not turned, which keeps ties in ascending
        // number order.
        const std::uint32_t biaise =
            (static_cast<std::uint32_t>(valeurs[i]) ^ 0x80000000u) ^ inverse;
        mots[i] = (std::uint64_t{biaise} << 32) | FRangNumero[i];
    }
    std::sort(mots.begin(), mots.end());
    for (std::size_t l = 0; l < n; ++l) FOrdre[l] = FParRangNumero[mots[l] & 0xFFFFFFFFu];
}

// Reads both texts by the same key rules as the sort, because the binary search in LigneRecherche
// needs an order that agrees with FOrdre. The sign ignores the sort direction, which the caller
// applies.
int TTableAffDebug::ComparerTextes(std::int32_t AColonne, const String& A, const String& B) const {
    const std::size_t c = static_cast<std::size_t>(AColonne);
    switch (GenreCle(AColonne)) {
        case tcEntier: {
            const bool en64 = FGenres[c] == u"tkInt64";
            const std::int64_t a = CleEntiere(A, en64), b = CleEntiere(B, en64);
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        case tcReel: {
            const double a = CleReelle(A, FDates[c]), b = CleReelle(B, FDates[c]);
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        case tcTexte:
            break;
    }
    int r = 0;
    Comparaisons_TypesCommuns::ComparerTextes(A, B, r);
    return Signe(r);
}

std::int32_t TTableAffDebug::LigneRecherche(const String& ATexte) const {
    if (FOrdre.empty()) return 0;
    const std::int32_t colonne = FColonneTri >= 0 ? FColonneTri : 0;
    const std::int8_t signe = FColonneTri >= 0 ? FSigne : 1;
    const std::size_t c = static_cast<std::size_t>(colonne);
    const auto it = std::partition_point(FOrdre.begin(), FOrdre.end(), [&](std::uint32_t AIndice) {
        return ComparerTextes(colonne, FArticles[AIndice].ValeurChamps[c], ATexte) * signe < 0;
    });
    if (it == FOrdre.end()) return static_cast<std::int32_t>(FOrdre.size());
    return static_cast<std::int32_t>(it - FOrdre.begin()) + 1;
}

}  // namespace vx
