// The selection list's columns: their declaration, the grid columns built
// from it (one TInfoColonneListeSelec per declared column, and the "Check"
// column of a check list), title rows, widths and their fitting to the
// space the frame gives, the two sort columns kept in step with the grid's
// sort keys, and the rectangles and widths of runs of adjacent columns.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

VX_RESOURCESTRING(VXListeSelec_RS_LargeursParColonne,
                  u"DefinirColonnes : %d largeur(s) pour %d colonne(s) ; il faut une largeur "
                  u"par colonne.");
VX_RESOURCESTRING(VXListeSelec_RS_NomsParColonne,
                  u"DefinirColonnes : %d nom(s) pour %d colonne(s) ; il faut un nom par colonne, "
                  u"ou aucun.");

namespace {

// The name of a column declared without one: the list's class, "_" and
// the number. Saved layouts find such a column again only while both stay.
constexpr char16_t kPrefixeNomColonne[] = u"TListeSelec_";
// The check column: content number -1, 18 pixels at 96 DPI.
constexpr std::int32_t kColonneCoche = -1;
constexpr std::int32_t kLargeurColonneCoche = 18;

std::int32_t LireLargeur(const std::unordered_map<std::int32_t, std::int32_t>& ALargeurs,
                         std::int32_t AColonne) {
    const auto it = ALargeurs.find(AColonne);
    return it != ALargeurs.end() ? it->second : 0;
}

// The runs of consecutive grid columns among AGrille (sorted, no repeats).
std::vector<std::pair<std::int32_t, std::int32_t>> Suites(
    const std::vector<std::int32_t>& AGrille) {
    std::vector<std::pair<std::int32_t, std::int32_t>> suites;
    for (const std::int32_t g : AGrille) {
        if (!suites.empty() && suites.back().second + 1 == g)
            suites.back().second = g;
        else
            suites.emplace_back(g, g);
    }
    return suites;
}

}  // namespace

// The grid's sort-change callback is off while the list moves the keys
// itself (the grid would otherwise report the list's own changes back to
// it), and hooked to the list again on every way out.
class TListeSelec::TCoupureTriGrille {
public:
    explicit TCoupureTriGrille(TListeSelec& AListe) : FListe(AListe) {
        FListe.ListeChoix->SurTrierColonnes = nullptr;
    }
    ~TCoupureTriGrille() { FListe.AccrocherTriGrille(); }
    TCoupureTriGrille(const TCoupureTriGrille&) = delete;
    TCoupureTriGrille& operator=(const TCoupureTriGrille&) = delete;

private:
    TListeSelec& FListe;
};

void TListeSelec::AccrocherTriGrille() {
    ListeChoix->SurTrierColonnes = [this](TComponent*, TypeTrisChanges AChangements) {
        std::int32_t changements = 0;
        if (AChangements.Contient(1)) changements |= kChangementTri1;
        if (AChangements.Contient(2)) changements |= kChangementTri2;
        SurChangementTriGrille(changements);
    };
}

// --- Declaration -------------------------------------------------------------

void TListeSelec::DefinirColonnes(const std::vector<std::int32_t>& AColonnes,
                                  const std::vector<std::int32_t>& ALargeurs,
                                  const std::vector<std::int32_t>& AColonnesMasquees,
                                  const std::vector<String>& ANoms) {
    // Widths and names are read in step with the columns: a short array
    // would leave columns without a width, and the grid could not be built
    // from them. Refused before anything changes, so the list keeps the
    // columns it had.
    const auto nombre = static_cast<std::int32_t>(AColonnes.size());
    if (ALargeurs.size() != AColonnes.size())
        throw EArgumentException(VXListeSelec_RS_LargeursParColonne,
                                 {static_cast<std::int32_t>(ALargeurs.size()), nombre});
    if (!ANoms.empty() && ANoms.size() != AColonnes.size())
        throw EArgumentException(VXListeSelec_RS_NomsParColonne,
                                 {static_cast<std::int32_t>(ANoms.size()), nombre});

    if (FInitialisee) EnregistrerDisposition();
    const std::int32_t remplacees =
        EnregistrerColonnes(AColonnes, ALargeurs, AColonnesMasquees, ANoms);
    CreerColonnes();
    if (FInitialisee) {
        if (AOption(cSelecAvecCheck)) AjouterColonneCoche();
        Reorganiser();
        ChargerDisposition();
        if (FColonneTri1 >= 0) {
            // The grid moves a key off a hidden column to a shown
            // neighbour by itself; a sort column replaced here is put on
            // its key first, so that reading the keys back keeps it.
            if (remplacees != 0) AfficherColonnesTri();
            SurChangementTriGrille(remplacees);
        }
    } else {
        SetWidth(GetLargeurIdeale());
    }
}

std::int32_t TListeSelec::EnregistrerColonnes(const std::vector<std::int32_t>& AColonnes,
                                              const std::vector<std::int32_t>& ALargeurs,
                                              const std::vector<std::int32_t>& AColonnesMasquees,
                                              const std::vector<String>& ANoms) {
    FColonnes.Assign(AColonnes);
    FColonnesAffichees.Assign(AColonnes);
    for (const std::int32_t masquee : AColonnesMasquees) FColonnesAffichees.RemoveAll(masquee);

    FLargeursColonnes.clear();
    FLargeursCourantes.clear();
    FNomsColonnes.clear();
    std::int32_t derniereEtirable = -1;
    for (std::size_t i = 0; i < AColonnes.size(); ++i) {
        const std::int32_t colonne = AColonnes[i];
        std::int32_t largeur = ALargeurs[i];
        if (largeur != 0 && std::abs(largeur) < FLargeurMinColonne)
            largeur = largeur > 0 ? FLargeurMinColonne : -FLargeurMinColonne;
        FLargeursColonnes[colonne] = largeur;
        FLargeursCourantes[colonne] = VXDPI::ValeurSelonDPIDonne(largeur, CurrentPPI());
        FNomsColonnes[colonne] = ANoms.empty() ? GetNomColonne(colonne) : ANoms[i];
        if (largeur > 0) derniereEtirable = colonne;
    }

    // A frame held wider than its columns: the last stretchable column
    // takes what is missing.
    if (derniereEtirable >= 0) {
        const std::int32_t ideale = GetLargeurIdeale();
        const std::int32_t minimum = Constraints().MinWidth;
        if (ideale < minimum)
            FLargeursCourantes[derniereEtirable] =
                VXDPI::ValeurSelonDPIDonne(FLargeursColonnes[derniereEtirable], CurrentPPI()) +
                minimum - ideale;
    }

    // A sort column the new declaration no longer shows is replaced by the
    // first declared column; the second one is looked at only then.
    std::int32_t remplacees = 0;
    if (FColonneTri1 >= 0 && !FColonnes.IsEmpty() && GetRangColonne(FColonneTri1) < 0) {
        remplacees |= kChangementTri1;
        FColonneTri1 = FColonnes[0];
        if (FColonneTri2 >= 0 && GetRangColonne(FColonneTri2) < 0) {
            remplacees |= kChangementTri2;
            FColonneTri2 = FColonnes[0];
            if (FColonneTri2 == FColonneTri1)
                FColonneTri2 = FColonnes.Count() > 1 ? FColonnes[1] : -1;
        }
    }
    return remplacees;
}

void TListeSelec::CreerColonnes() {
    // Removing, adding and hiding columns makes the grid check its keys
    // again, and a key may move: the list sets its sort columns itself
    // afterwards, so nothing is reported back meanwhile.
    TCoupureTriGrille coupure(*this);
    const String cle1 = ListeChoix->GetNomColonneTri(1);
    const String cle2 = ListeChoix->GetNomColonneTri(2);
    ListeChoix->SupprimerColonnes();
    for (std::int32_t i = 0; i < FColonnes.Count(); ++i) {
        const std::int32_t colonne = FColonnes[i];
        const String nom = GetNomColonne(colonne);
        // Every declared column has a width (DefinirColonnes sees to it):
        // a missing one is a broken declaration, not a width of 0.
        const std::int32_t largeur = std::abs(FLargeursColonnes.at(colonne));
        ListeChoix->AjouterColonne(std::make_unique<TInfoColonneListeSelec>(
            this, nom, colonne, largeur, String(), FColonnesEditables.Contains(colonne)));
        if (!FColonnesAffichees.Contains(colonne)) ListeChoix->SetColonneVisibleParNom(nom, false);
    }
    // Both keys at once: the columns were numbered again, and a key still
    // holding its former number may stand on the column the other key
    // takes back (an empty name leaves its key on no column, as it was).
    if (!cle1.empty() || !cle2.empty()) ListeChoix->SetColonnesTri(cle1, cle2);
}

void TListeSelec::AjouterColonneCoche() {
    ListeChoix->SetFixedCols(1);
    if (ListeChoix->GetColonneParNom(kNomColonneCoche)) return;
    // Re-ranking makes the grid check its keys again: no column changes
    // here, so nothing is reported.
    TCoupureTriGrille coupure(*this);
    ListeChoix->AjouterColonne(std::make_unique<TInfoColonneListeSelec>(
        this, kNomColonneCoche, kColonneCoche, kLargeurColonneCoche, String(), true));
    ListeChoix->SetRangColonneParNom(kNomColonneCoche, 1);
    for (std::int32_t i = 0; i < FColonnes.Count(); ++i)
        ListeChoix->SetRangColonneParNom(GetNomColonne(FColonnes[i]), i + 2);
}

void TListeSelec::SetColonnesEditables(const std::vector<std::int32_t>& AColonnesEditables,
                                       const std::vector<std::int32_t>& AColonnesCreation) {
    FColonnesEditables.Assign(AColonnesEditables);
    FColonnesCreation.Assign(AColonnesCreation);
    TypeEnsemble<std::int32_t> editables{std::span<const std::int32_t>(AColonnesEditables)};
    for (const std::int32_t colonne : AColonnesCreation) editables.Add(colonne);
    // Only ever made editable here: a column editable from its descriptor
    // stays so.
    for (const std::int32_t colonne : editables.Items())
        if (TAbstractInfoColonne* grille = ListeChoix->GetColonneParNom(GetNomColonne(colonne)))
            grille->SetEditable(true);
}

void TListeSelec::SetColonnesToujoursVisibles(const std::vector<std::int32_t>& AColonnes) {
    FColonnesToujoursVisibles =
        TypeEnsemble<std::int32_t>(std::span<const std::int32_t>(AColonnes));
}

void TListeSelec::SetPersistanceColonnes(RefPtr<IPersistanceColonnes> AStore, bool AAvecBoutonCle,
                                         const String& AHint, bool AValeur) {
    FPersistanceColonnes = std::move(AStore);
    if (!AAvecBoutonCle) return;
    // The list's own chooser, never the panel's: that one would show and
    // hide grid columns behind the list's declarations.
    SetBoutonCle(nullptr, AHint, AValeur);
}

// --- Title rows ----------------------------------------------------------------

void TListeSelec::SetHauteursLignesTitre(const std::vector<double>& AHauteurs) {
    FHauteursLignesTitre = AHauteurs;
    std::int32_t titres = static_cast<std::int32_t>(AHauteurs.size());
    if (AOption(cSelecAvecLigneNouveau)) ++titres;
    // The data rows are counted past the fixed rows: counted against the
    // new title rows, the grid keeps FNbLignes of them.
    ListeChoix->SetNombreLignes(titres + FNbLignes - ListeChoix->FixedRows(), 2, 0);
    ListeChoix->SetFixedRows(titres);
}

// --- Widths --------------------------------------------------------------------

void TListeSelec::SetLargeurColonne(std::int32_t AColonne, std::int32_t ALargeur, bool ACourante) {
    if (!FInitialisee) return;
    // The column must be declared: at() refuses an unknown one.
    if (ACourante) {
        FLargeursCourantes.at(AColonne) = ALargeur;
        ListeChoix->SetLargeurColonneParNom(GetNomColonne(AColonne), ALargeur);
        return;
    }
    FLargeursColonnes.at(AColonne) = ALargeur;
    const std::int32_t courante = VXDPI::ValeurSelonDPIDonne(ALargeur, CurrentPPI());
    FLargeursCourantes[AColonne] = courante;
    ListeChoix->SetLargeurColonneParNom(GetNomColonne(AColonne), courante);
}

void TListeSelec::AjusterLargeursColonnes(std::int32_t ALargeur, bool AInterieure,
                                          std::int32_t ALargeurMin) {
    if (!FOptionsDefinies) return;
    // User-sized columns keep the proportions the user gave them; otherwise
    // the declared ones hold.
    const bool manuelles = AOption(cSelecAvecColonnesManuelles);
    const auto largeur = [&](std::int32_t AColonne) {
        return manuelles ? LireLargeur(FLargeursCourantes, AColonne)
                         : VXDPI::ValeurSelonDPIDonne(LireLargeur(FLargeursColonnes, AColonne),
                                                      CurrentPPI());
    };
    std::int64_t parts = 0;
    std::int32_t fixes = 0;
    for (std::int32_t i = 0; i < FColonnesAffichees.Count(); ++i) {
        const std::int32_t w = largeur(FColonnesAffichees[i]);
        if (w > 0)
            parts += w;
        else
            fixes += -w;
    }
    if (parts <= 0) return;

    const std::int32_t horsColonnes = GetLargeurHorsColonnes();
    std::int32_t disponible = AInterieure ? ALargeur : ALargeur - horsColonnes;
    const std::int32_t minimum = std::max(ALargeurMin, Constraints().MinWidth);
    disponible = std::max(disponible, minimum - horsColonnes);
    disponible = std::max(disponible, fixes);
    const std::int32_t espace = disponible - fixes;

    std::int32_t donnee = 0;
    std::int32_t derniere = -1;
    for (std::int32_t i = 0; i < FColonnesAffichees.Count(); ++i) {
        const std::int32_t colonne = FColonnesAffichees[i];
        if (LireLargeur(FLargeursColonnes, colonne) <= 0) continue;
        // Rounded to the nearest, halves to even.
        auto w = static_cast<std::int32_t>(std::nearbyint(
            static_cast<double>(espace) * largeur(colonne) / static_cast<double>(parts)));
        // Too little room: what was given stays, the rest keeps its width.
        if (w < FLargeurMinColonne) return;
        if (donnee + w > espace) w = espace - donnee;
        ListeChoix->SetLargeurColonneParNom(GetNomColonne(colonne), w);
        FLargeursCourantes[colonne] = w;
        donnee += w;
        derniere = colonne;
    }
    // The rounding rest is kept on the last column's stored width only:
    // the grid column keeps the width it was given.
    if (derniere >= 0 && donnee != espace) FLargeursCourantes[derniere] += espace - donnee;
}

std::int32_t TListeSelec::GetLargeurColonnes(bool ADeclarees) {
    std::int32_t somme = 0;
    for (std::int32_t i = 0; i < FColonnesAffichees.Count(); ++i)
        somme += std::abs(ADeclarees ? GetLargeurDeclaree(FColonnesAffichees[i])
                                     : GetLargeurCourante(FColonnesAffichees[i]));
    return somme;
}

std::int32_t TListeSelec::GetLargeurCourante(std::int32_t AColonne) const {
    return LireLargeur(FLargeursCourantes, AColonne);
}

std::int32_t TListeSelec::GetLargeurDeclaree(std::int32_t AColonne) const {
    return LireLargeur(FLargeursColonnes, AColonne);
}

std::int32_t TListeSelec::GetLargeurUtileColonne(std::int32_t AColonne) {
    std::int32_t marge = 0;
    if (auto* colonne = dynamic_cast<TInfoColonneListeSelec*>(
            ListeChoix->GetColonneParNom(GetNomColonne(AColonne))))
        marge = colonne->MargeLargeurMaxCol();
    return FMoteurListe->LargeurContenuColonne(GetColonneGrille(AColonne)) + marge;
}

// --- Names -----------------------------------------------------------------------

String TListeSelec::GetNomColonne(std::int32_t AColonne) const {
    const auto it = FNomsColonnes.find(AColonne);
    if (it != FNomsColonnes.end()) return it->second;
    return String(kPrefixeNomColonne) + IntToStr(AColonne);
}

std::int32_t TListeSelec::GetNumeroColonneParNom(StringView ANom) const {
    for (const auto& [colonne, nom] : FNomsColonnes)
        if (nom == ANom) return colonne;
    return -1;
}

// --- Sort columns ------------------------------------------------------------------

void TListeSelec::DefinirColonnesTri(std::int32_t AColonne1, std::int32_t AColonne2) {
    FColonneTri1 = AColonne1;
    FColonneTri2 = -1;
    std::int32_t nombre = 0;
    // The grid's keys are made when missing.
    if (AColonne1 >= 0) {
        ListeChoix->AssurerCurseurTri(1);
        nombre = 1;
        if (AColonne2 >= 0) {
            FColonneTri2 = AColonne2;
            ListeChoix->AssurerCurseurTri(2);
            nombre = 2;
        }
    }
    ListeChoix->SetNombreTris(nombre);
    AfficherColonnesTri();
    if (FContenu) {
        if (FColonneTri1 >= 0) FContenu->SetColonnesTri(this, FColonneTri1, FColonneTri2);
        Actualiser(true);
    }
    AccrocherTriGrille();
}

void TListeSelec::AfficherColonnesTri() {
    TCoupureTriGrille coupure(*this);
    const bool avec1 = FColonneTri1 >= 0 && EstColonneAffichee(FColonneTri1);
    const bool avec2 = FColonneTri2 >= 0 && EstColonneAffichee(FColonneTri2);
    if (avec1 && avec2) {
        // Both at once: key 2 gives up the column key 1 takes, so that the
        // keys may swap their columns.
        ListeChoix->SetColonnesTri(GetNomColonne(FColonneTri1), GetNomColonne(FColonneTri2));
        return;
    }
    if (avec1) ListeChoix->SetNomColonneTri(1, GetNomColonne(FColonneTri1));
    if (avec2) ListeChoix->SetNomColonneTri(2, GetNomColonne(FColonneTri2));
}

void TListeSelec::SurChangementTriGrille(std::int32_t AChangements) {
    const auto relire = [&](std::int32_t ACle, std::int32_t& AColonneTri) {
        // The key's column is found by its name, whatever the grid's order
        // (the user may have moved or hidden columns). A column the list
        // did not declare (the check column, one added on demand) is no
        // sort column: the key goes back to the previous one.
        const std::int32_t colonne = GetNumeroColonneParNom(ListeChoix->GetNomColonneTri(ACle));
        if (colonne >= 0 && FColonnes.Contains(colonne)) {
            AColonneTri = colonne;
            return;
        }
        TCoupureTriGrille coupure(*this);
        if (AColonneTri >= 0)
            ListeChoix->SetNomColonneTri(ACle, GetNomColonne(AColonneTri));
        else if (TCurseurTri* cle = ListeChoix->GetCurseurTri(ACle))
            cle->SetNumeroColonne(0);
    };
    if (AChangements & kChangementTri1) relire(1, FColonneTri1);
    if (AChangements & kChangementTri2) relire(2, FColonneTri2);
    if (!FContenu) return;
    FContenu->SetColonnesTri(this, FColonneTri1, FColonneTri2);
    EnregistrerDisposition();
    Actualiser(true);
}

// --- Runs of adjacent columns ------------------------------------------------------

std::vector<std::int32_t> TListeSelec::ColonnesGrilleTriees(
    const std::vector<std::int32_t>& AColonnes) const {
    std::vector<std::int32_t> grille;
    const std::int32_t nombre = ListeChoix->ColCount();
    for (const std::int32_t colonne : AColonnes) {
        // A hidden column has no grid column.
        if (GetRangColonne(colonne) < 0) continue;
        const std::int32_t g = GetColonneGrille(colonne);
        if (g >= 0 && g < nombre) grille.push_back(g);
    }
    std::sort(grille.begin(), grille.end());
    grille.erase(std::unique(grille.begin(), grille.end()), grille.end());
    return grille;
}

void TListeSelec::GetRectsColonnes(std::vector<TRect>& ARects,
                                   const std::vector<std::int32_t>& AColonnes,
                                   std::int32_t ALigneDebut, std::int32_t ALigneFin,
                                   std::vector<std::int32_t>& APremieres) {
    ARects.clear();
    APremieres.clear();
    const std::vector<std::pair<std::int32_t, std::int32_t>> suites =
        Suites(ColonnesGrilleTriees(AColonnes));
    if (suites.empty()) return;

    // The grid's own lines, as its cell rectangles count them: one after
    // each column (none without vertical lines) and after each row that
    // takes room.
    TypeInfosDessin metriques;
    ListeChoix->GetMetriques(metriques, ListeChoix->Grille()->ClientWidth(),
                             ListeChoix->Grille()->ClientHeight());
    const std::int32_t ligneCol = metriques.LargeurLigneCol;
    const std::int32_t ligneLig = metriques.LargeurLigneLig;
    const std::int32_t fixesCol = ListeChoix->FixedCols();
    const std::int32_t fixesLig = ListeChoix->FixedRows();
    const std::int32_t gauche = ListeChoix->GetLeftCol();
    const std::int32_t haut = ListeChoix->GetTopRow();
    const auto colonne = [&](std::int32_t g) { return ListeChoix->GetColWidth(g) + ligneCol; };
    const auto ligne = [&](std::int32_t r) {
        const std::int32_t h = ListeChoix->GetRowHeight(r);
        return h > 0 ? h + ligneLig : 0;
    };
    const auto vue = [](std::int32_t AIndice, std::int32_t AFixes, std::int32_t APremier) {
        return AIndice < AFixes || AIndice >= APremier;
    };

    const std::int32_t premiereLigne = ALigneDebut + fixesLig;
    const std::int32_t derniereLigne = ALigneFin + fixesLig;
    std::int32_t y = 0;
    for (std::int32_t r = 0; r < premiereLigne; ++r)
        if (vue(r, fixesLig, haut)) y += ligne(r);
    std::int32_t hauteur = 0;
    for (std::int32_t r = premiereLigne; r <= derniereLigne; ++r)
        if (vue(r, fixesLig, haut)) hauteur += ligne(r);
    hauteur -= ligneLig;

    for (const auto& [g1, g2] : suites) {
        std::int32_t x = 0;
        for (std::int32_t g = 0; g < g1; ++g)
            if (vue(g, fixesCol, gauche)) x += colonne(g);
        std::int32_t largeur = 0;
        for (std::int32_t g = g1; g <= g2; ++g) {
            largeur += colonne(g);
            // The part scrolled out to the left lies before the view.
            if (!vue(g, fixesCol, gauche)) x -= colonne(g);
        }
        largeur -= ligneCol;
        ARects.push_back(TRect{x, y, x + largeur, y + hauteur});
        APremieres.push_back(g1);
    }
}

std::int32_t TListeSelec::GetLargeurGroupeColonne(const std::vector<std::int32_t>& AColonnes,
                                                  std::int32_t& AColonne) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> suites =
        Suites(ColonnesGrilleTriees(AColonnes));
    if (suites.empty()) return 0;
    const std::int32_t cible = GetRangColonne(AColonne) >= 0 ? GetColonneGrille(AColonne) : -1;
    // A column in no run answers for the first.
    auto suite = suites.front();
    for (const auto& s : suites)
        if (cible >= s.first && cible <= s.second) suite = s;
    std::int32_t largeur = 0;
    for (std::int32_t g = suite.first; g <= suite.second; ++g)
        largeur += std::abs(GetLargeurCourante(GetColonneDeColonneGrille(g)));
    AColonne = GetColonneDeColonneGrille(suite.first);
    return largeur;
}

}  // namespace vx
