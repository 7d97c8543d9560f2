/*
 * Fills one panel of the controls showcase with five title bars of different levels, stacked in
 * the order they are made. NouvelleBarre makes and places each bar; ConstruireTitres then switches
 * on its standard buttons and docks edits, labels, image buttons or a combo box in it through
 * AjouterControle. Everything made here has the section as its owner, which frees it, so the raw
 * pointers are not kept.
 */
#include "app/demo/VitrineTitres.h"

#include "app/demo/VitrineControles.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kMargeSection = 8;
constexpr int kHautSection = 28;

TVXPanelTitre* NouvelleBarre(TPanel* ASection, TypeTitre ANiveau, const String& ATitre) {
    auto* barre = new TVXPanelTitre(ASection);
    barre->SetNiveauTitre(ANiveau);
    barre->SetParent(ASection);
    // Controls aligned to the top are stacked by their Top, so a value far below any real position
    // puts the new bar under those already there. It has to be set before SetAlign, which places
    // the bar.
    barre->SetTop(100000);
    barre->SetAlign(alTop);
    barre->SetCaption(ATitre);
    return barre;
}

// The button comes back without a parent: the caller still has to hand it to a bar with
// AjouterControle.
TVXFlatBoutonImage* BoutonImage(TComponent* AOwner, TypeCodeChar AGlyphe, const String& AHint) {
    auto* bouton = new TVXFlatBoutonImage(AOwner);
    bouton->SetCaractereOrnafont(AGlyphe, clNone);
    bouton->Hint = AHint;
    bouton->ShowHint = true;
    return bouton;
}

}  // namespace

void ConstruireTitres(TVitrineControles& /*AVitrine*/, TPanel* ASection) {
    // The aligned bars start 28 pixels down and stay 8 pixels away from the other three sides.
    ASection->SetPadding({kMargeSection, kHautSection, kMargeSection, kMargeSection});

    TVXPanelTitre* principal = NouvelleBarre(ASection, TT_Principal, u"Utilisateurs");
    principal->SetIcone(TypeInfoChar::CreateBasic(0xF0C0, clNone, efsNormal, rNormal));
    principal->SetBoutonAide(true);
    principal->SetBoutonConfiguration(true);
    principal->SetBoutonPleinEcran(true);
    principal->SetBoutonQuitter(true);
    auto* recherche = new TVXEdit(ASection);
    recherche->SetWidth(110);
    recherche->SetText(u"Rechercher");
    // The second argument picks the zone of the bar: 1 here, 0 for the label of the groups bar, 2
    // for the central zone of the commands bar.
    principal->AjouterControle(recherche, 1, 5);
    principal->AjouterSeparateur(1);
    principal->AjouterControle(BoutonImage(ASection, 0xF021, u"Actualiser"), 1, 5);

    TVXPanelTitre* secondaire = NouvelleBarre(ASection, TT_Secondaire, u"Groupes & droits d'accès");
    secondaire->SetBoutonPunaise(true);
    secondaire->SetBoutonPhoto(true);
    auto* nombre = new TVXLabel(ASection);
    nombre->SetCaption(u"12 groupes");
    secondaire->AjouterControle(nombre, 0, 10);
    auto* filtre = new TVXComboBox(ASection);
    filtre->SetWidth(120);
    for (const char16_t* f : {u"Tous les groupes", u"Groupes actifs", u"Groupes vides"})
        filtre->Add(f);
    // Selected once the entries exist: index 0 is "Tous les groupes".
    filtre->SetItemIndex(0);
    secondaire->AjouterControle(filtre, 1, 5);

    TVXPanelTitre* skin = NouvelleBarre(ASection, TT_SecondaireSkin, u"Volet des détails");
    skin->SetBoutonContact(true);
    skin->SetBoutonAssistant(true);
    auto* volet = new TPanel(ASection);
    volet->SetParent(ASection);
    // Same placing as in NouvelleBarre: made after its bar and before the next one, the panel
    // lands between the two.
    volet->SetTop(100000);
    volet->SetHeight(36);
    volet->SetAlign(alTop);
    volet->SetColor(VXJeuxCouleurs::CouleurFondGrise());
    auto* detail = new TVXLabel(ASection);
    detail->SetParent(volet);
    detail->SetBounds(10, 10, 300, 16);
    detail->SetCaption(u"Le volet se replie par le bouton de la barre.");
    skin->SetExpandControl(volet);

    TVXPanelTitre* commandes =
        NouvelleBarre(ASection, TT_CommandesApplication, u"Commandes de l'application");
    commandes->SetBoutonBasculeCours(true);
    auto* centre1 = new TVXEdit(ASection);
    centre1->SetText(u"Zone centrale 1");
    auto* centre2 = new TVXEdit(ASection);
    centre2->SetText(u"Zone centrale 2");
    commandes->AjouterControle(centre1, 2, 5);
    commandes->AjouterControle(centre2, 2, 5);

    TVXPanelTitre* pied = NouvelleBarre(ASection, TT_PiedDePage, u"Pied de page : 3 éléments");
    pied->AjouterControle(BoutonImage(ASection, 0xF02F, u"Imprimer"), 1, 5);
}

}  // namespace vx
