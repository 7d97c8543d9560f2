/*
 * Answers statistics queries about a grid by reading the grid engine it points to, and sends
 * results back as highlighted columns and marked cells. Column arguments are matched against the
 * visible columns by pointer, and the index found serves as the grid column for the engine's
 * calls. Cell lists and their dominant type are kept on the column itself, so later requests reuse
 * them. Without a grid, queries give empty, null, false or default results and the display calls
 * do nothing.
 */
#include "ui/grid/panneau/GenStatsObjectListe.h"

#include "foundation/text/Format.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/TypeCelluleDominant.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

namespace {
// Both the number of default names built and the upper bound for the entries a button may replace.
constexpr std::int32_t kNombreNomsNiveaux = 9;
}

TGenStatsObjectListe::TGenStatsObjectListe(TVelmontListe* AListe) : FListe(AListe) {}

// Gives -1 for a null column too, so a result of 0 or more also tells callers that the pointer can
// be dereferenced.
std::int32_t TGenStatsObjectListe::PositionVisible(const TAbstractInfoColonneBase* AColonne) const {
    if (!FListe || !AColonne) return -1;
    TTableInfoColonneOrdonnee& visibles = FListe->ColonnesVisibles();
    for (std::int32_t i = 0; i < visibles.Count(); ++i)
        if (visibles.Items(i) == AColonne) return i;
    return -1;
}

bool TGenStatsObjectListe::PreparerCellulesColonne(TAbstractInfoColonneBase* AColonne) {
    const std::int32_t position = PositionVisible(AColonne);
    if (position < 0) return false;
    // An empty list means not read yet, so a column whose cells come back empty is read again at
    // each call. The type is worked out from the list just stored, hence the order.
    if (AColonne->FStatInfosCell.empty()) {
        AColonne->FStatInfosCell = FListe->GetInfosCellulesColonne(position);
        AColonne->FStatTypeCell = TypeCelluleDominant(AColonne->FStatInfosCell);
    }
    return true;
}

void TGenStatsObjectListe::GetColonnes(TColonnesStats& AColonnes, String& ANomTri1,
                                       String& ANomTri2) {
    AColonnes.clear();
    ANomTri1.clear();
    ANomTri2.clear();
    if (!FListe) return;
    TTableInfoColonneOrdonnee& visibles = FListe->ColonnesVisibles();
    for (std::int32_t i = 0; i < visibles.Count(); ++i) AColonnes.push_back(visibles.Items(i));
    // Without a panel both names stay empty, as cleared above, while the columns are still listed.
    if (IPanneauGrille* panneau = FListe->Liste()) {
        ANomTri1 = panneau->NomColonneTri(1);
        ANomTri2 = panneau->NomColonneTri(2);
    }
}

String TGenStatsObjectListe::GetNomCellule(TPoint APosition) {
    return FListe ? FListe->NomCellule(APosition.X, APosition.Y) : String();
}

TAbstractInfoColonneBase* TGenStatsObjectListe::GetColonne(std::int32_t APosition) {
    if (!FListe || APosition < 0 || APosition >= FListe->ColonnesVisibles().Count()) return nullptr;
    return FListe->ColonnesVisibles().Items(APosition);
}

std::vector<String> TGenStatsObjectListe::GetNomsNiveaux() {
    std::vector<String> noms;
    const String modele = ChargerChaineRessource(VXSkinListe_RS_Lvl);
    for (std::int32_t i = 1; i <= kNombreNomsNiveaux; ++i) noms.push_back(Format(modele, {i}));
    auto* panneau = FListe && FListe->Liste()
                        ? dynamic_cast<TVXCustomSkinListe*>(FListe->Liste()->ControlePanneau())
                        : nullptr;
    if (!panneau) return noms;
    // The band lists the deepest level first: a button's tag counts from
    // the other end.
    const TVXAscenseurVListe* bande = panneau->AscenseurVertical();
    for (std::size_t i = 0; i < TVXAscenseurVListe::kNombreBoutonsNiveaux; ++i) {
        const TVXSkinListeBoutonImage* bouton = bande->BoutonNiveau(i);
        // A button without a caption of its own keeps the level's default
        // name.
        if (!bouton || bouton->Caption().empty()) continue;
        // With 3 levels, tag 0 gives entry 2 and replaces the third name, tag 2 gives entry 0, and
        // tag 3 gives -1 and is skipped.
        const std::intptr_t entree = FListe->NombreNiveaux() - bouton->Tag - 1;
        // A tag beyond the level count names no level.
        if (entree < 0 || entree >= kNombreNomsNiveaux) continue;
        noms[static_cast<std::size_t>(entree)] = bouton->Caption();
    }
    return noms;
}

void TGenStatsObjectListe::MettreEnEvidence(TAbstractInfoColonneBase* AColonneDonnees,
                                            TAbstractInfoColonneBase* AColonneLibelles) {
    if (!FListe) return;
    TTableInfoColonneOrdonnee& visibles = FListe->ColonnesVisibles();
    // Clears the previous highlight first, so at most the label column ends up highlighted, even
    // when it is null or hidden.
    for (std::int32_t i = 0; i < visibles.Count(); ++i)
        if (TAbstractInfoColonne* colonne = visibles.Items(i)) colonne->Highlighted = false;
    if (AColonneLibelles && PositionVisible(AColonneLibelles) >= 0)
        AColonneLibelles->Highlighted = true;
    const std::int32_t position = PositionVisible(AColonneDonnees);
    // A data column that is already selected leaves the current selection untouched.
    if (position >= 0 && !AColonneDonnees->Selected)
        FListe->SelectionnerUniquementColonne(position);
    FListe->Invalidate();
}

void TGenStatsObjectListe::MarquerCellules(std::span<const TPoint> ACellules) {
    if (FListe) FListe->MontrerCellules(ACellules);
}

}  // namespace vx
