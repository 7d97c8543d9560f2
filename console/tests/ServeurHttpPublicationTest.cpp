// The web-server entity against the test server's web-server profile, over
// its pipe: the publication state as the server's flags move it, the
// actions and tabs each state gives, the notice of a change heard once,
// and the road of "Publier la base" (the command sent, the tile, the tab
// brought forward, a refusal shown before it).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/connexion/GestionASConnexionServeur.h"
#include "console/serveurhttp/entite/ConsultationEtatPublicationClientASServeurHttp.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/tests/ServeurHttpEntiteEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/window/controles/Fiche.h"
#include "users/securite/GestionCacheParametresSecurite.h"

namespace vx::tests {
namespace {

// The publication state each notice of a change of state finds memorised.
class TAbonneEtatsNote : public Implements<TObjetInterfacable, IAbonneGestionServeurAdministre> {
public:
    // AEntite is kept as a plain pointer and not owned, so the subscriber must be unsubscribed, or
    // gone, before the entity is released.
    explicit TAbonneEtatsNote(TGestionServeurAdministreServeurHttpOV* AEntite) : FEntite(AEntite) {}
    void SurSignalement(const RefPtr<IGestionServeurAdministre>&) override {}
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>&) override {
        // The memorised value is noted and not a fresh GetEtatPublication, so the list shows what
        // was already stored when the notice went out: a 6 here means that the new state was
        // memorised first.
        Etats.push_back(FEntite->EtatPublicationMemorise());
    }
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>&) override {}
    // One entry per notice, so its length counts the notices and its contents give the state at
    // each of them.
    std::vector<int> Etats;

private:
    TGestionServeurAdministreServeurHttpOV* FEntite;
};

// Each test starts with Http connected and logged in to a server that has a control socket.
// Commande changes flags on the server's side only; the entity sees them once Relire, or an action
// that reads again, has run. Preparer takes both to the state from which publishing is possible.
class ServeurHttpPublication : public TestServeurHttpEntite {
protected:
    void SetUp() override {
        // The server gets the same socket path that Commande uses later; the two must stay
        // identical or no command would be answered.
        DemarrerServeurEssai({"--profil", "serveur-http", "--controle", CheminControle()});
        if (HasFatalFailure()) return;
        CreerEntite(PointDAttache(TransportSignale::Tube));
        ConnecterEtLoguer(*Http);
    }
    // The entity connected, then logged in by the token of its pipe: the
    // web server's services are offered after the login only.
    void ConnecterEtLoguer(TGestionServeurAdministreServeurHttpOV& AEntite) {
        // EstConnecte is tested first because the peer is dereferenced right after it. The wait's
        // own result is not used: the assertion below decides, and prints the entity's last error.
        AttendreQue([&] {
            return AEntite.EstConnecte() && AEntite.InterlocuteurDistant()->ProxiesActifs();
        });
        ASSERT_TRUE(AEntite.EstConnecte()) << Utf16VersUtf8(AEntite.DerniereErreur());
        AEntite.SetAuthentificationNecessaire(true);
        // The qualified name bypasses virtual dispatch. For TServeurHttpLoginRefuse this runs the
        // real check and leaves its override, which counts and refuses, uncalled.
        ASSERT_TRUE(AEntite.TGestionServeurAdministreSignale::VerifierAuthentification());
        RefPtr<IServiceASPublicationServeurHttp> service;
        // The service may come a moment after the login succeeds, hence a second wait and not a
        // single lookup.
        AttendreQue([&] { return AEntite.TryGetService(service); });
        ASSERT_TRUE(service) << "no publication service after the login";
    }
    // The fixture's own members, Forme among them, are destroyed before the base class releases
    // Http. The entity and the tab control are therefore detached from each other here, while both
    // still exist. Http is null when SetUp stopped early, and Onglets is null when the test never
    // called Afficher.
    void TearDown() override {
        if (Http && Onglets) Http->SetControleOnglets(nullptr);
        if (Onglets) Onglets->AffecterCollection(nullptr);
    }

    std::string CheminControle() const { return (Dossier.Chemin() / "controle").string(); }
    // No reply and a reply other than "OK" both fail, with the command's name in the message. The
    // assertion leaves only this function, so a caller that depends on the command has to test
    // HasFatalFailure itself.
    void Commande(const std::vector<std::string>& AChamps) {
        const std::optional<std::string> reponse =
            essai::TControleServeurEssai(CheminControle()).Envoyer(AChamps);
        ASSERT_TRUE(reponse && *reponse == "OK") << AChamps.front();
    }
    // Both extensions read again, in the refresh's order, then the state.
    std::uint8_t Relire() {
        // The connection's flags are read first because the publication's reading depends on the
        // state they give: in state 2 it reads nothing and keeps its last values.
        Http->GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>()->Actualiser();
        Publication()->Actualiser();
        return Http->GetEtatPublication();
    }
    TGestionASPublicationServeurHttp* Publication() const {
        return Http->GetExtension<TGestionASPublicationServeurHttp>();
    }
    // The controller connection and a loaded database: state 5.
    void Preparer() {
        // The flags are active, searching and connected, in that order; the optional fourth,
        // unknown GUID, is left out.
        Commande({essai::kCommandeEtatConnexion, "1", "0", "1"});
        Commande({essai::kCommandeBaseChargee, "1"});
        // A failure here ends Preparer alone, which is why the tests check HasFatalFailure just
        // after calling it.
        ASSERT_EQ(Relire(), 5);
    }
    // The entity shown in a main window's tab control.
    void Afficher() {
        Forme.SetBounds(0, 0, 900, 80);
        Onglets = new TVXControleCollectionAffichage(&Forme);
        Onglets->SetBounds(0, 0, 880, 30);
        Onglets->SetParent(&Forme);
        Onglets->AffecterCollection(Http->CollectionAffichage());
        Http->SetControleOnglets(Onglets);
    }
    // Empty when no tab is current, so a comparison with an identifier fails cleanly and no null
    // pointer is followed.
    String OngletCourant() const {
        TObjetAffichage* o = Http->CollectionAffichage()->ObjetAffichageCourant();
        return o ? o->ID() : String();
    }

    TDossierTemporaire Dossier;
    TForm Forme{nullptr};
    // Null until Afficher runs; TearDown relies on this to know whether there is anything to
    // detach.
    TVXControleCollectionAffichage* Onglets = nullptr;
};

// All that one state determines, compared in a single expectation so that a failing case prints
// its actions and tabs together.
struct VueEtat {
    int Etat;
    int Activite;
    std::string Connexion;
    bool ConnexionActive;
    std::string Publication;
    bool PublicationActive;
    // Visible then active, as EtatOnglet returns them. The test fills this one from the tab
    // PARAMETRESCONNEXION.
    std::pair<bool, bool> OngletPublication;
    std::pair<bool, bool> OngletSecurite;
    bool operator==(const VueEtat&) const = default;
    // Only the active half of each tab pair is printed; the visible half is still compared.
    friend void PrintTo(const VueEtat& A, std::ostream* AFlux) {
        *AFlux << A.Etat << " " << A.Activite << " \"" << A.Connexion << "\" " << A.ConnexionActive
               << " \"" << A.Publication << "\" " << A.PublicationActive << " pub "
               << A.OngletPublication.second << " sec " << A.OngletSecurite.second;
    }
};

TEST_F(ServeurHttpPublication, LesDrapeauxDuServeurDonnentLEtatEtCeQuiLeSuit) {
    if (HasFatalFailure()) return;
    struct Cas {
        std::vector<std::vector<std::string>> Commandes;
        VueEtat Vue;
    };
    const std::pair<bool, bool> actif{true, true}, inactif{true, false};
    // The cases run in order on one server and build on each other: the last sends only the loaded
    // database and owes its connection to the case before. Connected wins over searching, which
    // wins over the unknown GUID: flags 1,1,1,1 give 4, 1,1,0,1 give 3, and 1,0,0,1 give 1. A
    // loaded database then turns 4 into 5.
    const Cas cas[] = {
        {{}, {2, 2, "Se connecter", true, "Publier la base", false, inactif, inactif}},
        {{{essai::kCommandeEtatConnexion, "1", "0", "0", "1"}},
         {1, 2, "Se connecter", true, "Publier la base", false, inactif, inactif}},
        // Searching wins over the unknown GUID.
        {{{essai::kCommandeEtatConnexion, "1", "1", "0", "1"}},
         {3, 2, "Interrompre", true, "Publier la base", false, inactif, inactif}},
        {{{essai::kCommandeBaseChargee, "0"}, {essai::kCommandeEtatConnexion, "1", "1", "1", "1"}},
         {4, 2, "Se déconnecter", true, "Publier la base", false, inactif, actif}},
        {{{essai::kCommandeBaseChargee, "1"}},
         {5, 2, "Se déconnecter", true, "Publier la base", true, actif, actif}},
    };
    for (const Cas& c : cas) {
        for (const auto& commande : c.Commandes) Commande(commande);
        VueEtat vue;
        vue.Etat = Relire();
        // Stays at 2 in all five cases; the next test sees it become 3 once the server publishes.
        vue.Activite = Http->GetEtatActivite();
        // The action is updated before its caption and enabled flag are read, so that they reflect
        // the state just read by Relire.
        Http->ActionConnexion()->Update();
        vue.Connexion = Utf16VersUtf8(Http->ActionConnexion()->GetCaption());
        vue.ConnexionActive = Http->ActionConnexion()->GetEnabled();
        Http->ActionPublication().Update();
        vue.Publication = Utf16VersUtf8(Http->ActionPublication().GetCaption());
        vue.PublicationActive = Http->ActionPublication().GetEnabled();
        vue.OngletPublication = EtatOnglet(u"PARAMETRESCONNEXION");
        // This tab becomes active at state 4, as soon as the controller is connected, while the
        // other one waits for the database and state 5.
        vue.OngletSecurite = EtatOnglet(u"PARAMETRESSECURITE");
        EXPECT_EQ(vue, c.Vue);
    }
}

TEST_F(ServeurHttpPublication, LaPublicationEnCoursGagneSurLaConnexionPerdue) {
    Preparer();
    if (HasFatalFailure()) return;
    Http->ActionPublication().Execute();
    Commande({essai::kCommandeEtatConnexion, "0", "0", "0"});
    // With the same three flags at 0 and nothing published the state would be 2, as the end of
    // this test shows; the publication is what keeps it at 6.
    EXPECT_EQ(Relire(), 6);
    EXPECT_EQ(Http->GetEtatActivite(), 3);
    Http->ActionConnexion()->Update();
    EXPECT_EQ(Http->ActionConnexion()->GetCaption(), u"Se déconnecter");
    // The caption still offers to disconnect, but the action is disabled while the publication
    // runs.
    EXPECT_FALSE(Http->ActionConnexion()->GetEnabled());
    Http->ActionPublication().Update();
    // One action serves both directions: its first Execute published, and the next one stops.
    EXPECT_EQ(Http->ActionPublication().GetCaption(), u"Arrêter la publication");
    EXPECT_TRUE(Http->ActionPublication().GetEnabled());
    EXPECT_TRUE(TConsultationEtatPublicationClientASServeurHttp(Http.get()).EstPublie());
    // Stopping goes back by the connection's flags, read again only while
    // connected or publishing.
    Http->ActionPublication().Execute();
    EXPECT_EQ(Relire(), 2);
}

TEST_F(ServeurHttpPublication, HorsConnexionLaPublicationGardeCeQuElleALu) {
    Preparer();
    if (HasFatalFailure()) return;
    Commande({essai::kCommandeEtatConnexion, "0", "0", "0"});
    // The name changes on the server while the entity is in state 2, so a reading made by mistake
    // would show up in the next expectation.
    Commande({essai::kCommandeNomBaseAssociee, "Planning2025"});
    EXPECT_EQ(Relire(), 2);
    // State 2 reads nothing: the name is the one of the last reading.
    EXPECT_NE(Publication()->Infos().NomBaseAssociee, u"Planning2025");
    Commande({essai::kCommandeEtatConnexion, "1", "0", "1"});
    // One Relire is enough: the flags bring the connection back, then the publication reads the
    // new name in the same pass. The state is 5 and not 4 because the database loaded by Preparer
    // is still loaded.
    EXPECT_EQ(Relire(), 5);
    EXPECT_EQ(Publication()->Infos().NomBaseAssociee, u"Planning2025");
}

TEST_F(ServeurHttpPublication, PublierEnvoieLaCommandeEtLeChangementSEntendUneFois) {
    Preparer();
    if (HasFatalFailure()) return;
    Afficher();
    // Another tab is made current first, so that finding PARAMETRESCONNEXION after the command
    // proves a real move.
    ActiverObjetAffichage(Http->CollectionAffichage()->GetItemFromID(u"PARAMETRESPUBLICATION"),
                          false, false);
    ASSERT_EQ(OngletCourant(), u"PARAMETRESPUBLICATION");
    // Subscribed only after Preparer, so the changes that led to state 5 are not in the list.
    RefPtr<TAbonneEtatsNote> abonne = Creer<TAbonneEtatsNote>(Http.get());
    Http->GetAbonnesGestionServeurAdministre()->Abonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()), false);

    Http->ActionPublication().Execute();
    // The server publishes, and its information was read again.
    EXPECT_TRUE(Publication()->Infos().Publie);
    EXPECT_EQ(OngletCourant(), u"PARAMETRESCONNEXION");
    EXPECT_EQ(Http->GetEtatPublication(), 6);
    // Asked twice on purpose: the second call finds the same state and must not send a second
    // notice, hence the single 6 below.
    EXPECT_EQ(Http->GetEtatPublication(), 6);
    EXPECT_EQ(abonne->Etats, std::vector<int>{6});
    Http->GetAbonnesGestionServeurAdministre()->Desabonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()));

    String diode, libelle;
    Http->GetDiodeEtLibelleEtat(diode, libelle);
    EXPECT_EQ(diode, u"DiodeVerte");
    EXPECT_EQ(libelle, u"Publié");
}

TEST_F(ServeurHttpPublication, UnRefusDuServeurEstMontrePuisLOngletVient) {
    Preparer();
    if (HasFatalFailure()) return;
    Afficher();
    ActiverObjetAffichage(Http->CollectionAffichage()->GetItemFromID(u"PARAMETRESPUBLICATION"),
                          false, false);
    // The fields are the method, the message and the title; the refusal is armed for the next call
    // of Publier only.
    Commande({essai::kCommandeEchecHttp, "Publier", "Licence expirée", "Publication refusée"});
    Http->ActionPublication().Execute();
    // Comparing the whole list also proves that a single message was shown; the title is not part
    // of the noted text.
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{"Licence expirée"});
    EXPECT_EQ(OngletCourant(), u"PARAMETRESCONNEXION");
    // The refused command leaves the state where Preparer put it, at 5, whose label and diode
    // follow.
    EXPECT_EQ(Http->GetEtatPublication(), 5);
    String diode, libelle;
    Http->GetDiodeEtLibelleEtat(diode, libelle);
    EXPECT_EQ(diode, u"DiodeRouge");
    EXPECT_EQ(libelle, u"Indisponible");
}

// A login the test refuses once the entity is in.
class TServeurHttpLoginRefuse : public TGestionServeurAdministreServeurHttpOV {
public:
    using TGestionServeurAdministreServeurHttpOV::TGestionServeurAdministreServeurHttpOV;
    // Reached when the entity asks for a login through the virtual method, as its publication
    // action does.
    bool VerifierAuthentification() override {
        ++Verifications;
        return false;
    }
    int Verifications = 0;
};

TEST_F(ServeurHttpPublication, SansLoginRienNEstPublie) {
    Preparer();
    if (HasFatalFailure()) return;
    RefPtr<TServeurHttpLoginRefuse> refuse = Creer<TServeurHttpLoginRefuse>(
        PointDAttache(TransportSignale::Tube), false, kGuidServeurHttpEssai,
        RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
        RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), false, Attente, TypeServicesServeurHttp{},
        [this] { return Horloge; });
    ConnecterEtLoguer(*refuse);
    if (HasFatalFailure()) return;
    // Relire reads Http only. This second entity shares the server, where Preparer has already set
    // the flags, but has to read them through its own extensions.
    refuse->GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>()->Actualiser();
    refuse->GetExtension<TGestionASPublicationServeurHttp>()->Actualiser();
    // Established before the action runs, so that what follows is explained by the refused login
    // and not by a state that forbids publishing.
    ASSERT_EQ(refuse->GetEtatPublication(), 5);
    refuse->ActionPublication().Execute();
    // Exactly one: the action asked once, and the login in ConnecterEtLoguer did not go through
    // the override.
    EXPECT_EQ(refuse->Verifications, 1);
    // Read through Http, the other entity, so this checks what the server really holds and not
    // just the view of the one that was refused.
    EXPECT_EQ(Relire(), 5);
    EXPECT_FALSE(Publication()->Infos().Publie);
}

TEST_F(ServeurHttpPublication, LActionDeConnexionDeconnecteLeServeurConnecte) {
    Preparer();
    if (HasFatalFailure()) return;
    // From state 5 this action disconnects the server from its controller, as its caption in that
    // state says; the state falls to 2 and the caption turns round.
    Http->ActionConnexion()->Execute();
    EXPECT_EQ(Relire(), 2);
    Http->ActionConnexion()->Update();
    EXPECT_EQ(Http->ActionConnexion()->GetCaption(), u"Se connecter");
}

TEST_F(ServeurHttpPublication, UnePublicationInconnueDuControleurLeDitSurUnServeurLocal) {
    if (HasFatalFailure()) return;
    // The name goes into the error message, so "Lyon" is expected back in the text below.
    Http->SetNom(u"Lyon");
    Commande({essai::kCommandeEtatConnexion, "1", "0", "0", "1"});
    ASSERT_EQ(Relire(), 1);
    EXPECT_EQ(Http->GetMessageErreurConnexion(), u"Cette publication Lyon n'existe plus.");
}

TEST_F(ServeurHttpPublication, LeCacheDeSecuriteLitLeServeurParSonInterlocuteur) {
    // The cache finds the server through the entity's peer offering the
    // security capability, and reads what the server holds now.
    auto* cache = Http->GetExtension<TGestionCacheParametresSecurite>();
    ASSERT_NE(cache, nullptr);
    RefPtr<IServiceSecuriteServeurTCP> securite;
    ASSERT_TRUE(cache->GetServiceSecurite(securite));
    // Set on the server through its service and not through the cache, which learns of the values
    // only at the Actualiser that follows.
    securite->SetNiveauSecurite(3);
    securite->SetOptionsSecurite(true, false);
    cache->Actualiser();
    EXPECT_EQ(cache->NiveauSecurite(), 3);
    EXPECT_TRUE(cache->FiltrageDesApplications());
    EXPECT_FALSE(cache->GererParInterdiction());

    // Once the server is gone, the cache keeps what it read.
    ArreterServeurEssai();
    // The loss of the connection is noticed with a delay; refreshing before it would not test the
    // cache without a server.
    AttendreQue([&] { return !Http->EstConnecte(); });
    cache->Actualiser();
    // Refreshing with no server neither fails nor resets the level: the 3 read earlier remains.
    EXPECT_EQ(cache->NiveauSecurite(), 3);
}

}  // namespace
}  // namespace vx::tests
