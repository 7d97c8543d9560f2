// The tool buttons of a list's vertical band: made on first need with
// their glyphs, hints and clicks; the level buttons and the no-totals
// button; the states saved while the search bar is open.
#include <algorithm>

#include "foundation/text/Format.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/ChainesBoutonsListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

namespace {

// What each kind shows: its name, its glyphs up and down (0: none), the
// glyph's colour and size, and its hints up and down.
struct TDescriptionBouton {
    const char16_t* Nom;
    TypeCodeChar Glyphe;
    TypeCodeChar GlypheEnfonce;
    TColor Couleur;
    TypeOrnafontRatio Ratio;
    const ChaineRessource* Hint;
    const ChaineRessource* HintEnfonce;
};
const TDescriptionBouton kBoutons[kNombreBoutonsInternes] = {
    {u"_bRecherche", 0xF002, 0, clNone, rNormal, &VXSkinListe_RS_HintRechercher, nullptr},
    {u"_bCle", 0xF0AD, 0, clNone, rNormal, &VXSkinListe_RS_HintBoutonClef, nullptr},
    {u"_bCrayon", 0xF040, 0, clNone, rNormal, nullptr, nullptr},
    {u"_bPlus", 0xF067, 0, clNone, rNormal, nullptr, nullptr},
    {u"_bPoubelle", 0xF014, 0, clNone, rNormal, nullptr, nullptr},
    {u"_bDeploiement", 0xE95D, 0xE96C, clNone, rMoyen, &VXSkinListe_RS_HintBoutonDeploiement,
     nullptr},
    {u"_bVisuTableAff", 0xF188, 0, clRed, rNormal, &VXSkinListe_RS_HintVisuTableAff, nullptr},
    {u"_bStat", 0xEA0F, 0, clNone, rNormal, nullptr, nullptr},
    {u"_bCumulEnListe", 0xE961, 0xF03A, clNone, rNormal, &VXSkinListe_RS_HintBoutonFamillesUp,
     &VXSkinListe_RS_HintBoutonFamillesDown},
    {u"_bExport", 0xE946, 0, clNone, rNormal, &VXSkinListe_RS_ExportCSV, nullptr},
    {u"_bImport", 0xE908, 0, clNone, rNormal, &VXSkinListe_RS_HintCollerListe, nullptr},
    {u"_bFlecheHaut", 0xF077, 0, clNone, rNormal, &VXSkinListe_RS_HintFlecheHaut, nullptr},
    {u"_bFlecheBas", 0xF078, 0, clNone, rNormal, &VXSkinListe_RS_HintFlecheBas, nullptr},
};

// The level buttons' glyph: the grouping glyph followed by the level.
constexpr char16_t kGlypheNiveau[] = {0xE95D, 0};

// The kinds the search bar disables: those that would change the rows or
// the columns under the search. Edit, delete, import, export and the
// developer's view stay usable.
constexpr TypeBoutonInterne kBoutonsDesactivables[] = {
    bRecherche, bCle, bPlus, bDeploiement, bStat, bCumulEnListe, bFlecheHaut, bFlecheBas};

String HintNiveau(std::int32_t ANiveau) {
    if (ANiveau == 1) return ChargerChaineRessource(VXSkinListe_RS_HintNiveau1);
    if (ANiveau >= 2 && ANiveau <= 10)
        return Format(ChargerChaineRessource(VXSkinListe_RS_HintNiveau_D), {ANiveau});
    return {};
}

}  // namespace

TVXSkinListeBoutonImage* TVXAscenseurVListe::CreerBoutonBande(String ANom, bool ARendreFocus) {
    auto* bouton = new TVXSkinListeBoutonImage(Liste(), ARendreFocus);
    bouton->SetName(std::move(ANom));
    bouton->SetVisible(false);
    bouton->SetParent(this);
    bouton->ShowHint = true;
    bouton->TabStop = false;
    // The band places it; until then it takes no room.
    bouton->SetBounds(0, 0, 0, 0);
    bouton->FreeNotification(this);
    return bouton;
}

TVXSkinListeBoutonImage* TVXAscenseurVListe::GetBouton(TypeBoutonInterne AKind) {
    if (AKind >= kNombreBoutonsInternes) return nullptr;
    if (FBoutonsInternes[AKind]) return FBoutonsInternes[AKind];
    const TDescriptionBouton& d = kBoutons[AKind];
    TVXSkinListeBoutonImage* bouton = CreerBoutonBande(d.Nom, AKind != bRecherche);
    FBoutonsInternes[AKind] = bouton;
    bouton->SetGlyphes(TypeInfoChar::CreateBasic(d.Glyphe, d.Couleur, efsNormal, d.Ratio),
                       TypeInfoChar::CreateBasic(d.GlypheEnfonce, d.Couleur, efsNormal, d.Ratio));
    if (AKind == bDeploiement || AKind == bStat || AKind == bCumulEnListe) {
        bouton->SetAllowAllUp(true);
        bouton->SetGroupIndex(AKind);
    }
    if (d.Hint) {
        bouton->Hint = ChargerChaineRessource(*d.Hint);
        if (d.HintEnfonce) {
            bouton->SetHintRelache(bouton->Hint);
            bouton->SetHintEnfonce(ChargerChaineRessource(*d.HintEnfonce));
        }
    }
    BrancherBouton(AKind, bouton);
    if (std::find(std::begin(kBoutonsDesactivables), std::end(kBoutonsDesactivables), AKind) !=
        std::end(kBoutonsDesactivables))
        DesactiverSiBoutonsDesactives(bouton);
    return bouton;
}

bool TVXAscenseurVListe::ExisteBouton(TypeBoutonInterne AKind) const {
    return AKind < kNombreBoutonsInternes && FBoutonsInternes[AKind] != nullptr;
}

void TVXAscenseurVListe::BrancherBouton(TypeBoutonInterne AKind, TVXSkinListeBoutonImage* ABouton) {
    if (AKind == bFlecheHaut) ABouton->Tag = -1;
    if (AKind == bFlecheBas) ABouton->Tag = 1;
    if (AKind == bExport) {
        CreerMenuCSV(ABouton);
        return;
    }
    ABouton->OnClick = [this, AKind](TControl* ASender) { ClicBouton(AKind, ASender); };
}

void TVXAscenseurVListe::ClicBouton(TypeBoutonInterne AKind, TControl* ASender) {
    TVXCustomSkinListe* liste = Liste();
    TVelmontListe* grille = Grille();
    switch (AKind) {
        case bRecherche:
            liste->OuvrirRecherche();
            break;
        case bCle:
            liste->FermerStatistiques();
            if (liste->OnBoutonCleClick) {
                Declencher(liste->OnBoutonCleClick, liste);
            } else {
                std::vector<String> fixes = grille->NomsColonnesVisibles();
                fixes.resize(std::min<std::size_t>(
                    fixes.size(), static_cast<std::size_t>(std::max(0, grille->FixedCols()))));
                liste->PersonnaliserColonnes(fixes);
            }
            break;
        case bCrayon:
            Declencher(liste->OnBoutonCrayonClick, liste);
            break;
        case bPlus:
            Declencher(liste->OnBoutonPlusClick, liste);
            break;
        case bPoubelle:
            // The engine asks the owner (SurRequeteSuppression) before it
            // deletes, and does nothing without a selection.
            if (liste->OnBoutonPoubelleClick)
                Declencher(liste->OnBoutonPoubelleClick, liste);
            else
                grille->DemanderSuppressionSelection();
            break;
        case bDeploiement: {
            // The click has already toggled the button.
            grille->ToutDeployer(FBoutonsInternes[bDeploiement]->GetDown());
            Declencher(liste->OnBoutonDeploiementClick, liste);
            break;
        }
        case bVisuTableAff:
            liste->AfficherVisuTableAff();
            break;
        case bStat:
            Declencher(liste->OnBoutonStatClick, liste);
            break;
        case bCumulEnListe:
            Declencher(liste->OnBoutonFamillesClick, liste);
            break;
        case bImport:
            Declencher(liste->OnBoutonImportClick, liste);
            break;
        case bFlecheHaut:
        case bFlecheBas:
            liste->DoBoutonFlecheClick(static_cast<std::int32_t>(ASender->Tag));
            break;
        case bExport:
            break;
    }
}

// --- Level buttons ------------------------------------------------------------

void TVXAscenseurVListe::ConstruireBoutonsNiveaux() {
    for (TVXSkinListeBoutonImage*& bouton : FBoutonsNiveaux) {
        // Cleared first: the button's going tells the band, which must not
        // find it any more.
        TVXSkinListeBoutonImage* ancien = std::exchange(bouton, nullptr);
        delete ancien;
    }
    const std::int32_t n = Liste()->NombreNiveaux();
    for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(kIndexSansCumul); ++i) {
        const std::int32_t niveau = n - i;
        TVXSkinListeBoutonImage* bouton =
            CreerBoutonBande(Format(u"%dCumul", {niveau}), /*ARendreFocus*/ true);
        FBoutonsNiveaux[static_cast<std::size_t>(i)] = bouton;
        bouton->SetGlyphes(TypeInfoChar::CreateBaseString(
                               Format(u"%s%d", {String(kGlypheNiveau), niveau}), clNone, efsNormal),
                           TypeInfoChar::Empty());
        bouton->Tag = i;
        bouton->Hint = HintNiveau(niveau);
        bouton->OnClick = [this](TControl* ASender) { ClicNiveau(ASender); };
        bouton->SetVisible(true);
        DesactiverSiBoutonsDesactives(bouton);
    }
    ActualiserBoutons();
}

void TVXAscenseurVListe::SetBoutonSansCumul(bool AVisible) {
    if (AVisible && Liste()->NombreNiveaux() == 0) return;
    TVXSkinListeBoutonImage*& bouton = FBoutonsNiveaux[kIndexSansCumul];
    if (bouton) {
        bouton->SetVisible(AVisible);
    } else if (AVisible) {
        bouton = CreerBoutonBande(u"SansCumul", /*ARendreFocus*/ true);
        bouton->SetGlyphes(TypeInfoChar::CreateBasic(u'0', clNone, efsNormal, rNormal),
                           TypeInfoChar::Empty());
        bouton->Tag = static_cast<std::intptr_t>(kIndexSansCumul);
        bouton->OnClick = [this](TControl* ASender) { ClicNiveau(ASender); };
        bouton->SetVisible(true);
        DesactiverSiBoutonsDesactives(bouton);
    }
    ActualiserVisibilite();
}

void TVXAscenseurVListe::ClicNiveau(TControl* ASender) {
    TVXCustomSkinListe* liste = Liste();
    const std::intptr_t tag = ASender->Tag;
    liste->SetNiveauCourant(tag == static_cast<std::intptr_t>(kIndexSansCumul)
                                ? 0
                                : liste->NombreNiveaux() - static_cast<std::int32_t>(tag));
    if (liste->OnBoutonNiveauClick)
        Declencher(liste->OnBoutonNiveauClick, liste);
    else
        Grille()->DeployerJusquAuNiveau(liste->NiveauCourant());
}

void TVXAscenseurVListe::ActualiserBoutons() {
    ActualiserVisibilite();
    if (!Liste()->DifererRafraichissementAscenseurs()) Arranger();
}

// --- Disabling while the search bar is open -----------------------------------

void TVXAscenseurVListe::Sauvegarder(TVXFlatBoutonImage* ABouton) {
    FSauvegardeBoutons->push_back({ABouton, ABouton->Enabled(), ABouton->GetDown()});
    // A saved button freed before the restoring must leave the list.
    ABouton->FreeNotification(this);
    ABouton->SetEnabled(false);
}

void TVXAscenseurVListe::DesactiverBoutons() {
    if (!FSauvegardeBoutons) FSauvegardeBoutons = std::make_unique<std::vector<TBackupBouton>>();
    for (const TypeBoutonInterne kind : kBoutonsDesactivables)
        if (TVXFlatBoutonImage* bouton = FBoutonsInternes[kind]) Sauvegarder(bouton);
    for (const std::unique_ptr<TVXFlatBoutonImage>& bouton : Boutons())
        if (bouton) Sauvegarder(bouton.get());
    for (TVXSkinListeBoutonImage* bouton : FBoutonsNiveaux)
        if (bouton) Sauvegarder(bouton);
}

void TVXAscenseurVListe::DesactiverSiBoutonsDesactives(TVXFlatBoutonImage* ABouton) {
    // Noted as it was made, enabled: the refresh of the states skips the
    // buttons while they are disabled, and sets this one's after.
    if (FSauvegardeBoutons && ABouton) Sauvegarder(ABouton);
}

void TVXAscenseurVListe::RestaurerBoutons() {
    if (!FSauvegardeBoutons) return;
    // Taken first: a restored state may run code that disables again.
    const std::unique_ptr<std::vector<TBackupBouton>> sauvegarde = std::move(FSauvegardeBoutons);
    for (const TBackupBouton& b : *sauvegarde) {
        b.Flat->SetEnabled(b.Enabled);
        b.Flat->SetDown(b.Down);
    }
}

void TVXAscenseurVListe::Notification(TComponent* AComponent, TOperation AOperation) {
    TVXAscenseurListe::Notification(AComponent, AOperation);
    if (AOperation != opRemove) return;
    for (TVXSkinListeBoutonImage*& bouton : FBoutonsInternes)
        if (bouton && static_cast<TComponent*>(bouton) == AComponent) bouton = nullptr;
    for (TVXSkinListeBoutonImage*& bouton : FBoutonsNiveaux)
        if (bouton && static_cast<TComponent*>(bouton) == AComponent) bouton = nullptr;
    if (FSauvegardeBoutons)
        std::erase_if(*FSauvegardeBoutons, [AComponent](const TBackupBouton& b) {
            return static_cast<TComponent*>(b.Flat) == AComponent;
        });
}

}  // namespace vx
