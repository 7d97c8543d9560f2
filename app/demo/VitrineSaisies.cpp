/*
 * Lays out a window in three areas: a title band on top, a fixed column on the left and a right
 * column that takes what remains. The left column is filled by ConstruireEditions and
 * ConstruireCombo, at fixed coordinates. The right one is made of stacked sections, each obtained
 * from NouvelleSection and handed to a builder defined elsewhere. The form owns the controls made
 * here, so those that nobody needs later stay in local variables, and the rest are kept for the
 * accessors.
 */
#include "app/demo/VitrineSaisies.h"

#include "app/demo/VitrineMasques.h"
#include "app/demo/VitrineNumeriques.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// A code point of Unicode's private use area: it has a picture only in a font that defines one
// there.
constexpr Char kLoupe = 0xF002;
// Wide enough for the read-only edit's tip, shown at its right.
constexpr int kLargeurColonne = 520;
// Fields of full width end at 130 + 220 = 350, within the 520 of the column.
constexpr int kGaucheSaisie = 130;
constexpr int kLargeurSaisie = 220;

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, int ALeft, int ATop,
                  const char16_t* ATexte) {
    auto* l = new TVXLabel(AOwner);
    l->SetParent(AParent);
    l->SetLeft(ALeft);
    l->SetTop(ATop);
    l->SetCaption(ATexte);
    return l;
}

}  // namespace

TVitrineSaisies::TVitrineSaisies(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine des saisies");
    Position = poScreenCenter;
    SetBounds(0, 0, 900, 480);
    SetColor(VXJeuxCouleurs::CouleurFond());

    auto* titre = new TPanel(this);
    titre->SetParent(this);
    titre->SetHeight(34);
    titre->SetAlign(alTop);
    titre->SetColor(TColor(0x00804000));
    titre->Font().SetColor(clWhite);
    titre->Font().SetStyle(TFontStyles{fsBold});
    // The colour and style were changed through the reference Font() returns, so the panel is told
    // of it here.
    titre->FontChanged();
    titre->SetCaption(u"Saisies habillées : zone d'information, texte indicatif, bulle, liste");

    auto* gauche = new TPanel(this);
    gauche->SetParent(this);
    gauche->SetWidth(kLargeurColonne);
    gauche->SetAlign(alLeft);
    gauche->SetColor(VXJeuxCouleurs::CouleurFond());
    ConstruireEditions(gauche);
    ConstruireCombo(gauche);

    // Made before the first call to NouvelleSection, which uses it as the parent of each section.
    FColonneDroite = new TPanel(this);
    FColonneDroite->SetParent(this);
    FColonneDroite->SetAlign(alClient);
    FColonneDroite->SetColor(VXJeuxCouleurs::CouleurFond());

    // The edits built on the skinned edit: one section each, below.
    // ---- Other entry controls: add one call per kind here. ----
    ConstruireSaisiesNumeriques(NouvelleSection(u"Saisies numériques", 165));
    ConstruireSaisiesMasques(*this, NouvelleSection(u"Masques, mot de passe et entier", 140));
    // ---- End of the other entry controls. ----
}

TPanel* TVitrineSaisies::NouvelleSection(const String& ATitre, int AHauteur) {
    auto* section = new TPanel(this);
    section->SetParent(FColonneDroite);
    // Below the sections made before it.
    section->SetTop(100000);
    // The 24 extra pixels are the title's: a section asked for with 140 is 164 high, and its
    // builder must place its controls below them.
    section->SetHeight(AHauteur + 24);
    section->SetAlign(alTop);
    section->SetColor(VXJeuxCouleurs::CouleurFond());
    // Libelle takes a literal and ATitre is a String, so the label starts empty and gets its text
    // on the next line.
    auto* titre = Libelle(this, section, 8, 4, u"");
    titre->SetCaption(ATitre);
    titre->SetLblStyle(LMainInformation);
    return section;
}

void TVitrineSaisies::ConstruireEditions(TWinControl* AParent) {
    auto* note =
        Libelle(this, AParent, 16, 10, u"Une lettre tapée dans l'identifiant explique le refus.");
    note->SetLblStyle(lDefault);

    // Labels sit 4 pixels lower than their 20-pixel field (44 against 40), which brings the two
    // texts level.
    Libelle(this, AParent, 16, 44, u"Serveur :");
    FZone = new TVXEdit(this);
    FZone->SetParent(AParent);
    FZone->SetBounds(kGaucheSaisie, 40, kLargeurSaisie, 20);
    FZone->SetText(u"serveur-01");
    FZone->DefinirZoneInfo(String(1, kLoupe), clNone);
    auto* etat = Libelle(this, AParent, kGaucheSaisie, 64, u"");
    // Both handlers keep a pointer to the state label, which has the same owner as the edit:
    // pressing the zone writes the message, releasing it clears the label.
    FZone->OnAppuiZoneInfo = [etat](TControl*) { etat->SetCaption(u"Recherche demandée"); };
    FZone->OnRelachementZoneInfo = [etat](TControl*) { etat->SetCaption(u""); };

    Libelle(this, AParent, 16, 94, u"Nom :");
    auto* indicatif = new TVXEdit(this);
    indicatif->SetParent(AParent);
    indicatif->SetBounds(kGaucheSaisie, 90, kLargeurSaisie, 20);
    indicatif->SetTexteIndicatif(u"Nom du compte");

    Libelle(this, AParent, 16, 134, u"Identifiant :");
    FLectureSeule = new TVXEdit(this);
    FLectureSeule->SetParent(AParent);
    // 60 narrower than the others: it ends at 130 + 160 = 290, leaving 230 pixels of the column
    // for the tip.
    FLectureSeule->SetBounds(kGaucheSaisie, 130, kLargeurSaisie - 60, 20);
    FLectureSeule->SetText(u"ADM-0042");
    FLectureSeule->SetReadOnly(true);

    Libelle(this, AParent, 16, 174, u"Libellé :");
    auto* libelle = new TVXEdit(this);
    libelle->SetParent(AParent);
    libelle->SetBounds(kGaucheSaisie, 170, kLargeurSaisie, 20);
    libelle->SetText(u"Texte affiché comme un libellé");
    libelle->TransformerEnLibelle();
}

void TVitrineSaisies::ConstruireCombo(TWinControl* AParent) {
    Libelle(this, AParent, 16, 214, u"Droits :");
    FCombo = new TVXComboBox(this);
    FCombo->SetParent(AParent);
    FCombo->SetBounds(kGaucheSaisie, 210, kLargeurSaisie, 20);
    // No item is selected in this combo box, so that the placeholder has its place; the one below
    // starts with a choice instead.
    FCombo->SetDefaultText(u"Choisir un droit");
    for (const char16_t* t :
         {u"Lecture", u"Écriture", u"Administration complète des serveurs publiés"})
        FCombo->Add(t);

    Libelle(this, AParent, 16, 254, u"Profil :");
    auto* profil = new TVXComboBox(this);
    profil->SetParent(AParent);
    profil->SetBounds(kGaucheSaisie, 250, kLargeurSaisie, 20);
    for (const char16_t* t : {u"Administrateur", u"Opérateur", u"Invité"}) profil->Add(t);
    // Items count from 0, so 1 is "Opérateur".
    profil->SetItemIndex(1);
}

}  // namespace vx
