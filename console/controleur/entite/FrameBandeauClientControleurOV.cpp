/*
 * Builds the banner's panels, labels and button, then ties them to one entity. Attacher must
 * follow construction: it stores the entity that Menus dereferences and creates the two links, one
 * reporting state changes and one driving the connect button. A state change runs through
 * SurChangementEtat, which refreshes the banner, forces a refresh of the entity and then acts on
 * the tabs or the lock. The instantiator at the end keeps this order and binds the about item,
 * whose handler holds a bare pointer to the banner until the destructor clears it.
 */
#include "console/controleur/entite/FrameBandeauClientControleurOV.h"

#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "console/controleur/entite/I_AfficheurAProposDeOV.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "console/users/EcranMotDePasse.h"
#include "foundation/core/Exception.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"

namespace vx {

namespace {
// At 96 DPI.
constexpr int kLargeur = 600;
constexpr int kHauteur = 64;
constexpr int kHauteurSeparation = 3;
constexpr int kLargeurBouton = 130;
constexpr int kHauteurBouton = 28;
constexpr int kMargeBouton = 6;
constexpr int kTailleTitre = 18;
constexpr int kTailleEtat = 14;
}  // namespace

TFrameBandeauClientControleurOV::TFrameBandeauClientControleurOV(TComponent* AOwner,
                                                                 TVXSkinData* ASkinData)
    : TVXSkinFrame(AOwner, ASkinData) {
    SetName(u"FrameBandeauClientControleurOV");
    SetBounds(0, 0, kLargeur, kHauteur);
    // The bottom strip is placed before the client panel, which then fills what is left of the
    // frame.
    PanelSeparation = PlacerAligne<TVXSkinPanel>(this, this, u"PanelSeparation", alBottom);
    PanelSeparation->SetHeight(kHauteurSeparation);
    PanelSeparation->SetMargins({0, 0, 0, 0});
    PanelEtat = PlacerAligne<TVXSkinPanel>(this, this, u"PanelEtat", alClient);
    PanelEtat->SetMargins({0, 0, 0, 0});
    LabelGestionDesPlannings =
        PlacerAligne<TVXLabel>(this, PanelEtat, u"LabelGestionDesPlannings", alTop);
    LabelGestionDesPlannings->SetCaption(
        ChargerChaineRessource(ClientControleur_RS_GestionDesPlannings));
    LabelGestionDesPlannings->Font().SetSize(kTailleTitre);
    LabelGestionDesPlannings->Font().SetStyle(TFontStyles{fsBold});
    LabelEtat = PlacerAligne<TVXLabel>(this, PanelEtat, u"LabelEtat", alTop);
    LabelEtat->Font().SetSize(kTailleEtat);
    LabelEtat->Font().SetStyle(TFontStyles{fsBold});
    BtnAction = new TVXButton(this);
    BtnAction->SetName(u"BtnAction");
    BtnAction->SetParent(PanelEtat);
    BtnAction->SetBounds(0, 0, kLargeurBouton, kHauteurBouton);
    // At once on each size change, and again once a burst of them is over:
    // a panel sized before it is shown may never get the late call.
    PanelEtat->OnPreResize = [this](TControl*) { PlacerBouton(); };
    PanelEtat->OnPostResize = [this](TControl*) { PlacerBouton(); };

    ActionModifierMotDePasse =
        Creer<TAction>(ChargerChaineRessource(BandeauClientControleur_RS_ModifierMotDePasse));
    ActionModifierMotDePasse->Category = u"FICHIER";
    // Evaluated again at each update of the action, so the entry follows the connection; before
    // Attacher the state counts as 0.
    ActionModifierMotDePasse->OnUpdate = [this](TAction*) {
        const std::uint8_t etat = FEntite ? FEntite->GetEtatConnexionControleur() : 0;
        ActionModifierMotDePasse->SetVisible(EtatControleurConnecte(etat));
    };
    ActionModifierMotDePasse->OnExecute = [this](TAction*) {
        // The password screen opens only once VerifierAuthentification has succeeded.
        if (FEntite && FEntite->VerifierAuthentification())
            TEcranMotDePasse::ModifierMotDePasse(
                RefPtr<IGestionBaseUtilisateurs>(FEntite->BaseUtilisateurs()));
    };

    LierCouleurSeparationAuSkin(*this, *PanelSeparation, ASkinData);
    PlacerBouton();
}

TFrameBandeauClientControleurOV::~TFrameBandeauClientControleurOV() {
    // Both links go first: the state reaction captures this banner, and the button link's
    // destructor still writes to BtnAction.
    FLien.reset();
    FLienBouton.reset();
    // The main window's lists may still hold the action.
    ActionModifierMotDePasse->OnUpdate = nullptr;
    ActionModifierMotDePasse->OnExecute = nullptr;
    // The configuration menu outlives the banner: its about item must not
    // reach it any more.
    if (ActionAPropos) ActionAPropos->OnExecute = nullptr;
}

// Keeps the button against the right edge, less its margin, and centred in height. For a panel of
// 600 by 61 and a button of 130 by 28, left is 600 - 130 - 6 = 464 and top is 33 / 2 = 16, the
// half being dropped.
void TFrameBandeauClientControleurOV::PlacerBouton() {
    BtnAction->SetLeft(PanelEtat->Width() - BtnAction->Width() - kMargeBouton);
    BtnAction->SetTop((PanelEtat->Height() - BtnAction->Height()) / 2);
}

void TFrameBandeauClientControleurOV::Attacher(TEntiteAdministrable* AEntite,
                                               TMenuItem* AMenuPrincipal) {
    // The cast yields null for a null entity as well as for one of another class, and the throw
    // comes before any member is changed.
    auto* entite = dynamic_cast<TGestionServeurAdministreClientControleur*>(AEntite);
    if (!entite) throw EArgumentException(u"TFrameBandeauClientControleurOV.Attacher");
    FEntite = entite;
    FMenuPrincipal = AMenuPrincipal;
    FLien = std::make_unique<TLienBandeauServeurAdministre>(
        *FEntite, this,
        TLienBandeauServeurAdministre::TypeReactions{nullptr, [this] { SurChangementEtat(); }});
    FLienBouton =
        std::make_unique<TLienBoutonAction>(BtnAction, RefPtr<TAction>(FEntite->ActionConnexion()));
    // Shows the state the entity is already in, without waiting for its next change.
    Actualiser();
}

// Needs Attacher first, since the entity is read without a test. The connect action goes under the
// file menu, the password change one level lower, under its utilities submenu.
std::vector<TypeInfosMenus> TFrameBandeauClientControleurOV::Menus() {
    const String fichier = ChargerChaineRessource(BandeauClientControleur_RS_Fichier);
    return {UtilitairesAffichageAdminServeur::CreerInfosMenus(
                {fichier}, {}, {}, {RefPtr<TAction>(FEntite->ActionConnexion())}, {}),
            UtilitairesAffichageAdminServeur::CreerInfosMenus(
                {fichier, ChargerChaineRessource(BandeauClientControleur_RS_Utilitaires)}, {}, {},
                {ActionModifierMotDePasse}, {})};
}

void TFrameBandeauClientControleurOV::Actualiser() {
    if (!FEntite) return;
    LabelEtat->SetCaption(FEntite->GetLibelleEtatConnexion());
    // The connect action's caption comes from its update.
    if (FLienBouton) FLienBouton->Actualiser();
}

// Hands out the pointer without counting it: _AddRef and _Release are fixed at -1, so a held
// reference does not keep the banner alive.
HRESULT TFrameBandeauClientControleurOV::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFrameBandeauClientControleurOV::SurChangementEtat() {
    Actualiser();
    FEntite->ForcerActualisation(true, 0, 0);
    // The state is read after the forced refresh, so the branch taken matches the state at that
    // point.
    switch (FEntite->GetEtatConnexionControleur()) {
        case kEtatControleurLogue:
            // With authentication required, the tab's display object is looked up and activated;
            // otherwise the tab control goes there by address. If the lookup finds nothing or
            // there is no tab control, no tab is activated here.
            if (FEntite->AuthentificationNecessaire()) {
                if (TObjetAffichage* onglet =
                        FEntite->CollectionAffichage()->GetItemFromID(kOngletListePlannings))
                    ActiverObjetAffichage(onglet, true, false);
            } else if (FEntite->ControleOnglets()) {
                FEntite->ControleOnglets()->ActiverParAdresse(kOngletListePlannings, false);
            }
            break;
        // Linked but not logged in: neither the tabs nor the lock are touched here.
        case kEtatControleurConnecte:
            break;
        default:
            // Without the link nobody can log in: a locked console would
            // stay locked for good.
            if (FEntite->Verrouillage()) FEntite->Verrouillage()->Verrouiller(false);
            break;
    }
}

// Shows nothing when no about box is registered among the extensions.
void TFrameBandeauClientControleurOV::AfficherAPropos() {
    RefPtr<IAfficheurAProposDeOV> afficheur;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(afficheur) ||
        !afficheur)
        return;
    const std::uint8_t etat = FEntite ? FEntite->GetEtatConnexionControleur() : 0;
    const bool connu = EtatControleurConnecte(etat);
    // The last argument is true when the controller is connected but no peer offers the
    // information functions; without a connection it is false and no peer is looked up.
    afficheur->AfficherAProposDe(
        nullptr, connu,
        connu && !FEntite->GetInterlocuteur(kFonctionsInterlocuteurInformationsControleur));
}

TVXSkinFrame* TInstanciateurFrameBandeauClientControleurOV::CreerFrameBandeau(
    TComponent* AOwner, TMenuItem* AMenuPrincipal, TEntiteAdministrable* AEntite,
    TVXSkinData* ASkinData, TColor ACouleurFond, const String& ALogo,
    TGestionMenuConfiguration* AGestionMenuConfiguration, std::vector<TypeInfosMenus>& AMenus,
    RefPtr<IInterface>& AFournisseurActionsAssistance) {
    auto* bandeau = new TFrameBandeauClientControleurOV(AOwner, ASkinData);
    bandeau->SetColor(ACouleurFond);
    bandeau->Attacher(AEntite, AMenuPrincipal);
    AMenus = bandeau->Menus();
    if (AGestionMenuConfiguration) {
        if (AGestionMenuConfiguration->Action_APropos) {
            bandeau->ActionAPropos = AGestionMenuConfiguration->Action_APropos;
            bandeau->ActionAPropos->OnExecute = [bandeau](TAction*) { bandeau->AfficherAPropos(); };
        }
        if (AGestionMenuConfiguration->Action_AProposDeLaBase) {
            AGestionMenuConfiguration->Action_AProposDeLaBase->SetVisible(false);
            AGestionMenuConfiguration->Action_AProposDeLaBase->OnExecute = nullptr;
        }
    }
    // The support window's actions of this entity, under the header picture
    // the main window was given.
    AFournisseurActionsAssistance = RefPtr<IInterface>(static_cast<IFournisseurActionsAssistance*>(
        Creer<TFournisseurActionsAssistanceAdminServeurOV>(AEntite, ALogo)));
    return bandeau;
}

}  // namespace vx
