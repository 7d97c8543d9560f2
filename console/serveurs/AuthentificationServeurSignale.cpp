// The administrator's login on a signalled server: the token a server
// hands out to a local peer, else the login dialog; both are a challenge
// and response with the server's IServiceASAuthentification that proves
// the server knows the user's secret (or the product's key, for a token),
// and whose answer carries the key the channel is then ciphered with.

#include <memory>

#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "console/users/FicheCreationNouvelUtilisateur.h"
#include "console/users/FicheVerificationMDP.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/securite/ServiceAS_GestionUtilisateurs.vxd.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/sessions/Type_SecretAuthentification.h"

namespace vx {

namespace {

void AfficherInformation(const String& AMessage) {
    I_MessageSimple::AfficherInformation(AMessage, String());
}

String MessageExceptionCourante() {
    return MessageDException(std::current_exception());
}

String EnClairOuVide(const TypeLoginChiffre& ALogin) {
    return ALogin.FValeurChiffree.empty() ? String() : ALogin.EnClair();
}

TypeLoginChiffre LoginChiffreOuVide(const String& ALogin) {
    return ALogin.empty() ? TypeLoginChiffre() : TypeLoginChiffre::Create(ALogin);
}

// Puts the entity's refreshes back on however a re-authentication ends.
class TReprendreActualisation {
public:
    explicit TReprendreActualisation(TEntiteAdministrable& AEntite) : FEntite(AEntite) {
        FEntite.ActiverActualisation(false);
    }
    ~TReprendreActualisation() { FEntite.ActiverActualisation(true); }
    TReprendreActualisation(const TReprendreActualisation&) = delete;
    TReprendreActualisation& operator=(const TReprendreActualisation&) = delete;

private:
    TEntiteAdministrable& FEntite;
};

}  // namespace

bool TGestionServeurAdministreSignale::VerifierAuthentification() {
    // Already logged in, the login announced is the one the server knows.
    TypeLoginChiffre login = LoginSaisi();
    if (AuthentificationNecessaire() && !SeLoguerOuSaisir(login)) return false;
    AbonnesEvenementLogin().GetDiffuseur()->SurMemorisationLogin(LoginEnEchange(login));
    // Out of sight, the server opens itself alone: the displayed entity
    // keeps its own lock.
    RefPtr<IVerrouillageAdminAS> verrou = VerrouillageAdminAS();
    if (verrou && !verrou->EstEntiteAffichee(this))
        verrou->DefinirVerrouillageEntite(this, false);
    else if (Verrouillage())
        Verrouillage()->Verrouiller(false);
    return true;
}

bool TGestionServeurAdministreSignale::SeLoguerOuSaisir(TypeLoginChiffre& ALogin) {
    TypeJetonLogin jeton{};
    std::uint32_t ident = 0;
    bool necessiteCreation = false;
    bool creationVoulue = false;
    if (!SeLoguerParJeton(jeton, ident, necessiteCreation)) {
        ALogin = TypeLoginChiffre();
        // Only a server that says its users database has no
        // super-administrator yet is offered one.
        creationVoulue = necessiteCreation && CreationSuperAdministrateurPossible();
    } else if (!SaisirEtAuthentifier(ALogin, jeton, ident, necessiteCreation)) {
        return false;
    }
    if (!AuthentificationNecessaire()) return true;
    NotifierReussiteLogin(ALogin, jeton, ident);
    if (!creationVoulue) return true;
    String nouveauLogin;
    if (!CreerSuperAdministrateur(nouveauLogin)) {
        if (AuthentificationNecessaire()) ForcerVerrouillage();
        return false;
    }
    // The token's session is no one's: the console logs in again as the
    // user just made, and goes on only when that login went through.
    if (!ReAuthentifierAvecResultat(ident, true)) return false;
    SetLoginSaisi(LoginChiffreOuVide(nouveauLogin));
    ALogin = LoginSaisi();
    return true;
}

bool TGestionServeurAdministreSignale::SaisirEtAuthentifier(TypeLoginChiffre& ALogin,
                                                            TypeJetonLogin& AJeton,
                                                            std::uint32_t& AIdent,
                                                            bool& ANecessiteCreation) {
    int echecs = 0;
    while (echecs < kTentativesAuthentification) {
        String login, motDePasse;
        if (!SaisirLoginEtMotDePasse(String(), String(), EnClairOuVide(LoginSaisi()), login,
                                     motDePasse))
            return false;
        SetLoginSaisi(LoginChiffreOuVide(login));
        try {
            Authentifier(login, motDePasse, AJeton, AIdent, ANecessiteCreation);
            MemoriserLogin(login, motDePasse);
            ALogin = LoginSaisi();
            return true;
        } catch (const ESAEchecAuthentification& e) {
            // Only a refused proof uses up an attempt: a refusal of rights or
            // a failed call lets the user try again.
            ++echecs;
            AfficherInformation(e.Message());
        } catch (...) {
            AfficherInformation(MessageExceptionCourante());
        }
    }
    return false;
}

bool TGestionServeurAdministreSignale::SeLoguerParJeton(TypeJetonLogin& AJeton,
                                                        std::uint32_t& AIdent,
                                                        bool& ANecessiteCreation) {
    // A login without credentials is trusted only from a server reached on
    // this machine through the pipe, whose owner the pipe's end point
    // checked: any TCP peer could answer it, the product's key being in
    // every program. Neither a token nor the lack of a login service counts
    // from elsewhere.
    if (!PairLocalVerifie()) return true;
    RefPtr<IServiceASAuthentification> service;
    if (!TryGetService(service)) return false;
    try {
        Octets opaques;
        const Octets reponse = service->AuthentificationNecessaire(false, opaques);
        if (reponse.empty()) return true;
        VerifierServeurAuthentique(*CreerChiffreurAESAuthentificationFixe(), reponse, AIdent,
                                   ANecessiteCreation);
        MemoriserLogin(String(), String());
        String refus;
        if (!service->SeLoguer(opaques, AJeton, refus)) {
            AfficherInformation(refus);
            return true;
        }
        ConserverJeton(AJeton);
        return false;
    } catch (...) {
        // The dialog will say what goes wrong, if anything still does.
        AbandonnerErreur(u"TGestionServeurAdministreSignale.SeLoguerParJeton");
        return true;
    }
}

void TGestionServeurAdministreSignale::Authentifier(const String& ALogin, const String& AMotDePasse,
                                                    TypeJetonLogin& AJeton, std::uint32_t& AIdent,
                                                    bool& ANecessiteCreation) {
    const RefPtr<IServiceASAuthentification> service = GetService<IServiceASAuthentification>();
    Octets opaques = service->InitialiserLogin();
    if (opaques.empty()) throw Exception(GestionServeurAdministreSignale_RS_PlusAutorise);
    const TypeLoginChiffre login = TypeLoginChiffre::Create(ALogin);
    const TypeReponseIdentificationUtilisateur identification =
        service->IdentifierUtilisateur(opaques, CreerChiffreurAESLogin(login)->Chiffrer(opaques));
    // The proof is keyed from the digest the server holds, never from the
    // password itself.
    const TypeMotDePasseChiffre empreinte = HacherMotDePasseChiffre(
        TypeMotDePasseChiffre::Create(AMotDePasse),
        TypeMotDePasseChiffre::CreateHexa(identification.AleaPourEmpreinteMotDePasse),
        !identification.ModeComparaisonMotDePasse.EstVide());
    const PChiffreur chiffreur = CreerChiffreurAESLoginMotDePasse(
        login, OptionsComparaisonDepuisEchange(identification.ModeComparaisonLogin), empreinte);
    const Octets reponse = service->AuthentifierUtilisateur(opaques, chiffreur->Chiffrer(opaques));
    if (reponse.empty()) throw ESAEchecAuthentification();
    VerifierServeurAuthentique(*chiffreur, reponse, AIdent, ANecessiteCreation);
    String refus;
    if (!service->SeLoguer(opaques, AJeton, refus)) throw ESAEchecAuthentification(refus);
    ConserverJeton(AJeton);
}

void TGestionServeurAdministreSignale::VerifierServeurAuthentique(IChiffreur& AChiffreur,
                                                                  const Octets& AReponse,
                                                                  std::uint32_t& AIdent,
                                                                  bool& ANecessiteCreation) {
    Octets clair;
    TypeReponseAuthentificationASUtilisateur reponse;
    // An answer without a secret would leave the channel under the
    // default key, which protects nothing: no server of ours sends one.
    if (!AChiffreur.EssayerDechiffrer(AReponse, clair) ||
        !LireReponseAuthentificationAS(clair, reponse) || reponse.SecretChiffrement.empty())
        throw Exception(GestionServeurAdministreSignale_RS_ServeurNonAuthentique);
    if (!InterlocuteurDistant())
        throw Exception(UtilitaireInterlocuteursDistants_RS_IntermediaireIntrouvable);
    ChiffrerCanal(InterlocuteurDistant().get(), reponse.SecretChiffrement);
    AIdent = reponse.IdentUtilisateur;
    ANecessiteCreation = reponse.NecessiteCreationSuperAdministrateur;
}

bool TGestionServeurAdministreSignale::CreerSuperAdministrateur(String& ALogin) {
    RefPtr<IServiceASGestionUtilisateurs> service;
    std::int32_t tailleMin = 0;
    TypeOptionsGenerationMotDePasse options;
    try {
        service = GetService<IServiceASGestionUtilisateurs>();
        service->RecupererOptionsGenerationMotDePasse(tailleMin, options);
    } catch (...) {
        I_MessageSimple::AfficherErreur(MessageExceptionCourante());
        return false;
    }
    String nom, prenom;
    TypeLoginChiffre login;
    TypeMotDePasseChiffre motDePasse;
    // A refusal opens the dialog again with what was typed.
    while (SaisirNouvelUtilisateur(
        ChargerChaineRessource(GestionServeurAdministreSignale_RS_CreationSuperAdministrateur),
        ChargerChaineRessource(GestionServeurAdministreSignale_RS_ExplicationSuperAdministrateur),
        options, tailleMin, InformationServeur().get(), nom, prenom, login, motDePasse)) {
        try {
            service->CreerPremierSuperAdministrateur(nom, prenom, LoginEnEchange(login),
                                                     MotDePasseEnEchange(motDePasse));
            ALogin = login.EnClair();
            MemoriserLogin(ALogin, motDePasse.EnClair());
            return true;
        } catch (...) {
            I_MessageSimple::AfficherErreur(MessageExceptionCourante());
        }
    }
    return false;
}

void TGestionServeurAdministreSignale::ReAuthentifier(std::uint32_t& AIdent, bool ANotifier) {
    ReAuthentifierAvecResultat(AIdent, ANotifier);
}

bool TGestionServeurAdministreSignale::ReAuthentifierAvecResultat(std::uint32_t& AIdent,
                                                                  bool ANotifier) {
    String login, motDePasse;
    if (!ExtraireLoginMemorise(login, motDePasse)) {
        ForcerVerrouillage();
        return false;
    }
    const TReprendreActualisation reprise(*this);
    try {
        MemorisationJetonLogin().Oublier();
        // The makers and fillers go with the sessions: registered again,
        // or the session of this login could not be opened.
        GestionSessions().Vider();
        InitialiserSessions();
        TypeJetonLogin jeton{};
        bool necessiteCreation = false;
        Authentifier(login, motDePasse, jeton, AIdent, necessiteCreation);
        if (ANotifier) NotifierReussiteLogin(LoginChiffreOuVide(login), jeton, AIdent);
        return true;
    } catch (...) {
        AbandonnerErreur(u"TGestionServeurAdministreSignale.ReAuthentifier");
        ForcerVerrouillage();
        return false;
    }
}

void TGestionServeurAdministreSignale::ConserverJeton(const TypeJetonLogin& AJeton) {
    MemorisationJetonLogin().Memoriser(AJeton);
    // The server offers a logged-in channel more than the login's services;
    // a peer's proxies are fetched once, so they are dropped first.
    const RefPtr<IInterlocuteur>& distant = InterlocuteurDistant();
    if (!distant) return;
    TGestionnaireInvocateursMultiplesCS* gestionnaire =
        &Interlocuteur()->GetGestionnaireInvocateursMultiples();
    distant->DesactiverProxies(gestionnaire);
    distant->ActiverProxies(gestionnaire);
}

void TGestionServeurAdministreSignale::NotifierReussiteLogin(const TypeLoginChiffre& ALogin,
                                                             const TypeJetonLogin& AJeton,
                                                             std::uint32_t AIdent) {
    AbonnesEvenementLogin().GetDiffuseur()->SurReussiteLogin(LoginEnEchange(ALogin), AJeton,
                                                             AIdent);
}

void TGestionServeurAdministreSignale::ForcerVerrouillage() {
    if (Verrouillage()) Verrouillage()->ChangerVerrouillage(true);
}

}  // namespace vx
