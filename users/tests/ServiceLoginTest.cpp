// The application login service between two processes: the enciphered
// values, the account-securing record and the login token cross the
// channel with their values.

#include <gtest/gtest.h>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "users/sessions/ServiceApp_Login.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx {
namespace {

// The server side: keeps what it receives and answers with values of its
// own.
class TServiceLoginRecepteur : public Implements<TObjetInterfacable, IServiceLoginVelmont> {
public:
    String IdentService;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre Empreinte;
    std::vector<TypeMotDePasseChiffre> Anciens;
    // Starts at a value other than the DemandeAdmin the test sends, so the later check passes only
    // if SeLoguer really stored its argument.
    TypeStatutConnexion StatutDemande = AutoriseModif;
    std::vector<std::uint32_t> Version;
    TGUID Deloguee;

    // Echoes the six numeric and enumerated arguments as one octet each, in parameter order, so
    // that two swapped arguments show in the answer. The two texts are left out. The server
    // identifier is narrowed to an octet: 9 comes back as 9, but 256 would come back as 0.
    Octets InitialiserLogin(std::uint8_t AGenreClient, TypeProduitVelmont AProduit,
                            TypeModeDeLogin AMode, TypeMethodeDeLogin AMethode, const String&,
                            TypeGenreBaseDemandee ABase, const String&,
                            std::uint32_t AIdentServeur) override {
        return {AGenreClient,
                static_cast<Octet>(AProduit),
                static_cast<Octet>(AMode),
                static_cast<Octet>(AMethode),
                static_cast<Octet>(ABase),
                static_cast<Octet>(AIdentServeur)};
    }
    // Stores the requested status and the old passwords, then fills each out argument with a fixed
    // value that the test looks for on the calling side.
    std::uint8_t SeLoguer(TypeStatutConnexion AStatutDemande, TypeDemandeJeton, const TGUID&,
                          const TypeMotDePasseChiffreV2&,
                          const std::vector<TypeMotDePasseChiffreV2>& AAnciens,
                          const TypeMotDePasseChiffreV2&, const Octets&,
                          TypeStatutConnexion& AStatutObtenu, bool& ARetrograde, TGUID& AJeton,
                          TypeInfosIHMSecurisationCompte& AInfos) override {
        StatutDemande = AStatutDemande;
        // Converts each password from its exchange form and appends it. The list is not cleared
        // first, so a second call on the same object would add to it; each test builds its own
        // server.
        for (const TypeMotDePasseChiffreV2& a : AAnciens) Anciens.emplace_back(a);
        AStatutObtenu = AutoriseConsult;
        ARetrograde = true;
        AJeton = Guid("{0A0B0C0D-1111-2222-3333-444455556666}");
        AInfos.Infos.FLogin = LoginEnEchange(TypeLoginChiffre::Create(u"dupont"));
        AInfos.Infos.FActions.Inclure(AIHMSC_ChoixStrategie);
        AInfos.Infos.FModeChoisi = MGDA_SaisieCodePIN;
        AInfos.TailleMinMotDePasse = 10;
        AInfos.DefiPosteEmploye = {7, 8};
        // A result other than success is returned although the out arguments are filled, so the
        // test shows that they travel whatever the result says.
        return RRL_UtilisateurDesactive;
    }
    void SeDeloguer(const TGUID& AIdSession) override { Deloguee = AIdSession; }
    TypeReponseIdentificationUtilisateurLoginVelmont IdentifierUtilisateur(Octets&,
                                                                           const Octets&) override {
        return {};
    }
    Octets AuthentifierUtilisateur(Octets&, const Octets&) override { return {}; }
    void GetJetonLogin(TypeGenreSession, TypeProduitVelmont, std::uint8_t,
                       const std::vector<std::uint32_t>& AVersion, TypeStatutConnexion,
                       TypeStatutConnexion, std::uint8_t, std::uint32_t, TypeProtocoleLogin,
                       TypeModeDeLogin, bool, bool, const String&, TGUID& AJeton) override {
        Version = AVersion;
        // The token goes both ways: adding 1 to the value received, rather than writing a fixed
        // one, proves that the caller's token reached the server and that the changed one went
        // back.
        AJeton.D1 += 1;
    }
    void FermerSessionUtilisateurDId(const TGUID&) override {}
    void MemoriserInfosLoginService(const String& AIdentService, const TypeLoginChiffreV2& ALogin,
                                    const TypeMotDePasseChiffreV2& AEmpreinte) override {
        IdentService = AIdentService;
        // The values arrive in their exchange form and are turned back into the working types,
        // whose EnClair and comparison mode the test then reads.
        Login = TypeLoginChiffre(ALogin);
        Empreinte = TypeMotDePasseChiffre(AEmpreinte);
    }
};

struct ServeurLogin : essai::DeuxProcessus {
    RefPtr<TServiceLoginRecepteur> Service = Creer<TServiceLoginRecepteur>();
    RefPtr<TProxyGeneriqueServiceInvocable> Client;

    // Builds both ends of the call: B's list receives a proxy that serves the local object, and
    // Client is described by the same interface type, so both sides agree on the operations. The
    // invoker must be in place before the first call, since it carries the calls to B, designated
    // by its identifier.
    ServeurLogin() {
        B->GetListeProxies().AjouterProxy(essai::ProxyServeur(
            TypeInfo_IServiceLoginVelmont(), RefPtr<IInterface>(Service->CommeInterface())));
        Client = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceLoginVelmont())),
            -1, false);
        Client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
    }
    // This body runs before the members are released, so B's list lets go of its proxy while
    // Service still exists.
    ~ServeurLogin() { B->GetListeProxies().Vider(); }
    RefPtr<IServiceLoginVelmont> Login() { return Supports<IServiceLoginVelmont>(Client); }
};

TEST(ServiceLogin, LesValeursChiffreesTraversentEnGardantLeurComparaison) {
    ServeurLogin t;
    TypeMotDePasseChiffre empreinte = TypeMotDePasseChiffre::Create(u"ABCDEF");
    t.Login()->MemoriserInfosLoginService(u"{service}",
                                          LoginEnEchange(TypeLoginChiffre::Create(u"Dupont")),
                                          MotDePasseEnEchange(empreinte));
    EXPECT_EQ(t.Service->IdentService, u"{service}");
    EXPECT_EQ(t.Service->Login.EnClair(), u"Dupont");
    // A login still ignores case on the other side, a digest does not.
    EXPECT_TRUE(t.Service->Login.MemeValeurQue(TypeLoginChiffre::Create(u"DUPONT")));
    EXPECT_EQ(t.Service->Empreinte.EnClair(), u"ABCDEF");
    // Exact comparison is checked on the mode set itself, which must arrive empty, and not by
    // comparing two texts.
    EXPECT_TRUE(t.Service->Empreinte.FModeComparaison.EstVide());
}

TEST(ServiceLogin, SeLoguerRapporteSonResultatEtLesDonneesDeSecurisation) {
    ServeurLogin t;
    // The out variables start with values the server does not send (NonAutorise against
    // AutoriseConsult, false against true), so an argument that failed to come back would be
    // noticed.
    TypeStatutConnexion obtenu = NonAutorise;
    bool retrograde = false;
    TGUID jeton;
    TypeInfosIHMSecurisationCompte infos;
    const std::vector<TypeMotDePasseChiffreV2> anciens{
        MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"poste-1")),
        MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"poste-2"))};
    const std::uint8_t resultat = t.Login()->SeLoguer(
        DemandeAdmin, DJ_Forcee, {}, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"poste")),
        anciens, {}, {1, 2}, obtenu, retrograde, jeton, infos);
    EXPECT_EQ(resultat, RRL_UtilisateurDesactive);
    EXPECT_EQ(t.Service->StatutDemande, DemandeAdmin);
    // Stops the test here on a wrong count, because the next line reads the entry at index 1.
    // Looking at the second text also checks that the order was kept.
    ASSERT_EQ(t.Service->Anciens.size(), 2u);
    EXPECT_EQ(t.Service->Anciens[1].EnClair(), u"poste-2");
    EXPECT_EQ(obtenu, AutoriseConsult);
    EXPECT_TRUE(retrograde);
    EXPECT_EQ(jeton, Guid("{0A0B0C0D-1111-2222-3333-444455556666}"));
    EXPECT_EQ(TypeLoginChiffre(infos.Infos.FLogin).EnClair(), u"dupont");
    EXPECT_TRUE(infos.Infos.FActions.Contient(AIHMSC_ChoixStrategie));
    // The server included a single action, so a second one found here would mean that the set was
    // altered on the way.
    EXPECT_FALSE(infos.Infos.FActions.Contient(AIHMSC_PersonnalisationMotDePasse));
    EXPECT_EQ(infos.Infos.FModeChoisi, MGDA_SaisieCodePIN);
    EXPECT_EQ(infos.TailleMinMotDePasse, 10);
    EXPECT_EQ(infos.DefiPosteEmploye, (Octets{7, 8}));
}

TEST(ServiceLogin, LesAutresOperationsDansLeurOrdre) {
    ServeurLogin t;
    // The values 11 and 9 stand at the two ends of the answer; the texts passed between the
    // enumerated arguments do not appear in it.
    EXPECT_EQ(t.Login()->InitialiserLogin(11, PZX_OV, ML_ModeEnseignant, ML_ServiceAuto, u"{g}",
                                          GBD_BaseArchive, u"base", 9),
              (Octets{11, PZX_OV, ML_ModeEnseignant, ML_ServiceAuto, GBD_BaseArchive, 9}));
    TGUID jeton = Guid("{00000001-0000-0000-0000-000000000000}");
    t.Login()->GetJetonLogin(gsClientHttp, PZX_OV, 3, {2024, 1, 0, 7}, DemandeModif, AutoriseModif,
                             1, 5, PL_SAML, ML_ModeAdministratif, true, false, u"espace", jeton);
    // The token left with D1 at 1 and the server added 1, hence 2.
    EXPECT_EQ(jeton.D1, 2u);
    EXPECT_EQ(t.Service->Version, (std::vector<std::uint32_t>{2024, 1, 0, 7}));
    // Logs out with the token as changed by the server, so the comparison covers the value the
    // client now holds.
    t.Login()->SeDeloguer(jeton);
    EXPECT_EQ(t.Service->Deloguee, jeton);
}

}  // namespace
}  // namespace vx
