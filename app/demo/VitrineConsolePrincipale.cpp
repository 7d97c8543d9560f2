// The console's main-window look and its simple messages, HTML error box
// and value entry, for the console's showcase.

#include <utility>

#include "app/demo/VitrineConsole.h"
#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/assistance/BoutonAssistance.h"
#include "ui/controls/communs/ToolBar.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/messagesskin/FrameAfficHtml.h"
#include "ui/forms/messagesskin/FrameDeSaisieDiverse.h"
#include "ui/forms/messagesskin/GestionMessageSimpleSkin.h"
#include "ui/forms/principale/EcransPrincipaux.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

// Builds sample windows and hands them to the caller, without showing them here. The main window
// is assembled in its constructor: a title strip, under it a dark bar whose right panel holds the
// lock and support buttons and whose remaining width is the tool bar, then two lines of text. The
// four simple messages go through one helper that fixes the arguments they share, while the HTML
// error and the value entry call their own builders directly.
constexpr TColor kGrisFonce(0x4B4B4B);
// The bar's height, the lock's vertical centring and the top of the text lines all derive from
// this, so they move together when it changes. The support button's top is a plain 2 and has to be
// adjusted by hand.
constexpr int kHauteurBarre = 40;

// A lock over nothing, unlocked, that never locks by itself: the showcase
// shows its button only.
class TVerrouillageVitrine : public TCustomVerrouillageAdmin {
public:
    TVerrouillageVitrine() : TCustomVerrouillageAdmin(nullptr) {}
    // One flag answers both questions: with nothing under the lock, "locked" and "everything
    // locked" cannot differ.
    bool EstVerrouille() override { return FVerrou; }
    bool ToutEstVerrouille() override { return FVerrou; }

protected:
    // Only records the requested state, which the two queries above then report; no control is
    // hidden or disabled, and the second argument is ignored.
    void AppliquerVerrouillage(bool AVerrou, bool) override { FVerrou = AVerrou; }

private:
    bool FVerrou = false;
};

class TVitrineFenetrePrincipale : public TForm {
public:
    explicit TVitrineFenetrePrincipale(TComponent* AOwner) : TForm(AOwner) {
        SetCaption(u"Console d'administration");
        SetBounds(0, 0, 460, 170);
        SetColor(VXJeuxCouleurs::CouleurFond());
        FVerrouillage = Creer<TVerrouillageVitrine>();
        FVerrouillage->ActiverControleActivite(false);

        auto* bandeau = new TBorderPanel(this);
        auto* fond = new TVXSkinPanel(this);
        fond->SetParent(this);
        // Given before alTop, so that the bar already lies below the title strip when it is
        // aligned and does not land above it.
        fond->SetTop(bandeau->Height());
        fond->SetHeight(kHauteurBarre);
        fond->SetAlign(alTop);
        fond->SetColor(kGrisFonce);

        auto* droite = new TVXSkinPanel(this);
        droite->SetParent(fond);
        // Wide enough for both buttons: the lock covers 6 to 34 and the support button 40 to 144,
        // which leaves 6 at the right edge.
        droite->SetWidth(150);
        droite->SetAlign(alRight);
        droite->SetColor(kGrisFonce);
        auto* verrou = new TVXFlatBoutonImage(this);
        verrou->SetParent(droite);
        // With a bar of 40 and a button of 28 the top is (40 - 28) / 2 = 6, the same as the left
        // margin.
        verrou->SetBounds(6, (kHauteurBarre - 28) / 2, 28, 28);
        FVerrouillage->ConfigurerBoutonVerrouillage(verrou);
        verrou->SetGlypheBlanc(true);
        // The web server's support actions, without a server: its click
        // opens the support window.
        auto* assistance = new TBoutonAssistance(
            droite, VXJeuxCouleurs::JeuNeutre(),
            RefPtr<IFournisseurActionsAssistance>(
                Creer<TFournisseurActionsAssistanceAdminServeurOV>(nullptr, u"AssistanceLogoOV")));
        // Centred on the bar, beside the lock.
        assistance->SetBounds(40, 2, 104, assistance->Height());

        auto* barre = new TVXToolBar(this);
        barre->SetParent(fond);
        // Takes the width that the right-aligned panel leaves in the bar.
        barre->SetAlign(alClient);
        for (const char16_t* libelle : {u"Serveurs", u"Utilisateurs", u"Publications"})
            barre->AjouterBouton(libelle);
        AppliquerCouleursBarre(barre, true);
        // Read after AppliquerCouleursBarre, so that the strip gets the background the tool bar
        // ends up with.
        bandeau->SetCouleur(barre->FCouleurFond);

        // The number is the line's rank, not a position: rank 0 is placed 40 + 16 = 56 below the
        // title strip and rank 1 at 56 + 22 = 78.
        for (const auto& [ligne, libelle] :
             {std::pair{0, u"La barre du haut déplace la fenêtre."},
              std::pair{1, u"Le verrou et « Assistance » terminent la barre d'outils."}}) {
            auto* texte = new TVXLabel(this);
            texte->SetParent(this);
            texte->SetLeft(12);
            texte->SetTop(bandeau->Height() + kHauteurBarre + 16 + 22 * ligne);
            texte->SetCaption(libelle);
        }
    }

private:
    // The form's own reference keeps the lock alive once the constructor has returned.
    RefPtr<TVerrouillageVitrine> FVerrouillage;
};

// Takes the kind first, then text and title, and reorders them for the builder; text and title are
// both strings, so swapping them would still compile.
TCustomForm* Message(TComponent* AOwner, TypeMessageSimple AType, const String& ATexte,
                     const String& ATitre, TypeBoutonsMessageSimple ABoutons) {
    return CreerBoiteMessageSimple(AOwner, ATexte, ATitre, AType, ABoutons, true, 0, 0);
}

}  // namespace

TCustomForm* CreerVitrineFenetrePrincipale(TComponent* AOwner) {
    return new TVitrineFenetrePrincipale(AOwner);
}

TCustomForm* CreerVitrineMessageInformation(TComponent* AOwner) {
    return Message(AOwner, tmsInformation,
                   u"Les droits des 12 utilisateurs du groupe « Vie scolaire » ont été mis à jour.",
                   u"Droits enregistrés", {bmsOK});
}

TCustomForm* CreerVitrineMessageConfirmation(TComponent* AOwner) {
    return Message(AOwner, tmsConfirmation,
                   u"Le serveur « Lycée Condorcet » sera arrêté pour tous ses utilisateurs.",
                   u"Arrêter le serveur ?", {bmsOui, bmsNon});
}

TCustomForm* CreerVitrineMessageErreur(TComponent* AOwner) {
    return Message(AOwner, tmsErreur,
                   u"La connexion au serveur a été refusée : le certificat présenté a expiré le "
                   u"3 septembre.",
                   u"Connexion impossible", {bmsOK});
}

TCustomForm* CreerVitrineMessageFiche(TComponent* AOwner) {
    return Message(AOwner, tmsFiche,
                   u"La sauvegarde de la base a été faite dans le dossier des archives.\r\n"
                   u"Elle sera gardée 30 jours.",
                   u"Sauvegarde de la base", {bmsAnnuler, bmsOK});
}

TCustomForm* CreerVitrineErreurHtml(TComponent* AOwner) {
    // The last argument is an HTML fragment with its own tags; the texts before it carry none.
    return CreerBoiteErreurHtml(
        AOwner, u"Publication", u"La publication n'a pas pu être envoyée au serveur web.",
        u"le serveur a répondu 503 (service indisponible)",
        u"<p>Réponse du serveur :</p><ul><li>Service <b>indisponible</b> pendant la "
        u"maintenance</li><li>Nouvel essai conseillé dans 10 minutes</li></ul>");
}

TCustomForm* CreerVitrineSaisieValeur(TComponent* AOwner) {
    // The builder returns a structure; only its box is passed on, and the rest goes with the
    // temporary.
    return CreerBoiteSaisieValeur(
               AOwner, TypeValeurProp::DepuisInteger(2), u"Niveau de détail du journal",
               kSaisieInteger, {u"Erreurs", u"Avertissements", u"Informations", u"Détails"}, 0, 4)
        .Boite;
}

}  // namespace vx
