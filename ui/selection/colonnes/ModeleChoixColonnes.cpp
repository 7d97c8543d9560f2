/*
 * Holds the state behind the column chooser and applies its rules. Construire loads the
 * descriptors, after which passages, moves, additions and removals edit two name lists: the full
 * order and its shown part. Each of these edits ends by recomputing the cumulated columns, which
 * are derived from the shown list and the wanted number. The shown list must follow the full
 * order, because hidden columns keep their place there and results are read from it. The
 * free-choice flag and the super-columns have to be set before Construire, which uses them while
 * loading.
 */
#include "ui/selection/colonnes/ModeleChoixColonnes.h"

#include <algorithm>

#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/Format.h"
#include "ui/html/HTMLUtils.h"

namespace vx {

namespace {

// The highest number the combo offers, whatever maximum the list allows.
constexpr std::int32_t kNombreCumulsCombo = 8;
constexpr std::int32_t kNombreImagesNiveau = 10;

bool Contient(const std::vector<String>& AListe, const String& ANom) {
    return std::find(AListe.begin(), AListe.end(), ANom) != AListe.end();
}

}  // namespace

// Only stores the values: they take effect at the next Construire. The stored map also receives
// the super-columns generated during loading.
void TModeleChoixColonnes::SetSurcolonnes(
    const std::map<std::int32_t, TypeDescriptifColonne>& ASurcolonnes, bool AAvecSurcolonnes) {
    FSurcolonnes = ASurcolonnes;
    FAvecSurcolonnes = AAvecSurcolonnes;
}

void TModeleChoixColonnes::Construire(std::span<const TypeDescriptifColonne> AColonnes,
                                      std::int32_t ANombreChoix, bool AAucunCumulPossible,
                                      std::int32_t ANombreCumuls, std::int32_t ANombreCumulsMax) {
    FAucunCumulPossible = AAucunCumulPossible;
    FNombreCumuls = ANombreCumuls;
    FNombreCumulsMax = ANombreCumulsMax;
    FChoixCombo.clear();
    if (FNombreCumulsMax != 0) {
        // Where zero is not an allowed choice, a count of 0 becomes 1, so that the combo has an
        // item for it.
        if (FNombreCumuls == 0 && !FAucunCumulPossible) FNombreCumuls = 1;
        RemplirCombo(ANombreChoix);
    } else {
        FNombreCumuls = 0;
    }
    ChargerDescriptifs(AColonnes);
    FAffichees.clear();
    for (const String& nom : FOrdre)
        if (FDescriptifs[nom].Visible) FAffichees.push_back(nom);
    // In ordered mode this can lower the count to what the leading shown columns allow, so the
    // call below tests the corrected count rather than the one received.
    RecalculerCumulees();
    SetNombreCumuls(FNombreCumuls);
}

// Three limits apply: ANombreChoix, the fixed 8 and the list's maximum. With ANombreChoix 0, a
// maximum of 3 and no zero allowed, the items are 1, 2, 3; with zero allowed they are 0, 1, 2, 3.
void TModeleChoixColonnes::RemplirCombo(std::int32_t ANombreChoix) {
    const std::int32_t dernier =
        ANombreChoix <= 0 || ANombreChoix > kNombreCumulsCombo ? kNombreCumulsCombo : ANombreChoix;
    for (std::int32_t n = FAucunCumulPossible ? 0 : 1; n <= dernier; ++n)
        if (n <= kNombreCumulsCombo && n <= FNombreCumulsMax) FChoixCombo.push_back(n);
}

// The items are consecutive, so the index follows from the first one: with zero offered, 2 cumuls
// is item 2; without it, item 1. A count of 0 gives index 0 in both cases.
std::int32_t TModeleChoixColonnes::IndexChoixCumuls() const {
    return FAucunCumulPossible || FNombreCumuls == 0 ? FNombreCumuls : FNombreCumuls - 1;
}

// Fills the descriptors and the order list, folding columns that share a positive IndexSurcolonne
// into one entry placed where the first of them stood. For columns a (index 0), b and c (both
// index 2) with no super-column given for 2, b generates one, c joins it, and the order list ends
// with two names. Columns without a name are skipped.
void TModeleChoixColonnes::ChargerDescriptifs(std::span<const TypeDescriptifColonne> AColonnes) {
    FDescriptifs.clear();
    FOrdre.clear();
    std::vector<std::int32_t> index;
    std::map<std::int32_t, bool> generes;
    for (const TypeDescriptifColonne& d : AColonnes) {
        if (d.Nom.empty()) continue;
        if (!FAvecSurcolonnes || d.IndexSurcolonne <= 0) {
            FOrdre.push_back(d.Nom);
            FDescriptifs[d.Nom] = d;
            continue;
        }
        const std::int32_t k = d.IndexSurcolonne;
        auto surcol = FSurcolonnes.find(k);
        const bool vu = std::find(index.begin(), index.end(), k) != index.end();
        if (surcol == FSurcolonnes.end()) {
            TypeDescriptifColonne s = TypeDescriptifColonne::CreateSurcol(d.LibelleCourt, d);
            s.EstAutogen = true;
            FOrdre.push_back(s.Nom);
            FSurcolonnes[k] = s;
            generes[k] = true;
        } else if (generes[k]) {
            // The generated super-column is renamed as it takes each column
            // in: its order-list entry follows, so that one name finds it.
            const String ancien = surcol->second.Nom;
            surcol->second.AjouterSouscolonne(d);
            std::replace(FOrdre.begin(), FOrdre.end(), ancien, surcol->second.Nom);
        } else if (!vu) {
            // A super-column supplied by the caller enters the order list once, at its first
            // column; later columns of the same index add nothing.
            FOrdre.push_back(surcol->second.Nom);
        }
        if (!vu) index.push_back(k);
    }
    // Super-columns are filed only now because a generated one changes name as it grows; filing it
    // earlier would leave entries under its former names.
    for (std::int32_t k : index) {
        auto surcol = FSurcolonnes.find(k);
        if (surcol != FSurcolonnes.end()) FDescriptifs[surcol->second.Nom] = surcol->second;
    }
    CalculerOrdreFige();
}

// The order is frozen when every descriptor is Fixe; an empty set is not frozen. This has to be
// recomputed whenever a descriptor is added or removed, as a single movable column unfreezes the
// order.
void TModeleChoixColonnes::CalculerOrdreFige() {
    std::size_t fixes = 0;
    for (const auto& [nom, d] : FDescriptifs) fixes += d.Fixe ? 1 : 0;
    FOrdreFige = !FDescriptifs.empty() && fixes == FDescriptifs.size();
}

String TModeleChoixColonnes::RubriqueAide() const {
    return FOrdreFige ? String(u"MFichePersoListeSaufOrdre")
                      : String(u"MFichePersonnaliserLaListe");
}

const TypeDescriptifColonne* TModeleChoixColonnes::Descriptif(const String& ANom) const {
    auto it = FDescriptifs.find(ANom);
    return it == FDescriptifs.end() ? nullptr : &it->second;
}

bool TModeleChoixColonnes::Cumulable(const String& ANom) const {
    const TypeDescriptifColonne* d = Descriptif(ANom);
    return d && d->Cumulable;
}

bool TModeleChoixColonnes::EstAffichee(const String& ANom) const {
    return Contient(FAffichees, ANom);
}

bool TModeleChoixColonnes::EstCumulee(const String& ANom) const {
    return Contient(FCumulees, ANom);
}

// Rebuilt on each call, in order-list order, so row numbers of the hidden side hold only until the
// next change.
std::vector<String> TModeleChoixColonnes::Cachees() const {
    std::vector<String> cachees;
    for (const String& nom : FOrdre)
        if (!EstAffichee(nom)) cachees.push_back(nom);
    return cachees;
}

std::int32_t TModeleChoixColonnes::PositionOrdre(const String& ANom) const {
    auto it = std::find(FOrdre.begin(), FOrdre.end(), ANom);
    return it == FOrdre.end() ? -1 : static_cast<std::int32_t>(it - FOrdre.begin());
}

// Derives the cumulated columns from the shown ones. In ordered mode they are a leading run, since
// each level groups inside the one before it.
void TModeleChoixColonnes::RecalculerCumulees() {
    FCumulees.clear();
    if (!FChoixLibre) {
        for (const String& nom : FAffichees) {
            if (static_cast<std::int32_t>(FCumulees.size()) >= FNombreCumuls) break;
            if (!Cumulable(nom)) {
                // The count itself drops to the length of the run: with A, B, C shown, B not
                // cumulable and a count of 2, only A is cumulated and the count becomes 1.
                FNombreCumuls = static_cast<std::int32_t>(FCumulees.size());
                break;
            }
            FCumulees.push_back(nom);
        }
        return;
    }
    // Free choice takes the flagged columns first, then fills up with other cumulable ones. This
    // list therefore need not follow the displayed order: with A, B, C cumulable, only C flagged
    // and a count of 2, it holds C then A, and C is level 1. The descriptor is read unchecked
    // because a shown name has one.
    for (const String& nom : FAffichees)
        if (static_cast<std::int32_t>(FCumulees.size()) < FNombreCumuls && Descriptif(nom)->Cumulee)
            FCumulees.push_back(nom);
    for (const String& nom : FAffichees)
        if (static_cast<std::int32_t>(FCumulees.size()) < FNombreCumuls && Cumulable(nom) &&
            !EstCumulee(nom))
            FCumulees.push_back(nom);
}

// Tests the new count before storing it, so a refusal leaves the count and the cumulated columns
// as they were.
bool TModeleChoixColonnes::SetNombreCumuls(std::int32_t ANombre) {
    if (ANombre < 0) return false;
    bool permis = false;
    if (!FChoixLibre) {
        // The size test must come first: it keeps begin() + ANombre inside the list. With A and B
        // shown, a count of 3 is refused before any column is looked at.
        permis = static_cast<std::int32_t>(FAffichees.size()) >= ANombre &&
                 std::all_of(FAffichees.begin(), FAffichees.begin() + ANombre,
                             [this](const String& N) { return Cumulable(N); });
    } else {
        // In free mode the cumulable columns may stand anywhere among the shown ones, so their
        // number is enough.
        const auto cumulables = std::count_if(FAffichees.begin(), FAffichees.end(),
                                              [this](const String& N) { return Cumulable(N); });
        permis = cumulables >= ANombre;
    }
    if (!permis) return false;
    FNombreCumuls = ANombre;
    RecalculerCumulees();
    return true;
}

bool TModeleChoixColonnes::ChoisirNombreCumuls(std::int32_t AIndex, String& AMessage,
                                               String& ATitre) {
    AMessage.clear();
    ATitre.clear();
    // The inverse of IndexChoixCumuls: when zero is not offered, item 0 stands for 1 cumul.
    if (SetNombreCumuls(AIndex + (FAucunCumulPossible ? 0 : 1))) return true;
    AMessage = ChargerChaineRessource(FicheCP_ChoixColonne_RS_ProblemeCumul);
    ATitre = ChargerChaineRessource(FicheCP_ChoixColonne_RS_ModificationImpossible);
    return false;
}

// A column that is not cumulated depends on its own flags alone. For a cumulated one, the order
// list is walked from its position to look for a shown cumulable column that could take over the
// freed level.
bool TModeleChoixColonnes::PeutPasser(const String& ANom, TypeRequete ARequete,
                                      const std::vector<String>& ASelection) const {
    const TypeDescriptifColonne* d = Descriptif(ANom);
    if (!d) return false;
    const bool r = !d->ToujoursVisible && !d->FixedRight;
    if (FNombreCumuls <= 0 || !EstCumulee(ANom)) return r;
    // A cumulated column going: the chain of cumulated columns after it
    // must still hold.
    const auto taille = static_cast<std::int32_t>(FOrdre.size());
    std::int32_t i = PositionOrdre(ANom);
    const String* x = nullptr;
    // j counts the cumulated columns from ANom on, itself included; k counts the shown, cumulable,
    // unselected columns met after it.
    std::int32_t j = 1, k = 0;
    while (true) {
        // Enough columns remain once k reaches j. With A, B, C, D all shown and cumulable and a
        // count of 2, asking for A gives j 2 and k 1 at B, then k 2 at C, which is not yet
        // cumulated: the walk stops and A may go.
        if (x && EstAffichee(*x) && !EstCumulee(*x) && !Contient(ASelection, *x) && j <= k) break;
        if (i + 1 >= taille) break;
        x = &FOrdre[static_cast<std::size_t>(++i)];
        const bool affichee = EstAffichee(*x);
        if (affichee && EstCumulee(*x)) ++j;
        if (affichee && Cumulable(*x) && !Contient(ASelection, *x)) ++k;
        // A shown column that cannot be cumulated ends the run. With A cumulated and such a B
        // right after it, the walk stops on B and A is refused.
        if (affichee && !Cumulable(*x)) break;
    }
    // x is still null when ANom is the last of the order list: nothing follows to replace it, so
    // it stays.
    if (!x || !Cumulable(*x)) return false;
    if (i < taille - 1) return r;
    if (j < k || !EstAffichee(*x) || EstCumulee(*x)) return false;
    if ((ARequete == SelecVersOrig || ARequete == SelecVersDest) && Contient(ASelection, *x))
        return false;
    return r;
}

// Applies the passage without asking PeutPasser, so the caller has to check first. Unknown names
// are skipped, and a name already on the wanted side is not added twice.
void TModeleChoixColonnes::Passer(const std::vector<String>& ANoms, bool AVersAffichees) {
    for (const String& nom : ANoms) {
        auto d = FDescriptifs.find(nom);
        if (d == FDescriptifs.end()) continue;
        if (AVersAffichees && !EstAffichee(nom)) FAffichees.push_back(nom);
        if (!AVersAffichees) std::erase(FAffichees, nom);
        d->second.Visible = AVersAffichees;
    }
    // Shown names were appended at the end; sorting by order-list position puts them back in
    // place. With order A, B, C and A, C shown, showing B gives A, C, B, then A, B, C.
    if (AVersAffichees)
        std::stable_sort(FAffichees.begin(), FAffichees.end(),
                         [this](const String& A, const String& B) {
                             return PositionOrdre(A) < PositionOrdre(B);
                         });
    RecalculerCumulees();
}

// Each row is checked together with the row it would land on. Rows 2 and 3 moved from 2 to 4 have
// a gap of 2 and land on rows 4 and 5, so at least five columns must be shown. One refused row
// refuses the whole move. Free choice accepts without looking at the rows, so range checks are
// then the caller's.
bool TModeleChoixColonnes::PeutDeplacer(std::span<const std::int32_t> ALignes, std::int32_t A,
                                        std::int32_t B) const {
    if (FChoixLibre) return true;
    const std::int32_t ecart = B - A;
    const auto nombre = static_cast<std::int32_t>(FAffichees.size());
    // Applied to the moved column and to its target alike: a fixed column may not be displaced by
    // another one either.
    auto bloquee = [this](const String& N) {
        const TypeDescriptifColonne* d = Descriptif(N);
        return !d || d->Fixe || d->FixedRight;
    };
    for (std::int32_t r : ALignes) {
        if (r < 1 || r > nombre) return false;
        const String& m = FAffichees[static_cast<std::size_t>(r - 1)];
        if (bloquee(m)) return false;
        const std::int32_t cible = r + ecart - 1;
        if (cible < 0 || cible > nombre - 1) return false;
        if (A == B) continue;
        const String& t = FAffichees[static_cast<std::size_t>(cible)];
        if (bloquee(t)) return false;
        // A column that cannot be cumulated would break the leading run if it took a cumulated
        // column's place.
        if (!FAucunCumulPossible && !Cumulable(m) && EstCumulee(t)) return false;
        // When a cumulated column leaves the run, the first shown column after it moves up into
        // the last level. With a count of 2 that is index 2, the third shown column, which must
        // exist and be cumulable.
        if (FNombreCumuls > 0 && B > FNombreCumuls && EstCumulee(m) &&
            (FNombreCumuls >= nombre ||
             !Cumulable(FAffichees[static_cast<std::size_t>(FNombreCumuls)])))
            return false;
    }
    return true;
}

bool TModeleChoixColonnes::Deplacer(std::int32_t A, std::int32_t B) {
    const auto nombre = static_cast<std::int32_t>(FAffichees.size());
    // The bounds are tested here as well because PeutDeplacer does not test them under free
    // choice.
    if (FOrdreFige || A < 0 || B < 0 || A >= nombre || B >= nombre || A == B) return false;
    const std::int32_t ligne[] = {A + 1};
    if (!PeutDeplacer(ligne, A, B)) return false;
    const String deplacee = FAffichees[static_cast<std::size_t>(A)];
    const String cible = FAffichees[static_cast<std::size_t>(B)];
    FAffichees.erase(FAffichees.begin() + A);
    FAffichees.insert(FAffichees.begin() + B, deplacee);
    // Both positions are read before the erase, which would shift them. With order A, h, B, C and
    // h hidden, moving A onto B gives h, B, A, C, whose shown part B, A, C matches the shown list.
    const std::int32_t de = PositionOrdre(deplacee);
    const std::int32_t vers = PositionOrdre(cible);
    FOrdre.erase(FOrdre.begin() + de);
    FOrdre.insert(FOrdre.begin() + vers, deplacee);
    RecalculerCumulees();
    return true;
}

// Hidden columns are listed too, at their place in the order, so the caller can keep where they
// would reappear.
std::int32_t TModeleChoixColonnes::GetResultat(std::vector<std::pair<String, bool>>& AListe) const {
    AListe.clear();
    std::int32_t affichees = 0;
    for (const String& nom : FOrdre) {
        const bool montree = EstAffichee(nom);
        AListe.emplace_back(nom, montree);
        affichees += montree ? 1 : 0;
    }
    return affichees;
}

// Works on copies, leaving the model unchanged. Ranks start at 1 and count sub-columns one by one:
// for A, a super-column of three and B, A gets 1, the sub-columns 2, 3 and 4, and B gets 5.
std::vector<TypeDescriptifColonne> TModeleChoixColonnes::GetDescriptifsResultat() const {
    std::vector<TypeDescriptifColonne> resultat;
    std::int32_t extra = 0;
    for (std::size_t i = 0; i < FOrdre.size(); ++i) {
        const TypeDescriptifColonne* d = Descriptif(FOrdre[i]);
        if (!d) continue;
        const bool montree = EstAffichee(d->Nom);
        const bool cumulee = EstCumulee(d->Nom);
        const auto rang = static_cast<std::int32_t>(1 + i) + extra;
        if (FAvecSurcolonnes && d->IndexSurcolonne > 0 && !d->Souscolonnes.empty()) {
            bool premiereCumulee = true;
            for (std::size_t s = 0; s < d->Souscolonnes.size(); ++s) {
                TypeDescriptifColonne sous = d->Souscolonnes[s];
                sous.Rang = rang + static_cast<std::int32_t>(s);
                sous.Visible = montree;
                // At most one sub-column keeps the cumul, the first one flagged, and only if the
                // super-column is itself cumulated.
                const bool garde = sous.Cumulee && premiereCumulee && cumulee;
                if (sous.Cumulee) premiereCumulee = false;
                sous.Cumulee = garde;
                resultat.push_back(std::move(sous));
            }
            // The super-column already counts for one in i, hence the minus 1: three sub-columns
            // shift the following ranks by 2.
            extra += static_cast<std::int32_t>(d->Souscolonnes.size()) - 1;
            continue;
        }
        TypeDescriptifColonne copie = *d;
        copie.Rang = rang;
        copie.Visible = montree;
        copie.Cumulee = cumulee;
        resultat.push_back(std::move(copie));
    }
    return resultat;
}

String TModeleChoixColonnes::TexteGlisser(const String& ANom) const {
    const TypeDescriptifColonne* d = Descriptif(ANom);
    if (!d) return String();
    const String& titre = !d->LibelleLong.empty()    ? d->LibelleLong
                          : !d->LibelleCourt.empty() ? d->LibelleCourt
                                                     : d->Hint;
    // Titles of generated columns come from data: never mark-up.
    String texte = FragmentSgml::EchapperCaracteresXml(titre, true);
    // The tag is added after the title has been escaped; the other way round, the tag itself would
    // be escaped and shown as text.
    if (d->InfoOrnafont.Initialized())
        texte = VXHTMLUtils::BaliseOrnafont(d->InfoOrnafont, u"", 0, u"", u"") + u" " + texte;
    return VXHTMLUtils::AjouterMarqueurHTML(texte, 0);
}

// A shown newcomer goes to the end of both lists, which keeps them in the same order without
// sorting.
bool TModeleChoixColonnes::AjouterColonne(const TypeDescriptifColonne& ADescriptif) {
    if (ADescriptif.Nom.empty() || FDescriptifs.count(ADescriptif.Nom) != 0) return false;
    FDescriptifs[ADescriptif.Nom] = ADescriptif;
    FOrdre.push_back(ADescriptif.Nom);
    if (ADescriptif.Visible) FAffichees.push_back(ADescriptif.Nom);
    CalculerOrdreFige();
    RecalculerCumulees();
    return true;
}

// The name has to leave the shown list along with the descriptors, because RecalculerCumulees
// reads the descriptor of a shown name without testing it.
bool TModeleChoixColonnes::RetirerColonne(const String& ANom) {
    if (FDescriptifs.erase(ANom) == 0) return false;
    std::erase(FOrdre, ANom);
    std::erase(FAffichees, ANom);
    CalculerOrdreFige();
    RecalculerCumulees();
    return true;
}

// Returns 0 for a row outside the side. Under free choice the level is the rank among the
// cumulated columns, not the row: if these are C then A, the row showing A is at level 2.
std::int32_t TModeleChoixColonnes::NiveauCumul(bool AAffichees, std::int32_t ARow) const {
    const std::vector<String> cote = AAffichees ? FAffichees : Cachees();
    if (ARow < 1 || ARow > static_cast<std::int32_t>(cote.size())) return 0;
    const String& nom = cote[static_cast<std::size_t>(ARow - 1)];
    if (FCumulees.empty() || !EstCumulee(nom)) return 0;
    if (FChoixLibre)
        return static_cast<std::int32_t>(std::find(FCumulees.begin(), FCumulees.end(), nom) -
                                         FCumulees.begin()) +
               1;
    // In ordered mode the cumulated columns are the first rows, so the row number is the level.
    if (ARow <= FNombreCumuls && ARow <= static_cast<std::int32_t>(FCumulees.size())) return ARow;
    return 0;
}

// Level 3 gives "DeployerPourListe3" and level 10 gives "CumulSans"; any other level outside 1 to
// 9 gives an empty name.
String TModeleChoixColonnes::ImageNiveau(std::int32_t ANiveau) {
    if (ANiveau < 1 || ANiveau > kNombreImagesNiveau) return String();
    if (ANiveau == kNombreImagesNiveau) return u"CumulSans";
    return Format(u"DeployerPourListe%d", {ANiveau});
}

TColor TModeleChoixColonnes::CouleurLibelleCourt(const TypeDescriptifColonne& D) {
    if (D.Cachee) return TColor{0x808080};
    if (D.ToujoursVisible) return TColor{0x0000FF};
    return clBlack;
}

// The tests run in the other order than for the short title: a column both Cachee and
// ToujoursVisible is red here and grey there.
TColor TModeleChoixColonnes::CouleurLibelleLong(const TypeDescriptifColonne& D) {
    if (D.ToujoursVisible) return TColor{0x0000FF};
    if (D.Cachee) return TColor{0x808080};
    return clBlack;
}

}  // namespace vx
