// The list panel's tool buttons and level buttons as its programming
// interface shows them.

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

constexpr std::int32_t kNiveauxMax = 9;

// The name and hint of each tool button.
struct TDescriptionBouton {
    const char16_t* Nom;
    const ChaineRessource* Hint;
};
constexpr TDescriptionBouton kBoutons[kNombreBoutonsInternes] = {
    {u"BoutonRecherche", &VXSkinListe_RS_HintRechercher},
    {u"BoutonCle", &VXSkinListe_RS_HintBoutonClef},
    {u"BoutonCrayon", nullptr},
    {u"BoutonPlus", nullptr},
    {u"BoutonPoubelle", nullptr},
    {u"BoutonDeploiement", &VXSkinListe_RS_HintBoutonDeploiement},
    {u"BoutonVisuTableAff", nullptr},
    {u"BoutonStat", nullptr},
    {u"BoutonCumulEnListe", &VXSkinListe_RS_HintBoutonFamillesUp},
    {u"BoutonExport", &VXSkinListe_RS_ExportCSV},
    {u"BoutonImport", &VXSkinListe_RS_HintCollerListe},
    {u"BoutonFlecheHaut", &VXSkinListe_RS_HintFlecheHaut},
    {u"BoutonFlecheBas", &VXSkinListe_RS_HintFlecheBas},
};

bool EstBoutonCSV(TypeBoutonInterne ABouton) {
    return ABouton == bExport || ABouton == bImport;
}

}  // namespace

// --- Levels -----------------------------------------------------------------

std::int32_t TVXCustomSkinListe::NombreNiveaux() const {
    return FGrille->NombreNiveaux();
}

void TVXCustomSkinListe::SetNombreNiveaux(std::int32_t AValue) {
    if (AValue < 0 || AValue > kNiveauxMax) return;
    FGrille->SetNombreNiveaux(AValue);
    if (AValue == 0) FAvecBoutonSansCumul = false;
    Actualiser();
}

void TVXCustomSkinListe::SetNiveauCourant(std::int32_t AValue) {
    if (AValue < 0 || AValue > NombreNiveaux()) return;
    if (AValue == 0 && !FAvecBoutonSansCumul) return;
    FNiveauCourant = AValue;
    FGrille->Invalidate();
}

void TVXCustomSkinListe::SetAvecBoutonSansCumul(bool AValue) {
    FAvecBoutonSansCumul = AValue;
    Actualiser();
}

// --- Tool buttons -----------------------------------------------------------

TVXFlatBoutonImage* TVXCustomSkinListe::GetBouton(TypeBoutonInterne ABouton) const {
    if (ABouton >= kNombreBoutonsInternes) return nullptr;
    return FBoutons[ABouton];
}

bool TVXCustomSkinListe::AvecBouton(TypeBoutonInterne ABouton) const {
    const TVXFlatBoutonImage* bouton = GetBouton(ABouton);
    return bouton && bouton->Visible();
}

TVXFlatBoutonImage* TVXCustomSkinListe::CreerBouton(TypeBoutonInterne ABouton) {
    auto* bouton = new TVXFlatBoutonImage(this);
    const TDescriptionBouton& description = kBoutons[ABouton];
    bouton->SetName(description.Nom);
    if (description.Hint) bouton->Hint = ChargerChaineRessource(*description.Hint);
    // Not placed on the panel until the panel lays its bars out: a button
    // scaled to a resolution would otherwise take a size of its own and
    // cover the grid's corner. No stop of the focus: the grid keeps the
    // keyboard.
    bouton->SetBounds(0, 0, 0, 0);
    bouton->TabStop = false;
    FBoutons[ABouton] = bouton;
    return bouton;
}

void TVXCustomSkinListe::AppliquerVisibiliteBouton(TypeBoutonInterne ABouton, bool AVisible) {
    if (ABouton >= kNombreBoutonsInternes) return;
    const bool visible = AVisible && !(EstBoutonCSV(ABouton) && FBoutonsCSVInterdits);
    TVXFlatBoutonImage* bouton = FBoutons[ABouton];
    if (!bouton) {
        // Hiding a button never shown makes none.
        if (!visible) return;
        bouton = CreerBouton(ABouton);
    }
    bouton->SetVisible(visible);
}

void TVXCustomSkinListe::SetAvecBouton(TypeBoutonInterne ABouton, bool AValue) {
    AppliquerVisibiliteBouton(ABouton, AValue);
    Actualiser();
}

void TVXCustomSkinListe::SetAvecBoutonsFleches(bool AValue) {
    AppliquerVisibiliteBouton(bFlecheHaut, AValue);
    AppliquerVisibiliteBouton(bFlecheBas, AValue);
    Actualiser();
}

}  // namespace vx
