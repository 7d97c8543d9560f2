/*
 * Makes a form with three spell-checking editors stacked under their labels, each with different
 * settings, and returns it to the caller. The positions are fixed, so a change in one editor's
 * height means moving what lies below it. Length limits are set before the text is loaded.
 */
#include "app/demo/VitrineOrthographeCadre.h"

#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

void Libelle(TCustomForm* AForme, int ATop, const char16_t* ATexte) {
    auto* l = new TVXLabel(AForme);
    l->SetParent(AForme);
    l->SetLeft(16);
    l->SetTop(ATop);
    l->SetCaption(ATexte);
}

TVXSpellRichEdit* Editeur(TCustomForm* AForme, int ATop, int AHauteur) {
    auto* e = new TVXSpellRichEdit(AForme);
    e->SetParent(AForme);
    e->SetBounds(16, ATop, 440, AHauteur);
    return e;
}

}  // namespace

TCustomForm* CreerVitrineOrthographeCadre(TComponent* AOwner) {
    auto* forme = new TForm(AOwner);
    forme->SetCaption(u"Saisie avec correction orthographique");
    forme->SetBounds(0, 0, 480, 400);

    Libelle(forme, 12, u"Compte rendu d'intervention (200 caractères au plus) :");
    auto* compteRendu = Editeur(forme, 30, 130);
    compteRendu->SetShowCaption(true);
    compteRendu->SetCaption(u"Commentaire du technicien");
    compteRendu->SetMaxLength(200);
    // The text has 196 characters, four under the limit. The missing accent in "verifier" and the
    // doubled "le" are there to be underlined, so keep them.
    compteRendu->ChargerTexte(
        u"Le serveur de la salle 2 a été redémarré après la coupure de courant. "
        u"Les sauvegardes ont été relancées et se sont terminées sans "
        u"erreur. Il faudra verifier le le disque du poste d'accueil demain.");

    Libelle(forme, 172, u"Objet du message (Maj+Entrée pour aller à la ligne) :");
    auto* objet = Editeur(forme, 190, 64);
    objet->SetWantReturns(false);
    objet->ChargerTexte(u"Intervention programmée sur le réseau du bâtiment B");

    Libelle(forme, 266, u"Note courte (limitée à 60 caractères) :");
    auto* note = Editeur(forme, 284, 80);
    note->SetMaxLength(60);
    // 57 characters of the 60 allowed: close to the limit without reaching it.
    note->ChargerTexte(u"Rappeler le fournisseur avant vendredi pour la livraison.");

    return forme;
}

}  // namespace vx
