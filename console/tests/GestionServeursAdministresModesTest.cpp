// The registry's three modes: the one server of the command line, the list
// of remotely administered servers followed as it changes, and the local
// servers of the machine's list, of the console's version only.

#include <gtest/gtest.h>

#include <algorithm>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "console/tests/GestionServeursAdministresEssai.h"

namespace vx::tests {
namespace {

// No resolver knows this name, and none is asked beyond the machine.
const String kNomIntrouvable = u"serveur-inconnu.invalid";

bool AdresseNulle(const RefPtr<IInstanciateurPointDAttache>& APoint) {
    auto* socket = dynamic_cast<TInstanciateurPointDAttacheSocket*>(APoint.get());
    if (!socket) return false;
    const auto* octets = reinterpret_cast<const unsigned char*>(&socket->Adresse());
    for (std::size_t i = 0; i < sizeof(socket->Adresse()); ++i)
        if (octets[i] != 0) return false;
    return true;
}

int Signalements(const TAbonneServeurNote& AAbonne) {
    return static_cast<int>(
        std::count_if(AAbonne.Journal.begin(), AAbonne.Journal.end(),
                      [](const std::string& e) { return e.rfind("Signalement", 0) == 0; }));
}

class GestionServeursAdministresModes : public TestGestionServeursAdministres {
protected:
    RefPtr<TListeServeursAdministresADistance> ListeADistance(bool AActive) {
        FPersistanceListe = TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier / "Console.xcfg").string()), nullptr, String(u"1"));
        RefPtr<TListeServeursAdministresADistance> liste =
            Creer<TListeServeursAdministresADistance>(
                RefPtr<IPersistanceParametresApplicatif>(FPersistanceListe.get()),
                RefPtr<IGestionTraitementDiffere>(Traitements), std::vector<std::uint16_t>{});
        liste->SetActive(AActive);
        return liste;
    }
    static TypeServeurAdministreADistance EntreeADistance(String ANom, String AAdresse,
                                                          std::uint16_t APort) {
        TypeServeurAdministreADistance e;
        e.Nom = std::move(ANom);
        e.Description = u"Description de " + e.Nom;
        e.AdresseServeur = std::move(AAdresse);
        e.PortServeur = APort;
        return e;
    }
    void ExecuterTraitements() {
        for (int passe = 0; passe < 10 && Traitements->ExisteTraitementEnAttente(); ++passe)
            Traitements->ExecuterUnTraitement(true);
    }

private:
    RefPtr<TPersistanceParametresApplicatif> FPersistanceListe;
};

TEST_F(GestionServeursAdministresModes, UnServeurDeLaLigneDeCommandeSousLIdentifiantTcp) {
    CreerRegistre({true, u"127.0.0.1", 8292});
    Registre->Initialiser(nullptr);
    EXPECT_EQ(Registre->GetMode(), TGestionServeursAdministres::Mode::MonoServeur);
    EXPECT_EQ(Identifiants(), std::vector<std::string>{"tcp"});
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"+tcp"});
    TGestionServeurAdministreSignale* serveur = Registre->GetServeur(u"tcp");
    ASSERT_NE(serveur, nullptr);
    EXPECT_EQ(serveur->Adresse(), u"127.0.0.1");
    auto* socket =
        dynamic_cast<TInstanciateurPointDAttacheSocket*>(Instanciateur->PointsDAttache[0].get());
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(UtilitairesWinsock::AdresseEnChaine(socket->Adresse()), u"127.0.0.1:8292");
    EXPECT_FALSE(Registre->PeutAjouterServeur());
    EXPECT_EQ(Registre->Persistance(), nullptr) << "no machine list outside the local mode";
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_FALSE(Boucle->EstTermine());
}

TEST_F(GestionServeursAdministresModes, AdresseIntrouvableMontreeEtFatale) {
    CreerRegistre({true, kNomIntrouvable, 8292});
    Registre->Initialiser(nullptr);
    EXPECT_TRUE(Registre->GetServeurs().empty());
    EXPECT_TRUE(Instanciateur->Crees.empty());
    EXPECT_TRUE(Abonne->J.empty());
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_NE(Messages->Textes[0].find("serveur-inconnu.invalid"), std::string::npos)
        << Messages->Textes[0];
    EXPECT_EQ(Messages->Types[0], tmsInformation);
    EXPECT_TRUE(Boucle->EstTermine()) << "the console ends";
}

TEST_F(GestionServeursAdministresModes, ListeADistanceSuivie) {
    RefPtr<TListeServeursAdministresADistance> liste = ListeADistance(true);
    String un, introuvable;
    liste->AjouterServeur(un, EntreeADistance(u"Un", u"127.0.0.1", 8300));
    liste->AjouterServeur(introuvable, EntreeADistance(u"Perdu", kNomIntrouvable, 8301));
    CreerRegistre({}, RefPtr<IListeServeursAdministresADistance>(liste.get()));
    Registre->Initialiser(nullptr);
    EXPECT_EQ(Registre->GetMode(), TGestionServeursAdministres::Mode::ListeADistance);
    ASSERT_EQ(Registre->GetServeurs().size(), 2u);
    TGestionServeurAdministreSignale* premier = Registre->GetServeur(un);
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->Nom(), u"Un");
    EXPECT_EQ(premier->Description(), u"Description de Un");
    ASSERT_NE(Registre->GetServeur(introuvable), nullptr);
    // The unresolvable one silently, at an address that reaches nothing.
    EXPECT_TRUE(Messages->Textes.empty());
    ASSERT_EQ(Instanciateur->PointsDAttache.size(), 2u);
    EXPECT_FALSE(AdresseNulle(Instanciateur->PointsDAttache[0]));
    EXPECT_TRUE(AdresseNulle(Instanciateur->PointsDAttache[1]));
    EXPECT_FALSE(Registre->PeutAjouterServeur());
    EXPECT_FALSE(Boucle->EstTermine());

    // An entry added: the server comes once the main loop runs.
    Abonne->J.clear();
    String trois;
    liste->AjouterServeur(trois, EntreeADistance(u"Trois", u"127.0.0.1", 8302));
    EXPECT_FALSE(Registre->ServeurExiste(trois));
    ExecuterTraitements();
    EXPECT_TRUE(Registre->ServeurExiste(trois));
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"+" + Utf16VersUtf8(trois)});

    // Added then removed before the main loop runs: never registered.
    String fugace;
    liste->AjouterServeur(fugace, EntreeADistance(u"Fugace", u"127.0.0.1", 8303));
    liste->SupprimerServeur(fugace);
    ExecuterTraitements();
    EXPECT_FALSE(Registre->ServeurExiste(fugace));
    EXPECT_TRUE(Messages->Textes.empty());

    // A new name reaches the server.
    TypeServeurAdministreADistance renomme = liste->GetServeur(un);
    renomme.Nom = u"Un renommé";
    liste->ModifierServeur(un, renomme);
    EXPECT_EQ(premier->Nom(), u"Un renommé");

    // The user's entries are the console's to protect: a locked server
    // removes nothing, and asks nothing.
    Abonne->J.clear();
    premier->SetAuthentificationNecessaire(true);
    for (const bool confirmer : {true, false}) {
        Registre->SupprimerServeur(premier, confirmer);
        EXPECT_TRUE(Messages->Textes.empty());
        EXPECT_TRUE(Registre->ServeurExiste(un));
        EXPECT_EQ(liste->GetServeurs().size(), 3u);
    }
    premier->SetAuthentificationNecessaire(false);

    // Removed without asking: the entry leaves the list, the server the
    // registry.
    Registre->SupprimerServeur(premier, false);
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_FALSE(Registre->ServeurExiste(un));
    EXPECT_EQ(liste->GetServeurs().size(), 2u);
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"-" + Utf16VersUtf8(un)});

    // Asked, and answered No: nothing removed.
    Messages->Reponse = kResultatNon;
    Registre->SupprimerServeur(Registre->GetServeur(trois), true);
    EXPECT_EQ(Messages->Textes,
              std::vector<std::string>{
                  "Confirmez-vous la suppression de l'administration à distance de ce serveur ?"});
    EXPECT_TRUE(Registre->ServeurExiste(trois));
    EXPECT_EQ(liste->GetServeurs().size(), 2u);

    // Gone, the registry hears nothing more of the list.
    Registre = nullptr;
    String apres;
    liste->AjouterServeur(apres, EntreeADistance(u"Après", u"127.0.0.1", 8304));
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
}

TEST_F(GestionServeursAdministresModes, ListeInactiveDonneLeModeLocal) {
    RefPtr<TListeServeursAdministresADistance> liste = ListeADistance(false);
    String un;
    liste->AjouterServeur(un, EntreeADistance(u"Un", u"127.0.0.1", 8300));
    CreerRegistre({}, RefPtr<IListeServeursAdministresADistance>(liste.get()));
    Registre->Initialiser(nullptr);
    EXPECT_EQ(Registre->GetMode(), TGestionServeursAdministres::Mode::Local);
    EXPECT_TRUE(Registre->GetServeurs().empty());
    EXPECT_TRUE(Registre->PeutAjouterServeur());
}

TEST_F(GestionServeursAdministresModes, IdentifiantDejaEnregistreRefuse) {
    CreerRegistre({true, u"127.0.0.1", 8292});
    Registre->Initialiser(nullptr);
    TGestionServeurAdministreSignale* premier = Registre->GetServeur(u"tcp");
    EXPECT_THROW(Registre->Initialiser(nullptr), Exception);
    EXPECT_EQ(Registre->GetServeur(u"tcp"), premier) << "the registered server is kept";
    EXPECT_EQ(Instanciateur->Crees.size(), 1u) << "no second server made";
}

// The identifier taken while the server was being made (the making ran
// the registration again): refused before anyone hears of the server.
TEST_F(GestionServeursAdministresModes, IdentifiantPrisPendantLaCreation) {
    CreerRegistre({true, u"127.0.0.1", 8292});
    Instanciateur->AvantCreation = [this] { Registre->Initialiser(nullptr); };
    EXPECT_THROW(Registre->Initialiser(nullptr), Exception);
    ASSERT_EQ(Instanciateur->Crees.size(), 2u);
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"+tcp"}) << "told of the one kept only";
    // The inner one, made first, is the one registered; the other is freed.
    EXPECT_EQ(Registre->GetServeur(u"tcp"), Instanciateur->Cree(0));
    EXPECT_EQ(Instanciateur->Cree(1), nullptr);
}

// A subscriber that runs the main loop may read the list again within a
// reading: that one waits, then runs on the list as it then is, and the
// outer reading's older list brings back nothing it dropped.
TEST_F(GestionServeursAdministresModes, LectureImbriqueeDiffereeEtRejouee) {
    Enregistrer(Entree("S1"));
    Enregistrer(Entree("S2"));
    CreerRegistre();
    Registre->Initialiser(nullptr);
    // The signalling's first owner attempt (idle queue) reads the list too,
    // on the main loop's queue: both done before the count starts.
    for (int passe = 0; passe < 10 && Traitements->ExisteTraitementEnAttente(); ++passe) {
        Traitements->ExecuterUnTraitement(false);
        Traitements->ExecuterUnTraitement(true);
    }
    RefPtr<TAbonneServeurNote> ecoute = Creer<TAbonneServeurNote>();
    ServeurEssai(u"S1")->AbonnesGestionServeurAdministre().Abonner(ecoute.get());
    int imbriquees = 0;
    ecoute->PendantSignalement = [&] {
        if (imbriquees++ > 0) return;
        // S2 moves to another version and the list is read again at once.
        Enregistrer(Entree("S2", TypeVersion{2025}));
        Registre->ChargerServeursSignales(false);
        EXPECT_TRUE(Registre->ServeurExiste(u"S2")) << "not while the reading runs";
    };
    Registre->ChargerServeursSignales(false);
    EXPECT_EQ(Identifiants(), std::vector<std::string>{"S1"});
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"-S2"});
    EXPECT_EQ(Signalements(*ecoute), 2) << "the read once more";
    ServeurEssai(u"S1")->AbonnesGestionServeurAdministre().Desabonner(ecoute.get());
}

TEST_F(GestionServeursAdministresModes, ServeursLocauxDeLaVersionDeLaConsole) {
    Enregistrer(Entree("S1"));
    Enregistrer(Entree("S2", TypeVersion{2024, 2, 0, 1}));
    Enregistrer(Entree("S3", TypeVersion{2024, 1, 0, 5},
                       Utf8VersUtf16((Dossier / "bin/desinstalle/Srv").string())));
    Enregistrer(Entree("S4"));
    CreerRegistre();
    Registre->Initialiser(nullptr);
    EXPECT_EQ(Registre->GetMode(), TGestionServeursAdministres::Mode::Local);
    // Read silently at start; another version, a missing executable left
    // out.
    EXPECT_EQ(Identifiants(), (std::vector<std::string>{"S1", "S4"}));
    EXPECT_TRUE(Abonne->J.empty());
    TServeurSignaleEssai* s1 = ServeurEssai(u"S1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->NomServiceWindows(), u"S1");
    EXPECT_EQ(s1->GuidServeur(), u"{GUID-S1}");
    EXPECT_EQ(s1->Nom(), u"Serveur S1");
    EXPECT_EQ(s1->Description(), u"Description S1");
    EXPECT_EQ(s1->CheminExecutable(), Utf8VersUtf16((Dossier / "bin/S1/Srv").string()));
    ASSERT_TRUE(s1->InformationApplication());
    EXPECT_EQ(s1->InformationApplication()->GetVersion(), (TypeVersion{2024, 1, 0, 5}));
    EXPECT_EQ(s1->InformationApplication()->GetPlateforme(), TypePlateforme::win64);
    auto* tube =
        dynamic_cast<TInstanciateurPointDAttacheTubeNomme*>(Instanciateur->PointsDAttache[0].get());
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->NomTube(), u"tube-S1");
    // The missing executable's entry leaves the file (its folder is local):
    // its executable back, the list no longer has it. The others stay.
    Dossier.Ecrire("bin/desinstalle/Srv");
    std::vector<String> relus;
    for (const auto& e : ListeMachine().GetInfosServeursAdministres().InfosServeursSignales)
        relus.push_back(e.IdentifiantServiceWindows);
    EXPECT_EQ(relus, (std::vector<String>{u"S1", u"S2", u"S4"}));

    // A start signal: S1 now of another version leaves with a notice, S2
    // now of the console's version comes, S4 unchanged is told it was
    // signalled.
    RefPtr<TAbonneServeurNote> ecouteS4 = Creer<TAbonneServeurNote>();
    ServeurEssai(u"S4")->AbonnesGestionServeurAdministre().Abonner(ecouteS4.get());
    RefPtr<TGestionServeurAdministreSignale> gardeS1(s1);
    Enregistrer(Entree("S1", TypeVersion{2024, 1, 0, 6}));
    Enregistrer(Entree("S2"));
    Registre->ChargerServeursSignales(false);
    EXPECT_EQ(Abonne->J, (std::vector<std::string>{"-S1", "+S2"}));
    EXPECT_EQ(Identifiants(), (std::vector<std::string>{"S2", "S4"}));
    EXPECT_EQ(Signalements(*ecouteS4), 1);
    EXPECT_EQ(ServeurEssai(u"S2")->GuidServeur(), u"{GUID-S2}");

    // A new name in the file reaches a registered server.
    TypeInfosServeurAdministre s4 = Entree("S4");
    s4.Nom = u"Quatre";
    Enregistrer(s4);
    Registre->ChargerServeursSignales(true);
    EXPECT_EQ(Registre->GetServeur(u"S4")->Nom(), u"Quatre");
    EXPECT_EQ(Signalements(*ecouteS4), 1) << "silent";
}

TEST_F(GestionServeursAdministresModes, AjoutLocalBorneParLeMaximum) {
    Enregistrer(Entree("S1"));
    Enregistrer(Entree("S2"));
    struct Cas {
        int Maximum;
        bool Attendu;
    };
    for (const Cas& c : {Cas{0, false}, Cas{2, false}, Cas{3, true}}) {
        Registre = nullptr;
        CreerRegistre({}, nullptr, c.Maximum);
        Registre->Initialiser(nullptr);
        EXPECT_EQ(Registre->PeutAjouterServeur(), c.Attendu) << c.Maximum;
    }
}

TEST_F(GestionServeursAdministresModes, ViderSansNotifier) {
    Enregistrer(Entree("S1"));
    CreerRegistre();
    RefPtr<TEntiteAdministrable> entite(Creer<TServeurSignaleEssai>(
        nullptr, RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), Information,
        RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Octets{}, Horloge));
    Registre->Initialiser(entite);
    EXPECT_EQ(Registre->GetEntiteInstanciateur(), entite.get());
    EXPECT_EQ(Registre->GetEtatServeur(u"S1"), kEtatServeurInaccessible);
    EXPECT_EQ(Registre->GetEtatServeur(u"inconnu"), 0);
    Registre->Vider();
    EXPECT_TRUE(Registre->GetServeurs().empty());
    EXPECT_EQ(Registre->GetEntiteInstanciateur(), nullptr);
    EXPECT_TRUE(Abonne->J.empty());
}

}  // namespace
}  // namespace vx::tests
