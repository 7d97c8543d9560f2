// The signalled server as the showcase shows it: its full label with the
// associated service, the two actions' captions as the server's state sets
// them, and the explanation of an incompatible remote server.

#include "app/demo/ServeurSignaleVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "application/identite/InformationApplication.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

// Stacks a label, two buttons and a red explanation, all worded by a sample server object. The
// server is filled in first, then its texts are read while the form is built. Each control's real
// bottom edge gives the top of the next one, and the form is sized last from the lowest.
constexpr int kMarge = 12;
constexpr int kLargeur = 520;
constexpr int kLargeurBouton = 300;
constexpr int kHauteurBouton = 24;

// The height starts at 0 because the wrapped text decides it; callers read Height() afterwards to
// place what follows. The font style is set before the caption, so the text is laid out in its
// final weight.
TVXLabel* Libelle(TCustomForm* AFiche, const String& ATexte, int AHaut, bool AGras = false) {
    auto* libelle = new TVXLabel(AFiche);
    libelle->SetParent(AFiche);
    libelle->SetWordWrap(true);
    libelle->SetBounds(kMarge, AHaut, kLargeur, 0);
    if (AGras) libelle->Font().SetStyle({fsBold});
    libelle->SetCaption(ATexte);
    return libelle;
}

TVXButton* Bouton(TCustomForm* AFiche, const String& ATexte, int AHaut) {
    auto* bouton = new TVXButton(AFiche);
    bouton->SetParent(AFiche);
    bouton->SetGroupeAlignement(taLeftJustify);
    bouton->SetBounds(kMarge, AHaut, kLargeurBouton, kHauteurBouton);
    bouton->SetCaption(ATexte);
    return bouton;
}

}  // namespace

TCustomForm* CreerVitrineServeurSignale(TComponent* AOwner) {
    // This reference goes at the return: the form keeps texts taken from the server, and the
    // buttons receive captions, not the actions themselves.
    RefPtr<TServeurSignaleVitrine> serveur = Creer<TServeurSignaleVitrine>();
    serveur->SetNom(u"Lycée des Acacias");
    serveur->SetDescription(u"Salle des serveurs, bâtiment B");
    // A server of this machine, as start signalling announces one.
    serveur->SetEstLocal(true);
    serveur->SetNomServiceWindows(u"VelmontServeurLyceeDesAcacias");
    serveur->AffecterVersion(TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64, FRANCE);
    // Brings the action in line with the name and state set above, before its caption is read for
    // the button.
    serveur->ActionServiceWindows()->Update();
    // Differs from the local server in version (2024.2.0.1 against 2024.1.0.5) and in country,
    // which gives the incompatibility message something to explain.
    RefPtr<IInformationApplication> distant = Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_ServeurHttp, TypeVersion({2024, 2, 0, 1}), TypePlateforme::win64,
        ITALIE, 0);

    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, serveur->Nom(), 1);
    fiche->BorderStyle = bsDialog;
    int haut = kMarge;
    TVXLabel* libelle = Libelle(fiche, serveur->GetLibelleComplet(), haut);
    // For instance, a label 32 high at top 12 puts the first button at 12 + 32 + 12 = 56.
    haut = libelle->Top() + libelle->Height() + kMarge;
    TVXButton* arret = Bouton(fiche, serveur->ActionArretApplication()->GetCaption(), haut);
    // The two buttons form a group, 6 apart instead of a full margin: the second starts 24 + 6 =
    // 30 below the first.
    haut = arret->Top() + arret->Height() + 6;
    TVXButton* service = Bouton(fiche, serveur->ActionServiceWindows()->GetCaption(), haut);
    haut = service->Top() + service->Height() + kMarge;
    TVXLabel* erreur = Libelle(fiche, serveur->MessageIncompatibilite(*distant), haut);
    erreur->Font().SetColor(clRed);
    // The width is 520 + 2 * 12 = 544; the height follows the wrapped message, so it can only be
    // set once that message is placed.
    fiche->SetClientSize(kLargeur + 2 * kMarge, erreur->Top() + erreur->Height() + kMarge);
    return fiche;
}

}  // namespace vx
