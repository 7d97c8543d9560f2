#include "users/login/GestionnaireLoginClientVelmont.h"

#include "database/session/CallbackFinFabricationFluxNetBase.h"
#include "foundation/streams/MemoryStream.h"
#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "platform/memoire/Effacement.h"
#include "platform/memoire/TexteSecret.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/base/BaseXiUTI.h"
#include "users/login/CallbackRaisonDeconnexion.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"
#include "users/sessions/Type_SecretAuthentification.h"
#include "users/sessionutilisateur/I_SessionUtilisateur.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

struct TGestionnaireLoginClientVelmont::Tentative {
    IInfosLoginVelmont& Infos;
    bool Relogin = false;
    Octets Opaques{};
    TypeReponseAuthentificationUtilisateur Reponse{};
    TypeStatutConnexion StatutObtenu = NonAutorise;
    bool Retrograde = false;
    TypeJetonLogin Jeton{};
    TypeInfosIHMSecurisationCompte Securisation{};
};

namespace {

// The access asked for again after a login that obtained AObtenu.
TypeStatutConnexion StatutDemandeApres(TypeStatutConnexion AObtenu) {
    switch (AObtenu) {
        case AutoriseModif:
            return DemandeModif;
        case AutoriseModifRestreinte:
            return DemandeModifRestreinte;
        case AutoriseConsult:
            return DemandeConsult;
        default:
            return NonAutorise;
    }
}

}  // namespace

TGestionnaireLoginClientVelmont::TGestionnaireLoginClientVelmont(
    TypeCollaborateursLoginClient ACollaborateurs, RefPtr<IActionAlternativeSeReloguer> ARelogin,
    bool APartagerJeton)
    : TGestionnaireLoginClientBase(std::move(ACollaborateurs)),
      FRelogin(std::move(ARelogin)),
      FPartagerJeton(APartagerJeton) {}

bool TGestionnaireLoginClientVelmont::SeLoguer(IInfosLogin* AInfosLogin) {
    RefPtr<IInfosLoginVelmont> infos = Supports<IInfosLoginVelmont>(AInfosLogin);
    if (!infos) throw Exception(GestionnaireLoginClientVelmont_RS_InfosLoginNonVelmont);
    return Authentifier(*infos, false) == RRL_LoginOk;
}

TypeResultatReponseLogin TGestionnaireLoginClientVelmont::Authentifier(
    IInfosLoginVelmont& AInfosLogin, bool ARelogin) {
    FDernierLogin = RefPtr<IInfosLoginVelmont>(&AInfosLogin);
    Tentative t{AInfosLogin, ARelogin};
    RefPtr<IInterlocuteur> peer;
    RefPtr<IServiceLoginVelmont> service;
    try {
        peer = InterlocuteurRequis();
        service = Service<IServiceLoginVelmont>(*peer);
        IInformationApplication& application = *FCollaborateurs.InformationApplication;
        t.Opaques = service->InitialiserLogin(
            static_cast<std::uint8_t>(application.GetGenre()), application.GetProduit(),
            AInfosLogin.GetModeLogin(), AInfosLogin.GetMethodeLogin(), AInfosLogin.GetGUIDService(),
            AInfosLogin.GetGenreBaseDemandee(), AInfosLogin.GetIdentifiantBase(),
            FCollaborateurs.IdentServeurDonnees ? FCollaborateurs.IdentServeurDonnees() : 0);
    } catch (const Exception&) {
        // No peer, no login service or no answer: the attempt fails like a
        // refused one, and its end is told (the caller waits for it).
        AnnoncerReponse(t, RRL_MotDePasseIncorrect);
        return RRL_MotDePasseIncorrect;
    }
    if (t.Opaques.empty()) throw Exception(GestionnaireLoginClientVelmont_RS_LoginBloque);

    TypeResultatReponseLogin resultat = RRL_MotDePasseIncorrect;
    if (Prouver(*service, t)) {
        AInfosLogin.AffecterUtilisateur(t.Reponse.GenreUtilisateur, t.Reponse.IdentUtilisateur);
        resultat = SeLoguerSurServeur(*peer, *service, t);
        // A refused session leaves no key on the channel: the server gives
        // its end back too, and the next login starts from the default key.
        if (resultat != RRL_LoginOk) RendreCanalParDefaut(*peer);
        if (resultat == RRL_LoginOk) resultat = VerifierSecurisationCompte(t);
        if (resultat == RRL_LoginOk) {
            const bool prendreMotDePasse =
                AInfosLogin.GetGenreUtilisateur() == 0 &&
                ActionAFaire(t.Securisation.Infos, AIHMSC_PersonnalisationMotDePasse);
            try {
                RecupererBaseUtilisateurs(*peer);
                if (prendreMotDePasse) PrendreMotDePasseDeLaBase(t.Reponse.IdentUtilisateur);
                OuvrirSession(*peer, t);
            } catch (...) {
                FinirSession(t.Jeton);
                throw;
            }
        }
    }
    AnnoncerReponse(t, resultat);
    return resultat;
}

bool TGestionnaireLoginClientVelmont::Prouver(IServiceLoginVelmont& AService, Tentative& AT) {
    IInfosLoginVelmont& infos = AT.Infos;
    try {
        const TypeReponseIdentificationUtilisateurLoginVelmont identification =
            AService.IdentifierUtilisateur(
                AT.Opaques, CreerChiffreurAESLogin(infos.GetLogin())->Chiffrer(AT.Opaques));
        TypeMotDePasseChiffre empreinte = infos.GetEmpreinte();
        if (plateforme::TexteSecret(empreinte.EnClair()).empty())
            empreinte = HacherMotDePasseChiffre(
                infos.GetMotDePasse(),
                TypeMotDePasseChiffre::CreateHexa(identification.AleaPourEmpreinteMotDePasse),
                !identification.ModeComparaisonMotDePasse.EstVide());
        const PChiffreur chiffreur = CreerChiffreurAESLoginMotDePasse(
            infos.GetLogin(), OptionsComparaisonDepuisEchange(identification.ModeComparaisonLogin),
            empreinte);
        const Octets reponse =
            AService.AuthentifierUtilisateur(AT.Opaques, chiffreur->Chiffrer(AT.Opaques));
        Octets clair;
        const bool lue = !reponse.empty() && chiffreur->EssayerDechiffrer(reponse, clair) &&
                         LireReponseAuthentificationUtilisateur(clair, AT.Reponse);
        // The clear answer holds the channel's key.
        plateforme::EffacerMemoire(clair.data(), clair.size());
        return lue;
    } catch (const Exception&) {
        // The server refused (or never answered) the proof.
        return false;
    }
}

TypeResultatReponseLogin TGestionnaireLoginClientVelmont::SeLoguerSurServeur(
    IInterlocuteur& APeer, IServiceLoginVelmont& AService, Tentative& AT) {
    IInfosLoginVelmont& infos = AT.Infos;
    const TypeIdentifiantsSourceConnexion& source = FIdentifiantsSourceConnexion;
    std::vector<TypeMotDePasseChiffreV2> anciens;
    for (const TypeMotDePasseChiffre& ancien : source.FAnciensIdentifiantsSysteme)
        anciens.push_back(MotDePasseEnEchange(ancien));
    TypeResultatReponseLogin resultat = RRL_MotDePasseIncorrect;
    try {
        ChiffrerCanal(&APeer, AT.Reponse.SecretChiffrement);
        EffacerSecret(AT);
        resultat =
            AService.SeLoguer(infos.GetStatutDemande(), infos.GetDemandeJeton(),
                              AT.Relogin ? infos.GetJetonRelogin() : TypeJetonLogin{},
                              MotDePasseEnEchange(source.FIdentifiantSysteme), anciens,
                              MotDePasseEnEchange(source.FJetonReconnexionDoubleAuth), AT.Opaques,
                              AT.StatutObtenu, AT.Retrograde, AT.Jeton, AT.Securisation);
    } catch (const Exception&) {
        // The channel under the answer's secret does not carry the session
        // request: the server did not answer properly.
        EffacerSecret(AT);
        return RRL_MotDePasseIncorrect;
    }
    if (resultat != RRL_LoginOk) return resultat;
    // From here the server holds a session: a failure must close it there
    // and reach the caller, not pass for a wrong password.
    try {
        AdopterSession(APeer, AT);
    } catch (...) {
        FinirSession(AT.Jeton);
        throw;
    }
    return resultat;
}

void TGestionnaireLoginClientVelmont::EffacerSecret(Tentative& AT) {
    Octets& secret = AT.Reponse.SecretChiffrement;
    plateforme::EffacerMemoire(secret.data(), secret.size());
    secret.clear();
}

void TGestionnaireLoginClientVelmont::AdopterSession(IInterlocuteur& APeer, Tentative& AT) {
    // The session opens services that a client not yet authenticated is
    // not shown: the peer's proxies are fetched again.
    APeer.DesactiverProxies(nullptr);
    APeer.ActiverProxies(nullptr);
    if (FCollaborateurs.MemorisationJeton) FCollaborateurs.MemorisationJeton->Memoriser(AT.Jeton);
    FIdentifiantsSourceConnexion.AffecterJetonReconnexionDoubleAuth(
        TypeMotDePasseChiffre(AT.Securisation.Infos.FJetonReconnexionDoubleAuth));
    if (!AT.Relogin) AT.Infos.SetJetonRelogin(AT.Jeton);
}

TypeResultatReponseLogin TGestionnaireLoginClientVelmont::VerifierSecurisationCompte(
    Tentative& AT) {
    TypeInfosSecurisationCompte& infos = AT.Securisation.Infos;
    if (!FCollaborateurs.SecurisationCompte ||
        (!AuMoinsUneActionEstNecessaire(infos) && !infos.FChangementStrategieImpose))
        return RRL_LoginOk;
    const TypeIdentifiantsSourceConnexion& source = FIdentifiantsSourceConnexion;
    AffecterValeursSystemes(infos, source.FGenreSourceConnexion, source.FIdentifiantSysteme,
                            source.FLibelleSysteme);
    const TypeResultatReponseLogin resultat = FCollaborateurs.SecurisationCompte(AT.Securisation);
    if (resultat != RRL_LoginOk) FinirSession(AT.Jeton);
    return resultat;
}

void TGestionnaireLoginClientVelmont::RecupererBaseUtilisateurs(IInterlocuteur& APeer) {
    IGestionNetBaseUtilisateurs* gestion = FCollaborateurs.GestionBase;
    if (!gestion) return;
    // The commands the server sends while it builds the stream wait until
    // the stream is read (the reading lets them run).
    TNetBaseUTI* moteur = gestion->GetNetBaseUTI();
    if (moteur) moteur->VerrouillerMAJ();
    try {
        RefPtr<ICallbackFinFabricationFlux> fin(
            Creer<TCallbackFinFabricationFluxNetBase>(RefPtr<IInterlocuteur>(&APeer)));
        const Octets octets =
            Service<IServiceRecupBaseUtilisateurs>(APeer)->RecupererBaseUtilisateurs(
                APeer.GetIdentifiant(), fin);
        TMemoryStream flux;
        flux.WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
        flux.SetPosition(0);
        gestion->LireDepuisFlux(flux);
    } catch (...) {
        // No stream read: the lock would hold the base's updates for good.
        if (moteur) LibererMAJ(*moteur);
        throw;
    }
}

void TGestionnaireLoginClientVelmont::LibererMAJ(TNetBaseUTI& AMoteur) {
    try {
        AMoteur.DeverrouillerMAJ();
    } catch (const Exception&) {
        // The download's own failure is the one the caller hears of.
    }
}

void TGestionnaireLoginClientVelmont::PrendreMotDePasseDeLaBase(std::uint32_t AIdent) {
    TBaseXiUTI* base =
        FCollaborateurs.GestionBase ? FCollaborateurs.GestionBase->GetBaseUTI() : nullptr;
    if (!base || !base->Utilisateur) return;
    for (std::uint32_t numero : base->Utilisateur->GetNumerosArticles()) {
        const TypeUtilisateur& utilisateur = *base->Utilisateur->Contenu(numero);
        if (utilisateur.Ident != AIdent) continue;
        FDernierLogin->SetMotDePasse(utilisateur.SecretAuthentification.MotDePasseInitial_);
        return;
    }
}

void TGestionnaireLoginClientVelmont::OuvrirSession(IInterlocuteur& APeer, Tentative& AT) {
    IInfosLoginVelmont& infos = AT.Infos;
    if (FPartagerJeton && !AT.Relogin)
        Service<IServiceLoginClientsServeursSecondaires>(APeer)->PartagerJetonLogin(
            APeer.GetIdentifiant(), AT.Jeton);
    IGestionSessionsUtilisateursComplete* sessions = FCollaborateurs.Sessions.get();
    if (!sessions) return;
    if (AT.Relogin) {
        RefPtr<ISessionUtilisateurComplete> session = sessions->GetSession(infos.GetJetonRelogin());
        if (session && session->GetIdSession() != IdSessionCourante())
            sessions->ChangerSessionCourante(session.get(), -1);
        return;
    }
    IInformationApplication& application = *FCollaborateurs.InformationApplication;
    TypeCreationSessionClientExecutable creation;
    creation.Produit = application.GetProduit();
    creation.GenreApplication = application.GetGenre();
    creation.Version = application.GetVersion();
    // The session is known by its token, on the server as here.
    creation.IdSession = AT.Jeton;
    creation.IdInterlocuteur = NouveauGuid();
    creation.Interlocuteur = &APeer;
    creation.StatutDemande = infos.GetStatutDemande();
    creation.Statut = AT.StatutObtenu;
    creation.GenreUtilisateur = infos.GetGenreUtilisateur();
    creation.IdentUtilisateur = infos.GetIdentUtilisateur();
    creation.Protocole = PL_Velmont;
    creation.ModeLogin = infos.GetModeLogin();
    creation.RendreCourante = true;
    sessions->CreerSessionClientExecutableDepuis(creation);
    if (!FCollaborateurs.ModuleClient) return;
    if (RefPtr<IServiceSignalementCallbackRaisonDeconnexion> signalement =
            ServiceOffert<IServiceSignalementCallbackRaisonDeconnexion>(APeer))
        signalement->FournirCallback(RefPtr<ICallbackRaisonDeconnexion>(
            Creer<TCallbackRaisonDeconnexion>(FCollaborateurs.ModuleClient)));
}

void TGestionnaireLoginClientVelmont::RendreCanalParDefaut(IInterlocuteur& APeer) {
    try {
        ChiffrerCanalParDefaut(&APeer);
    } catch (const Exception&) {
        // A channel already gone has no key left to give back.
    }
}

void TGestionnaireLoginClientVelmont::AnnoncerReponse(const Tentative& AT,
                                                      TypeResultatReponseLogin AResultat) {
    if (!Evenements()) return;
    IInfosLoginVelmont& infos = AT.Infos;
    // A subscriber's failure does not change the attempt's result.
    try {
        Evenements()->GetDiffuseurMethode<TEvenementReponseLoginClient>()(
            infos.GetGenreUtilisateur(), infos.GetIdentUtilisateur(), AT.Relogin,
            infos.GetStatutDemande(), AT.StatutObtenu, AT.Retrograde, AResultat, String());
    } catch (const Exception&) {
    }
}

void TGestionnaireLoginClientVelmont::FinirSession(const TGUID& AIdSession) {
    RefPtr<IInterlocuteur> peer = InterlocuteurConnecte();
    if (peer) {
        // The session ends here whatever the server answers.
        try {
            Service<IServiceLoginVelmont>(*peer)->SeDeloguer(AIdSession);
        } catch (const Exception&) {
        }
        RendreCanalParDefaut(*peer);
    }
    FIdentifiantsSourceConnexion.SupprimerJetonReconnexionDoubleAuth();
    if (FCollaborateurs.MemorisationJeton) FCollaborateurs.MemorisationJeton->Oublier();
    if (FCollaborateurs.Sessions)
        FCollaborateurs.Sessions->FermerSessionClient(AIdSession, peer.get());
    if (!Evenements()) return;
    try {
        Evenements()->GetDiffuseurMethode<TEvenementAnnulationLoginClient>()();
    } catch (const Exception&) {
    }
}

void TGestionnaireLoginClientVelmont::SeDeloguer() {
    TGUID session = IdSessionCourante();
    if (session == TGUID{} && FCollaborateurs.MemorisationJeton)
        session = FCollaborateurs.MemorisationJeton->GetJeton();
    FinirSession(session);
}

bool TGestionnaireLoginClientVelmont::SeReloguer(std::uint8_t AOption, const TVariant& AContexte) {
    if (FRelogin) {
        bool resultat = false;
        if (FRelogin->Executer(AOption, resultat, AContexte)) return resultat;
    }
    if (!FDernierLogin) throw Exception(GestionnairesLoginClient_RS_AucunGestionnaireCourant);
    RefPtr<TInfosLoginVelmont> infos(
        Creer<TInfosLoginVelmont>(*FDernierLogin, FCollaborateurs.GestionBase));
    if (infos->GetDemandeJeton() == DJ_Oui) infos->SetDemandeJeton(DJ_Forcee);
    TypeStatutConnexion obtenu = NonAutorise;
    if (FSessionCourante)
        if (RefPtr<ISessionUtilisateurComplete> session =
                Supports<ISessionUtilisateurComplete>(FSessionCourante->GetSessionCourante()))
            obtenu = session->GetInfosConnexion().Statut;
    infos->SetStatutDemande(StatutDemandeApres(obtenu));
    return Authentifier(*infos, true) == RRL_LoginOk;
}

void TGestionnaireLoginClientVelmont::MemoriserInfosLoginService(
    const String& AIdentService, const TypeLoginChiffre& ALogin,
    const TypeMotDePasseChiffre& AEmpreinte) {
    RefPtr<IInterlocuteur> peer = InterlocuteurRequis();
    Service<IServiceLoginVelmont>(*peer)->MemoriserInfosLoginService(
        AIdentService, LoginEnEchange(ALogin), MotDePasseEnEchange(AEmpreinte));
}

}  // namespace vx
