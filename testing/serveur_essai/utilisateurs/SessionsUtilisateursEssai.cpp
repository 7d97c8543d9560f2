#include "testing/serveur_essai/utilisateurs/SessionsUtilisateursEssai.h"

#include "application/identite/InformationApplication.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/utilisateurs/ServiceSessionsEssai.vxd.h"
#include "users/droits/Droits.h"
#include "users/jeton/GestionDonneesAnnexesJetonsLogin.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"
#include "users/sessionutilisateur/NotifieursSession.h"
#include "users/sessionutilisateur/RemplisseursSession.h"

namespace vx::essai {
namespace {

// Opening a session needs no token: none is written (0x100) nor read (0x8000).
constexpr std::int32_t kAutorisationsOuverture = 0x8100;

bool EstUtilisateurOrdinaire(TypeGenreSession AGenre, std::uint8_t AGenreUtilisateur,
                             std::uint32_t AIdent) {
    return AGenre != gsApplicative && AGenreUtilisateur == 0 &&
           AIdent != IdentAdminServeurAnonyme && AIdent != IdentUtilisateurIndefini;
}

class TQuiEssai : public TQui {
public:
    explicit TQuiEssai(std::uint32_t AIdent) : FIdent(AIdent) {}
    std::uint32_t GetIdentUtilisateur() override { return FIdent; }
    std::uint32_t GetNumeroUtilisateur() override { return 0; }
    std::uint8_t GetGenreIndividuGUC() override { return 0; }
    String GetLibelle(std::uint8_t) override { return u"Essai"; }
    TypeLoginChiffre GetLogin() override { return TypeLoginChiffre::Create(u""); }
    TypeMotDePasseChiffre GetEmpreinteMotDePasse() override {
        return TypeMotDePasseChiffre::Create(u"");
    }

protected:
    ~TQuiEssai() override = default;

private:
    std::uint32_t FIdent;
};

// The application's own session and the ordinary users.
class TInstanciateurQuiEssai : public Implements<TObjetInterfacable, IInstanciateurQui> {
public:
    bool Accepte(TypeGenreSession AGenre, const TGUID&, IInterface*, std::uint8_t AGenreUtilisateur,
                 std::uint32_t AIdent) override {
        return AGenre == gsApplicative ||
               EstUtilisateurOrdinaire(AGenre, AGenreUtilisateur, AIdent);
    }
    Possede<TQui> Creer(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t,
                        std::uint32_t AIdent) override {
        return CreerPossede<TQuiEssai>(AIdent);
    }
};

class TRemplisseurSuperAdministrateurEssai
    : public Implements<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
public:
    bool Concerne(ISessionUtilisateurComplete* ASession) override {
        return dynamic_cast<TQuiEssai*>(ASession->GetQui()) != nullptr &&
               ASession->GetGenre() != gsApplicative;
    }
    bool EstPret() override { return true; }
    void Remplir(ISessionUtilisateurComplete* ASession) override {
        ASession->AjouterExtensionSession(
            IDroitAdministrationServeur::IID,
            Creer<TDroitAdministrationServeurSuperAdministrateur>()->CommeInterface());
    }
};

class TServiceSessionsEssai : public Implements<TObjetInterfacable, IServiceSessionsEssai> {
public:
    TServiceSessionsEssai(TInterlocuteur* APeer, RefPtr<TGestionSessionsUtilisateurs> AGestion)
        : FPeer(APeer), FGestion(std::move(AGestion)) {}

    TGUID OuvrirSession(std::uint32_t AIdent) override {
        const TGUID id = NouveauGuid();
        FGestion->CreerSessionClientExecutable(
            PZX_OV, GAI_Client, TypeVersion({2024, 1, 0, 0}), u"", true, TGUID{}, false, id,
            FPeer->GetIdDemandeurCourant(), FPeer, DemandeModif, AutoriseModif, 0, AIdent,
            PL_Velmont, ML_ModeAdministratif, false);
        return id;
    }
    void SessionCourante(TGUID& AIdSession, std::uint32_t& AIdent, std::int32_t& ADroits) override {
        RefPtr<ISessionUtilisateurComplete> s =
            SessionCouranteComplete(FGestion->GetAccesseurSessionCourante().get());
        AIdSession = s ? s->GetIdSession() : TGUID{};
        AIdent = s && s->GetQui() ? s->GetQui()->GetIdentUtilisateur() : 0;
        ADroits = 0;
        RefPtr<IDroitAdministrationServeur> d;
        if (s && s->TryGetExtension(d))
            ADroits = (d->Autorise0() ? 1 : 0) | (d->Autorise1() ? 2 : 0) |
                      (d->Autorise2() ? 4 : 0) | (d->AutoriseArretServeur() ? 8 : 0) |
                      (d->Autorise4() ? 16 : 0);
    }

private:
    TInterlocuteur* FPeer;  // not counted: the peer holds this service
    RefPtr<TGestionSessionsUtilisateurs> FGestion;
};

}  // namespace

void ActiverSessionsUtilisateursEssai(TInterlocuteur& APeer) {
    DeclarerGestionDonneesAnnexesJetonsLogin();
    RefPtr<TGestionSessionsUtilisateurs> gestion = Creer<TGestionSessionsUtilisateurs>(
        RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_ServeurHttp, TypeVersion({2024, 1, 0, 0}),
            TypePlateforme::win64, FRANCE, 0)),
        CreerGestionSessionCourante(),
        RefPtr<INotifieurChangementSession>(Creer<TNotifieurChangementSession>()),
        RefPtr<INotifieurEventImpactantSessionComplet>(Creer<TNotifieurEventImpactantSession>()),
        std::vector<RefPtr<IAbonneGestionCachesSessions>>{}, nullptr, nullptr);
    gestion->AjouterInstanciateurQui(Creer<TInstanciateurQuiEssai>());
    gestion->AjouterInstanciateurQui(Creer<TInstanciateurQuiAdminServeurAnonyme>());
    gestion->AjouterRemplisseurSession(Creer<TRemplisseurSuperAdministrateurEssai>());
    gestion->AjouterRemplisseurSession(Creer<TRemplisseurSessionAdminServeurAnonyme>());
    gestion->CreerSessionApplicative();
    APeer.SetGestionDonneesAnnexes(CreerGestionDonneesAnnexesJetonsLoginSessions(
        RefPtr<IGestionSessionsUtilisateursComplete>(gestion.get())));

    RefPtr<IInfoServiceInvocable> description(
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceSessionsEssai()));
    description->GetMethodeParNom(u"OuvrirSession")->AutorisationsSpeciales =
        kAutorisationsOuverture;
    RefPtr<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(description, -1, false);
    RefPtr<TServiceSessionsEssai> service = Creer<TServiceSessionsEssai>(&APeer, gestion);
    proxy->SetService(RefPtr<IInterface>(service->CommeInterface()));
    APeer.GetListeProxies().AjouterProxy(proxy);
}

}  // namespace vx::essai
