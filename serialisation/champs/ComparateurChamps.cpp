/*
 * Builds an ordered list of field comparisons and runs it over two records, or over a record and
 * loose values, stopping at the first field that differs. Both factories fill the list, set the
 * count, then work out which shortcuts the order allows: sort keys, or one 32-bit number per
 * record. The key functions write one zero-ended segment per field, and the key comparisons walk
 * those segments in step with the list. Field order and segment order must therefore stay the
 * same.
 */
#include "serialisation/champs/ComparateurChamps.h"

#include <algorithm>

#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "serialisation/attributs/RoutinesComparaison.h"

namespace vx {

namespace {

int ComparerTextesSansAccents(const void* A, const void* B) {
    const int r = Comparaisons_TypesCommuns::ComparerTextesSansAccents(
        *static_cast<const String*>(A), *static_cast<const String*>(B));
    // Only the sign is kept, 7 giving 1 and -3 giving -1, because AppliquerComparateur may negate
    // the result and negating the smallest int would overflow.
    return (r > 0) - (r < 0);
}

// Guards the cast to String in ComparerTextesSansAccents, which would misread a field of another
// kind.
bool EstTexte(TTypeKind AGenre) {
    return AGenre == tkString || AGenre == tkUString;
}

// Compares the two keys of one field (each ended by its zero); when they are
// equal, moves both past them. A key holds no zero before its end, so the
// shorter key's zero decides against a longer one.
int ComparerSegments(const std::uint8_t*& A, const std::uint8_t*& B) {
    // With keys 5 7 0 and 5 0, the second bytes 7 and 0 differ and the result is 1. After a
    // difference the pointers stay inside the segments, so the caller must stop there.
    for (;; ++A, ++B) {
        if (*A != *B) return *A < *B ? -1 : 1;
        if (*A == 0) {
            ++A;
            ++B;
            return 0;
        }
    }
}

// The segment of a field that has no key: two of them compare equal, which leaves the decision to
// the field's comparer.
const std::uint8_t kCleVide = 0;

}  // namespace

int TypeComparateur::AppliquerComparateur(const void* ARecord1, const void* ARecord2) const {
    const auto* a = static_cast<const std::uint8_t*>(ARecord1) + FOffset;
    const auto* b = static_cast<const std::uint8_t*>(ARecord2) + FOffset;
    const int r = FComparateur->Comparer(a, b);
    return FInverse ? -r : r;
}

String TypeComparateur::ToString() const {
    if (!FField) return u"(nil)";
    return (FInverse ? u"!" : u"") + FField->FNomChamp;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(
    const std::vector<String>& AChamps, const TInfosChamps& AInfosChamps) {
    std::unique_ptr<TComparateurChamps> c(new TComparateurChamps());
    for (const String& nomDemande : AChamps) {
        // The markers are cut from a view, so the requested string is unchanged. "!Nom^" sets both
        // flags and looks up "Nom"; "^!Nom" loses nothing and is looked up whole.
        StringView nom = nomDemande;
        TypeComparateur t;
        if (!nom.empty() && nom.front() == u'!') {
            t.FInverse = true;
            nom.remove_prefix(1);
        }
        bool sansCasseNiAccents = false;
        if (!nom.empty() && nom.back() == u'^') {
            sansCasseNiAccents = true;
            nom.remove_suffix(1);
        }
        t.FField = AInfosChamps.GetInfoChamp(nom);
        if (!t.FField) throw EExceptionErreurCreationIndex(InfosChamps_RS_ChampInexistant_S, {nom});
        t.FOffset = t.FField->FOffset;
        // On a field that is not text the "^" has no effect and the type's own comparer is used.
        t.FComparateur = sansCasseNiAccents && EstTexte(t.FField->FTypeKind)
                             ? CreerComparateur(&ComparerTextesSansAccents)
                             : t.FField->FComparateur;
        if (!t.FComparateur)
            throw EExceptionErreurCreationIndex(InfosChamps_RS_PasDeComparateur_S, {nom});
        c->FComparateurs.push_back(std::move(t));
    }
    // The count must be set before the two calculations below, since both read it.
    c->FNbChamps = static_cast<int>(c->FComparateurs.size());
    c->CalculerDonneCles();
    c->CalculerOrdreEntier();
    return c;
}

// The descriptions are kept by pointer and not owned, so they must outlive the comparer. FInverse
// keeps its default, which makes the order ascending.
std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(
    const std::vector<TInfoChamp*>& ATableauChamps) {
    std::unique_ptr<TComparateurChamps> c(new TComparateurChamps());
    for (TInfoChamp* champ : ATableauChamps) {
        // Refused here rather than failing at the first comparison.
        if (!champ || !champ->FComparateur)
            throw EExceptionErreurCreationIndex(InfosChamps_RS_PasDeComparateur_S,
                                                {champ ? champ->FNomChamp : String(u"(nil)")});
        TypeComparateur t;
        t.FField = champ;
        t.FOffset = champ->FOffset;
        t.FComparateur = champ->FComparateur;
        c->FComparateurs.push_back(std::move(t));
    }
    c->FNbChamps = static_cast<int>(c->FComparateurs.size());
    c->CalculerDonneCles();
    c->CalculerOrdreEntier();
    return c;
}

int TComparateurChamps::ComparerArticles(const void* ARecord1, const void* ARecord2,
                                         int ALevel) const {
    // With 3 fields, level 2 compares 2, while levels 0 and 9 compare 3.
    const int n = ALevel <= 0 ? FNbChamps : std::min(ALevel, FNbChamps);
    for (int i = 0; i < n; ++i)
        if (const int r =
                FComparateurs[static_cast<std::size_t>(i)].AppliquerComparateur(ARecord1, ARecord2))
            return r;
    return 0;
}

int TComparateurChamps::NombreCompares(int ALevel, std::size_t AValeurs) const {
    const int n = ALevel <= 0 ? FNbChamps : std::min(ALevel, FNbChamps);
    // With no values the count is 0, and the comparison then answers 0, as for equal records.
    return std::min(n, static_cast<int>(AValeurs));
}

int TComparateurChamps::ComparerAvecValeurs(const void* ARecord,
                                            std::span<const void* const> AValeurs,
                                            int ALevel) const {
    const int n = NombreCompares(ALevel, AValeurs.size());
    for (int i = 0; i < n; ++i) {
        const TypeComparateur& t = FComparateurs[static_cast<std::size_t>(i)];
        // The offset applies to the record alone: AValeurs[i] already points to the value itself,
        // so AppliquerComparateur cannot be used here.
        const int r = t.FComparateur->Comparer(
            static_cast<const std::uint8_t*>(ARecord) + t.FOffset, AValeurs[i]);
        if (r) return t.FInverse ? -r : r;
    }
    return 0;
}

void TComparateurChamps::CalculerDonneCles() {
    // The count is tested because all_of is true for an empty list. A descending field rules keys
    // out, since ComparerSegments orders bytes upwards and its result is not negated.
    FDonneCles =
        FNbChamps > 0 &&
        std::all_of(FComparateurs.begin(), FComparateurs.end(), [](const TypeComparateur& t) {
            return !t.FInverse && t.FComparateur && t.FComparateur->DonneClesTri();
        });
}

void TComparateurChamps::CalculerOrdreEntier() {
    FOrdreEntier = false;
    if (FNbChamps != 1) return;
    const TypeComparateur& t = FComparateurs.front();
    // Only the base routines: a comparer of the type's own may order the
    // same bits otherwise.
    const auto* routine =
        dynamic_cast<const TComparateurNonTypeFoncComparaison*>(t.FComparateur.get());
    // ValeurOrdonnee copies exactly four bytes, so a field of another size is refused.
    if (!routine || !t.FField || t.FField->FSize != 4) return;
    std::uint32_t masque;
    if (routine->Fonction() == &TBaseComparer::ComparerInteger)
        masque = 0x8000'0000u;
    else if (routine->Fonction() == &TBaseComparer::ComparerCardinal)
        masque = 0;
    else
        return;
    FOrdreEntier = true;
    FOffsetEntier = t.FOffset;
    // Signed ascending, -1 becomes 0x7FFFFFFF and 1 becomes 0x80000001, so -1 comes first.
    // Descending, the mask is 0x7FFFFFFF: 1 becomes 0x7FFFFFFE and -1 becomes 0x80000000, so 1
    // comes first.
    FMasqueEntier = t.FInverse ? ~masque : masque;
}

// A field whose comparer adds no key still gets a segment; without it, later segments would be
// compared against the wrong fields.
void TComparateurChamps::AjouterCle(const void* ARecord, plateforme::OctetsSecrets& ACle) const {
    for (const TypeComparateur& t : FComparateurs)
        if (!t.FComparateur->AjouterCleTri(static_cast<const std::uint8_t*>(ARecord) + t.FOffset,
                                           ACle))
            ACle.Ajouter(&kCleVide, 1);
}

void TComparateurChamps::AjouterCleValeurs(std::span<const void* const> AValeurs,
                                           plateforme::OctetsSecrets& ACle) const {
    // The loop runs over the fields and not the values, so the key has as many segments as
    // AjouterCle writes.
    for (std::size_t i = 0; i < FComparateurs.size(); ++i)
        if (i >= AValeurs.size() ||
            !FComparateurs[i].FComparateur->AjouterCleTri(AValeurs[i], ACle))
            ACle.Ajouter(&kCleVide, 1);
}

// Meant for an order where DonneCles is true, as a key difference is returned without regard to
// FInverse. Equal segments do not prove equal values, so the records are still read in that case.
int TComparateurChamps::ComparerAvecCles(const void* ARecord1, const std::uint8_t* ACle1,
                                         const void* ARecord2, const std::uint8_t* ACle2,
                                         int ALevel) const {
    const int n = ALevel <= 0 ? FNbChamps : std::min(ALevel, FNbChamps);
    for (int i = 0; i < n; ++i) {
        if (const int r = ComparerSegments(ACle1, ACle2)) return r;
        if (const int r =
                FComparateurs[static_cast<std::size_t>(i)].AppliquerComparateur(ARecord1, ARecord2))
            return r;
    }
    return 0;
}

// Neither the key result nor the comparer's is negated here, so this too relies on DonneCles being
// true.
int TComparateurChamps::ComparerAvecClesValeurs(const void* ARecord, const std::uint8_t* ACle,
                                                std::span<const void* const> AValeurs,
                                                const std::uint8_t* ACleValeurs, int ALevel) const {
    const int n = NombreCompares(ALevel, AValeurs.size());
    for (int i = 0; i < n; ++i) {
        if (const int r = ComparerSegments(ACle, ACleValeurs)) return r;
        const TypeComparateur& t = FComparateurs[static_cast<std::size_t>(i)];
        if (const int r = t.FComparateur->Comparer(
                static_cast<const std::uint8_t*>(ARecord) + t.FOffset, AValeurs[i]))
            return r;
    }
    return 0;
}

std::vector<TInfoChamp*> TComparateurChamps::GetChamps() const {
    std::vector<TInfoChamp*> r;
    for (const TypeComparateur& t : FComparateurs) r.push_back(t.FField);
    return r;
}

String TComparateurChamps::ToString() const {
    String r = u"[";
    for (std::size_t i = 0; i < FComparateurs.size(); ++i) {
        if (i) r += u", ";
        r += FComparateurs[i].ToString();
    }
    return r + u"]";
}

}  // namespace vx
