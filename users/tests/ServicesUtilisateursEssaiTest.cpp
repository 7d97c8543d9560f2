// The test server's doubles of the users services, served by one peer and
// called from another through the generated proxies: a whole sign-in, the
// secret exchange through the console's manager, and the security cache.

#include <gtest/gtest.h>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/utilisateurs/ServicesUtilisateursEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/securite/GestionCacheParametresSecurite.h"
#include "users/sessions/ConnexionServiceChiffrementAsymInterlocuteur.h"
#include "users/sessions/DescriptionServiceASAuthentification.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/sessions/Type_SecretAuthentification.h"
#include "users/tests/ConnexionEssai.h"

namespace vx {
namespace {

using essai::Connexion;
using essai::SAuthentifier;

// Builds a description from the type information of an interface. The constructor below uses it
// for three of its four services; the remaining one has its own description function.
RefPtr<IInfoServiceInvocable> Description(PTypeInfo AType) {
    return RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType));
}

// The console (A) and the test server (B) with the doubles; RB, A's
// representation of B, holds the calling proxies.
struct ServeurEssai {
    // The order of the members matters: each one is built from those above it, and they are
    // destroyed from the last to the first, so the two peers go after what was built on them.
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur(kCapaciteInterlocuteurChiffrementAsym |
                                                          kCapaciteInterlocuteurSecurite);
    // Takes plain pointers to the peers, so it must stay declared after A and B: it is then
    // destroyed while both still exist.
    essai::Deconnexions Fin{A.get(), B.get()};
    essai::Canal C = essai::Relier(A.get(), B.get(), u"IA", u"IB");
    // Found in A by B's identifier, after the channel has linked the two peers.
    RefPtr<IInterlocuteur> RB = essai::DeuxProcessus::Representation(*A, B->GetIdentifiant());
    RefPtr<IFournisseurInterlocuteur> Fournisseur = Creer<TFournisseurInterlocuteur>(A);

    // The doubles go into B's own list and the calling proxies into the list of RB. A call made
    // through Service therefore starts at a proxy on A's side and is carried by its invoker to the
    // double on B's side.
    ServeurEssai() {
        essai::EnregistrerServicesUtilisateursEssai(B->GetListeProxies());
        for (RefPtr<IInfoServiceInvocable> description :
             {DescriptionServiceASAuthentification(),
              Description(TypeInfo_IServiceASAuthentificationAsync()),
              Description(TypeInfo_IServiceChiffrementAsymSecretChiffrementSymetrique()),
              Description(TypeInfo_IServiceSecuriteServeurTCP())}) {
            RefPtr<TProxyGeneriqueServiceInvocable> client =
                Creer<TProxyGeneriqueServiceInvocable>(description, -1, false);
            // Set before the proxy joins the list, so a proxy found there can already call. The
            // invoker is built on RB itself, whose list will hold it through the proxy.
            client->SetInvocateur(Creer<essai::TInvocateurInterlocuteurEssai>(
                static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
            RB->GetListeProxies().AjouterProxy(client);
        }
    }
    // Runs before the members are destroyed, so both lists are emptied while the peers and the
    // channel still exist. The calling side goes first, then the services it calls.
    ~ServeurEssai() {
        RB->GetListeProxies().Vider();
        B->GetListeProxies().Vider();
    }

    template <class I>
    RefPtr<I> Service() {
        return Supports<I>(RB->GetListeProxies().GetServiceDeGuid(I::IID));
    }
};

TEST(ServeurEssaiUtilisateurs, UneConnexionComplete) {
    ServeurEssai t;
    RefPtr<IServiceASAuthentification> as = t.Service<IServiceASAuthentification>();
    Octets opaques{1};
    EXPECT_TRUE(as->AuthentificationNecessaire(false, opaques).empty());
    // The login ignores case.
    const Connexion c = SAuthentifier(*as, u"ESSAI", u"Essai-mot-de-passe");
    TypeReponseAuthentificationASUtilisateur r;
    // ASSERT, because the checks that follow read r, which has its values only if the answer could
    // be read.
    ASSERT_TRUE(LireReponseAuthentificationAS(c.Reponse, r));
    EXPECT_EQ(r.IdentUtilisateur, 513u);
    EXPECT_FALSE(r.NecessiteCreationSuperAdministrateur);
    EXPECT_EQ(r.SecretChiffrement.size(), 16u);
    TGUID jeton;
    // Starts with a text so that the empty string expected below proves the call wrote to it, and
    // not that it was left untouched.
    String refus = u"x";
    // The opaque bytes from the first step link it to this one: they must be those of the same
    // sign-in as the answer.
    EXPECT_TRUE(as->SeLoguer(c.Opaques, jeton, refus));
    EXPECT_FALSE(jeton.EstNul());
    EXPECT_EQ(refus, u"");
    EXPECT_EQ(as->BaseUtilisateursPrete(), EBUP_Prete);
}

TEST(ServeurEssaiUtilisateurs, LesRefusArriventCommeLeServeurLesDonne) {
    ServeurEssai t;
    RefPtr<IServiceASAuthentification> as = t.Service<IServiceASAuthentification>();
    // A wrong password: an empty answer, then a refused login.
    const Connexion faux = SAuthentifier(*as, u"essai", u"essai-mot-de-passe");
    // The password given differs from the right one only by its first letter, in lower case.
    // Unlike the login, the password is thus compared with its case.
    EXPECT_TRUE(faux.Reponse.empty());
    TGUID jeton;
    String refus;
    // This refusal comes back as false with a text, whereas the ones below come as exceptions. A
    // caller has to handle both.
    EXPECT_FALSE(as->SeLoguer(faux.Opaques, jeton, refus));
    EXPECT_EQ(refus, u"Identifiant ou mot de passe incorrect");
    EXPECT_TRUE(jeton.EstNul());
    // An unknown login, and a user without rights.
    tests::AttendreErreur<ESAEchecAuthentification>(
        [&] { SAuthentifier(*as, u"inconnu", u"Essai-mot-de-passe"); },
        u"Identifiant ou mot de passe incorrect");
    // The password is right, so this step succeeds with an answer. The missing rights show only at
    // SeLoguer.
    const Connexion lecteur = SAuthentifier(*as, u"lecteur", u"Lecteur-mot-de-passe");
    EXPECT_FALSE(lecteur.Reponse.empty());
    // The exception class is checked as well as the text: it must cross from one peer to the other
    // without becoming a general error.
    tests::AttendreErreur<ESANonAutorise>([&] { as->SeLoguer(lecteur.Opaques, jeton, refus); },
                                          u"Vos droits sont insuffisants.");
    // Logging out forgets the logins in progress.
    const Connexion c = SAuthentifier(*as, u"essai", u"Essai-mot-de-passe");
    // Called through another interface than the one that began the sign-in, yet it ends it: both
    // services act on the same logins. The first test shows that SeLoguer accepts such a sign-in
    // when nothing comes between.
    t.Service<IServiceASAuthentificationAsync>()->SeDeloguer();
    tests::AttendreErreur<ESAEchecAuthentification>([&] { as->SeLoguer(c.Opaques, jeton, refus); },
                                                    u"Identifiant ou mot de passe incorrect");
}

TEST(ServeurEssaiUtilisateurs, LeSecretFaitLAllerRetourParLeGestionnaireDeLaConsole) {
    ServeurEssai t;
    RefPtr<TGestionChiffrementAsymSecretChiffrementSymetriqueClient> gestion =
        CreerGestionChiffrementAsymClient(t.Fournisseur);
    // Two sizes asked, so two ciphers come back, at indexes 0 and 1 in the same order.
    const TypeTableauTailleCles tailles{16, 32};
    TypeEmpreinteSha1 certificat;
    TypeTableauChiffreurs generes;
    Octets client, sav;
    gestion->GenererSecretChiffrementSymetrique(tailles, 16, SCC_CertificatActuel, certificat,
                                                generes, client, sav);
    ASSERT_TRUE(generes[0] && generes[1]);
    const Octets message{1, 2, 3, 4};

    // Separate variables for what is read back, so that the comparisons set the content of the
    // block against what was generated.
    TypeEmpreinteSha1 lu;
    TDateTime date = 0;
    TypeTableauChiffreurs relus;
    gestion->DechiffrerBlocClient(1, {}, client, tailles, 16, lu, date, relus);
    EXPECT_EQ(lu, certificat);
    EXPECT_NE(date, 0);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(relus[i]);
        // The ciphers are compared by their output: the same message must give the same bytes
        // through the generated cipher and the one read back.
        EXPECT_EQ(relus[i]->Chiffrer(message), generes[i]->Chiffrer(message));
    }
    // Gives the loop above its meaning: if both ciphers produced the same bytes, a mix-up of the
    // two indexes would go unseen.
    EXPECT_NE(relus[0]->Chiffrer(message), relus[1]->Chiffrer(message));

    TypeTableauChiffreurs support;
    // The support block is made from the client block, not from the ciphers, then opened by its
    // own method. The check uses index 1, the cipher of size 32.
    gestion->DechiffrerBlocSAV(1, gestion->ChiffrerBlocSAVDureeLimitee(client, tailles, 16, 0),
                               tailles, 16, support);
    ASSERT_TRUE(support[1]);
    EXPECT_EQ(support[1]->Chiffrer(message), generes[1]->Chiffrer(message));

    // The fingerprint returned at generation is still the current one, so nothing has to be
    // encrypted again; a fingerprint built by default does call for it.
    EXPECT_FALSE(gestion->StrategieNecessiteRechiffrement(certificat, SCC_CertificatActuel));
    EXPECT_TRUE(gestion->StrategieNecessiteRechiffrement({}, SCC_CertificatActuel));
    EXPECT_FALSE(gestion->EstDansUnContexteEmploye());
    // A block of another size than asked is refused by the server.
    EXPECT_THROW(gestion->DechiffrerBlocClient(1, {}, client, {16, 16}, 16, lu, date, relus),
                 Exception);
}

TEST(ServeurEssaiUtilisateurs, LeCacheDeSecuriteSuitLeServeur) {
    ServeurEssai t;
    RefPtr<TGestionASCacheParametresSecurite> cache =
        Creer<TGestionASCacheParametresSecurite>(t.Fournisseur);
    // The values read below come from this call, so it has to precede them.
    cache->Actualiser();
    EXPECT_EQ(cache->NiveauSecurite(), 1);
    ASSERT_EQ(cache->PostesConnectes().size(), 2u);
    EXPECT_TRUE(cache->PostesConnectes()[1].EnBlackListe);
    EXPECT_EQ(cache->DatesSaturation(), std::vector<TDateTime>{46000.5});

    // The settings are changed through the service and not through the cache, which shows them
    // only after the second Actualiser.
    RefPtr<IServiceSecuriteServeurTCP> securite = t.Service<IServiceSecuriteServeurTCP>();
    securite->SetNiveauSecurite(4);
    securite->SetOptionsSecurite(true, false);
    TypePlagesIpBlacklistage plages{};
    // One range in slot 8 only. The size of 1 and the last byte of its start, also 1, are read
    // back below at the same slot.
    plages[8].PlagesIpv4 = {{{192, 168, 0, 1}, {192, 168, 0, 255}}};
    securite->SetPlagesIpBlacklistage(plages);
    securite->EffacerBlackList();
    cache->Actualiser();
    EXPECT_EQ(cache->NiveauSecurite(), 4);
    EXPECT_TRUE(cache->FiltrageDesApplications());
    EXPECT_FALSE(cache->GererParInterdiction());
    ASSERT_EQ(cache->PlagesIpBlacklistage()[8].PlagesIpv4.size(), 1u);
    EXPECT_EQ(cache->PlagesIpBlacklistage()[8].PlagesIpv4[0].Debut[3], 1);
    // The entry at index 1 was flagged in the first reading. It is still listed after the black
    // list was cleared, and only its flag has changed.
    EXPECT_FALSE(cache->PostesConnectes()[1].EnBlackListe);
    cache->Liberer();
}

}  // namespace
}  // namespace vx
