/*
 * Makes sets of dialog windows and shows them together, unblocked, in rows beneath their titles.
 * The constructor picks the set and only records its windows; the first DoShow then calls
 * MontrerFenetres, which shows them all, measures them and lays them out. A running position
 * shared by two local functions places each item and finally gives the height the form must reach.
 * The dialogs' set alone adds a panel with two toasts at the end of the flow.
 */
#include "app/demo/VitrineDialogues.h"

#include <algorithm>

#include "app/demo/VitrineConsole.h"
#include "app/demo/VitrineCourriel.h"
#include "app/demo/VitrineDialoguesCertificats.h"
#include "app/demo/VitrineDialoguesJson.h"
#include "app/demo/VitrineDialoguesNCheckBox.h"
#include "app/demo/VitrineDialoguesPatience.h"
#include "app/demo/VitrineMiseAJour.h"
#include "app/demo/VitrineOrthographe.h"
#include "app/demo/VitrineOrthographeCadre.h"
#include "app/demo/VitrineOrthographeDialogue.h"
#include "app/demo/VitrineOrthographeMenus.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/dialogues/VXBoiteSaisie.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/toasts/VXToastForm.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// These four sizes are at 96 DPI, and MontrerFenetres converts them to the form's resolution
// before use.
constexpr int kMarge = 16;
constexpr int kHauteurTitre = 22;
constexpr int kLargeurToasts = 760;
constexpr int kHauteurToasts = 220;

// A message of one or two lines, as the boxes show them.
TVXLabel* Texte(TComponent* AOwner, const String& ATexte) {
    // The label belongs to AOwner, so callers don't free it. Wrapping is on and the box is 420 by
    // 44, which bounds the text before the dialog adjusts its own size.
    auto* texte = new TVXLabel(AOwner);
    texte->SetWordWrap(true);
    texte->SetBounds(0, 0, 420, 44);
    texte->SetCaption(ATexte);
    return texte;
}

}  // namespace

// Box and label both get AOwner as owner. The box is returned sized but not shown, which leaves
// showing and placing to the showcase.
TCustomForm* CreerVitrineConfirmation(TComponent* AOwner) {
    auto* boite = CreerVXForm<TVXConfirmation>(
        AOwner, TVXBDBoutons{VXBYes, VXBNo},
        Texte(AOwner,
              u"Voulez-vous vraiment supprimer les 3 utilisateurs sélectionnés ? "
              u"Leurs droits et leurs préférences seront perdus."));
    // Called once the box has its content, since the size has to follow from it.
    boite->AjusterTaille(true);
    return boite;
}

TCustomForm* CreerVitrineInformation(TComponent* AOwner) {
    auto* boite = CreerVXForm<TVXInformation>(
        AOwner, Texte(AOwner,
                      u"La publication « Emplois du temps » a été arrêtée. "
                      u"Elle redémarrera à la prochaine mise à jour."));
    boite->AjusterTaille(true);
    return boite;
}

// Unlike the other boxes here, this one takes plain strings instead of a label, and its size isn't
// adjusted afterwards.
TCustomForm* CreerVitrineBoiteSaisie(TComponent* AOwner) {
    return CreerVXForm<TVXBoiteSaisie>(AOwner, u"Ajouter un mot dans le dictionnaire personnalisé",
                                       u"Mot à ajouter :", u"emploi du temps");
}

TCustomForm* CreerVitrineBoiteGenerale(TComponent* AOwner) {
    auto* boite = CreerVXForm<TVXBoiteDeDialogueGenerale>(
        AOwner, TVXBDBoutons{VXBOK, VXBCancel}, u"Serveur de messagerie",
        Texte(AOwner,
              u"Le serveur « smtp.exemple.test » ne répond pas sur le port 587. "
              u"Enregistrer quand même les paramètres ?"));
    boite->AjusterTaille(true);
    return boite;
}

// Each set other than the dialogs fills the list and returns early; the code after the last test
// is for the dialogs. A new value of TJeuVitrine without a branch of its own would show the
// dialogs too, but without their toasts.
TVitrineDialogues::TVitrineDialogues(TComponent* AOwner, TJeuVitrine AJeu)
    : TForm(AOwner), FJeu(AJeu) {
    // Keeps the position given by SetBounds when the form is shown.
    Position = poDesigned;
    // The spelling set has no size of its own and takes the default, 1500 by 1280.
    SetBounds(0, 0, Largeur(AJeu), Hauteur(AJeu));
    SetColor(VXJeuxCouleurs::CouleurFond());
    if (FJeu == TJeuVitrine::Orthographe) {
        SetCaption(u"Vitrine de l'orthographe");
        // ---- The spelling windows. ----
        AjouterFenetre(u"Zones de saisie avec correction", CreerVitrineOrthographeCadre(this));
        AjouterFenetre(u"Sans bandeau du compteur", CreerVitrineOrthographeMenus(this));
        AjouterFenetre(u"Correcteur orthographique", CreerVitrineOrthographeDialogue(this));
        AjouterFenetre(u"Dictionnaires personnalisés", CreerVitrineOrthographeDictionnaires(this));
        // ---- End of the spelling windows. ----
        return;
    }
    if (FJeu == TJeuVitrine::Console) {
        SetCaption(u"Vitrine de la console");
        // The helper receives the form itself, whose AjouterFenetre is public, and not a list to
        // fill.
        AjouterFenetresConsole(*this);
        return;
    }
    if (FJeu == TJeuVitrine::Courriel) {
        SetCaption(u"Vitrine des écrans de messagerie");
        AjouterFenetresCourriel(*this);
        return;
    }
    if (FJeu == TJeuVitrine::MiseAJour) {
        SetCaption(u"Vitrine des questions de mise à jour");
        AjouterFenetresMiseAJour(*this);
        return;
    }
    SetCaption(u"Vitrine des dialogues");

    // ---- The windows: one call per kind of box here. ----
    AjouterFenetre(u"Confirmation", CreerVitrineConfirmation(this));
    AjouterFenetre(u"Information", CreerVitrineInformation(this));
    AjouterFenetre(u"Boîte générale", CreerVitrineBoiteGenerale(this));
    AjouterFenetre(u"Saisie d'un texte", CreerVitrineBoiteSaisie(this));
    AjouterFenetre(u"Cases à cocher et choix", CreerVitrineNCheckBox(this));
    AjouterFenetre(u"Rapport d'erreur", CreerVitrineInformationRapport(this));
    AjouterFenetre(u"Fiche d'aide décrite en JSON", CreerVitrineFicheJson(this));
    AjouterFenetre(u"Attente", CreerVitrinePatience(this));
    AjouterFenetre(u"Attente sans fin", CreerVitrinePatienceInfinie(this));
    AjouterFenetre(u"Certificat", CreerVitrineCertificat(this));
    AjouterFenetre(u"Choix d'un certificat", CreerVitrineChoixCertificat(this));
    // ---- End of the windows. ----
}

// The entries hold plain pointers and nothing is deleted here: the windows go with their owner.
TVitrineDialogues::~TVitrineDialogues() = default;

// Only records the window. One added after the first showing stays in the list without being
// shown, unless MontrerFenetres is called again.
void TVitrineDialogues::AjouterFenetre(const String& ATitre, TCustomForm* AFenetre) {
    if (AFenetre == nullptr) return;
    FEntrees.push_back({ATitre, AFenetre});
}

void TVitrineDialogues::DoShow() {
    TForm::DoShow();
    if (!FMontrees) {
        // Set before the call, so that a second DoShow, even one raised while the windows are
        // being shown, doesn't place everything twice.
        FMontrees = true;
        MontrerFenetres();
    }
}

void TVitrineDialogues::MontrerFenetres() {
    // The showcase is shown: its pixels are the screen's, so the places
    // below are computed from the windows' own sizes.
    const int marge = MulDiv(kMarge, CurrentPPI(), 96);
    const int hauteurTitre = MulDiv(kHauteurTitre, CurrentPPI(), 96);
    // The dialogs are placed in screen coordinates while the flow counts in client ones; this
    // origin is the difference between them.
    const TPoint origine = ClientOrigin();
    int x = marge, y = marge, hauteurRangee = 0;
    auto placer = [&](const String& ATitre, int ALargeur, int AHauteur) {
        // Wraps when the item would cross the right margin: in a client width of 1500, an item of
        // 500 at x = 1000 ends at 1500, past 1484. The first test lets an item wider than the row
        // stay at its start, where wrapping would only leave an empty row.
        if (x > marge && x + ALargeur > ClientWidth() - marge) {
            x = marge;
            y += hauteurRangee + marge;
            hauteurRangee = 0;
        }
        auto* titre = new TVXLabel(this);
        titre->SetParent(this);
        titre->SetLblStyle(LMainInformation);
        titre->SetLeft(x);
        titre->SetTop(y);
        titre->SetCaption(ATitre);
        // Saved before x moves on: this is the item's own corner, just below its title.
        const TPoint coin{x, y + hauteurTitre};
        x += ALargeur + marge;
        // A row is as high as its tallest item, title included: a window of 200 counts for 222 at
        // 96 DPI.
        hauteurRangee = std::max(hauteurRangee, AHauteur + hauteurTitre);
        return coin;
    };
    // Shown first: a window takes the screen's resolution, and its size
    // with it, when it shows.
    for (const TEntree& entree : FEntrees) {
        entree.Fenetre->Position = poDesigned;
        entree.Fenetre->Show();
    }
    for (const TEntree& entree : FEntrees) {
        TCustomForm& fenetre = *entree.Fenetre;
        // This second pass starts only when every window has been shown, so the widths and heights
        // that decide the wrapping are the final ones.
        const TPoint coin = placer(entree.Titre, fenetre.Width(), fenetre.Height());
        fenetre.SetBounds(origine.X + coin.X, origine.Y + coin.Y, fenetre.Width(),
                          fenetre.Height());
    }
    // Sets grow session after session: the showcase grows to its last row
    // rather than leave windows (and their titles) below its bottom edge.
    auto agrandir = [&] {
        // The running position is captured by reference, so each call sees the latest row. With y
        // = 1100, a row of 222 and a margin of 16, the bottom is 1338, and a client height of 1280
        // grows to it; a taller form is never shrunk.
        const int bas = y + hauteurRangee + marge;
        if (bas > ClientHeight()) SetClientSize(ClientWidth(), bas);
    };

    // The other sets stop here, so ZoneToasts() stays null for them.
    if (FJeu != TJeuVitrine::Dialogues) {
        agrandir();
        return;
    }
    // The toasts stand over a control of the showcase: one centred, one in
    // the bottom-right corner.
    const int largeur = MulDiv(kLargeurToasts, CurrentPPI(), 96);
    const int hauteur = MulDiv(kHauteurToasts, CurrentPPI(), 96);
    const TPoint coin = placer(u"Toasts", largeur, hauteur);
    FZoneToasts = new TPanel(this);
    FZoneToasts->SetParent(this);
    // The panel is a child of the form, so its corner is used as it is, without the screen origin
    // added for the windows.
    FZoneToasts->SetBounds(coin.X, coin.Y, largeur, hauteur);
    FZoneToasts->SetColor(VXJeuxCouleurs::CouleurFondGrise());
    auto* centre = new TVXToastForm(FZoneToasts);
    centre->Afficher(1, u"En cours de sélection", false);
    // A second panel fills the first, which gives each toast a control of its own to stand over.
    auto* zoneBas = new TPanel(this);
    zoneBas->SetParent(FZoneToasts);
    zoneBas->SetBounds(0, 0, largeur, hauteur);
    zoneBas->SetAlign(alClient);
    zoneBas->SetColor(VXJeuxCouleurs::CouleurFondGrise());
    auto* bas = new TVXToastForm(zoneBas);
    bas->Afficher(0, u"Paramètres enregistrés", true);
    // Needed after the toasts' panel has been placed, as it may have opened a new row.
    agrandir();
}

}  // namespace vx
