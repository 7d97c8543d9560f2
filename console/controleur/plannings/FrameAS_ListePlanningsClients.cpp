/*
 * Shows the plannings of one user in a list, with a button and a context menu that act on the
 * selected rows. A refresh asks UtilisateurListe for the user, hands number and filter to the
 * content object, then refills the list. The content object reads rows and publications, and its
 * operations object does the service work. Button and menu are both worked out from the selection
 * and the service state, so MajBouton runs again after each refresh, selection change or command.
 * The constructor builds the controls; InitialiserApresCreation must follow to attach the content
 * and register for refreshes, which the destructor undoes.
 */
#include "console/controleur/plannings/FrameAS_ListePlanningsClients.h"

#include "console/controleur/entite/GestionServeurAdministreClientControleur.h"
#include "console/dialogues/FicheTexteSansEdition.h"
#include "console/menus/BouclierElevation.h"
#include "console/menus/BoutonBouclier.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/menus/MenuVelmont.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/QuiUTI.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 520;
// Together with the width, this is only the starting size: the frame is aligned to its parent's
// client area right after SetBounds.
constexpr int kHauteur = 360;
constexpr int kHauteurBouton = 32;
constexpr int kLargeurBouton = 220;
constexpr int kMarge = 6;
// The naming mode of the session user's display name.
constexpr std::uint8_t kModeLibelleUtilisateur = 5;

}  // namespace

TFrameAS_ListePlanningsClients::TFrameAS_ListePlanningsClients(
    TComponent* AOwner, TGestionServeurAdministre* AEntite,
    TypeCollaborateursPublication ACollaborateurs)
    : TVXSkinFrame(AOwner), FEntite(AEntite) {
    // The frame owns each control made here, while the panel given as second control is the one it
    // is placed in. The button strip and the title strip take the top of PanelPrincipal, and
    // PanelListe gets what remains.
    SetBounds(0, 0, kLargeur, kHauteur);
    SetAlign(alClient);
    PanelPrincipal = PlacerAligne<TVXSkinPanel>(this, this, u"PanelPrincipal", alClient);
    PanelPrincipal->OnResize = [this](TControl*) { PanelPrincipalResize(); };
    PanelBouton = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelBouton", alTop);
    PanelBouton->SetHeight(kHauteurBouton);
    BtnInstaller = PlacerAligne<TBoutonBouclier>(this, PanelBouton, u"BtnInstaller", alLeft);
    BtnInstaller->SetWidth(kLargeurBouton);
    BtnInstaller->SetCaption(ChargerChaineRessource(FrameListePlanningsClients_RS_Installer));
    BtnInstaller->OnClick = [this](TControl*) { BtnInstallerClick(); };
    // Hidden until MajBouton finds a selected row the button can act on. The caption set above is
    // only a starting value, since MajBouton chooses one before it shows the button.
    BtnInstaller->SetVisible(false);
    PanelTitreListe = PlacerAligne<TVXPanelTitre>(this, PanelPrincipal, u"PanelTitreListe", alTop);
    PanelTitreListe->SetCaption(String());
    PanelListe = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelListe", alClient);

    Liste = TListeSelec::CreateAvecExportCSV(this, this);
    Liste->SetParent(PanelListe);
    Liste->SetAlign(alTop);
    // The widths add up to 500, which fits in the 514 that PanelPrincipalResize leaves the list in
    // a panel 520 wide (520 - 6).
    Liste->DefinirColonnes({kColonneNomPlanning, kColonneLocalisation, kColonneAdministrateurs},
                           {200, 150, 150});
    Liste->SetHauteursLignesTitre({1.0});
    Liste->SetColonnesEditables(
        {kColonneNomPlanning, kColonneLocalisation, kColonneAdministrateurs}, {});
    // The menu is built anew for the rows passed in, so its items follow the service state at that
    // moment.
    Liste->SetPopupMenuProc([this](TVXPopupMenu* AMenu, TListeSelec*, const TLignesSelec& ALignes) {
        RemplirMenuContextuel(AMenu, ALignes);
    });

    FContenu = Creer<TContenuListePlanningsClients>(std::move(ACollaborateurs));
    // Gives the operations object a way to refill the list, which it uses after removing a
    // service. The callback goes through this frame, so it must not be called once the frame is
    // gone.
    FContenu->Operations().ActualiserListe = [this] { Liste->Actualiser(true); };
    // The default source of the user, which can be replaced from outside. Without an entity, a
    // session or a TQuiUTI behind the session, it returns number 0 and an empty name. The RefPtr
    // holds the session while its user is being read.
    UtilisateurListe = [this] {
        TypeUtilisateurListe utilisateur;
        if (!FEntite) return utilisateur;
        const RefPtr<ISessionUtilisateur> session = FEntite->GestionSessions().GetSessionCourante();
        if (auto* qui = session ? dynamic_cast<TQuiUTI*>(session->GetQui()) : nullptr) {
            utilisateur.Numero = qui->GetNumeroUtilisateur();
            utilisateur.Nom = qui->GetLibelle(kModeLibelleUtilisateur);
        }
        return utilisateur;
    };
}

void TFrameAS_ListePlanningsClients::InitialiserApresCreation() {
    // The content has to be attached before the entity knows the frame, because a refresh from the
    // entity fills the list. The last call fills it a first time without waiting for such a pass.
    Liste->SetContenu(FContenu.get(), {cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome});
    if (FEntite) FEntite->AjouterActualisable(this, true);
    Actualiser();
}

TFrameAS_ListePlanningsClients::~TFrameAS_ListePlanningsClients() {
    // Unregistered first, with the same arguments as at registration, so that no refresh reaches a
    // frame whose list and content are being taken apart.
    if (FEntite) FEntite->EnleverActualisable(this, true);
    // The list asks its content until it goes: it lets go of it first.
    if (Liste) Liste->DetacherContenu();
    FContenu = nullptr;
}

// The pointers handed out carry no ownership: _AddRef and _Release only return -1, so the lifetime
// of the frame does not depend on who holds an interface.
HRESULT TFrameAS_ListePlanningsClients::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IContainerListeSelec::IID) {
        *AObjet = static_cast<IContainerListeSelec*>(this);
        return S_OK;
    }
    // IInterface is answered through IActualisable, so that a request for the base interface gets
    // the same pointer each time.
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// Also runs on each call from the entity's refresh service, so it must work without a user: the
// number is then 0 and the title ends after the fixed words.
void TFrameAS_ListePlanningsClients::Actualiser() {
    const TypeUtilisateurListe utilisateur =
        UtilisateurListe ? UtilisateurListe() : TypeUtilisateurListe{};
    const String& nom = utilisateur.Nom;
    PanelTitreListe->SetCaption(ChargerChaineRessource(FrameListePlanningsClients_RS_PlanningsDe) +
                                u" " + nom);
    Liste->SetVisible(true);
    // Number and filter are set before the list is refilled, so that the refill below already
    // works with the new values.
    FContenu->NumeroUtilisateur = utilisateur.Numero;
    // An entity of another type, or none at all, gives a null cast and so a filter of 0.
    auto* controleur = dynamic_cast<TGestionServeurAdministreClientControleur*>(FEntite);
    FContenu->FiltrePlanning = controleur ? controleur->GetNumeroServeurDonnees() : 0;
    Liste->Actualiser(true);
    MajBouton(Liste->GetLignesSelectionnees());
}

// False with no row, with several rows or when the row cannot be read. AContenu may be used only
// after true.
bool TFrameAS_ListePlanningsClients::LigneUnique(const TLignesSelec& ALignes,
                                                 TypeContenuLigne& AContenu) {
    return ALignes.size() == 1 && FContenu->LireLigne(ALignes.front(), AContenu);
}

// Starts from hidden and without shield, and sets both at the end on every path. An empty or
// multiple selection, or a row that is neither a readable publication nor an existing planning,
// therefore hides the button whatever it showed before.
void TFrameAS_ListePlanningsClients::MajBouton(const TLignesSelec& ALignes) {
    TypeContenuLigne ligne;
    bool visible = false;
    bool bouclier = false;
    if (LigneUnique(ALignes, ligne)) {
        TypeServeurSecondaire publication;
        if (FContenu->LirePublication(ligne, publication)) {
            const TypeEtatServicePublication etat = FContenu->EtatService(publication);
            // Not installed gives Installer, installed but stopped gives Démarrer, installed and
            // not stopped gives Administrer. Installe is tested first, so Arrete counts only for
            // an installed service.
            BtnInstaller->SetCaption(
                ChargerChaineRessource(!etat.Installe ? FrameListePlanningsClients_RS_Installer
                                       : etat.Arrete  ? FrameListePlanningsClients_RS_Demarrer
                                                      : FrameListePlanningsClients_RS_Administrer));
            // Installing or starting a Windows service needs the rights.
            bouclier = (!etat.Installe || etat.Arrete) && !Administrateur();
            const String& machine = publication.ParametresPublication.NomMachineLocal;
            // A publication tied to another machine is offered only while its state is ES_Arrete.
            // With one tied to machine B and in use, the button is hidden on A and shown on B;
            // with no machine stored it is shown on both. The names are compared exactly.
            visible = machine.empty() || machine == FContenu->Operations().Machine.NomComplet ||
                      publication.Etat == ES_Arrete;
        } else if (FContenu->PlanningExiste(ligne)) {
            BtnInstaller->SetCaption(
                ChargerChaineRessource(FrameListePlanningsClients_RS_CreerPublication));
            visible = true;
        }
    }
    BtnInstaller->SetBouclier(bouclier);
    BtnInstaller->SetVisible(visible);
}

void TFrameAS_ListePlanningsClients::SurChangementSelection(IListeSelec*) {
    MajBouton(Liste->GetLignesSelectionnees());
}

// The selection is read again at the click instead of being remembered from the last update. The
// button is recomputed afterwards because the action may have changed the state it stands for.
void TFrameAS_ListePlanningsClients::BtnInstallerClick() {
    TypeContenuLigne ligne;
    if (LigneUnique(Liste->GetLignesSelectionnees(), ligne)) FContenu->Installer(Liste, ligne);
    MajBouton(Liste->GetLignesSelectionnees());
}

// The positions in the result matter: the shield loop below and the separators in
// RemplirMenuContextuel count on the service items at 4 to 7 and the GUID at 8. An item added or
// moved means adjusting both.
std::vector<TypeItemMenuPlannings> TFrameAS_ListePlanningsClients::ItemsMenu(
    const TLignesSelec& ALignes) {
    std::vector<TypeItemMenuPlannings> items;
    if (ALignes.empty()) return items;
    bool planningChoisi = false;
    bool publicationChoisie = false;
    TypeContenuLigne planning, publication;
    // Keeps the first planning row and the first publication row in the order of the selection,
    // and passes over rows that can no longer be read. With several publications selected, the
    // first one alone decides which items are shown and enabled.
    for (const std::int32_t l : ALignes) {
        TypeContenuLigne ligne;
        if (!FContenu->LireLigne(l, ligne)) continue;
        if (ligne.GenreLigne == kLignePlanning && !planningChoisi) {
            planningChoisi = true;
            planning = ligne;
        } else if (ligne.GenreLigne == kLignePublication && !publicationChoisie) {
            publicationChoisie = true;
            publication = ligne;
        }
    }
    TypeServeurSecondaire article;
    // The test of publicationChoisie comes first, so that no lookup is made with a record that was
    // never filled.
    const bool existe = publicationChoisie && FContenu->LirePublication(publication, article);
    const TypeEtatServicePublication etat =
        existe ? FContenu->EtatService(article) : TypeEtatServicePublication{};
    // One planning row in the selection is enough to hide everything that acts on a publication,
    // even if publications are selected too.
    const bool surPublication = existe && !planningChoisi;
    const auto texte = [](const ChaineRessource& A) { return ChargerChaineRessource(A); };
    const bool creer = !publicationChoisie && FContenu->PlanningExiste(planning);
    items.push_back({texte(FrameListePlanningsClients_RS_CreerPublication), creer, creer});
    items.push_back({texte(FrameListePlanningsClients_RS_Renommer), surPublication,
                     surPublication && article.Etat == ES_Arrete});
    items.push_back({texte(FrameListePlanningsClients_RS_AdministrerPublication),
                     surPublication && etat.Installe && !etat.Arrete, true});
    items.push_back({texte(FrameListePlanningsClients_RS_SupprimerPublication), surPublication,
                     surPublication && article.Etat == ES_Arrete});
    // The service items stand for the selected publication: none with a
    // planning in the selection.
    items.push_back({texte(FrameListePlanningsClients_RS_DemarrerService),
                     surPublication && etat.Installe, surPublication && etat.Arrete});
    items.push_back({texte(FrameListePlanningsClients_RS_InstallerService),
                     surPublication && !etat.Installe, true});
    items.push_back({texte(FrameListePlanningsClients_RS_ArreterService),
                     surPublication && etat.Installe, etat.Installe && !etat.Arrete});
    items.push_back({texte(FrameListePlanningsClients_RS_SupprimerService),
                     surPublication && etat.Installe, etat.Arrete});
    items.push_back({texte(FrameListePlanningsClients_RS_VoirGUID), TMenuVelmont::EstVisible(),
                     ALignes.size() == 1});
    // The four service items act on a Windows service.
    if (!Administrateur())
        for (std::size_t i = 4; i < 8; ++i) items[i].Bouclier = true;
    return items;
}

// Finds the command by comparing captions, so two items must never share the same text. An empty
// selection or an unreadable first row ends the call before anything is done.
void TFrameAS_ListePlanningsClients::ExecuterItemMenu(const String& ACaption,
                                                      const TLignesSelec& ALignes) {
    const auto est = [&](const ChaineRessource& A) {
        return ACaption == ChargerChaineRessource(A);
    };
    TypeContenuLigne premiere, publication;
    if (ALignes.empty() || !FContenu->LireLigne(ALignes.front(), premiere)) return;
    bool avecPublication = false;
    // The service commands act on this publication only, the first in the selection, even when
    // more are selected.
    for (const std::int32_t l : ALignes) {
        TypeContenuLigne ligne;
        if (FContenu->LireLigne(l, ligne) && ligne.GenreLigne == kLignePublication) {
            publication = ligne;
            avecPublication = true;
            break;
        }
    }
    TOperationsPublication& operations = FContenu->Operations();
    if (est(FrameListePlanningsClients_RS_CreerPublication)) {
        FContenu->Installer(Liste, premiere);
    } else if (est(FrameListePlanningsClients_RS_Renommer)) {
        // Renames the first publication row and stops there. Deletion, by contrast, receives the
        // whole selection.
        for (const std::int32_t l : ALignes)
            if (TypeContenuLigne ligne;
                FContenu->LireLigne(l, ligne) && ligne.GenreLigne == kLignePublication) {
                FContenu->Renommer(Liste, l);
                break;
            }
    } else if (est(FrameListePlanningsClients_RS_SupprimerPublication)) {
        FContenu->Supprimer(Liste, ALignes);
        Liste->Actualiser(true);
    } else if (avecPublication && (est(FrameListePlanningsClients_RS_AdministrerPublication) ||
                                   est(FrameListePlanningsClients_RS_DemarrerService) ||
                                   est(FrameListePlanningsClients_RS_InstallerService))) {
        if (operations.VerifierLancementPublication(publication.NumeroRef))
            operations.InstallerServicePublication(publication.NumeroRef);
    } else if (avecPublication && est(FrameListePlanningsClients_RS_ArreterService)) {
        operations.ArreterServicePublication(publication.NumeroRef);
    } else if (avecPublication && est(FrameListePlanningsClients_RS_SupprimerService)) {
        operations.SupprimerServicePublication(publication.NumeroRef);
    } else if (est(FrameListePlanningsClients_RS_VoirGUID) && ALignes.size() == 1) {
        const TBaseXiUTI* base = operations.Collaborateurs().Base
                                     ? operations.Collaborateurs().Base->GetBaseUTI()
                                     : nullptr;
        // A planning row carries its own number, and 0 stands in the place of the publication. For
        // a publication row, the number of its planning has to come from the stored record, so
        // nothing is shown if that cannot be read.
        if (premiere.GenreLigne == kLignePlanning) {
            AfficherGUIDServeur(base, premiere.NumeroRef, 0, String());
        } else {
            TypeServeurSecondaire article;
            if (FContenu->LirePublication(premiere, article))
                AfficherGUIDServeur(base, article.NumeroServeurDonnees, premiere.NumeroRef,
                                    String());
        }
    }
    MajBouton(Liste->GetLignesSelectionnees());
}

void TFrameAS_ListePlanningsClients::RemplirMenuContextuel(TVXPopupMenu* AMenu,
                                                           const TLignesSelec& ALignes) {
    const std::vector<TypeItemMenuPlannings> items = ItemsMenu(ALignes);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Separators before the service items and before the GUID.
        if (i == 4 || (i == 8 && items[i].Visible)) {
            RefPtr<TMenuItem> separateur(Creer<TMenuItem>());
            // A String moved in: GCC 12 sees a false overlap (-Wrestrict)
            // in assigning the literal in place.
            separateur->Caption = String(u"-");
            AMenu->Items().Add(separateur);
        }
        RefPtr<TMenuItem> item(Creer<TMenuItem>());
        item->Caption = items[i].Caption;
        item->Visible = items[i].Visible;
        item->Enabled = items[i].Enabled;
        if (items[i].Bouclier) item->Bitmap = ImageBouclierElevation();
        // Caption and rows are captured by value, because the handler runs after this method has
        // returned and its items are gone. The command thus acts on the rows the menu was opened
        // for, even if the selection has changed since.
        const String caption = items[i].Caption;
        item->OnClick = [this, caption, ALignes](TMenuItem*) {
            ExecuterItemMenu(caption, ALignes);
        };
        AMenu->Items().Add(item);
    }
}

// The list is aligned to the top, so its height has to be worked out here. Minimum and maximum get
// the same value, which keeps the list from sizing itself otherwise. In a panel 360 high with the
// list starting at 62, that value is 360 - 62 - 6 = 292.
void TFrameAS_ListePlanningsClients::PanelPrincipalResize() {
    const std::int32_t haut = PanelListe->Top() + Liste->Top();
    const std::int32_t hauteur = PanelPrincipal->Height() - haut - kMarge;
    Liste->SetHauteurMaximale(hauteur);
    Liste->SetHauteurMinimale(hauteur);
    if (Liste->Height() > hauteur) Liste->SetHeight(hauteur);
    Liste->SetWidth(PanelPrincipal->Width() - kMarge);
}

// Keeps the entity as a plain pointer that it does not own, both here and in the frames it makes,
// so the entity must outlive them.
TInstanciateurFrameListePlanningsClients::TInstanciateurFrameListePlanningsClients(
    TGestionServeurAdministre* AEntite, TypeCollaborateursPublication ACollaborateurs)
    : TInstanciateurFrameAS(AEntite),
      FServeur(AEntite),
      FCollaborateurs(std::move(ACollaborateurs)) {}

std::unique_ptr<TControl> TInstanciateurFrameListePlanningsClients::CreerFrame(TComponent* AOwner) {
    // The collaborators are passed on without being moved out of the member, so the factory can
    // make a further frame with the same ones.
    return std::unique_ptr<TControl>(
        CreerCadre<TFrameAS_ListePlanningsClients>(AOwner, FServeur, FCollaborateurs));
}

}  // namespace vx
