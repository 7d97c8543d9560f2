// A server's messaging profiles as a console meets them: the profiles'
// service of the test server in another process, every field of a profile
// carried both ways, the double's refusals and the failures asked for.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "mail/parametres/GestionProfilsMessagerie.h"
#include "mail/parametres/ServiceProfilsMessagerie.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/profils/ServiceProfilsMessagerieEssai.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

// A profile whose every field differs from the default.
TypeProfilMessagerie ProfilComplet(const String& ANom) {
    TypeProfilMessagerie p;
    // Identifiant is left as constructed, so that an addition lets the server choose it. A test
    // that needs a known identifier fills it in before sending the profile.
    p.Nom = ANom;
    TypeConfigSmtp& c = p.ConfigSmtp;
    c.NomServeur = u"smtp.exemple.fr";
    c.PortTcpServeur = 465;
    c.AvecAuthentification = true;
    // The accented letter checks the text encoding on the way to the other process, along with the
    // field itself.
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
    // Needs more than 32 bits: a path that kept only the low half would bring back 0x34567890, and
    // the comparison would fail.
    c.ConfigOAuth.ExpirationJetonAcces = 0x1234567890LL;
    c.TLSImplicite = true;
    c.SansChiffrement = true;
    c.AccepterAnciennesVersionsTLS = true;
    c.TimeOut = 45000;
    c.Confirmes = true;
    return p;
}

// Holds two services of one server process: the profiles' service under test, and the control
// service that arms failures in it and reads its log of calls. What is set through Controle
// therefore shows in the next call on Profils.
class ProfilsMessagerieEssai : public ::testing::Test,
                               protected AvecBouclePropre,
                               protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, TransportEssai::Tube, {});
        // A fatal assertion returns only from the function it stands in, so a failure inside
        // Connecter has to be looked for here before services are requested.
        if (HasFatalFailure()) return;
        Profils = TConnexionServeurEssai::Service<IServiceProfilsMessagerie>();
        Controle = TConnexionServeurEssai::Service<IServiceProfilsMessagerieEssai>();
        ASSERT_TRUE(Profils) << "the profiles' service was not handed out";
        ASSERT_TRUE(Controle);
    }
    void TearDown() override {
        // Both references are let go before the connection they were obtained through is closed.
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
    // A reference into liste, which is assigned again further down. The change is therefore
    // prepared on a copy, and recu must not be read after that assignment.
    const TypeProfilMessagerie& recu = liste[0];
    // The profile was sent without an identifier: this one is the server's choice, and the later
    // calls address the profile by it.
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
    // The counterpart of the line above: it shows that Equals does see the changed port and
    // authentication, so that the match with modifie means something.
    EXPECT_FALSE(liste[0].ConfigSmtp.Equals(envoye.ConfigSmtp));

    Profils->SupprimerProfil(u"profil-1");
    EXPECT_TRUE(Profils->RecupererListe().empty());
    // The log holds the writes and not the list reads made in between. An addition is logged under
    // the profile's name, a change or a deletion under its identifier.
    EXPECT_EQ(Appels(), (std::vector<String>{u"AjouterProfil Rectorat", u"ModifierProfil profil-1",
                                             u"SupprimerProfil profil-1"}));
}

TEST_F(ProfilsMessagerieEssai, LesRefusEtLesEchecsDemandesArriventAvecLeurMessage) {
    TypeProfilMessagerie a = ProfilComplet(u"A");
    // An identifier supplied with an addition is kept, which lets the calls below aim at this
    // profile.
    a.Identifiant = u"id-a";
    Profils->AjouterProfil(a);
    // The failure is tied to the profile and not to one method: the first two cases below, a
    // deletion and a modification, both run into it.
    Controle->DefinirEchec(u"id-a", u"Panne du serveur é");
    struct Cas {
        const char* Nom;
        std::function<void()> Appel;
        String Message;
    };
    // The last two cases are the double's own refusals, with no failure armed. In the last one "a"
    // collides with the stored "A", and the message quotes the name as it was submitted. The
    // lambdas capture by reference, so they must run within this test's body.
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
    // Being hit does not use the failure up, as the two cases above show, so it has to be lifted
    // before the deletion can succeed.
    Controle->DefinirEchec(u"id-a", u"");
    Profils->SupprimerProfil(u"id-a");
    EXPECT_TRUE(Profils->RecupererListe().empty());
}

}  // namespace
}  // namespace vx::essai

namespace vx::essai {
namespace {

// An editing session over the server's profiles "Bêta" (b), "alpha" (a)
// and "Gamma" (g), added in that order.
class GestionProfilsEssai : public ProfilsMessagerieEssai {
protected:
    void SetUp() override {
        ProfilsMessagerieEssai::SetUp();
        if (HasFatalFailure()) return;
        // Only the first pair spells out its type, which fixes the element type for the other two.
        // The order b, a, g is not the order of the names, so a session that did not sort its rows
        // would be noticed.
        for (const auto& [id, nom] :
             {std::pair<String, String>{u"b", u"Bêta"}, {u"a", u"alpha"}, {u"g", u"Gamma"}}) {
            TypeProfilMessagerie p = ProfilComplet(nom);
            p.Identifiant = id;
            Profils->AjouterProfil(p);
        }
        // Forgets the three additions above, so that Appels() gives just what the session under
        // test sends.
        Controle->OublierAppels();
        // Created last: the tests find the three rows in it without asking for any loading, so the
        // profiles have to be on the server beforehand.
        Session = std::make_unique<TGestionProfilsMessagerie>(Profils);
    }
    void TearDown() override {
        // The session was built on Profils, so it goes before the base class releases that service
        // and disconnects.
        Session.reset();
        ProfilsMessagerieEssai::TearDown();
    }

    std::vector<String> Noms() const {
        std::vector<String> r;
        for (std::int32_t i = 0; i < Session->Nombre(); ++i)
            r.push_back(Session->Ligne(i).Profil.Nom);
        return r;
    }
    // Searches again at each call, because creating, renaming or deleting a row shifts the others:
    // a rank kept across such a step may designate another row. The match is exact, case included.
    std::int32_t Rang(const String& ANom) const {
        for (std::int32_t i = 0; i < Session->Nombre(); ++i)
            if (Session->Ligne(i).Profil.Nom == ANom) return i;
        ADD_FAILURE() << "no row named " << Utf16VersUtf8(ANom);
        return -1;
    }

    // Edits stay in the session until EnvoyerModifications sends them; the server's log is empty
    // up to that point.
    std::unique_ptr<TGestionProfilsMessagerie> Session;
};

TEST_F(GestionProfilsEssai, LesLignesSuiventLeNomEtUnProfilCreePuisSupprimeNEnvoieRien) {
    // The sort ignores case: by plain character codes "alpha" would come last, after "Bêta" and
    // "Gamma".
    EXPECT_EQ(Noms(), (std::vector<String>{u"alpha", u"Bêta", u"Gamma"}));
    for (std::int32_t i = 0; i < Session->Nombre(); ++i)
        EXPECT_EQ(Session->Ligne(i).Statut, SMP_NonModifie);

    EXPECT_EQ(Session->Creer(u""), -1);
    const std::int32_t rang = Session->Creer(u"Delta");
    EXPECT_EQ(Noms(), (std::vector<String>{u"alpha", u"Bêta", u"Delta", u"Gamma"}));
    // Ranks start at 0: alpha 0, Bêta 1, Delta 2. The assertion is fatal because rang is used as
    // an index right after.
    ASSERT_EQ(rang, 2);
    const TypeAffProfilMessagerie& cree = Session->Ligne(rang);
    EXPECT_EQ(cree.Statut, SMP_Cree);
    EXPECT_TRUE(cree.Profil.Identifiant.empty());
    EXPECT_EQ(cree.Profil.ConfigSmtp.NomServeur, kConfigSmtpParDefaut.NomServeur);
    // Reads the encrypted form directly instead of through EnClair: a new row's password must
    // already carry an encrypted value.
    EXPECT_FALSE(cree.Profil.ConfigSmtp.MotDePasse.FValeurChiffree.empty());
    // Renamed, it stays a creation.
    EXPECT_EQ(Session->Renommer(rang, u"Zêta"), 3);
    // Renommer returned the row's new rank: with Delta gone from the middle, the order is alpha 0,
    // Bêta 1, Gamma 2, Zêta 3.
    EXPECT_EQ(Session->Ligne(3).Statut, SMP_Cree);
    // The server never knew this row, so its deletion just drops it and leaves no identifier to
    // delete remotely.
    Session->Supprimer(3);
    EXPECT_TRUE(Session->ASupprimer().empty());

    EXPECT_EQ(Session->EnvoyerModifications(), u"");
    EXPECT_TRUE(Appels().empty());
    EXPECT_EQ(Profils->RecupererListe().size(), 3u);
}

TEST_F(GestionProfilsEssai, UnNomDejaPrisEstRefuseEtLaLigneGardeLeSien) {
    // The session's own wording, different from the server's refusal of a taken name. The refusal
    // thus comes from the session before anything is sent, which the log at the end confirms.
    const String message = u"Un profil d'envoi d'e-mails existe déjà avec ce nom";
    tests::AttendreErreur<Exception>([&] { Session->Renommer(Rang(u"Gamma"), u"alpha"); }, message);
    tests::AttendreErreur<Exception>([&] { Session->Creer(u"Bêta"); }, message);
    EXPECT_EQ(Noms(), (std::vector<String>{u"alpha", u"Bêta", u"Gamma"}));
    EXPECT_EQ(Session->Ligne(Rang(u"Gamma")).Statut, SMP_NonModifie);
    // A long name is cut to what the entry takes.
    const std::int32_t rang = Session->Creer(String(150, u'x'));
    EXPECT_EQ(Session->Ligne(rang).Profil.Nom, String(100, u'x'));

    EXPECT_EQ(Session->EnvoyerModifications(), u"");
    // The refused rename and creation left nothing to send, and the name reaches the server
    // already cut, 100 characters out of the 150 typed.
    EXPECT_EQ(Appels(), (std::vector<String>{String(u"AjouterProfil ") + String(100, u'x')}));
}

TEST_F(GestionProfilsEssai, DesReglagesChangesPuisRemisNeSontPasEnvoyes) {
    // The frame is read when the row is left: settings edited and put back
    // meanwhile read as the row's own values, as does a configuration that
    // differs only in its confirmation.
    const std::int32_t a = Rang(u"alpha");
    // A copy and not a reference, so that it still holds the starting values after AppliquerConfig
    // has worked on the row.
    const TypeConfigSmtp origine = Session->Ligne(a).Profil.ConfigSmtp;
    TypeConfigSmtp remis = origine;
    remis.PortTcpServeur = 2525;
    remis.PortTcpServeur = origine.PortTcpServeur;
    remis.Confirmes = !origine.Confirmes;
    Session->AppliquerConfig(a, remis);
    EXPECT_EQ(Session->Ligne(a).Statut, SMP_NonModifie);
    // A configuration judged unchanged is dropped whole: the inverted confirmation does not slip
    // into the row.
    EXPECT_EQ(Session->Ligne(a).Profil.ConfigSmtp.Confirmes, origine.Confirmes);

    // A real change is taken and sent with the profile's identifier.
    const std::int32_t g = Rang(u"Gamma");
    TypeConfigSmtp autre = Session->Ligne(g).Profil.ConfigSmtp;
    autre.PortTcpServeur = 2525;
    Session->AppliquerConfig(g, autre);
    EXPECT_EQ(Session->Ligne(g).Statut, SMP_Modifie);

    EXPECT_EQ(Session->EnvoyerModifications(), u"");
    EXPECT_EQ(Appels(), (std::vector<String>{u"ModifierProfil g"}));
    // ProfilComplet gave each profile port 465, so 2525 on g alone shows that the other two were
    // left untouched.
    for (const TypeProfilMessagerie& p : Profils->RecupererListe())
        EXPECT_EQ(p.ConfigSmtp.PortTcpServeur, p.Identifiant == u"g" ? 2525 : 465);
}

TEST_F(GestionProfilsEssai, ChaqueSuppressionEstTenteeEtChaqueEchecCompte) {
    Controle->DefinirEchec(u"a", u"Échec sur alpha");
    Controle->DefinirEchec(u"b", u"Échec sur bêta");
    Session->Supprimer(Rang(u"alpha"));
    Session->Supprimer(Rang(u"Bêta"));
    Session->Supprimer(Rang(u"Gamma"));
    // Identifiers, not names: the rows are already gone from the session, while the server still
    // has its three profiles.
    EXPECT_EQ(Session->ASupprimer(), (std::vector<String>{u"a", u"b", u"g"}));
    Session->Creer(u"Nouveau");
    TypeConfigSmtp c = Session->Ligne(Rang(u"Nouveau")).Profil.ConfigSmtp;
    c.NomServeur = u"smtp.nouveau.fr";
    Session->AppliquerConfig(Rang(u"Nouveau"), c);

    // The report opens with the number of failures, then gives one message per line in the order
    // the calls were made. The failures on a and b stop neither the deletion of g nor the
    // addition.
    EXPECT_EQ(Session->EnvoyerModifications(), u"2 échec(s)\r\nÉchec sur alpha\r\nÉchec sur bêta");
    // Refused calls are logged too, which is how the attempts on a and b can be seen. Deletions go
    // out before additions.
    EXPECT_EQ(Appels(), (std::vector<String>{u"SupprimerProfil a", u"SupprimerProfil b",
                                             u"SupprimerProfil g", u"AjouterProfil Nouveau"}));
    std::vector<String> restants;
    for (const TypeProfilMessagerie& p : Profils->RecupererListe()) {
        restants.push_back(p.Nom);
        if (p.Nom == u"Nouveau") {
            EXPECT_EQ(p.ConfigSmtp.NomServeur, u"smtp.nouveau.fr");
        }
    }
    // The server lists profiles in the order they were added: Bêta and alpha survived their failed
    // deletion, Gamma is gone and Nouveau comes last.
    EXPECT_EQ(restants, (std::vector<String>{u"Bêta", u"alpha", u"Nouveau"}));
}

TEST_F(GestionProfilsEssai, UnAjoutEtUneModificationEnEchecComptentChacunUneFois) {
    // A profile not yet added has no identifier, so its failure is armed under its name; that of
    // an existing profile goes by identifier.
    Controle->DefinirEchec(u"Nouveau", u"Ajout refusé");
    Controle->DefinirEchec(u"g", u"Modification refusée");
    Session->Creer(u"Nouveau");
    Session->Renommer(Rang(u"Gamma"), u"Gamma 2");
    // A change of case alone is accepted, although names are compared without case: a row is no
    // duplicate of itself. It still counts as a modification to send.
    Session->Renommer(Rang(u"alpha"), u"Alpha");
    EXPECT_EQ(Session->EnvoyerModifications(),
              u"2 échec(s)\r\nModification refusée\r\nAjout refusé");
    // Modifications go out before additions, and not in the order of the edits: Gamma was renamed
    // first, yet a is sent ahead of g.
    EXPECT_EQ(Appels(), (std::vector<String>{u"ModifierProfil a", u"ModifierProfil g",
                                             u"AjouterProfil Nouveau"}));
}

}  // namespace
}  // namespace vx::essai
