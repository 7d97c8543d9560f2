// A server's messaging profiles as a console meets them: the profiles'
// service of the test server in another process, every field of a profile
// carried both ways, the double's refusals and the failures asked for.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "invocation/tests/ConnexionServeurEssai.h"
#include "mail/parametres/ServiceProfilsMessagerie.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/profils/ServiceProfilsMessagerieEssai.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

// A profile whose every field differs from the default.
TypeProfilMessagerie ProfilComplet(const String& ANom) {
    TypeProfilMessagerie p;
    p.Nom = ANom;
    TypeConfigSmtp& c = p.ConfigSmtp;
    c.NomServeur = u"smtp.exemple.fr";
    c.PortTcpServeur = 465;
    c.AvecAuthentification = true;
    c.Identifiant = TypeLoginChiffre::Create(u"élodie@exemple.fr");
    c.GenreAuthentification = gasOAuth;
    c.MotDePasse = TypeMotDePasseChiffre::Create(u"mot-de-passe");
    c.ConfigOAuth.Scenario = soaDeviceGrant;
    c.ConfigOAuth.IdClient = TypeLoginChiffre::Create(u"client-42");
    c.ConfigOAuth.SecretClient = TypeMotDePasseChiffre::Create(u"secret");
    c.ConfigOAuth.PointTermAutorisation = u"https://auth.exemple.fr/autoriser";
    c.ConfigOAuth.PointTermJeton = u"https://auth.exemple.fr/jeton";
    c.ConfigOAuth.PointTermPeripherique = u"https://auth.exemple.fr/peripherique";
    c.ConfigOAuth.Etendue = u"smtp offline_access";
    c.ConfigOAuth.Pkce = true;
    c.ConfigOAuth.AvecJetons = true;
    c.ConfigOAuth.JetonAcces = TypeMotDePasseChiffre::Create(u"accès");
    c.ConfigOAuth.JetonActualisation = TypeMotDePasseChiffre::Create(u"actualisation");
    c.ConfigOAuth.ExpirationJetonAcces = 0x1234567890LL;
    c.TLSImplicite = true;
    c.SansChiffrement = true;
    c.AccepterAnciennesVersionsTLS = true;
    c.TimeOut = 45000;
    c.Confirmes = true;
    return p;
}

class ProfilsMessagerieEssai : public ::testing::Test,
                               protected AvecBouclePropre,
                               protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, TransportEssai::Tube, {});
        if (HasFatalFailure()) return;
        Profils = TConnexionServeurEssai::Service<IServiceProfilsMessagerie>();
        Controle = TConnexionServeurEssai::Service<IServiceProfilsMessagerieEssai>();
        ASSERT_TRUE(Profils) << "the profiles' service was not handed out";
        ASSERT_TRUE(Controle);
    }
    void TearDown() override {
        Profils = nullptr;
        Controle = nullptr;
        Deconnecter();
    }

    std::vector<String> Appels() { return Controle->Appels(); }

    RefPtr<IServiceProfilsMessagerie> Profils;
    RefPtr<IServiceProfilsMessagerieEssai> Controle;
};

TEST_F(ProfilsMessagerieEssai, ChaqueChampDuProfilFaitLAllerEtRetour) {
    const TypeProfilMessagerie envoye = ProfilComplet(u"Rectorat");
    Profils->AjouterProfil(envoye);
    TArrayProfilMessagerie liste = Profils->RecupererListe();
    ASSERT_EQ(liste.size(), 1u);
    const TypeProfilMessagerie& recu = liste[0];
    EXPECT_EQ(recu.Identifiant, u"profil-1");
    EXPECT_EQ(recu.Nom, u"Rectorat");
    EXPECT_TRUE(recu.ConfigSmtp.Equals(envoye.ConfigSmtp));
    // Equals leaves these out, and compares the secrets as values.
    EXPECT_TRUE(recu.ConfigSmtp.Confirmes);
    EXPECT_EQ(recu.ConfigSmtp.Identifiant.EnClair(), u"élodie@exemple.fr");
    EXPECT_EQ(recu.ConfigSmtp.MotDePasse.EnClair(), u"mot-de-passe");
    EXPECT_EQ(recu.ConfigSmtp.ConfigOAuth.JetonActualisation.EnClair(), u"actualisation");
    EXPECT_EQ(recu.ConfigSmtp.ConfigOAuth.ExpirationJetonAcces, 0x1234567890LL);
    EXPECT_EQ(recu.ConfigSmtp.ConfigOAuth.Scenario, soaDeviceGrant);
    EXPECT_EQ(recu.ConfigSmtp.GenreAuthentification, gasOAuth);

    // A change of one field comes back, the others kept.
    TypeProfilMessagerie modifie = recu;
    modifie.Nom = u"Rectorat (secours)";
    modifie.ConfigSmtp.PortTcpServeur = 2525;
    modifie.ConfigSmtp.GenreAuthentification = gasIdentifiantMotDePasse;
    Profils->ModifierProfil(u"profil-1", modifie);
    liste = Profils->RecupererListe();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Nom, u"Rectorat (secours)");
    EXPECT_TRUE(liste[0].ConfigSmtp.Equals(modifie.ConfigSmtp));
    EXPECT_FALSE(liste[0].ConfigSmtp.Equals(envoye.ConfigSmtp));

    Profils->SupprimerProfil(u"profil-1");
    EXPECT_TRUE(Profils->RecupererListe().empty());
    EXPECT_EQ(Appels(), (std::vector<String>{u"AjouterProfil Rectorat", u"ModifierProfil profil-1",
                                             u"SupprimerProfil profil-1"}));
}

TEST_F(ProfilsMessagerieEssai, LesRefusEtLesEchecsDemandesArriventAvecLeurMessage) {
    TypeProfilMessagerie a = ProfilComplet(u"A");
    a.Identifiant = u"id-a";
    Profils->AjouterProfil(a);
    Controle->DefinirEchec(u"id-a", u"Panne du serveur é");
    struct Cas {
        const char* Nom;
        std::function<void()> Appel;
        String Message;
    };
    const std::vector<Cas> cas = {
        {"suppression en échec", [&] { Profils->SupprimerProfil(u"id-a"); }, u"Panne du serveur é"},
        {"modification en échec", [&] { Profils->ModifierProfil(u"id-a", a); },
         u"Panne du serveur é"},
        {"profil inconnu", [&] { Profils->SupprimerProfil(u"id-z"); },
         u"Le profil d'envoi d'e-mails id-z n'existe pas."},
        {"nom déjà pris, casse ignorée", [&] { Profils->AjouterProfil(ProfilComplet(u"a")); },
         u"Un profil d'envoi d'e-mails porte déjà le nom a."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        tests::AttendreErreur<Exception>(c.Appel, c.Message);
    }
    // Nothing changed; once the failure is over the call goes through.
    ASSERT_EQ(Profils->RecupererListe().size(), 1u);
    Controle->DefinirEchec(u"id-a", u"");
    Profils->SupprimerProfil(u"id-a");
    EXPECT_TRUE(Profils->RecupererListe().empty());
}

}  // namespace
}  // namespace vx::essai
