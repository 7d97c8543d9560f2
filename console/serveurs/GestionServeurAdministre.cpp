/*
 * Keeps the console's side of one administered server and announces its changes to subscribers.
 * Derived classes find the state and hand it to AffecterEtat, which stores it and tells the
 * subscribers; the remote calls go through GetService, which ends in the derived class's
 * TryGetServiceDeGuid. Construction has two stages, because the sessions' makers come from a
 * virtual method that AfterConstruction calls. The login, its token and the sessions form one
 * shared state that SetAuthentificationNecessaire drops together. Three helpers close the file:
 * the wait condition used by ArreterApplication, the deferred login request and the refresh of the
 * tabs.
 */
#include "console/serveurs/GestionServeurAdministre.h"

#include <array>
#include <memory>

#include "application/identite/InformationApplication.h"
#include "console/dialogues/FicheSaisieLibellesServeurAdministre.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/text/Format.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// The console's version as the server entities compare it.
constexpr int kNumerosVersionConsole = 2;

// The remote error page: heading, first line, four checks, the link to the
// connection settings (target, text), then the element that shows the last
// error (identifier, title, text).
constexpr char16_t kPageErreurConnexion[] =
    u"<div style=\"font-size: 12px;\"><p style=\"font-weight: bold;\">%s</p><div>%s</div><ul>"
    u"<li>%s</li><li>%s</li><li>%s</li><li>%s</li><li><a href=\"%s\">%s</a></li></ul>"
    u"<div style=\"color: red;\" id=\"%s\" title=\"%s\">%s</div></div>";
// Counts the places filled from the resource: the opening line, four checks, the link's text and
// the last error's text. The page has eleven places in all; the other four take the heading, the
// server's identifier twice and the element's identifier.
constexpr std::size_t kLignesPageErreur = 7;

// The resource's lines, as many as the page has places for (a translation
// with fewer leaves the last ones empty).
std::array<String, kLignesPageErreur> LignesPageErreur(StringView ATexte) {
    // For "a\r\nb", the first pass finds the break at 1, stores "a" and moves debut to 3; the
    // second finds no break, stores "b" and stops, leaving five empty lines. The seventh line
    // takes all the text that remains, further breaks included, so no text is lost when there are
    // more than seven lines.
    std::array<String, kLignesPageErreur> lignes;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < kLignesPageErreur; ++i) {
        const std::size_t fin = ATexte.find(u"\r\n", debut);
        const bool derniere = i + 1 == kLignesPageErreur || fin == StringView::npos;
        lignes[i] = String(ATexte.substr(debut, derniere ? StringView::npos : fin - debut));
        if (derniere) break;
        debut = fin + 2;
    }
    return lignes;
}

// Read once: a failed look-up of the group is taken as "not a member".
bool LireEstAdministrateur() {
    try {
        return EstMembreAdministrateurs();
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

// The initialisers depend on the order in which the members are declared: FInformationConsole
// comes before the sessions, the version and the server's identity, which all read it once the
// parameter has been moved away. The current session and the two notifiers likewise come before
// FGestionSessions, which receives them. Moving one of these declarations in the class could hand
// over a member not yet built.
TGestionServeurAdministre::TGestionServeurAdministre(
    RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
    RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
    RefPtr<IInformationApplication> AInformationConsole, bool ACreationSuperAdministrateur,
    String AIcone, String AIconeGrande, TypeGenreApplicationVelmont AGenre,
    RefPtr<IAttente> AAttente, THorlogeTicks AHorloge)
    : Ancetre(std::move(AVerrouillage), std::move(ATraitementDiffere), std::move(AIcone),
              std::move(AIconeGrande), std::move(AHorloge)),
      FInformationConsole(std::move(AInformationConsole)),
      FCreationSuperAdministrateurPossible(ACreationSuperAdministrateur),
      FAttente(std::move(AAttente)),
      FEstAdministrateurWindows(LireEstAdministrateur()),
      FMemorisationJetonLogin(Creer<TMemorisationJetonLogin>()),
      FSessionCourante(Creer<TGestionSessionCourante>()),
      FNotifieurChangementSession(Creer<TNotifieurChangementSession>()),
      FNotifieurEventImpactantSession(Creer<TNotifieurEventImpactantSession>()),
      FGestionSessions(Creer<TGestionSessionsUtilisateurs>(
          FInformationConsole, RefPtr<IAccesseurLectureSessionCourante>(FSessionCourante.get()),
          RefPtr<INotifieurChangementSession>(FNotifieurChangementSession.get()),
          RefPtr<INotifieurEventImpactantSessionComplet>(FNotifieurEventImpactantSession.get()),
          std::vector<RefPtr<IAbonneGestionCachesSessions>>{}, nullptr, nullptr)),
      FAbonnesGestionServeurAdministre(
          CreerInvocateurMultiple(TypeInfoDe<IAbonneGestionServeurAdministre>(), geiAbandonner)),
      FAbonnesEvenementLogin(CreerInvocateurMultiple(
          TypeInfoDe<IAbonneEvenementLoginServeurAdministre>(), geiAbandonner)),
      FVersionConsole(FInformationConsole->GetVersion(), kNumerosVersionConsole),
      FInformationServeur(Creer<TInformationApplication>(
          FInformationConsole->GetNom(), FInformationConsole->GetProduit(), AGenre,
          FInformationConsole->GetVersion(), FInformationConsole->GetPlateforme(),
          FInformationConsole->GetPaysDistribution(), 0)) {
    SetEstLocal(false);
    FAuthentificationNecessaire = true;
    SetInformationApplication(FInformationServeur);
}

// The progress windows are hidden before the map lets go of them, since clearing it only releases
// the references. The action can outlive this object, so its handlers, which capture this, are cut
// before the reference is dropped.
TGestionServeurAdministre::~TGestionServeurAdministre() {
    AnnulerProgressions();
    FProgressions.clear();
    if (FActionConnexion) {
        // A list of the main window may still hold the action: it must
        // not call this server any more.
        FActionConnexion->OnUpdate = nullptr;
        FActionConnexion->OnExecute = nullptr;
        if (TActionList* liste = FActionConnexion->GetActionList())
            liste->Enlever(FActionConnexion.get());
        FActionConnexion = nullptr;
    }
    // An exception leaving a destructor would end the program, so a failure to empty the sessions
    // is handed to AbandonnerErreur instead.
    try {
        FGestionSessions->Vider();
    } catch (...) {
        AbandonnerErreur(u"TGestionServeurAdministre.GestionSessions.Vider");
    }
}

// InitialiserSessions is pure virtual here, so it can't be called from the constructor, where the
// derived part does not exist yet. A derived class that overrides this method must call it, or the
// server has no session makers, no tab refresh and a null ActionConnexion.
void TGestionServeurAdministre::AfterConstruction() {
    Ancetre::AfterConstruction();
    InitialiserSessions();
    FActualisationMoteur = Creer<TGestionActualisationMoteurAffichage>(this);
    AjouterExtension(FActualisationMoteur.get(), true, false, false);
    FActionConnexion = Creer<TAction>();
    FActionConnexion->GroupIndex = kGroupeActionConnexion;
    FActionConnexion->OnUpdate = [this](TAction*) { ActualiserActionConnexion(); };
    FActionConnexion->OnExecute = [this](TAction*) { ExecuterActionConnexion(); };
}

void TGestionServeurAdministre::GetDiodeEtLibelleEtat(String& ADiode, String& ALibelle) {
    ADiode.clear();
    ALibelle.clear();
    // States 0 and 1 give a text but no icon, and the text depends on whether the server is local.
    // A state outside the four known ones leaves both results empty, as they were cleared above.
    switch (GetEtat()) {
        case kEtatServeurInaccessible:
        case kEtatServeurInaccessibleServiceInstalle:
            ALibelle = EstLocal()
                           ? ChargerChaineRessource(GestionServeurAdministre_RS_Eteint)
                           : ChargerChaineRessource(GestionServeurAdministre_RS_Inaccessible);
            break;
        case kEtatServeurArrete:
            ADiode = kDiodeRouge;
            ALibelle = ChargerChaineRessource(GestionServeurAdministre_RS_Arrete);
            break;
        case kEtatServeurEnService:
            ADiode = kDiodeVerte;
            ALibelle = ChargerChaineRessource(GestionServeurAdministre_RS_EnService);
            break;
        default:
            break;
    }
}

String TGestionServeurAdministre::GetMessageErreurConnexion() {
    if (EstLocal()) return ChargerChaineRessource(GestionServeurAdministre_RS_ServiceWindowsArrete);
    const std::array<String, kLignesPageErreur> lignes =
        LignesPageErreur(ChargerChaineRessource(GestionServeurAdministre_RS_VeuillezVerifier));
    std::array<String, kLignesPageErreur> echappees;
    // The resource lines are escaped as text, with false for the quotes, because they are placed
    // only between tags and never inside an attribute.
    for (std::size_t i = 0; i < kLignesPageErreur; ++i)
        echappees[i] = FragmentSgml::EchapperCaracteresXml(lignes[i], false);
    // The identifier goes into attributes: its quotes are escaped too, so
    // that no identifier ends the attribute or opens mark-up.
    const String identifiant = FragmentSgml::EchapperCaracteresXml(Identifiant(), true);
    // The arguments must follow the order of the places in kPageErreurConnexion. The identifier is
    // passed twice, once as the link's target and once as the title of the error element.
    return Format(
        kPageErreurConnexion,
        {ChargerChaineRessource(GestionServeurAdministre_RS_ServeurInaccessible), echappees[0],
         echappees[1], echappees[2], echappees[3], echappees[4], identifiant, echappees[5],
         String(kIdErreurConnexion), identifiant, echappees[6]});
}

// False only stores the flag. True stores it first, so that a subscriber asking during SurDeLogin
// already sees that authentication is needed, and the login is forgotten after the subscribers
// have been told, so they can still consult it.
void TGestionServeurAdministre::SetAuthentificationNecessaire(bool AValeur) {
    FAuthentificationNecessaire = AValeur;
    if (!AValeur) return;
    // The login is forgotten even when a subscriber raises.
    const auto oublier = [this] {
        FMemorisationJetonLogin->Oublier();
        // The makers and fillers go with the sessions: registered again,
        // or the next login could open no session.
        FGestionSessions->Vider();
        InitialiserSessions();
        FLoginMemorise = TypeLoginChiffre();
        FMotDePasseMemorise = TypeMotDePasseChiffre();
    };
    try {
        FAbonnesEvenementLogin.GetDiffuseur()->SurDeLogin(true);
    } catch (...) {
        oublier();
        throw;
    }
    oublier();
}

// A look-up that answers True with a null service counts as a failure too, so the caller never
// receives null from here.
RefPtr<IInterface> TGestionServeurAdministre::GetServiceDeGuid(const TGUID& AGuid) {
    RefPtr<IInterface> service;
    if (!TryGetServiceDeGuid(AGuid, service) || !service) LeverServiceNonRecense(AGuid);
    return service;
}

void TGestionServeurAdministre::LeverServiceNonRecense(const TGUID& AGuid) {
    throw EProxyNonRecense_GraveNePasIgnorer(ListeProxiesServicesInvocables_RS_ServiceNonRecense,
                                             {GuidEnTexte(AGuid)});
}

void TGestionServeurAdministre::AffecterLibelles(const String& ANom, const String& ADescription) {
    // Unchanged labels tell nobody. If only the name differs, both values are stored before the
    // single event, so a subscriber reads a consistent pair.
    if (ANom == Nom() && ADescription == Description()) return;
    SetNom(ANom);
    SetDescription(ADescription);
    FAbonnesGestionServeurAdministre.GetDiffuseur()->SurModificationLibelles(
        RefPtr<IGestionServeurAdministre>(this));
}

// The new labels are not stored here: they go to the server, and a refresh is forced once the call
// has succeeded. Nom and Description therefore keep their old values when this method's own work
// ends in an error box or a cancelled dialog.
void TGestionServeurAdministre::ModifierLibelles() {
    if (!VerifierAuthentification()) return;
    String nom, description;
    {
        // The inner block destroys the dialog before the remote call starts; the two texts are
        // copied out for that reason.
        std::unique_ptr<TFicheSaisieLibellesServeurAdministre> fiche(
            CreerVXForm<TFicheSaisieLibellesServeurAdministre>(nullptr));
        fiche->SetLibelles(Nom(), Description());
        if (fiche->ShowModal() != mrOk) return;
        nom = fiche->GetNom();
        description = fiche->GetDescriptif();
    }
    try {
        GetService<IServiceAdministrationApplicatifServeur>()->AffecterLibelles(nom, description);
    } catch (const Exception& e) {
        I_MessageSimple::AfficherErreur(e.Message());
        return;
    }
    ForcerActualisation(true, 0, 0);
}

// The order matters: refreshing is turned off and the current tab cleared first, so that the
// screens stop working on a server about to stop. Then comes the wait, bounded by the condition,
// then the remote stop, and the lock only after that call has returned. Refreshing is not turned
// on again here.
void TGestionServeurAdministre::ArreterApplication() {
    ActiverActualisation(false);
    if (TCollectionAffichage* collection = CollectionAffichage())
        collection->SetObjetAffichageCourant(nullptr);
    try {
        if (TVXControleCollectionAffichage* onglets = ControleOnglets()) {
            onglets->SetEnabled(false);
            onglets->Actualiser(false);
        }
        if (FAttente) {
            RefPtr<TConditionAttenteTraitementDiffere> condition(
                Creer<TConditionAttenteTraitementDiffere>(TraitementDiffere(),
                                                          [this] { return Maintenant(); }));
            FAttente->Attendre(condition.get(), kAttenteArretApplication);
        }
        GetService<IServiceAdministrationApplicatifServeur>()->StopperApplication();
        if (Verrouillage()) Verrouillage()->Verrouiller(true);
    } catch (...) {
        // The application may already be stopping, or the server gone: the
        // state shown will tell, at the next refresh.
        AbandonnerErreur(u"TGestionServeurAdministre.ArreterApplication");
    }
}

void TGestionServeurAdministre::ActiverOnglet(const String& AIdentifiant) {
    TCollectionAffichage* collection = CollectionAffichage();
    // A tab that is already current is left alone, so a repeated call does not move the user away
    // from it.
    if (!collection || collection->ObjetAffichageCourant() || EstInaccessible()) return;
    TObjetAffichage* onglet = collection->GetItemFromID(AIdentifiant);
    if (!onglet) return;
    if (!onglet->Visible()) {
        onglet = nullptr;
        // The search runs in collection order and stops at the first visible tab. With tabs A
        // hidden, B visible and C visible, asking for A gives B. When no tab is visible, nothing
        // is activated.
        for (int i = 0; i < collection->Nombre() && !onglet; ++i) {
            TObjetAffichage* o = collection->GetItemFromIndex(i);
            if (o->Visible()) onglet = o;
        }
        if (!onglet) return;
    }
    // While a login is still needed, activation goes through the entity's own
    // ActiverObjetAffichage; otherwise the tab control is addressed directly, and without a
    // control nothing happens.
    if (AuthentificationNecessaire())
        ActiverObjetAffichage(onglet, true, false);
    else if (TVXControleCollectionAffichage* onglets = ControleOnglets())
        onglets->ActiverParAdresse(onglet->ID(), false);
}

void TGestionServeurAdministre::AjouterProgression(const TGUID& AGuid,
                                                   RefPtr<IProgression> AProgression) {
    // A second window under the same GUID replaces the first in the map.
    FProgressions[AGuid] = std::move(AProgression);
}

void TGestionServeurAdministre::EnleverProgression(const TGUID& AGuid) {
    // Only the entry is removed, without hiding the window; an unknown GUID changes nothing.
    FProgressions.erase(AGuid);
}

bool TGestionServeurAdministre::TryGetProgression(const TGUID& AGuid,
                                                  RefPtr<IProgression>& AProgression) const {
    const auto it = FProgressions.find(AGuid);
    // The output is overwritten in both cases, so a failed search leaves null and not the caller's
    // earlier value. An entry that holds null is reported as not found.
    AProgression = it != FProgressions.end() ? it->second : nullptr;
    return AProgression != nullptr;
}

bool TGestionServeurAdministre::ProgressionEnCours() const {
    for (const auto& [guid, progression] : FProgressions)
        if (progression && progression->EstAffichee()) return true;
    return false;
}

void TGestionServeurAdministre::AnnulerProgressions() {
    // The entries stay in the map after hiding: each window is removed by EnleverProgression or by
    // the destructor.
    for (const auto& [guid, progression] : FProgressions)
        if (progression) progression->Masquer();
}

RefPtr<IInvocateurMultiple> TGestionServeurAdministre::GetInvocateurNotifications(PTypeInfo AType) {
    // Without a peer the answer is null, which callers must test before subscribing.
    const RefPtr<IInterlocuteur> peer = GetInterlocuteur(0);
    return peer ? peer->GetGestionnaireInvocateursMultiples().GetInvocateurMultiple(AType)
                : nullptr;
}

// An empty text is stored as a default value and not enciphered, so that it counts as nothing
// kept. Each call replaces both values, so an empty password also erases the one kept before.
void TGestionServeurAdministre::MemoriserLogin(const String& ALogin, const String& AMotDePasse) {
    FLoginMemorise = ALogin.empty() ? TypeLoginChiffre() : TypeLoginChiffre::Create(ALogin);
    FMotDePasseMemorise =
        AMotDePasse.empty() ? TypeMotDePasseChiffre() : TypeMotDePasseChiffre::Create(AMotDePasse);
}

bool TGestionServeurAdministre::ExtraireLoginMemorise(String& ALogin, String& AMotDePasse) {
    ALogin.clear();
    AMotDePasse.clear();
    // Both parts are required: with a login kept but no password, the call returns False with two
    // empty texts and the login stays. After a success the stored pair is cleared, so a second
    // call returns False until MemoriserLogin is called again.
    if (!EstLoginMemorise() || !EstMotDePasseMemorise()) return false;
    ALogin = FLoginMemorise.EnClair();
    AMotDePasse = FMotDePasseMemorise.EnClair();
    FLoginMemorise = TypeLoginChiffre();
    FMotDePasseMemorise = TypeMotDePasseChiffre();
    return true;
}

void TGestionServeurAdministre::AffecterEtat(std::uint8_t AEtat) {
    // FEtat starts at 0, so a first state of 0 raises no event. Going from 0 to 3 raises one, and
    // setting 3 again raises none. The field is written before the subscribers are called, so
    // Etat() already gives them the new value.
    if (AEtat == FEtat) return;
    FEtat = AEtat;
    FAbonnesGestionServeurAdministre.GetDiffuseur()->SurChangementEtat(
        RefPtr<IGestionServeurAdministre>(this));
}

// ---------------------------------------------------------------------------

TConditionAttenteTraitementDiffere::TConditionAttenteTraitementDiffere(
    RefPtr<IGestionTraitementDiffere> ATraitementDiffere, THorlogeTicks AHorloge)
    : FTraitementDiffere(std::move(ATraitementDiffere)),
      FHorloge(std::move(AHorloge)),
      FDebut(FHorloge()) {}

// FAtteinte latches the result, so once True it stays True even if the waiting treatment has gone
// by the next call. The time test is strict: with a limit of 2000 ms, 2000 elapsed keeps waiting
// and 2001 ends it. FDebut is read from FHorloge, so the clock must stay declared before it. A
// null treatment manager leaves only the stop flag and the time.
bool TConditionAttenteTraitementDiffere::AttenteTerminee(bool AArretEnCours, bool) {
    if (!FAtteinte)
        FAtteinte = AArretEnCours ||
                    (FTraitementDiffere && FTraitementDiffere->ExisteTraitementEnAttente()) ||
                    FHorloge() - FDebut > kAttenteArretApplication;
    return FAtteinte;
}

TTraitementDiffereDeverrouillerGestionServeurAdministre::
    TTraitementDiffereDeverrouillerGestionServeurAdministre(TGestionServeurAdministre* AServeur)
    : TTraitementDiffereAbonneEntiteAdministrable(AServeur) {}

void TTraitementDiffereDeverrouillerGestionServeurAdministre::ExecuterSurEntite(
    TEntiteAdministrable& AEntite) {
    // The conditions are tested when the treatment runs and not when it was queued, since the
    // login may have been given or another server shown in the meantime. An entity of another
    // class is ignored by the cast.
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(&AEntite);
    if (!serveur || !serveur->AuthentificationNecessaire() || !serveur->EstAffichee()) return;
    // No login dialog over a window the user has minimised.
    if (TCustomForm* principale = FormePrincipale();
        principale && principale->WindowState() == wsMinimized)
        return;
    serveur->VerifierAuthentification();
}

void TGestionActualisationMoteurAffichage::Actualiser() {
    // Either pointer can be null, for instance before the tabs are built, and the pass is then
    // skipped. Update reports through changements, so an unchanged collection costs no redraw of
    // the tab control.
    TCollectionAffichage* collection = FEntite->CollectionAffichage();
    TVXControleCollectionAffichage* onglets = FEntite->ControleOnglets();
    if (!collection || !onglets) return;
    std::uint8_t changements = 0;
    collection->Update(FEntite, changements);
    if (changements != 0) onglets->Actualiser(false);
}

}  // namespace vx
