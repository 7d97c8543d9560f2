#include "console/baseutilisateurs/GestionASBaseUTI.h"

#include <algorithm>
#include <memory>

#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "database/session/CallbackFinFabricationFluxNetBase.h"
#include "database/session/GestionNotificationsCommandesModifications.h"
#include "database/session/NotifieurCSCommandesModifications.vxd.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Format.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Qui.h"
#include "users/fichier/NetTableUtilisateurEtapesMigration.h"
#include "users/instanciation/GestionBaseUtilisateurs.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/sessions/ConnexionServiceChiffrementAsymInterlocuteur.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"

namespace vx {

namespace {

// The users base's options and the peers' capability its services are
// reached by, as the console's copy of a web server's base has them.
constexpr std::uint8_t kOptionsBaseUtilisateursServeurHttp = 2;
constexpr std::int32_t kMasqueServicesBaseUtilisateursServeurHttp = 1024;

template <class I>
RefPtr<I> ServicePair(IInterlocuteur& APeer) {
    return Supports<I>(APeer.GetListeProxies().GetProxy(I::IID));
}

// The server's notifications of commands land on the entity's peer, whose
// invokers the server's proxies trigger; the loaded base's receiver listens
// on the base's own peer, which hears nothing from the server. This relay
// brings them over while the extension lives.
class TRelaisCommandesServeur
    : public Implements<TObjetInterfacable, INotifieurCSCommandesModifications> {
public:
    explicit TRelaisCommandesServeur(TGestionASBaseUTI* AGestion) : FGestion(AGestion) {}
    void SurNotificationCommandes(const Octets& AFlux, const TGUID& ASource) override {
        if (FGestion) FGestion->SurCommandesServeur(AFlux, ASource);
    }
    void Oublier() { FGestion = nullptr; }

private:
    TGestionASBaseUTI* FGestion;
};

// A released base's data (20,000 users take 15 to 25 ms to free), freed
// in the next turn of the main loop, which the wait for the server's next
// stream runs while the server writes it; at the latest by Liberer or when
// the holder goes. Without a main loop, freed at once.
class TLiberationDifferee {
public:
    explicit TLiberationDifferee(std::unique_ptr<TBaseXiUTI> ABase)
        : FBase(std::make_shared<std::unique_ptr<TBaseXiUTI>>(std::move(ABase))) {
        if (!*FBase) return;
        if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale())
            boucle->Poster([base = FBase] { base->reset(); });
        else
            Liberer();
    }
    TLiberationDifferee(const TLiberationDifferee&) = delete;
    TLiberationDifferee& operator=(const TLiberationDifferee&) = delete;
    ~TLiberationDifferee() { Liberer(); }
    void Liberer() { FBase->reset(); }

private:
    // Shared with the posted task, which may run after the holder went.
    std::shared_ptr<std::unique_ptr<TBaseXiUTI>> FBase;
};

TInvocateurMultiple<INotifieurCSCommandesModifications> InvocateurCommandes(IInterlocuteur& APeer) {
    return APeer.GetGestionnaireInvocateursMultiples()
        .GetInvocateurMultiple<INotifieurCSCommandesModifications>();
}

}  // namespace

TGestionASBaseUTI::TGestionASBaseUTI(TGestionServeurAdministreSignale& AEntite)
    : Implements(false), FEntite(AEntite), FGarde(AEntite.GetGarde()) {
    FEntite.AjouterExtension(this, true, true, true);
    FEntite.AbonnesEvenementLogin().Abonner(this);

    RefPtr<IFournisseurInterlocuteur> fournisseur(
        vx::Creer<TFournisseurInterlocuteur>(RefPtr<IInterlocuteur>(FEntite.Interlocuteur())));
    PGestionChiffrementAsym chiffrement(
        CreerGestionChiffrementAsymClient(fournisseur, kCapaciteInterlocuteurChiffrementAsym));
    RefPtr<IInstanciateurBase> instanciateur(vx::Creer<TInstanciateurBaseUTIOVClient>(
        nullptr, nullptr, FEntite.GestionSessions().GetAccesseurSessionCourante(),
        RefPtr<INotifieurEventImpactantSession>(&FEntite.NotifieurEventImpactantSession()),
        chiffrement, kOptionsBaseUtilisateursServeurHttp, fournisseur,
        kMasqueServicesBaseUtilisateursServeurHttp));
    // The server's modification commands reach the base through the
    // entity's own peer, whose invokers they are delivered to.
    TGestionnaireInvocateursMultiples* evenements =
        FEntite.Interlocuteur() ? &FEntite.Interlocuteur()->GetGestionnaireInvocateursMultiples()
                                : nullptr;
    FBaseUtilisateurs = vx::Creer<TGestionBaseUtilisateurs>(
        FEntite.InformationConsole(), instanciateur, evenements, nullptr, nullptr, String(), false);
    FInstanciateur = instanciateur;
    if (FEntite.Interlocuteur()) {
        RefPtr<TRelaisCommandesServeur> relais = vx::Creer<TRelaisCommandesServeur>(this);
        InvocateurCommandes(*FEntite.Interlocuteur()).Abonner(relais.get());
        FRelaisCommandes = RefPtr<IInterface>(relais->CommeInterface());
    }
    FDroitsFonctionnels =
        RefPtr<IGestionDroitsFonctionnelsAdmin>(vx::Creer<TGestionDroitsFonctionnelsAdmin>(
            RefPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get())));
}

TGestionASBaseUTI::~TGestionASBaseUTI() {
    // A subscriber leaves the list while it is told.
    const std::vector<IAbonneGestionASBaseUTI*> abonnes = FAbonnes;
    for (IAbonneGestionASBaseUTI* abonne : abonnes) {
        try {
            abonne->SurDestruction();
        } catch (...) {
            AbandonnerErreur(u"TGestionASBaseUTI.SurDestruction");
        }
    }
    FAbonnes.clear();
    if (auto* relais = dynamic_cast<TRelaisCommandesServeur*>(FRelaisCommandes.get())) {
        relais->Oublier();
        if (!FGarde.expired() && FEntite.Interlocuteur())
            InvocateurCommandes(*FEntite.Interlocuteur()).Desabonner(relais);
    }
    FRelaisCommandes = nullptr;
    FDroitsFonctionnels = nullptr;
    try {
        if (FBaseUtilisateurs && FBaseUtilisateurs->GetBaseUTI()) LibererBase();
    } catch (...) {
        AbandonnerErreur(u"TGestionASBaseUTI.LibererBase");
    }
    FBaseUtilisateurs = nullptr;
    // Freed with the entity's extensions, the entity's own parts (its
    // subscribers among them) are already gone.
    if (!FGarde.expired()) FEntite.AbonnesEvenementLogin().Desabonner(this);
}

IGestionNetBaseUtilisateurs& TGestionASBaseUTI::BaseUtilisateurs() const {
    return *FBaseUtilisateurs;
}

void TGestionASBaseUTI::LibererBase() {
    DetacherBase();
}

std::unique_ptr<TBaseXiUTI> TGestionASBaseUTI::DetacherBase() {
    // The server's peer is the base's way to its services, not the base's
    // to dispose of: let go here, so that the release does not deactivate
    // the entity's proxies with it.
    if (TNetBaseUTI* moteur = FBaseUtilisateurs->GetNetBaseUTI())
        moteur->SetInterlocuteurSecondaire(nullptr);
    // Unpublished first: the server stops seeing a peer about to go.
    try {
        if (FInstanciateur) FInstanciateur->Publier(nullptr, true);
    } catch (...) {
        AbandonnerErreur(u"TGestionASBaseUTI.LibererBase.Publier");
    }
    return FBaseUtilisateurs->DetacherBase();
}

void TGestionASBaseUTI::Abonner(IAbonneGestionASBaseUTI* AAbonne) {
    if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end())
        FAbonnes.push_back(AAbonne);
}

void TGestionASBaseUTI::Desabonner(IAbonneGestionASBaseUTI* AAbonne) {
    std::erase(FAbonnes, AAbonne);
}

RefPtr<IInformationApplication> TGestionASBaseUTI::GetInformationApplication() {
    return FBaseUtilisateurs->GetInformationApplication();
}

TBaseXiUTI* TGestionASBaseUTI::GetBaseUTI() {
    return FBaseUtilisateurs ? FBaseUtilisateurs->GetBaseUTI() : nullptr;
}

bool TGestionASBaseUTI::GetBaseSecondaireCreee() {
    return FBaseUtilisateurs->GetBaseSecondaireCreee();
}

bool TGestionASBaseUTI::GetLectureSeule() {
    return FBaseUtilisateurs->GetLectureSeule();
}

bool TGestionASBaseUTI::Accepte(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface*,
                                std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) {
    return AGenre == gsClientExecutable && AGenreUtilisateur == 0 &&
           AIdentUtilisateur == IdentAdminServeurAnonyme && FSessionAnonymeEnCours != TGUID{} &&
           AIdSession == FSessionAnonymeEnCours;
}

Possede<TQui> TGestionASBaseUTI::Creer(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t,
                                       std::uint32_t AIdentUtilisateur) {
    return CreerPossede<TQuiAdminServeur>(AIdentUtilisateur);
}

void TGestionASBaseUTI::SurMemorisationLogin(const TypeLoginChiffreV2& ALogin) {
    FLoginMemorise = ALogin;
}

void TGestionASBaseUTI::SurServeurBaseUtilisateursPret() {
    if (FEntite.EstInaccessible() || FEntite.AuthentificationNecessaire()) return;
    if (!FEntite.TraitementDiffere()) return;
    RefPtr<ITraitementDiffere> traitement(
        vx::Creer<TTraitementDiffereCreerSessionComplete>(this, true));
    FEntite.TraitementDiffere()->AjouterTraitement(traitement.get(), true);
}

void TGestionASBaseUTI::SurReussiteLogin(const TypeLoginChiffreV2&, const TGUID& AIdSession,
                                         std::uint32_t AIdentUtilisateur) {
    RefPtr<IInterlocuteur> peer = FEntite.GetInterlocuteur(kAttributInterlocuteurBaseUtilisateurs);
    if (!peer) {
        // A server without a users base is administered anonymously. The
        // console vouches for that session only when it is the login the
        // server granted: the entity keeps a token only from the server's
        // answer to its login on this channel.
        const TGUID jeton = FEntite.MemorisationJetonLogin().GetJeton();
        const bool accorde = AIdSession != TGUID{} && AIdSession == jeton;
        if (accorde) FSessionAnonymeEnCours = AIdSession;
        const TGardeSortie fin([this] { FSessionAnonymeEnCours = TGUID{}; });
        OuvrirSession(AIdSession, IdentAdminServeurAnonyme);
        FEntite.ForcerActualisation(true, 0, 0);
        return;
    }
    // The previous base is released before the next one is made (two
    // cannot be published at once); its data are freed while the server
    // writes the next one's stream.
    TLiberationDifferee precedente(FBaseUtilisateurs->GetBaseUTI() ? DetacherBase() : nullptr);
    FBaseUtilisateurs->CreerBase();
    FEtapesProposees = false;
    try {
        // Before the download: the server names the base's own peer, which
        // it must already see, as the target of its commands.
        FInstanciateur->Publier(FBaseUtilisateurs->GetNetBaseUTI(), true);
        Charger(*peer);
        precedente.Liberer();
        OuvrirSession(AIdSession, AIdentUtilisateur);
    } catch (...) {
        // A base created but not filled would pass for the server's: every
        // reader would show it as loaded and empty.
        try {
            LibererBase();
        } catch (...) {
            AbandonnerErreur(u"TGestionASBaseUTI.SurReussiteLogin.LibererBase");
        }
        throw;
    }
    FEntite.ForcerActualisation(true, 0, 0);
    ProposerEtapesMigration();
}

namespace {

String DescriptionEtape(const TypeOperationMigrationUTI& AOperation) {
    if (AOperation.Genre == TypeGenreOperationMigrationUTI::SupprimerUtilisateur)
        return Format(ChargerChaineRessource(GestionASBaseUTI_RS_SuppressionUtilisateur_D),
                      {static_cast<std::int64_t>(AOperation.NumeroUtilisateur)});
    return Format(ChargerChaineRessource(GestionASBaseUTI_RS_CreationUtilisateur_S),
                  {AOperation.Nom});
}

}  // namespace

void TGestionASBaseUTI::ProposerEtapesMigration() {
    TBaseXiUTI* base = GetBaseUTI();
    if (!base || FEtapesProposees) return;
    TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(*base);
    if (!etapes || etapes->EstVide()) return;
    FEtapesProposees = true;
    const std::size_t total = etapes->Operations().size();
    const String titre = ChargerChaineRessource(GestionASBaseUTI_RS_TitreEtapesMigration);
    if (I_MessageSimple::DemanderConfirmation(
            Format(ChargerChaineRessource(GestionASBaseUTI_RS_EtapesMigration_D),
                   {static_cast<std::int64_t>(total)}),
            titre) != kResultatOui)
        return;
    try {
        etapes->Executer(*base);
    } catch (...) {
        // The steps run in order and a step leaves the list only once made:
        // the first one left is the one that failed.
        const String cause = MessageDException(std::current_exception());
        const std::size_t restantes = etapes->Operations().size();
        const std::size_t rang = total - restantes + 1;
        I_MessageSimple::AfficherInformation(
            Format(ChargerChaineRessource(GestionASBaseUTI_RS_EtapeEchouee_DDSS),
                   {static_cast<std::int64_t>(rang), static_cast<std::int64_t>(total),
                    restantes ? DescriptionEtape(etapes->Operations().front()) : String(), cause}),
            titre);
    }
}

void TGestionASBaseUTI::Charger(IInterlocuteur& APeer) {
    // The commands the server sends while it builds the stream wait until
    // the stream is read.
    if (TNetBaseUTI* moteur = FBaseUtilisateurs->GetNetBaseUTI()) moteur->VerrouillerMAJ();
    RefPtr<IServiceRecupBaseUtilisateurs> service =
        ServicePair<IServiceRecupBaseUtilisateurs>(APeer);
    RefPtr<IInterlocuteur> cible = GetInterlocuteurConnecte(&APeer, kAttributInterlocuteurConnecte);
    RefPtr<ICallbackFinFabricationFlux> fin(
        vx::Creer<TCallbackFinFabricationFluxNetBase>(RefPtr<IInterlocuteur>(&APeer)));
    // Read where it was received: the whole base's bytes are not copied
    // again into a stream of their own.
    TBytesStream flux(service->RecupererBaseUtilisateurs(cible->GetIdentifiant(), fin));
    FBaseUtilisateurs->LireDepuisFlux(flux);
    // The base's calls (the screens' changes) go to the server's services.
    if (TNetBaseUTI* moteur = FBaseUtilisateurs->GetNetBaseUTI())
        moteur->SetInterlocuteurSecondaire(RefPtr<IInterlocuteur>(&APeer));
    // A read that empties the base first unpublishes it: published again
    // (nothing happens when it still is), the server keeps its target.
    FInstanciateur->Publier(FBaseUtilisateurs->GetNetBaseUTI(), true);
}

void TGestionASBaseUTI::OuvrirSession(const TGUID& AIdSession, std::uint32_t AIdentUtilisateur) {
    TypeCreationSessionClientExecutable creation;
    creation.Produit = FEntite.InformationApplication()
                           ? FEntite.InformationApplication()->GetProduit()
                           : FEntite.InformationConsole()->GetProduit();
    creation.GenreApplication =
        static_cast<TypeGenreApplicationVelmont>(kGenreApplicationSessionBaseUTI);
    creation.ClientLocal = true;
    creation.IdSession = AIdSession;
    // The sessions manager trusts the anonymous administrator only on a
    // channel that vouches for itself: it is given the server's peer to
    // judge by, and refuses that session without one.
    creation.Interlocuteur = FEntite.InterlocuteurDistant().get();
    creation.StatutDemande = static_cast<TypeStatutConnexion>(kStatutDemandeSessionBaseUTI);
    creation.IdentUtilisateur = AIdentUtilisateur;
    creation.RendreCourante = true;
    FEntite.GestionSessions().CreerSessionClientExecutableDepuis(creation);
}

void TGestionASBaseUTI::SurDeLogin(bool ASurVerrouillage) {
    if (ASurVerrouillage) FLoginMemorise = TypeLoginChiffreV2{};
    FEntite.GestionSessions().FermerSessionCourante();
    FEntite.MemorisationJetonLogin().Oublier();
    if (ASurVerrouillage) {
        RefPtr<IServiceASAuthentificationAsync> async;
        // A notice: a server that cannot take it (channel not keyed yet,
        // gone) must not stop the logout.
        try {
            if (FEntite.TryGetService(async) && async) async->SeDeloguer();
        } catch (...) {
            AbandonnerErreur(u"TGestionASBaseUTI.SeDeloguer");
        }
    }
    if ((FBaseUtilisateurs->GetBaseUTI() || !ASurVerrouillage) && FEntite.TraitementDiffere()) {
        RefPtr<ITraitementDiffere> traitement(
            vx::Creer<TTraitementDiffereChargementBaseUtilisateurs>(this, false, 0));
        FEntite.TraitementDiffere()->AjouterTraitement(traitement.get(), true);
    }
}

// --- TTraitementDiffereChargementBaseUtilisateurs ------------------------------------

TTraitementDiffereChargementBaseUtilisateurs::TTraitementDiffereChargementBaseUtilisateurs(
    TGestionASBaseUTI* AGestion, bool AAvecLogin, std::uint32_t AIdentUtilisateur)
    : Implements(kNomTraitementChargementBaseUtilisateurs),
      FGestion(AGestion),
      FAvecLogin(AAvecLogin),
      FIdentUtilisateur(AIdentUtilisateur) {
    if (FGestion) FGestion->Abonner(this);
}

TTraitementDiffereChargementBaseUtilisateurs::~TTraitementDiffereChargementBaseUtilisateurs() {
    if (FGestion) FGestion->Desabonner(this);
}

void TTraitementDiffereChargementBaseUtilisateurs::SurDestruction() {
    if (FGestion) FGestion->Desabonner(this);
    FGestion = nullptr;
}

void TTraitementDiffereChargementBaseUtilisateurs::Executer() {
    if (!FGestion) return;
    TGestionServeurAdministreSignale& entite = FGestion->Entite();
    if (FAvecLogin) {
        if (!entite.GetInterlocuteur(kAttributInterlocuteurBaseUtilisateurs)) return;
        try {
            FGestion->SurReussiteLogin(FGestion->LoginMemorise(),
                                       entite.MemorisationJetonLogin().GetJeton(),
                                       FIdentUtilisateur);
        } catch (...) {
            AbandonnerErreur(u"TTraitementDiffereChargementBaseUtilisateurs.Executer");
        }
        return;
    }
    if (FGestion->GetBaseUTI()) FGestion->LibererBase();
    entite.ForcerActualisation(true, 0, 0);
}

// --- TTraitementDiffereCreerSessionComplete ------------------------------------------

TTraitementDiffereCreerSessionComplete::TTraitementDiffereCreerSessionComplete(
    TGestionASBaseUTI* AGestion, bool AAvecLogin)
    : Implements(kNomTraitementCreerSessionComplete), FGestion(AGestion), FAvecLogin(AAvecLogin) {
    if (FGestion) FGestion->Abonner(this);
}

TTraitementDiffereCreerSessionComplete::~TTraitementDiffereCreerSessionComplete() {
    if (FGestion) FGestion->Desabonner(this);
}

void TTraitementDiffereCreerSessionComplete::SurDestruction() {
    if (FGestion) FGestion->Desabonner(this);
    FGestion = nullptr;
}

TypeEtatTraitementDiffere TTraitementDiffereCreerSessionComplete::GetEtat(
    bool AApplicationTerminee) {
    // The entity gone, nothing is left to wait for.
    if (AApplicationTerminee || !FGestion) return etdAbandonner;
    try {
        RefPtr<IServiceASAuthentification> service;
        if (!FGestion->Entite().TryGetService(service) || !service) return etdAttendre;
        switch (service->BaseUtilisateursPrete()) {
            case EBUP_Prete:
                return etdExecuter;
            case EBUP_EnAttente:
                return etdAttendre;
            default:
                return etdAbandonner;
        }
    } catch (...) {
        // A server that does not answer yet may answer at the next pass.
        return etdAttendre;
    }
}

void TTraitementDiffereCreerSessionComplete::Executer() {
    if (!FGestion) return;
    TGestionServeurAdministreSignale& entite = FGestion->Entite();
    std::uint32_t ident = 0;
    entite.ReAuthentifier(ident, false);
    if (entite.AuthentificationNecessaire() || !entite.TraitementDiffere()) return;
    RefPtr<ITraitementDiffere> traitement(
        vx::Creer<TTraitementDiffereChargementBaseUtilisateurs>(FGestion, FAvecLogin, ident));
    entite.TraitementDiffere()->AjouterTraitement(traitement.get(), true);
}

}  // namespace vx

namespace vx {

void InscrireGestionASBaseUTI() {
    RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::BaseUtilisateurs,
                                         [](TGestionServeurAdministreServeurHttpOV& AEntite) {
                                             // The entity's extensions hold it from here.
                                             vx::Creer<TGestionASBaseUTI>(AEntite);
                                         });
}

}  // namespace vx

namespace vx {

void TGestionASBaseUTI::SurCommandesServeur(const Octets& AFlux, const TGUID& ASource) {
    TBaseXiUTI* base = GetBaseUTI();
    if (!base) return;
    TObject* recepteur = base->ObjetsParClasse().Get_(
        &TGestionNotificationsCommandesModifications::ClasseStatique(), false);
    if (auto* r = dynamic_cast<TGestionNotificationsCommandesModifications*>(recepteur))
        r->SurNotificationCommandes(AFlux, ASource);
}

}  // namespace vx
