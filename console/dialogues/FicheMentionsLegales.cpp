/*
 * Shows the legal notices as rows of two labels, a component's name and its information, which
 * open a page when clicked if they have a link. Preparer turns the component table into labels
 * cloned from two hidden models and picks the wording of the explanation. Disposer then stacks the
 * rows and fits the window around them when it shows. Preparer must therefore run before the
 * window is shown, as Afficher makes sure.
 */
#include "console/dialogues/FicheMentionsLegales.h"

#include <algorithm>
#include <memory>

#include "foundation/processus/ProcessusExterne.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

constexpr int kEcartLignes = 4;
constexpr int kEcartInfo = 4;
constexpr int kMargeDroite = 20;
constexpr int kMargeBas = 5;
constexpr int kEspaceAvantBoutons = 16;
constexpr int kHautExplication = 10;
constexpr int kHautModeles = 40;

// Kind 1 gets the 7 common rows, kinds 0, 2 and 3 all 27, and another value none, which leaves the
// explanation and the button alone in the window.
std::size_t NombreComposants(int AGenre) {
    switch (AGenre) {
        case 0:
        case 2:
        case 3:
            return kNombreComposantsMentionsLegales;
        case 1:
            return kCreditsComposantsCommuns;
        default:
            return 0;
    }
}

void OuvrirLien(const String& ALien) {
    ProcessusExterne::Executer(ALien, u"", u"", u"open", false, SW_SHOWNORMAL, false);
}

}  // namespace

TFicheMentionsLegales::TFicheMentionsLegales(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheMentionsLegales_RS_Titre), 1) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetClientSize(400, 200);

    LabelExplication = new TVXLabel(this);
    LabelExplication->SetParent(this);
    LabelExplication->SetLeft(kMargeFiche);
    LabelExplication->SetTop(kHautExplication);

    // LabelModele and LabelInfoModele serve as patterns: Preparer hides them, Cloner copies their
    // fonts and alignment, and Disposer takes the first row's position from LabelModele.
    LabelModele = new TVXLabel(this);
    LabelModele->SetParent(this);
    LabelModele->SetBounds(kMargeFiche, kHautModeles, 100, 15);
    LabelModele->Font().SetColor(clBlue);
    LabelModele->Font().SetStyle({fsBold, fsUnderline});
    LabelInfoModele = new TVXLabel(this);
    LabelInfoModele->SetParent(this);
    LabelInfoModele->SetBounds(120, kHautModeles, 100, 15);
    LabelInfoModele->Font().SetColor(clBlue);

    TPanel* bandeau = CreerBandeauBoutons(this);
    BtnFermer = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Fermer), mrCancel);
    BtnFermer->Cancel = true;
}

void TFicheMentionsLegales::Afficher(int AGenre, const String& ANomApplication) {
    std::unique_ptr<TFicheMentionsLegales> fiche(CreerVXForm<TFicheMentionsLegales>(nullptr));
    fiche->Preparer(AGenre, ANomApplication);
    fiche->ShowModal();
}

TVXLabel* TFicheMentionsLegales::Cloner(TVXLabel* AModele, const String& ATexte,
                                        const String& ALien, std::size_t ARang) {
    auto* label = new TVXLabel(this);
    label->SetParent(this);
    label->Font().Assign(AModele->Font());
    label->SetAlignment(AModele->Alignment());
    label->SetAnchors(akLeft | akTop);
    label->Tag = static_cast<std::intptr_t>(ARang);
    // Without a link the label turns black and loses its underline, but keeps the other styles of
    // its model, such as the bold of the names.
    if (ALien.empty()) {
        label->Font().SetColor(clBlack);
        TFontStyles style = label->Font().Style();
        style.Exclure(fsUnderline);
        label->Font().SetStyle(style);
    } else {
        label->Cursor = crHandPoint;
        // The link is captured by value, because the label outlives the caller's string.
        label->OnClick = [ALien](TControl*) { OuvrirLien(ALien); };
    }
    label->SetCaption(ATexte);
    return label;
}

void TFicheMentionsLegales::Preparer(int AGenre, const String& ANomApplication) {
    Preparer(AGenre, ANomApplication, ComposantsMentionsLegales());
}

void TFicheMentionsLegales::Preparer(int AGenre, const String& ANomApplication,
                                     std::span<const TypeComposantMentionLegale> AComposants) {
    FNomApplication = ANomApplication;
    LabelModele->SetVisible(false);
    LabelInfoModele->SetVisible(false);
    // Preparer can run again on the same form: the labels of the previous list are deleted before
    // their records are cleared, otherwise they would stay on the window beside the new ones.
    for (TypeCredit& credit : FCredits) {
        delete credit.FLabel;
        delete credit.FLabelInfo;
    }
    FCredits.clear();
    // The smaller count wins: kind 1 over 27 components lists 7, and kind 0 over a span of 3 lists
    // 3.
    const std::size_t nombre = std::min(NombreComposants(AGenre), AComposants.size());
    for (std::size_t i = 0; i < nombre; ++i) {
        const TypeComposantMentionLegale& c = AComposants[i];
        TypeCredit credit{nullptr, c.Nom, c.LienNom, nullptr, c.Info, c.LienInfo};
        credit.FLabel = Cloner(LabelModele, credit.StrLabel, credit.StrLabelLien, i);
        credit.FLabelInfo = Cloner(LabelInfoModele, credit.StrInfo, credit.StrInfoLien, i);
        FCredits.push_back(std::move(credit));
    }
    // The singular wording is for exactly one component, so an empty list takes the plural.
    // Without an application name the text comes from a string that needs no formatting.
    const bool sansNom = FNomApplication.empty();
    if (FCredits.size() == 1)
        LabelExplication->SetCaption(
            sansNom ? String(ChargerChaineRessource(FicheMentionsLegales_RS_UnComposantSansNom))
                    : Format(ChargerChaineRessource(FicheMentionsLegales_RS_UnComposant_S),
                             {FNomApplication}));
    else
        LabelExplication->SetCaption(
            sansNom ? String(ChargerChaineRessource(FicheMentionsLegales_RS_ComposantsSansNom))
                    : Format(ChargerChaineRessource(FicheMentionsLegales_RS_Composants_S),
                             {FNomApplication}));
}

void TFicheMentionsLegales::Disposer() {
    LabelExplication->SetLeft(kMargeFiche);
    LabelExplication->SetTop(kHautExplication);
    int largeur = LabelExplication->Left() + LabelExplication->Width();
    int bas = LabelExplication->Top() + LabelExplication->Height();
    int top = LabelModele->Top();
    // bas is the bottom of the current row and top the start of the next: with labels 15 high and
    // the model at 40, the first row ends at 55 and the second starts at 59. Without rows bas
    // stays at the bottom of the explanation.
    for (TypeCredit& credit : FCredits) {
        credit.FLabel->SetLeft(LabelModele->Left());
        credit.FLabel->SetTop(top);
        credit.FLabelInfo->SetLeft(credit.FLabel->Left() + credit.FLabel->Width() + kEcartInfo);
        credit.FLabelInfo->SetTop(top);
        largeur = std::max(largeur, credit.FLabelInfo->Left() + credit.FLabelInfo->Width());
        const int hauteur = std::max(credit.FLabel->Height(), credit.FLabelInfo->Height());
        bas = top + hauteur;
        top = bas + kEcartLignes;
    }
    SetClientSize(largeur + kMargeDroite,
                  bas + kEspaceAvantBoutons + kHauteurBandeauBoutons + kMargeBas);
    // Placed after SetClientSize, because the button keeps to the right edge of its band and the
    // band's width follows the window's.
    BtnFermer->SetLeft(BtnFermer->Parent()->ClientWidth() - kMargeFiche - BtnFermer->Width());
}

void TFicheMentionsLegales::DoShow() {
    Disposer();
    SetActiveControl(BtnFermer);
    TVXSkinForm::DoShow();
}

}  // namespace vx
