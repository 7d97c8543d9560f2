// The list of remotely administered servers on a settings file: reading
// (the switch, entries that cannot be read), the stored layout, changes and
// what the subscribers hear of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BoitesMessagesNotees.h"
#include "SectionsEssai.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/Utf.h"
#include "platform/fichiers/InjectionPannes.h"
#include "platform/synchronisation/MutexNomme.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using Journal = std::vector<std::string>;

// Notes "+id", "~id", "-id" for an addition, a modification, a removal.
class TAbonneNote
    : public Implements<TObjetInterfacable, IAbonneListeServeursAdministresADistance> {
public:
    void SurAjoutServeurAdministreADistance(const String& AIdentifiant) override {
        J.push_back("+" + Utf16VersUtf8(AIdentifiant));
    }
    void SurModificationServeurAdministreADistance(const String& AIdentifiant) override {
        J.push_back("~" + Utf16VersUtf8(AIdentifiant));
    }
    void SurSuppressionServeurAdministreADistance(const String& AIdentifiant) override {
        J.push_back("-" + Utf16VersUtf8(AIdentifiant));
    }
    // Notices are appended in the order they arrive and the tests compare the whole journal, so a
    // missing, extra or swapped notice fails. Tests that loop over several cases clear it at the
    // start of each.
    Journal J;
};

// One stored SERVEUR; a missing value leaves its element out.
std::string Serveur(const std::string& ANom, const std::string& ADomaine,
                    const std::optional<std::string>& APort,
                    const std::optional<std::string>& AFamille = "0",
                    const std::string& AAdresse = "") {
    // The elements come in the order that the program writes them itself. The address element is
    // written even when empty, and a family of 0 goes with an entry that has no retained address.
    std::string s = "<SERVEUR><NOMDOMAINE>" + ADomaine + "</NOMDOMAINE>";
    if (APort) s += "<PORTTCP>" + *APort + "</PORTTCP>";
    s += "<NOM>" + ANom + "</NOM><DESCRIPTION>d" + ANom + "</DESCRIPTION>";
    if (AFamille) s += "<FAMILLEADRESSERETENUE>" + *AFamille + "</FAMILLEADRESSERETENUE>";
    return s + "<ADRESSERETENUE>" + AAdresse + "</ADRESSERETENUE></SERVEUR>";
}

using tests::LireOctetsFichier;

TypeAdresseWinsock Adresse(int AFamille, const char16_t* ATexte) {
    return UtilitairesWinsock::ChaineEnAdresse(AFamille, ATexte);
}

// The description is built from s.Nom because ANom has already been moved from. The identifier and
// the retained address keep their defaults: the list gives an identifier when the entry is added.
TypeServeurAdministreADistance Entree(String ANom, String ADomaine, std::uint16_t APort) {
    TypeServeurAdministreADistance s;
    s.Nom = std::move(ANom);
    s.AdresseServeur = std::move(ADomaine);
    s.PortServeur = APort;
    s.Description = u"description de " + s.Nom;
    return s;
}

// Keeps the order of the list, so comparing names also checks positions.
std::vector<std::string> Noms(const std::vector<TypeServeurAdministreADistance>& AServeurs) {
    std::vector<std::string> noms;
    for (const auto& s : AServeurs) noms.push_back(Utf16VersUtf8(s.Nom));
    return noms;
}

// Gives each test a settings file, a queue of deferred work, recorded message boxes and a noting
// subscriber. A test usually writes the file, opens the list, changes it, then compares the file's
// bytes or opens it again to see what was really stored.
class ListeServeursADistance : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
        Regler(&TServicesApplication::SetBouclePrincipaleApp,
               &TServicesApplication::GetBouclePrincipaleApp, true);
        ReglerEchange(&DefinirAfficheurBoitesMessages, RefPtr<IAfficheurBoitesMessages>(FBoites));
    }
    void TearDown() override {
        FGestion = nullptr;
        plateforme::DefinirDossierVerrousMachine("");
    }

    std::filesystem::path Chemin() const { return FDossier / "Console.xcfg"; }
    // A file written by hand: any write of the program would lay it out
    // otherwise, so that equal bytes mean that nothing was written.
    void Fichier(const std::string& ASection) {
        FDossier.Ecrire("Console.xcfg",
                        "<?xml version=\"1.0\"?>\n<ROOT VERSION=\"1\"><AUTRE>a</AUTRE>" + ASection +
                            "</ROOT>\n");
    }
    // AActive is the whole ACTIVE element, not its value, so that a test can leave the element out
    // or spell its content in an unusual way.
    void Section(const std::string& AActive, const std::string& AServeurs) {
        Fichier("<LISTESERVEURSADMINADISTANCE VERSION=\"1\">" + AActive + "<SERVEURS>" + AServeurs +
                "</SERVEURS></LISTESERVEURSADMINADISTANCE>");
    }
    // Each call reads the file anew and replaces FPersistance, so opening again checks the disk
    // and not the document in memory. A test that uses FPersistance directly must therefore do so
    // before the next call. The lists opened in one test share the same subscriber. Without a
    // manager, the list has no queue in which to defer work.
    RefPtr<IListeServeursAdministresADistance> Ouvrir(bool AAvecGestion = true) {
        FPersistance = TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16(Chemin().string()), nullptr, String(u"1"));
        RefPtr<IListeServeursAdministresADistance> liste(Creer<TListeServeursAdministresADistance>(
            FPersistance, AAvecGestion ? RefPtr<IGestionTraitementDiffere>(FGestion) : nullptr,
            std::vector<std::uint16_t>{21200, 21201}));
        liste->GetAbonnes().Abonner(FAbonne.get());
        return liste;
    }
    std::string SectionLue() const {
        return tests::SectionFichier(Chemin(), u"LISTESERVEURSADMINADISTANCE");
    }
    // Runs the main-loop queue until it is empty.
    void ExecuterTraitements() {
        // Stops at the first call that returns true. The bound of ten passes keeps a queue that
        // goes on refilling from hanging the test: the check after the loop then fails instead.
        // Moving a server takes two passes, the removal and then the addition.
        for (int passe = 0; passe < 10 && !FGestion->ExecuterUnTraitement(true); ++passe) {
        }
        EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
    }
    // The settings file itself is not counted, as its name goes on with a dot and not an
    // underscore. Directory order is unspecified, so the tests check the number of copies before
    // they look at the first one.
    std::vector<std::filesystem::path> Copies() const {
        std::vector<std::filesystem::path> copies;
        for (const auto& e : std::filesystem::directory_iterator(FDossier.Chemin()))
            if (e.path().filename().string().starts_with("Console_")) copies.push_back(e.path());
        return copies;
    }

    // FDossier comes first because FExecution makes its folder inside it, and FBoucle comes before
    // FGestion, which is built on it. Members are initialised in the order of their declaration,
    // so moving these lines would use an object that does not exist yet.
    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
    RefPtr<tests::TBoitesMessagesNotees> FBoites{Creer<tests::TBoitesMessagesNotees>()};
    RefPtr<TBouclePrincipaleAutonome> FBoucle{Creer<TBouclePrincipaleAutonome>()};
    RefPtr<TGestionTraitementDiffere> FGestion{Creer<TGestionTraitementDiffere>(FBoucle)};
    RefPtr<TPersistanceParametresApplicatif> FPersistance;
    RefPtr<TAbonneNote> FAbonne{Creer<TAbonneNote>()};
};

// Opening a list must not create the missing section: the bytes stay equal and no work is queued
// that could write it later.
TEST_F(ListeServeursADistance, SansSectionVideInactiveEtFichierIntact) {
    Fichier("");
    const std::string avant = LireOctetsFichier(Chemin());
    const auto liste = Ouvrir();
    EXPECT_TRUE(liste->GetServeurs().empty());
    EXPECT_FALSE(liste->GetActive());
    EXPECT_TRUE(liste->GetEntreesIllisibles().empty());
    EXPECT_EQ(liste->GetPortsInterdits(), (std::vector<std::uint16_t>{21200, 21201}));
    EXPECT_EQ(LireOctetsFichier(Chemin()), avant);
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
}

// The comparison with "true" is exact, case included. Anything else, as well as an empty or
// missing element, reads as inactive and is not an error.
TEST_F(ListeServeursADistance, ActiveNEstVraiQuePourTrueExactement) {
    const struct {
        const char* Active;
        bool Attendu;
    } cas[] = {{"<ACTIVE>true</ACTIVE>", true}, {"<ACTIVE>TRUE</ACTIVE>", false},
               {"<ACTIVE>1</ACTIVE>", false},   {"<ACTIVE>True</ACTIVE>", false},
               {"<ACTIVE></ACTIVE>", false},    {"", false}};
    for (const auto& c : cas) {
        Section(c.Active, Serveur("A", "a.exemple", "8292"));
        EXPECT_EQ(Ouvrir()->GetActive(), c.Attendu) << c.Active;
    }
}

// What the message of an entry left out says around its reason.
const std::string kDebutIllisible =
    "Le serveur administré à distance \"B\" (b.exemple) ne peut pas être lu : ";
const std::string kFinIllisible =
    ". Il est ignoré ; il sera retiré du fichier de paramètres à la prochaine modification de la "
    "liste, qui en gardera d'abord une copie datée.";

// The unreadable entry is put between two good ones, so finding A then C shows that reading goes
// on after it. The list is opened without a manager, and the description can still be asked for.
TEST_F(ListeServeursADistance, UneEntreeIllisibleEstLaisseeDeCoteEtDecriteSansReecrireLeFichier) {
    // A port of 70000 cut to sixteen bits would be 70000 - 65536 = 4464, a valid port of some
    // other service, so it has to be refused as written. The stored families are 2 and 23 on every
    // platform: 10, which is AF_INET6 on Linux, is refused too. An address must also fit the
    // family stored beside it.
    const struct {
        std::string Entree;
        std::string Raison;
    } cas[] = {
        {Serveur("B", "b.exemple", "abc"), "le port TCP \"abc\" n'est pas un nombre"},
        // Never taken modulo 65536.
        {Serveur("B", "b.exemple", "70000"),
         "le port TCP 70000 n'est pas compris entre 1 et 65535"},
        {Serveur("B", "b.exemple", "0"), "le port TCP 0 n'est pas compris entre 1 et 65535"},
        {Serveur("B", "b.exemple", std::nullopt), "il n'a pas de port TCP"},
        {Serveur("B", "b.exemple", "8292", "x"), "la famille d'adresse \"x\" n'est pas un nombre"},
        {Serveur("B", "b.exemple", "8292", "10"),
         "la famille d'adresse 10 n'est ni IPv4 (2) ni IPv6 (23)"},
        {Serveur("B", "b.exemple", "8292", "2", "300.1.1.1"),
         "l'adresse retenue \"300.1.1.1\" n'est pas une adresse de sa famille"},
        {Serveur("B", "b.exemple", "8292", "23", "10.1.2.3"),
         "l'adresse retenue \"10.1.2.3\" n'est pas une adresse de sa famille"},
    };
    for (const auto& c : cas) {
        Section("<ACTIVE>true</ACTIVE>",
                Serveur("A", "a.exemple", "8292") + c.Entree + Serveur("C", "c.exemple", "8293"));
        const std::string avant = LireOctetsFichier(Chemin());
        const auto liste = Ouvrir(false);
        EXPECT_EQ(Noms(liste->GetServeurs()), (std::vector<std::string>{"A", "C"})) << c.Raison;
        ASSERT_EQ(liste->GetEntreesIllisibles().size(), 1u) << c.Raison;
        EXPECT_EQ(Utf16VersUtf8(liste->GetEntreesIllisibles()[0]),
                  kDebutIllisible + c.Raison + kFinIllisible);
        EXPECT_TRUE(liste->GetActive());
        EXPECT_EQ(LireOctetsFichier(Chemin()), avant) << c.Raison;
    }
    EXPECT_TRUE(Copies().empty());
}

TEST_F(ListeServeursADistance, LaSauvegardeSuivanteGardeUneCopieDateeDuFichierPuisLOte) {
    Section("<ACTIVE>false</ACTIVE>", Serveur("A", "a.exemple", "8292") +
                                          Serveur("B", "b.exemple", "70000") +
                                          Serveur("C", "c.exemple", "8293"));
    const std::string avant = LireOctetsFichier(Chemin());
    const auto liste = Ouvrir();
    // Any change that saves the list will do here. The write drops B from the file, so the copy
    // has to be made before it, with the bytes as they were.
    liste->SetActive(true);
    const auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    // The name carries the date and time of the run, so its length is checked and not its text.
    EXPECT_EQ(copies[0].filename().string().size(),
              std::string("Console_yyyy_mm_dd_hh_nn.xcfg").size())
        << copies[0];
    EXPECT_EQ(LireOctetsFichier(copies[0]), avant);
    // A and C are written back with all their fields and in their order, and B is gone.
    EXPECT_EQ(SectionLue(),
              "LISTESERVEURSADMINADISTANCE[VERSION=1](ACTIVE=true,SERVEURS("
              "SERVEUR(NOMDOMAINE=a.exemple,PORTTCP=8292,NOM=A,DESCRIPTION=dA,"
              "FAMILLEADRESSERETENUE=0,ADRESSERETENUE=),"
              "SERVEUR(NOMDOMAINE=c.exemple,PORTTCP=8293,NOM=C,DESCRIPTION=dC,"
              "FAMILLEADRESSERETENUE=0,ADRESSERETENUE=)))");
    // Once is enough: the file holds nothing unreadable any more.
    std::filesystem::remove(copies[0]);
    liste->SetActive(false);
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(Ouvrir()->GetEntreesIllisibles().empty());
}

TEST_F(ListeServeursADistance, LesEntreesIllisiblesSontMontreesUneFoisDepuisLaFileIdle) {
    Section("", Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "abc"));
    const auto liste = Ouvrir();
    EXPECT_TRUE(FBoites->Textes.empty()) << "not while the list is being made";
    // A single pass shows the text. The queue is empty afterwards, so the same text will not come
    // up a second time.
    FGestion->ExecuterUnTraitement(false);
    ASSERT_EQ(FBoites->Textes.size(), 1u);
    EXPECT_EQ(FBoites->Textes[0], liste->GetEntreesIllisibles()[0]);
    EXPECT_EQ(Utf16VersUtf8(FBoites->Titres[0]), "Liste des serveurs administrés à distance");
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());

    // Without a manager nothing is shown: the texts are there to ask for.
    FBoites->Vider();
    EXPECT_EQ(Ouvrir(false)->GetEntreesIllisibles().size(), 1u);
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
    EXPECT_TRUE(FBoites->Textes.empty());
}

// Covers an IPv4 address with its port, an IPv6 address and no address at all. Identifiers are not
// part of the stored layout, so each reading of the file makes new ones: they must not be kept
// from one opening to the next.
TEST_F(ListeServeursADistance, UnServeurAjouteEstReluAvecLesMemesChampsSousUnAutreIdentifiant) {
    auto v4 = Entree(u"Serveur é", u"srv.exemple", 8292);
    v4.AdresseIPRetenue = Adresse(AF_INET, u"10.1.2.3:8292");
    auto v6 = Entree(u"Six", u"six.exemple", 9000);
    v6.AdresseIPRetenue = Adresse(AF_INET6, u"fe80::1");
    // Empty names and domains are accepted, and 1 is the lowest valid port.
    const auto sans = Entree(u"", u"", 1);
    const auto liste = Ouvrir();
    String id4, id6, idSans;
    liste->AjouterServeur(id4, v4);
    liste->AjouterServeur(id6, v6);
    liste->AjouterServeur(idSans, sans);
    EXPECT_EQ(FAbonne->J, (Journal{"+" + Utf16VersUtf8(id4), "+" + Utf16VersUtf8(id6),
                                   "+" + Utf16VersUtf8(idSans)}));
    // The text form of a GUID: 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(id4.size(), 38u);
    EXPECT_NE(id4, id6);
    EXPECT_EQ(liste->GetServeur(id6).Nom, u"Six");

    EXPECT_EQ(SectionLue(),
              "LISTESERVEURSADMINADISTANCE[VERSION=1](ACTIVE=false,SERVEURS("
              "SERVEUR(NOMDOMAINE=srv.exemple,PORTTCP=8292,NOM=Serveur é,"
              "DESCRIPTION=description de Serveur é,FAMILLEADRESSERETENUE=2,"
              "ADRESSERETENUE=10.1.2.3:8292),"
              "SERVEUR(NOMDOMAINE=six.exemple,PORTTCP=9000,NOM=Six,DESCRIPTION=description de "
              "Six,FAMILLEADRESSERETENUE=23,ADRESSERETENUE=fe80::1),"
              "SERVEUR(NOMDOMAINE=,PORTTCP=1,NOM=,DESCRIPTION=description de ,"
              "FAMILLEADRESSERETENUE=0,ADRESSERETENUE=)))");

    const auto relus = Ouvrir()->GetServeurs();
    // Stops here on another size, because the loop indexes two arrays of three elements.
    ASSERT_EQ(relus.size(), 3u);
    const TypeServeurAdministreADistance* attendus[] = {&v4, &v6, &sans};
    const String identifiants[] = {id4, id6, idSans};
    for (std::size_t i = 0; i < relus.size(); ++i) {
        const auto& a = *attendus[i];
        EXPECT_EQ(relus[i].AdresseServeur, a.AdresseServeur) << i;
        EXPECT_EQ(relus[i].PortServeur, a.PortServeur) << i;
        EXPECT_EQ(relus[i].Nom, a.Nom) << i;
        EXPECT_EQ(relus[i].Description, a.Description) << i;
        EXPECT_EQ(relus[i].AdresseIPRetenue.ss_family, a.AdresseIPRetenue.ss_family) << i;
        // An entry without a retained address has family 0 and no address text to compare.
        if (a.AdresseIPRetenue.ss_family != 0) {
            EXPECT_EQ(UtilitairesWinsock::AdresseEnChaine(relus[i].AdresseIPRetenue),
                      UtilitairesWinsock::AdresseEnChaine(a.AdresseIPRetenue))
                << i;
        }
        EXPECT_NE(relus[i].Identifiant, identifiants[i]) << i;
    }
}

// Reading an unknown identifier raises an error, but removing or modifying one is silently
// ignored. The queue is run before the checks so that a deferred change would show as well.
TEST_F(ListeServeursADistance, UnIdentifiantInconnuEstIntrouvableEtNeChangeRien) {
    Section("<ACTIVE>false</ACTIVE>",
            Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "8293"));
    const std::string avant = LireOctetsFichier(Chemin());
    const auto liste = Ouvrir();
    const String id = liste->GetServeurs()[0].Identifiant;
    tests::AttendreErreur([&] { liste->GetServeur(u"{inconnu}"); },
                          u"Serveur administre à distance introuvable");
    // The comparison is exact: another case is another identifier.
    String minuscules = id;
    for (Char& c : minuscules)
        if (c >= u'A' && c <= u'F') c = static_cast<Char>(c - u'A' + u'a');
    tests::AttendreErreur([&] { liste->GetServeur(minuscules); },
                          u"Serveur administre à distance introuvable");
    liste->SupprimerServeur(u"{inconnu}");
    liste->ModifierServeur(u"{inconnu}", Entree(u"X", u"x.exemple", 1));
    ExecuterTraitements();
    EXPECT_EQ(Noms(liste->GetServeurs()), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(FAbonne->J.empty());
    EXPECT_EQ(LireOctetsFichier(Chemin()), avant);
}

// A new name or description is applied at once: the entry keeps its identifier and its place,
// subscribers hear one modification, and nothing is queued. The address and port are unchanged,
// which is what keeps this from being a move.
TEST_F(ListeServeursADistance, UnNouveauNomEstUneModificationSurPlace) {
    Section("<ACTIVE>true</ACTIVE>",
            Serveur("A", "a.exemple", "8292", "2", "10.0.0.1") + Serveur("B", "b.exemple", "8293"));
    const auto liste = Ouvrir();
    const auto avant = liste->GetServeurs()[0];
    auto modifie = avant;
    modifie.Nom = u"Nouveau";
    modifie.Description = u"autre";
    // The retained address is not the screen's to change.
    modifie.AdresseIPRetenue = {};
    liste->ModifierServeur(avant.Identifiant, modifie);
    EXPECT_EQ(FAbonne->J, Journal{"~" + Utf16VersUtf8(avant.Identifiant)});
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
    const auto apres = liste->GetServeur(avant.Identifiant);
    EXPECT_EQ(apres.Nom, u"Nouveau");
    EXPECT_EQ(apres.Description, u"autre");
    EXPECT_EQ(UtilitairesWinsock::AdresseEnChaine(apres.AdresseIPRetenue), u"10.0.0.1");
    EXPECT_EQ(Noms(Ouvrir()->GetServeurs()), (std::vector<std::string>{"Nouveau", "B"}));
}

// A change of address or port is not made in place. The call returns with the list unchanged, and
// the queue later removes the old entry and adds the new one at the end, so A, B becomes B, A2
// under a new identifier. Domains are compared with their case: "A.exemple" counts as another
// address than "a.exemple".
TEST_F(ListeServeursADistance, UneAutreAdresseOuUnAutrePortDonnePlusTardUnRetraitEtUnAjout) {
    for (const bool port : {true, false}) {
        Section("<ACTIVE>true</ACTIVE>",
                Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "8293"));
        FAbonne->J.clear();
        const auto liste = Ouvrir();
        const auto ancien = liste->GetServeurs()[0];
        auto nouveau = ancien;
        nouveau.Nom = u"A2";
        if (port)
            nouveau.PortServeur = 9000;
        else
            nouveau.AdresseServeur = u"A.exemple";
        liste->ModifierServeur(ancien.Identifiant, nouveau);
        // Nothing yet: the move waits for the main loop.
        EXPECT_TRUE(FAbonne->J.empty());
        EXPECT_EQ(Noms(liste->GetServeurs()), (std::vector<std::string>{"A", "B"}));
        EXPECT_TRUE(FGestion->ExisteTraitementEnAttente());

        ExecuterTraitements();
        const auto serveurs = liste->GetServeurs();
        EXPECT_EQ(Noms(serveurs), (std::vector<std::string>{"B", "A2"})) << port;
        ASSERT_EQ(serveurs.size(), 2u);
        EXPECT_NE(serveurs[1].Identifiant, ancien.Identifiant);
        EXPECT_EQ(serveurs[1].PortServeur, port ? 9000 : 8292);
        EXPECT_EQ(serveurs[1].AdresseServeur, port ? u"a.exemple" : u"A.exemple");
        // The removal is announced first, with the old identifier, then the addition with the new
        // one. A subscriber that holds the old identifier has to drop it.
        EXPECT_EQ(FAbonne->J, (Journal{"-" + Utf16VersUtf8(ancien.Identifiant),
                                       "+" + Utf16VersUtf8(serveurs[1].Identifiant)}))
            << port;
        EXPECT_EQ(Noms(Ouvrir()->GetServeurs()), (std::vector<std::string>{"B", "A2"}));
    }
}

// A move needs the queue, so without a manager the call raises an error before it changes
// anything, and the entry keeps port 8292. Changes made in place do not go through the queue.
TEST_F(ListeServeursADistance, SansGestionnaireUnDeplacementEstRefuse) {
    Section("", Serveur("A", "a.exemple", "8292"));
    const auto liste = Ouvrir(false);
    auto entree = liste->GetServeurs()[0];
    entree.PortServeur = 9000;
    tests::AttendreErreur(
        [&] { liste->ModifierServeur(entree.Identifiant, entree); },
        ChargerChaineRessource(ListeServeursAdministresADistance_RS_SansGestionnaire));
    EXPECT_EQ(liste->GetServeurs()[0].PortServeur, 8292);
    EXPECT_TRUE(FAbonne->J.empty());
}

TEST_F(ListeServeursADistance, UneSuppressionGardeLOrdreDesAutres) {
    Section("<ACTIVE>false</ACTIVE>", Serveur("A", "a.exemple", "1") +
                                          Serveur("B", "b.exemple", "2") +
                                          Serveur("C", "c.exemple", "3"));
    const auto liste = Ouvrir();
    const auto milieu = liste->GetServeurs()[1];
    // Unlike a move, a removal is done and announced within the call, with no pass of the queue.
    liste->SupprimerServeur(milieu.Identifiant);
    EXPECT_EQ(FAbonne->J, Journal{"-" + Utf16VersUtf8(milieu.Identifiant)});
    EXPECT_EQ(Noms(liste->GetServeurs()), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Noms(Ouvrir()->GetServeurs()), (std::vector<std::string>{"A", "C"}));
}

// Setting the value already held must not touch the file. The comparison of bytes can tell, since
// even a write of the same values would change the layout of this hand-made file.
TEST_F(ListeServeursADistance, SetActiveNEcritQueSiLaValeurChange) {
    Section("<ACTIVE>true</ACTIVE>", Serveur("A", "a.exemple", "8292"));
    const std::string avant = LireOctetsFichier(Chemin());
    const auto liste = Ouvrir();
    liste->SetActive(true);
    EXPECT_EQ(LireOctetsFichier(Chemin()), avant);
    liste->SetActive(false);
    EXPECT_NE(LireOctetsFichier(Chemin()), avant);
    EXPECT_FALSE(Ouvrir()->GetActive());
}

// The order to keep is save, then list, then subscribers: when the save fails, the new entry
// appears neither in the list nor in the journal, and what the other writer put in the file stays.
TEST_F(ListeServeursADistance, UneEcritureRefuseeLeveEtNAnnonceRien) {
    Fichier("");
    const auto liste = Ouvrir();
    // Watched for changes by others, the file refuses the write once it
    // changed behind the list's back.
    struct TSansSuite
        : Implements<TObjetInterfacable, ITraitementModifExternePersistanceApplicatif> {
        void SurModificationExterne(IPersistanceParametresApplicatif*, bool) override {}
    };
    FPersistance->SetTraitementModifExterne(RefPtr<TSansSuite>(Creer<TSansSuite>()).get());
    const std::string ailleurs = LireOctetsFichier(Chemin()) + "\n<!-- ailleurs -->\n";
    // The file is removed and written anew with one more comment, so both the file and its content
    // differ from what the list has read.
    std::filesystem::remove(Chemin());
    FDossier.Ecrire("Console.xcfg", ailleurs);
    String id;
    tests::AttendreErreur(
        [&] { liste->AjouterServeur(id, Entree(u"A", u"a.exemple", 1)); },
        u"La liste des serveurs administrés à distance n'a pas pu être enregistrée dans le "
        u"fichier de paramètres.");
    EXPECT_TRUE(FAbonne->J.empty());
    EXPECT_TRUE(liste->GetServeurs().empty());
    EXPECT_EQ(LireOctetsFichier(Chemin()), ailleurs);
}

// The dated copy is a condition of the write. If it cannot be made, the change is given up: the
// value in memory stays false and the file keeps its bytes, the unreadable entry included.
TEST_F(ListeServeursADistance, SansCopieDateeRienNEstEcrit) {
    Section("<ACTIVE>false</ACTIVE>",
            Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "abc"));
    const std::string avant = LireOctetsFichier(Chemin());
    const auto liste = Ouvrir();
    {
        // Another program holds the file alone: it cannot be copied.
        TFileStream exclusif(Utf8VersUtf16(Chemin().string()), fmOpenRead | fmShareExclusive);
        EXPECT_THROW(liste->SetActive(true), EPersistanceParametres);
    }
    EXPECT_FALSE(liste->GetActive());
    EXPECT_EQ(LireOctetsFichier(Chemin()), avant);
    EXPECT_TRUE(Copies().empty());
    // The next attempt still keeps the copy first.
    liste->SetActive(true);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(LireOctetsFichier(Copies()[0]), avant);
}

// The next file operation fails as a failing disk does: the settings file
// then refuses the write that makes it.
struct TEcritureRefusee : plateforme::TPanneArmee {
    TEcritureRefusee() : TPanneArmee(0, plateforme::FormePanne::Echec) {}
};

const char16_t* const kEcritureImpossible =
    u"La liste des serveurs administrés à distance n'a pas pu être enregistrée dans le "
    u"fichier de paramètres.";

// The document in memory is shared with the other stores of the file. A change left in it after a
// failed save would reach the disk with the next store that writes, though the user was told it
// had failed. Each kind of change is tried, the first one also on a file without the section,
// which must then not appear.
TEST_F(ListeServeursADistance, UneSauvegardeRefuseeNeLaissePasSonChangementDansLeDocument) {
    const struct {
        const char* Cas;
        bool AvecSection;
        std::function<void(IListeServeursAdministresADistance*)> Changement;
    } cas[] = {
        {"ajout sans section", false,
         [](IListeServeursAdministresADistance* AListe) {
             String id;
             AListe->AjouterServeur(id, Entree(u"N", u"n.exemple", 8300));
         }},
        {"ajout", true,
         [](IListeServeursAdministresADistance* AListe) {
             String id;
             AListe->AjouterServeur(id, Entree(u"N", u"n.exemple", 8300));
         }},
        {"activation", true,
         [](IListeServeursAdministresADistance* AListe) { AListe->SetActive(true); }},
        {"suppression", true,
         [](IListeServeursAdministresADistance* AListe) {
             AListe->SupprimerServeur(AListe->GetServeurs()[0].Identifiant);
         }},
        {"nouveau nom", true,
         [](IListeServeursAdministresADistance* AListe) {
             auto s = AListe->GetServeurs()[1];
             s.Nom = u"Nouveau";
             AListe->ModifierServeur(s.Identifiant, s);
         }},
    };
    for (const auto& c : cas) {
        if (c.AvecSection)
            Section("<ACTIVE>false</ACTIVE>",
                    Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "8293"));
        else
            Fichier("");
        // The section is compared and not the whole file, because the write of the other store
        // below changes the bytes around it.
        const std::string avant = SectionLue();
        const auto liste = Ouvrir();
        {
            // The failure is armed for this block alone, so that the later write through
            // FPersistance can succeed.
            TEcritureRefusee refus;
            tests::AttendreErreur([&] { c.Changement(liste.get()); }, kEcritureImpossible);
        }
        EXPECT_EQ(Noms(liste->GetServeurs()),
                  c.AvecSection ? (std::vector<std::string>{"A", "B"}) : std::vector<std::string>{})
            << c.Cas;
        // Another store of the same file object saves its own section.
        FPersistance->AjouterNoeud(u"AUTRESTOCK", 1, true);
        ASSERT_TRUE(FPersistance->EcrireFichier()) << c.Cas;
        EXPECT_EQ(SectionLue(), avant) << c.Cas;
        EXPECT_TRUE(FAbonne->J.empty()) << c.Cas;
    }
}

// The save takes the unreadable entry out of the document, so a copy that fails has to leave it
// there. Otherwise the write of another store would lose it. The comparison includes the port
// "abc" just as it was stored.
TEST_F(ListeServeursADistance, UneCopieRefuseeLaisseLesEntreesIllisiblesDansLeDocument) {
    Section("<ACTIVE>false</ACTIVE>",
            Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "abc"));
    const std::string avant = SectionLue();
    const auto liste = Ouvrir();
    {
        // Another program holds the file alone: it cannot be copied.
        TFileStream exclusif(Utf8VersUtf16(Chemin().string()), fmOpenRead | fmShareExclusive);
        EXPECT_THROW(liste->SetActive(true), EPersistanceParametres);
    }
    // Another store's write keeps the entry that no copy holds yet.
    FPersistance->AjouterNoeud(u"AUTRESTOCK", 1, true);
    ASSERT_TRUE(FPersistance->EcrireFichier());
    EXPECT_EQ(SectionLue(), avant);
    EXPECT_TRUE(Copies().empty());
}

// The port is an unsigned sixteen-bit number, so 0 is the one value outside 1 to 65535 that it can
// hold. It is refused before anything is written, queued or announced. For the modification this
// matters most, since 0 is also a new port and would otherwise be queued as a move.
TEST_F(ListeServeursADistance, UnPortNulEstRefuseAvantToutChangement) {
    Section("<ACTIVE>true</ACTIVE>", Serveur("A", "a.exemple", "8292"));
    const std::string avant = LireOctetsFichier(Chemin());
    const auto liste = Ouvrir();
    const String message =
        u"Le port TCP d'un serveur administré à distance doit être compris "
        u"entre 1 et 65535.";
    String id;
    tests::AttendreErreur([&] { liste->AjouterServeur(id, Entree(u"Z", u"z.exemple", 0)); },
                          message);
    auto zero = liste->GetServeurs()[0];
    zero.PortServeur = 0;
    tests::AttendreErreur([&] { liste->ModifierServeur(zero.Identifiant, zero); }, message);
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
    EXPECT_EQ(Noms(liste->GetServeurs()), std::vector<std::string>{"A"});
    EXPECT_EQ(liste->GetServeurs()[0].PortServeur, 8292);
    EXPECT_TRUE(FAbonne->J.empty());
    EXPECT_EQ(LireOctetsFichier(Chemin()), avant);
}

// The move runs from the queue, after the caller has returned, so a failure goes to a message box
// instead of being raised to the caller. The text depends on the half that failed.
TEST_F(ListeServeursADistance, UnDeplacementEnEchecNePerdNiNeDoubleLeServeurEtEstMontre) {
    // With Avant at 0 the removal is refused and A stays on port 8292. With Avant at 1 the removal
    // has been saved and the addition is refused: A is gone, and the message gives the new name A2
    // and asks to add it again. PortA at 0 means that there is no A left to check.
    const struct {
        const char* Cas;
        // How many of the move's halves run before the write is refused.
        int Avant;
        std::vector<std::string> Noms;
        std::uint16_t PortA;
        const char* Debut;
    } cas[] = {
        {"retrait refusé",
         0,
         {"A", "B"},
         8292,
         "Le serveur administré à distance \"A\" (a.exemple) n'a pas pu changer d'adresse ou de "
         "port ; il reste tel qu'il était : "},
        {"ajout refusé",
         1,
         {"B"},
         0,
         "Le serveur administré à distance \"A2\" (a.exemple) a été retiré de la liste mais n'a "
         "pas pu y être ajouté avec sa nouvelle adresse ou son nouveau port ; ajoutez-le de "
         "nouveau : "},
    };
    for (const auto& c : cas) {
        Section("<ACTIVE>true</ACTIVE>",
                Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "8293"));
        FAbonne->J.clear();
        FBoites->Vider();
        const auto liste = Ouvrir();
        const auto ancien = liste->GetServeurs()[0];
        auto nouveau = ancien;
        nouveau.Nom = u"A2";
        nouveau.PortServeur = 9000;
        liste->ModifierServeur(ancien.Identifiant, nouveau);
        for (int i = 0; i < c.Avant; ++i) FGestion->ExecuterUnTraitement(true);
        {
            TEcritureRefusee refus;
            FGestion->ExecuterUnTraitement(true);
        }
        // Runs whatever is left with writes working again. Had a refused removal still queued its
        // addition, A2 would now stand in the list beside A.
        ExecuterTraitements();
        EXPECT_EQ(Noms(liste->GetServeurs()), c.Noms) << c.Cas;
        // The file is read again to check that the disk agrees with the list in memory after the
        // failure.
        EXPECT_EQ(Noms(Ouvrir()->GetServeurs()), c.Noms) << c.Cas;
        if (c.PortA != 0) {
            EXPECT_EQ(liste->GetServeurs()[0].PortServeur, c.PortA) << c.Cas;
        }
        ASSERT_EQ(FBoites->Textes.size(), 1u) << c.Cas;
        EXPECT_EQ(Utf16VersUtf8(FBoites->Textes[0]), c.Debut + Utf16VersUtf8(kEcritureImpossible))
            << c.Cas;
        EXPECT_EQ(Utf16VersUtf8(FBoites->Titres[0]), "Liste des serveurs administrés à distance");
        // Only what was really saved is announced: nothing when the removal failed, and the
        // removal alone when the addition did.
        EXPECT_EQ(FAbonne->J,
                  c.Avant == 0 ? Journal{} : Journal{"-" + Utf16VersUtf8(ancien.Identifiant)})
            << c.Cas;
    }
}

// Several changes of one entry before the main loop runs the move: it is
// moved once, to where it was last asked to go, with the last name.
TEST_F(ListeServeursADistance, DeuxChangementsAvantLeDeplacementDonnentUneEntreeLaDerniere) {
    Section("<ACTIVE>true</ACTIVE>",
            Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "8293"));
    const auto liste = Ouvrir();
    const auto ancien = liste->GetServeurs()[0];
    auto premier = ancien;
    premier.PortServeur = 9000;
    liste->ModifierServeur(ancien.Identifiant, premier);
    // Starts again from the listed entry, not from the first request: the second request replaces
    // the first as a whole, so port 9000 is never used.
    auto second = ancien;
    second.PortServeur = 9001;
    second.Nom = u"A3";
    liste->ModifierServeur(ancien.Identifiant, second);
    // Still listed as it was until the loop runs.
    EXPECT_EQ(liste->GetServeur(ancien.Identifiant).PortServeur, 8292);
    ExecuterTraitements();
    const auto serveurs = liste->GetServeurs();
    ASSERT_EQ(Noms(serveurs), (std::vector<std::string>{"B", "A3"}));
    EXPECT_EQ(serveurs[1].PortServeur, 9001);
    // One removal and one addition for two requests: the second did not queue a move of its own
    // that would add the server twice.
    EXPECT_EQ(FAbonne->J, (Journal{"-" + Utf16VersUtf8(ancien.Identifiant),
                                   "+" + Utf16VersUtf8(serveurs[1].Identifiant)}));
    EXPECT_TRUE(FBoites->Textes.empty());

    // Once the move has run, the old identifier is gone: nothing more moves.
    liste->ModifierServeur(ancien.Identifiant, premier);
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
    EXPECT_EQ(Noms(Ouvrir()->GetServeurs()), (std::vector<std::string>{"B", "A3"}));
}

// The removal takes effect at once, while the move is still waiting. When the queue runs, the move
// finds its identifier gone and ends without adding anything or showing a message, so the journal
// holds a single removal.
TEST_F(ListeServeursADistance, UnServeurSupprimeAvantSonDeplacementNEstPasRajoute) {
    Section("<ACTIVE>true</ACTIVE>",
            Serveur("A", "a.exemple", "8292") + Serveur("B", "b.exemple", "8293"));
    const auto liste = Ouvrir();
    const auto ancien = liste->GetServeurs()[0];
    auto nouveau = ancien;
    nouveau.PortServeur = 9000;
    liste->ModifierServeur(ancien.Identifiant, nouveau);
    liste->SupprimerServeur(ancien.Identifiant);
    ExecuterTraitements();
    EXPECT_EQ(Noms(liste->GetServeurs()), std::vector<std::string>{"B"});
    EXPECT_EQ(FAbonne->J, Journal{"-" + Utf16VersUtf8(ancien.Identifiant)});
    EXPECT_TRUE(FBoites->Textes.empty());
}

// The entry is written by hand because Serveur() puts in an address element even when it is empty.
// Here a family of 2 or 23 stands alone: the entry is still readable, and its family comes back as
// 0, so that no code takes it for a usable address. The missing description does no harm either.
TEST_F(ListeServeursADistance, UneFamilleSansAdresseRetenueGardeLEntreeSansAdresse) {
    for (const char* famille : {"2", "23"}) {
        Section("", std::string("<SERVEUR><NOMDOMAINE>a.exemple</NOMDOMAINE><PORTTCP>8292"
                                "</PORTTCP><NOM>A</NOM><FAMILLEADRESSERETENUE>") +
                        famille + "</FAMILLEADRESSERETENUE></SERVEUR>");
        const auto liste = Ouvrir(false);
        EXPECT_TRUE(liste->GetEntreesIllisibles().empty()) << famille;
        ASSERT_EQ(Noms(liste->GetServeurs()), std::vector<std::string>{"A"}) << famille;
        EXPECT_EQ(liste->GetServeurs()[0].AdresseIPRetenue.ss_family, 0) << famille;
        EXPECT_EQ(liste->GetServeurs()[0].PortServeur, 8292) << famille;
    }
}

}  // namespace
}  // namespace vx
