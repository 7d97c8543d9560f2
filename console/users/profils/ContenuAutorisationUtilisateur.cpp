/*
 * Feeds a tree list with the rights of one catalogue category and writes the user's ticks back to
 * every selected profile. The caller sets the profiles and a category, then RemplirLignes builds
 * the lines; each line keeps its ordinal in the category as NumeroRef, and the text, picture, hint
 * and writing methods find the catalogue item again through it. Tick states are computed from the
 * profiles' records, so a right that differs between profiles shows as mixed. Ticks come back
 * through CorrigerChoix, which has Appliquer load, change and save one record per profile, with
 * ReglerItem holding the rules for a single right.
 */
#include "console/users/profils/ContenuAutorisationUtilisateur.h"

#include <algorithm>

#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Canvas.h"
#include "ui/window/Graphic.h"
#include "ui/window/Souris.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/EnumerationsDroitsProfils.h"
#include "users/tables/TableUTI_AffectationUtilisateur.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"

namespace vx {
namespace {

// The catalogue's kinds double as the grid's GenreLigne, so the kind given to AjouterLigne can be
// compared directly when the line comes back in a callback.
constexpr TypeGenreLigne kGenreRubrique =
    static_cast<TypeGenreLigne>(TypeLigneCatalogueDroits::Rubrique);
constexpr TypeGenreLigne kGenreDroit = static_cast<TypeGenreLigne>(TypeLigneCatalogueDroits::Droit);
constexpr TypeGenreLigne kGenreSousOption =
    static_cast<TypeGenreLigne>(TypeLigneCatalogueDroits::SousOption);

// Consulting teachers: without it, nothing about teachers can be consulted.
constexpr std::int32_t kDroitConsulterEnseignants = 4;

// Where the grid starts a cell's text: past the indentation of its level,
// its left margin, the cell's own margin and the line's picture.
int GaucheTexte(TListeSelec* AListe, const TypeOptionsAffichageCellule& AOptions,
                const TGraphic* AImage, const TRect& ACellule) {
    // Without a grid there are no metrics to add, so the cell's left edge is the answer.
    TVelmontListe* grille = AListe ? AListe->GetMoteurListe() : nullptr;
    if (!grille) return ACellule.Left;
    int x = ACellule.Left + AOptions.MargeGauche + grille->GetMargeCellule();
    if (AOptions.Indentation > 0)
        x += grille->GetLargeurCumul(TypeInfoCumul::CreateLevel(false, AOptions.Indentation,
                                                                AOptions.Indentation + 1, dcLigne));
    if (AImage) {
        // A picture taller than the row is drawn at the row's height.
        const int hauteur = ACellule.Bottom - ACellule.Top;
        // Width follows height in proportion: a 32 x 24 picture in a row 18 high takes 32 * 18 /
        // 24 = 24 pixels. The test on a positive height keeps the division away from zero.
        const int largeur = AImage->Height() > hauteur && AImage->Height() > 0
                                ? AImage->Width() * hauteur / AImage->Height()
                                : AImage->Width();
        x += VXDPI::ValeurSelonDPI(2) + largeur + grille->GetEcartElements();
    }
    return x;
}

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

bool EstCategorieGroupesTravail(const TypeCategorieCatalogueDroits* ACategorie) {
    return ACategorie && ACategorie->Categorie == GroupeTravail;
}

}  // namespace

TContenuAutorisationUtilisateur::TContenuAutorisationUtilisateur(
    RefPtr<IInformationApplication> AInformationApplication, bool ASuperAdministrateur)
    : FInformationApplication(std::move(AInformationApplication)),
      FSuperAdministrateur(ASuperAdministrateur) {}

// The pictures are kept as pointers, not copied, so they must outlive their use by the list. A
// null one simply leaves its lines without that picture.
void TContenuAutorisationUtilisateur::DefinirImages(TGraphic* AImageInfos,
                                                    TGraphic* AImageAttention,
                                                    TGraphic* AImageEspaceWeb) {
    FImageInfos = AImageInfos;
    FImageAttention = AImageAttention;
    FImageEspaceWeb = AImageEspaceWeb;
}

// Replaces the whole selection but rebuilds no line; RemplirLignes has to run afterwards for the
// states and locks to follow. The order of AProfils matters, since Verrouillage judges by the
// first one.
void TContenuAutorisationUtilisateur::DefinirProfils(
    RefPtr<IGestionBaseUtilisateurs> ABase, RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
    const std::vector<std::uint32_t>& AProfils, bool ASuperAdministrateur) {
    FBase = std::move(ABase);
    FDroits = std::move(ADroits);
    FProfils = AProfils;
    FSuperAdministrateur = ASuperAdministrateur;
}

// Administration and modification share FPositionComplete because they use the same list of 15
// categories; consultation keeps its own position in its list of 10. Salles, for instance, is at 7
// in the first and at 4 in the second. The position is not checked here: past the end,
// CategorieAffichee gives null and no line is built.
void TContenuAutorisationUtilisateur::AfficherCategorieAdministration(std::uint8_t APosition) {
    FGenre = TUC_Admin;
    FPositionComplete = APosition;
    FCategorieChoisie = true;
}

void TContenuAutorisationUtilisateur::AfficherCategorieModification(std::uint8_t APosition) {
    FGenre = TUC_Modif;
    FPositionComplete = APosition;
    FCategorieChoisie = true;
}

void TContenuAutorisationUtilisateur::AfficherCategorieConsultation(std::uint8_t APosition) {
    FGenre = TUC_Consult;
    FPositionConsultation = APosition;
    FCategorieChoisie = true;
}

std::uint8_t TContenuAutorisationUtilisateur::PositionAffichee() const {
    return FGenre == TUC_Consult ? FPositionConsultation : FPositionComplete;
}

// Null until one of the three AfficherCategorie methods has been called, which callers treat as
// nothing to show.
const TypeCategorieCatalogueDroits* TContenuAutorisationUtilisateur::CategorieAffichee() const {
    return FCategorieChoisie ? CategorieDuCatalogue(FGenre, PositionAffichee()) : nullptr;
}

const TypeItemCatalogueDroits* TContenuAutorisationUtilisateur::Item(std::uint32_t AOrdinal) const {
    return FCategorieChoisie ? ItemDuCatalogue(FGenre, PositionAffichee(), AOrdinal) : nullptr;
}

// Profiles may have disappeared from the table since they were selected, so the selection is
// filtered at each call rather than once in DefinirProfils. Order is kept, and without a base the
// result is empty.
std::vector<std::uint32_t> TContenuAutorisationUtilisateur::ProfilsExistants() {
    std::vector<std::uint32_t> existants;
    TBaseXiUTI* base = FBase ? FBase->GetBaseUTI() : nullptr;
    if (!base || !base->GroupeUtilisateurs) return existants;
    for (const std::uint32_t p : FProfils)
        if (base->GroupeUtilisateurs->ArticleExiste(p)) existants.push_back(p);
    return existants;
}

// Combines one field over the selection: yes and yes gives ticked, yes then no gives mixed and
// stops there. No existing profile gives unticked, as does a negative field, which is how headings
// and unknown ordinals end up. There is no upper check, so AChamp must stay within the record's
// 0-131.
TypeEtatCoche TContenuAutorisationUtilisateur::EtatChamp(std::int32_t AChamp) {
    if (!FDroits) return cEtatDecoche;
    bool premier = true;
    TypeEtatCoche etat = cEtatDecoche;
    for (const std::uint32_t p : ProfilsExistants()) {
        TypeDroitsFonctionnelsAdmin droits;
        FDroits->DroitsDuGroupe(droits, p);
        const bool valeur = AChamp >= 0 && droits.Champs[AChamp];
        const TypeEtatCoche e = valeur ? cEtatCoche : cEtatDecoche;
        if (premier)
            etat = e;
        else if (e != etat)
            return cEtatMixte;
        premier = false;
    }
    return etat;
}

TypeEtatCoche TContenuAutorisationUtilisateur::EtatItem(std::uint32_t AOrdinal) {
    const auto* item = Item(AOrdinal);
    return EtatChamp(item ? item->Droit : -1);
}

// Ordinals restart in each category, so the kind and position must match before the ordinal means
// anything. Position 6 is Horaire in the consultation list only.
bool TContenuAutorisationUtilisateur::EstLigneEnseignantConsultation(std::uint32_t AOrdinal) const {
    return FGenre == TUC_Consult && FPositionConsultation == kPositionConsultationHoraire &&
           (AOrdinal == TUACHor_DH_Ens || AOrdinal == TUACHor_CH_Ens || AOrdinal == TUACHor_RC_Ens);
}

// A mixed state counts as not consulted: one selected profile without the right is enough to lock
// the teacher lines for all of them.
bool TContenuAutorisationUtilisateur::EnseignantsNonConsultes() {
    return EtatChamp(kDroitConsulterEnseignants) != cEtatCoche;
}

// Gives an empty set when the line may be clicked, or cSelectionImposee when its tick is fixed.
// Two independent reasons can lock it: the nature of the first selected profile, and the teacher
// lines' dependency on the consulting right.
TypeCliquabiliteLigne TContenuAutorisationUtilisateur::Verrouillage(std::uint32_t AOrdinal) {
    TypeCliquabiliteLigne cliquabilite;
    TBaseXiUTI* base = FBase ? FBase->GetBaseUTI() : nullptr;
    if (!FProfils.empty() && base && base->GroupeUtilisateurs) {
        const std::uint32_t premier = FProfils.front();
        const TypeGroupeUtilisateurs* profil = base->GroupeUtilisateurs->Contenu(premier);
        if (profil && profil->Autorisations == GA_Admin) {
            // An administration profile has its rights imposed, with a single exception: the
            // password line, for a super administrator viewing the administration category. All
            // three conditions on the screen are needed, since the same ordinal names another
            // right elsewhere.
            const bool motsDePasse = FSuperAdministrateur && FGenre == TUC_Admin &&
                                     FPositionComplete == kPositionAdministration &&
                                     AOrdinal == TUAAAdm_Mdp;
            if (!motsDePasse) cliquabilite.Inclure(cSelectionImposee);
        } else if (profil && !FSuperAdministrateur && base->AffectationUtilisateur &&
                   !base->AffectationUtilisateur->GroupeSansAffectation(premier)) {
            cliquabilite.Inclure(cSelectionImposee);
        }
    }
    if (EstLigneEnseignantConsultation(AOrdinal) && EnseignantsNonConsultes())
        cliquabilite.Inclure(cSelectionImposee);
    return cliquabilite;
}

// Adds the lines in catalogue order, which the tree depends on: a sub-option belongs to the last
// right added before it. If a right has ordinal 3 and sub-options follow at 4 and 5, both receive
// 3 as ComplementRef, and Appliquer uses that link in both directions.
void TContenuAutorisationUtilisateur::RemplirLignes() {
    const auto* categorie = CategorieAffichee();
    if (!categorie) return;
    // With no application information, the country is taken as France when deciding which items to
    // hide.
    const TypePaysDistribution pays =
        FInformationApplication ? FInformationApplication->GetPaysDistribution() : FRANCE;
    TTableAffBalaise* vue = GetTableAffBalaise();
    std::uint32_t dernierDroit = 0;
    for (std::uint32_t n = 0; n < categorie->Items.size(); ++n) {
        // A hidden item is skipped but still uses up its ordinal, so NumeroRef always indexes the
        // catalogue and not the visible rows.
        if (EstItemCache(FGenre, PositionAffichee(), n, pays)) continue;
        switch (LigneDeNom(categorie->Items[n].Nom)) {
            case TypeLigneCatalogueDroits::Rubrique:
                vue->AjouterLigne(kGenreRubrique, n, 0, 0,
                                  {cNonSelectionnable, cCategorie, cDeployee, cCumulableSiCheck},
                                  cEtatDecoche, cSelectionInitiale);
                break;
            case TypeLigneCatalogueDroits::SousOption:
                vue->AjouterLigne(kGenreSousOption, n, dernierDroit, 2, Verrouillage(n),
                                  EtatItem(n), cSelectionInitiale);
                break;
            case TypeLigneCatalogueDroits::Droit:
                vue->AjouterLigne(kGenreDroit, n, 0, 1, Verrouillage(n), EtatItem(n),
                                  cSelectionInitiale);
                dernierDroit = n;
                break;
        }
    }
}

String TContenuAutorisationUtilisateur::GetTexteChamp(std::uint32_t,
                                                      const TypeContenuLigne& AContenu,
                                                      std::int32_t) {
    const auto* item = Item(AContenu.NumeroRef);
    return item ? R(item->Libelle) : String{};
}

String TContenuAutorisationUtilisateur::GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) {
    const auto* categorie = CategorieAffichee();
    return categorie ? R(categorie->Titre) : String{};
}

// The web secretariat picture takes precedence over the information one, as a line has room for a
// single picture. The room line is recognised only at the Cours position of the full list, because
// its ordinal means something else in other categories.
TGraphic* TContenuAutorisationUtilisateur::ImageDe(const TypeContenuLigne& AContenu) const {
    const auto* item = Item(AContenu.NumeroRef);
    if (!item) return nullptr;
    if (item->EspaceWeb) return FImageEspaceWeb;
    if (FGenre != TUC_Consult && FPositionComplete == kPositionCours &&
        AContenu.NumeroRef == TUAMCou__Salle)
        return FImageInfos;
    return nullptr;
}

TGraphic* TContenuAutorisationUtilisateur::GetImageCelluleArticle(
    TListeSelec*, std::uint32_t, const TypeContenuLigne& AContenu, std::int32_t, std::int32_t,
    TypeOptionsAffichageImageCellule& AOptionsImage) {
    AOptionsImage.HAlign = taLeftJustify;
    return ImageDe(AContenu);
}

bool TContenuAutorisationUtilisateur::GetOptionsAffichageCelluleArticle(
    TListeSelec* AListe, std::uint32_t ANumero, const TypeContenuLigne& AContenu,
    std::int32_t AColonne, std::int32_t ALigne, TypeOptionsAffichageCellule& AOptions) {
    const bool texte = TContenuSelecBalaise::GetOptionsAffichageCelluleArticle(
        AListe, ANumero, AContenu, AColonne, ALigne, AOptions);
    // These indentations repeat the levels given in RemplirLignes, 1 for a right and 2 for a
    // sub-option. GaucheTexte reads them to find where the label starts, so the two places must
    // change together.
    if (AContenu.GenreLigne == kGenreRubrique)
        AOptions.InitCumul(1, false);
    else
        AOptions.Indentation = AContenu.GenreLigne == kGenreSousOption ? 2 : 1;
    return texte;
}

void TContenuAutorisationUtilisateur::DessinerCellulePersonnaliseArticle(
    TListeSelec* AListe, std::uint32_t ANumero, const TypeContenuLigne& AContenu,
    std::int32_t AColonne, std::int32_t ALigne, const TypeOptionsAffichageCellule& AOptions,
    TCanvas* ACanvas, const TRect& ARect) {
    // The inherited drawing comes first so that the warning picture is laid over the finished
    // cell.
    TContenuSelecBalaise::DessinerCellulePersonnaliseArticle(AListe, ANumero, AContenu, AColonne,
                                                             ALigne, AOptions, ACanvas, ARect);
    if (!ACanvas || !FImageAttention || FGenre == TUC_Consult ||
        FPositionComplete != kPositionCours || AContenu.NumeroRef != TUAMCou_Cours_Creer)
        return;
    // Just after the label, vertically centred.
    const int x = GaucheTexte(AListe, AOptions, ImageDe(AContenu), ARect) +
                  ACanvas->TextWidth(GetTexteChamp(ANumero, AContenu, 0) + u"_");
    // In a row 20 high starting at 100, a picture 16 high is drawn from 100 + (20 - 16) / 2 = 102.
    // The underscore measured with the label above only leaves a gap and is not drawn.
    const int y = ARect.Top + (ARect.Bottom - ARect.Top - FImageAttention->Height()) / 2;
    FImageAttention->Dessiner(
        *ACanvas, TRect{x, y, x + FImageAttention->Width(), y + FImageAttention->Height()}, 255);
}

// Returns the first hint that applies: the reason a teacher line is locked, then the hint of the
// picture under the mouse, then the inherited hint or, if that is empty, the label. AForcer is set
// only for the special ones.
String TContenuAutorisationUtilisateur::GetHintCelluleArticle(TListeSelec* AListe,
                                                              std::uint32_t ANumero,
                                                              const TypeContenuLigne& AContenu,
                                                              std::int32_t AColonne,
                                                              std::int32_t ALigne, bool& AForcer) {
    String hint = TContenuSelecBalaise::GetHintCelluleArticle(AListe, ANumero, AContenu, AColonne,
                                                              ALigne, AForcer);
    if (hint.empty()) hint = GetTexteChamp(ANumero, AContenu, AColonne);
    const std::uint32_t n = AContenu.NumeroRef;
    if (EstLigneEnseignantConsultation(n) && EnseignantsNonConsultes()) {
        AForcer = true;
        return R(ContenuAutorisationUtilisateur_RS_ConsulterEnseignantsRequis);
    }
    // The pictures' hints, when the mouse is over the picture: the line's
    // picture at the cell's left, the warning after the label.
    TRect cellule{};
    // Without a grid the rectangle stays at zero, and dansLigne is then false for any mouse
    // position, so no picture hint can appear.
    if (AListe && AListe->GetMoteurListe()) {
        cellule = AListe->GetMoteurListe()->CellRect(AListe->GetColonneGrille(AColonne),
                                                     AListe->GetLigneGrille(ALigne), true);
    }
    const TPoint souris = AListe ? AListe->ListeChoix->ScreenToClient(PointSouris()) : TPoint{};
    const bool dansLigne = souris.Y >= cellule.Top && souris.Y < cellule.Bottom;
    TGraphic* image = ImageDe(AContenu);
    const bool surImage =
        dansLigne && image && souris.X >= cellule.Left && souris.X < cellule.Left + image->Width();
    // Comparing pointers tells which picture the line carries, since ImageDe returns the shared
    // pictures themselves.
    if (surImage && image == FImageEspaceWeb) {
        AForcer = true;
        return R(ContenuAutorisationUtilisateur_RS_EspaceSecretariat);
    }
    if (FGenre != TUC_Consult && FPositionComplete == kPositionCours && FImageAttention) {
        if (n == TUAMCou_Cours_Creer && AListe) {
            // The hint has no drawing options at hand, so it rebuilds them with the indentation of
            // a right and repeats the computation of DessinerCellulePersonnaliseArticle. A change
            // to the picture's place there has to be made here too, or the hint will answer beside
            // it.
            TypeOptionsAffichageCellule options;
            options.Indentation = 1;
            const int x =
                GaucheTexte(AListe, options, ImageDe(AContenu), cellule) +
                AListe->ListeChoix->Canvas()->TextWidth(GetTexteChamp(ANumero, AContenu, 0) + u"_");
            if (dansLigne && souris.X >= x && souris.X < x + FImageAttention->Width()) {
                AForcer = true;
                return R(ContenuAutorisationUtilisateur_RS_CreerCoursGrille);
            }
        }
        if (n == TUAMCou__Salle && surImage) {
            AForcer = true;
            return R(ContenuAutorisationUtilisateur_RS_SalleAccesLimite);
        }
    }
    return hint;
}

// Changes one right in the record passed in and saves nothing; Appliquer does that. AEtats holds
// the states of the whole selection before the change, indexed by ordinal, while ADroits is the
// record of one profile. A refused change returns silently and leaves the record as it was.
void TContenuAutorisationUtilisateur::ReglerItem(std::uint32_t AOrdinal, bool AValeur,
                                                 const std::vector<TypeEtatCoche>& AEtats,
                                                 TypeDroitsFonctionnelsAdmin& ADroits) {
    const auto* item = Item(AOrdinal);
    if (!item || item->Droit < 0 || AOrdinal >= AEtats.size()) return;
    const TypeEtatCoche etat = AEtats[AOrdinal];
    // Nothing to do when the whole selection already has the value. A mixed state passes both
    // tests, so ticking or unticking it brings every profile to the same value.
    if ((AValeur && etat == cEtatCoche) || (!AValeur && etat == cEtatDecoche)) return;
    if (!AValeur && EstCategorieGroupesTravail(CategorieAffichee())) {
        // At least one access to a work group always remains.
        bool autre = false;
        // Only a fully ticked line counts as a remaining access. With states ticked and mixed,
        // unticking the first is refused, since some profile could otherwise be left with none.
        for (std::uint32_t n = 0; n < AEtats.size() && !autre; ++n)
            autre = n != AOrdinal && AEtats[n] == cEtatCoche;
        if (!autre) return;
    }
    // Tested on this profile's own record rather than on the combined state, so the outcome can
    // differ from one profile to the next.
    if (EstLigneEnseignantConsultation(AOrdinal) && !ADroits.Champs[kDroitConsulterEnseignants])
        return;
    ADroits.Champs[item->Droit] = AValeur;
    if (item->DroitAussi >= 0) ADroits.Champs[item->DroitAussi] = AValeur;
    if (AValeur && item->DroitSiCoche >= 0) ADroits.Champs[item->DroitSiCoche] = true;
    // In a consultation profile, giving up the consulting of teachers clears these three fields
    // too. They are written directly, without the checks that a click on a line goes through.
    if (!AValeur && FGenre == TUC_Consult && item->Droit == kDroitConsulterEnseignants)
        for (const std::int32_t d : {8, 65, 93}) ADroits.Champs[d] = false;
}

// Applies one ticked or unticked row to every existing profile of the selection. Headings and rows
// without content are ignored. Each failed save adds a message to ARefus and the remaining
// profiles are still handled.
void TContenuAutorisationUtilisateur::Appliquer(std::int32_t ALigne, bool AValeur,
                                                std::vector<String>& ARefus) {
    TypeContenuLigne ligne;
    if (!TryGetContenuLigne(ALigne, ligne) || ligne.GenreLigne == kGenreRubrique) return;
    TBaseXiUTI* base = FBase ? FBase->GetBaseUTI() : nullptr;
    const auto* categorie = CategorieAffichee();
    if (!base || !FDroits || !categorie) return;
    // The states over the selection before anything is written: they decide
    // for every profile alike (a right read again after the first profile's
    // write would be mixed, and the next profiles would not get it).
    std::vector<TypeEtatCoche> etats;
    // Hidden items and headings are included so that the index in etats stays equal to the
    // ordinal.
    for (std::uint32_t n = 0; n < categorie->Items.size(); ++n) etats.push_back(EtatItem(n));
    // The sub-options under a right, by their ordinals in the category.
    std::vector<std::uint32_t> filles;
    if (ligne.GenreLigne == kGenreDroit) {
        // The sub-options are looked up among the lines of the list, through the ComplementRef set
        // by RemplirLignes, so hidden ones are not touched.
        TXiTableAffListeSelec<TypeContenuLigne>* xi = GetTableAffBalaise()->XiAff();
        for (const std::uint32_t a : xi->GetNumerosArticles()) {
            const TypeContenuLigne* c = xi->Contenu(a);
            if (c && c->GenreLigne == kGenreSousOption && c->ComplementRef == ligne.NumeroRef)
                filles.push_back(c->NumeroRef);
        }
    }
    for (const std::uint32_t p : ProfilsExistants()) {
        TypeDroitsFonctionnelsAdmin droits;
        // The record is loaded whole and saved whole, which preserves the rights of the other
        // categories.
        FDroits->DroitsDuGroupe(droits, p);
        ReglerItem(ligne.NumeroRef, AValeur, etats, droits);
        // Unticking a right takes its sub-options with it, but ticking it leaves them alone.
        if (ligne.GenreLigne == kGenreDroit && !AValeur)
            for (const std::uint32_t f : filles) ReglerItem(f, false, etats, droits);
        // A sub-option needs its right: ticking one also ticks the right above when that was
        // unticked throughout the selection.
        if (ligne.GenreLigne == kGenreSousOption && AValeur && ligne.ComplementRef < etats.size() &&
            etats[ligne.ComplementRef] == cEtatDecoche)
            ReglerItem(ligne.ComplementRef, true, etats, droits);
        if (!FDroits->EnregistrerDroitsDuGroupe(p, droits)) {
            // The name is looked up again for the message and left empty if the profile can no
            // longer be read.
            const TypeGroupeUtilisateurs* profil = base->GroupeUtilisateurs->Contenu(p);
            ARefus.push_back(Format(R(ContenuAutorisationUtilisateur_RS_DroitsNonEnregistres),
                                    {profil ? profil->Nom : String{}}));
        }
    }
}

// Takes over the ticks the list is about to make: they are written to the profiles here and the
// two lists are handed back empty. The inherited correction runs first, so what it adds or removes
// is what gets applied.
bool TContenuAutorisationUtilisateur::CorrigerChoix(TListeSelec* AListe, TLignesSelec& ACoches,
                                                    TLignesSelec& ADecoches) {
    const bool resultat = TContenuSelecBalaise::CorrigerChoix(AListe, ACoches, ADecoches);
    if (ACoches.empty() && ADecoches.empty()) return resultat;
    const TLignesSelec coches = ACoches, decoches = ADecoches;
    std::vector<String> refus;
    // Ticks go before unticks. In the work groups category, moving the only access from one line
    // to another in one go works because the new one is saved before ReglerItem checks that
    // another remains; the reverse order would refuse the untick.
    for (const std::int32_t l : coches) Appliquer(l, true, refus);
    for (const std::int32_t l : decoches) Appliquer(l, false, refus);
    ACoches.clear();
    ADecoches.clear();
    // Refreshed only after both loops, because the rows in coches and decoches refer to the list
    // as it stood when the user clicked.
    if (AListe) AListe->Actualiser(false);
    // Refusals are gathered into a single message, one per line, so a change over many profiles
    // does not open a box for each. A profile appears once for each row that failed.
    if (!refus.empty()) {
        String texte;
        for (const String& r : refus) texte += (texte.empty() ? u"" : u"\r\n") + r;
        I_MessageSimple::AfficherInformation(texte, R(ChainesStd_RS_ModificationImpossible));
    }
    return resultat;
}

}  // namespace vx
