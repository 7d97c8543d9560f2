// The "Configuration" menu of the console: its commands and their places,
// what shows for which entity, the commands reaching the windows of other
// layers through the dictionary of extensions, and the configuration files
// shown in the file manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "application/langues/ChangementDeLangue.h"
#include "application/localisation/LanguesUI.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/menus/ConfigClientsHttp.h"
#include "console/menus/GestionMenuConfigurationAdminServeur.h"
#include "console/tests/LanguesEssai.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/icones/PoliceOrnafont.h"

namespace vx::tests {
namespace {

class TEntiteMenu : public TEntiteAdministrable {
public:
    TEntiteMenu(std::uint8_t AGenre, bool ALocal)
        : TEntiteAdministrable(nullptr, Creer<TGestionTraitementDiffere>(), u"Petite", u"Grande"),
          FGenre(AGenre) {
        SetEstLocal(ALocal);
    }
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    void SetAuthentificationNecessaire(bool AValeur) override {
        FAuthentificationNecessaire = AValeur;
    }
    std::uint8_t GetGenreEntite() override { return FGenre; }
    // Constant, so that differences in the menu come from the kind and the locality alone.
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    // Answers with the value the test has set and counts the calls, which shows whether a command
    // asked for authentication before acting.
    bool VerifierAuthentification() override {
        ++Verifications;
        return Authentifie;
    }

    bool Authentifie = true;
    int Verifications = 0;

private:
    std::uint8_t FGenre;
};

// Special folders whose application folder is given.
class TDossierEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    explicit TDossierEssai(String AApplication) : FApplication(std::move(AApplication)) {}
    // The arguments are ignored: every lookup gives the one path the test chose, be it a file, a
    // folder or something that does not exist.
    String GetDossier(std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t, StringView) override {
        return FApplication;
    }
    String GetDossierNomme(StringView, std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t,
                           StringView) override {
        return FApplication;
    }
    String GetDossierContexte(IContexteExecution*) override { return FApplication; }
    String GetDossierApplication() override { return FApplication; }
    bool SetDossierApplication(StringView) override { return false; }

private:
    String FApplication;
};

// Notes the last launch in place of opening a window. The parameters are copied, so they can be
// checked after the call; the owner and the sessions are bare pointers, kept only to compare
// identities.
class TLanceurEssai : public Implements<TObjetInterfacable, ILanceurConfigAdminWindows> {
public:
    void LancerConfigAdminWindows(TComponent* AProprietaire,
                                  const TypeParamConfigAdminWindows& AParam,
                                  IInterface* ASessionsHttp) override {
        ++Lancements;
        Proprietaire = AProprietaire;
        Param = AParam;
        Sessions = ASessionsHttp;
    }
    int Lancements = 0;
    TComponent* Proprietaire = nullptr;
    TypeParamConfigAdminWindows Param;
    IInterface* Sessions = nullptr;
};

// Counterpart of the launcher for the HTTP settings. It also notes the waiting object, so a test
// can tell that the manager passed on its own and not a null one.
class TAfficheurEssai : public Implements<TObjetInterfacable, IAfficheurConfigClientsHttp> {
public:
    void AfficherConfigClientsHttp(TComponent* AProprietaire, IAttente* AAttente,
                                   IInterface* ASessionsHttp) override {
        ++Affichages;
        Proprietaire = AProprietaire;
        Attente = AAttente;
        Sessions = ASessionsHttp;
    }
    int Affichages = 0;
    TComponent* Proprietaire = nullptr;
    IAttente* Attente = nullptr;
    IInterface* Sessions = nullptr;
};

// Has no behaviour: the tests only compare its address at both ends of a command.
class TSessionsEssai : public TObjetInterfacable {};

// Does nothing and never reports a wait in progress, so no command can block on it.
class TAttenteEssai : public Implements<TObjetInterfacable, IAttente> {
public:
    void Reveiller(TThread*) override {}
    void Attendre(IConditionFinDAttente*, std::uint64_t) override {}
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
};

using V = std::vector<std::string>;

class GestionMenuConfiguration : public TestDialoguesLangues {
protected:
    void SetUp() override {
        TestDialoguesLangues::SetUp();
        // Two languages by default, because the language command is hidden when there is only one.
        // A test that needs another set calls Langues again before it creates its manager.
        Langues("1036,2057");
    }
    // The languages the program offers.
    void Langues(const std::string& ALangues) { ConfigurerLangues(ALangues); }
    // A manager over AEntite, bound to Racine, as the main window makes it.
    std::unique_ptr<TGestionMenuConfigurationAdminServeur> Gestionnaire(
        RefPtr<TEntiteAdministrable> AEntite, bool AAdministrateur = true) {
        auto gestion = std::make_unique<TGestionMenuConfigurationAdminServeur>(
            &Fenetre, std::move(AEntite), Sessions, Attente, AAdministrateur);
        // These two options are what a launcher later finds in the Affichages of its parameters.
        gestion->SetOptionsConfigAdminWindows({cawServeurHttp, cawServices});
        // Binding fills the root, so the menu can be read as soon as this function returns.
        gestion->SetMenuRacine(Racine.get());
        return gestion;
    }
    // What the user sees in "Configuration": the visible items, once the
    // menu has updated its actions as it does when it opens.
    V Visibles() {
        // The items' visibility follows their actions only after this update; read before it, the
        // list could show an earlier state.
        MettreAJourActions(*Racine);
        V r;
        // Separators are items too and come out as "-", so the expected lists check their places
        // as well.
        for (int k = 0; k < Racine->Count(); ++k)
            if (Racine->Items(k)->Visible) r.push_back(Utf16VersUtf8(Racine->Items(k)->Caption));
        return r;
    }
    // A stand-in for dbus-send that notes its arguments, one a line.
    std::filesystem::path RemplacerMessagesBureau() {
        const auto journal = FDossier / "dbus.args";
        // The script appends, so several calls would add up in one journal, and the journal does
        // not exist until the first call. Its path stands between single quotes in the shell text
        // and must not contain one.
        const auto script = FDossier.Ecrire(
            "dbus-send", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + journal.string() + "'\n");
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Regler(&plateforme::DefinirProgrammeMessagesBureau, &plateforme::ProgrammeMessagesBureau,
               script.string());
        return journal;
    }
    // A program that fails at once (exit status 1), to stand for an opener
    // or a dbus-send that cannot do what is asked.
    std::string ProgrammeEnEchec(const std::string& ANom) {
        const auto script = FDossier.Ecrire(ANom, "#!/bin/sh\nexit 1\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script.string();
    }
    // A file that does not exist gives an empty string, not an error, so a search in the result
    // then fails and prints nothing.
    static std::string Lire(const std::filesystem::path& AChemin) {
        std::ifstream f(AChemin);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    template <class I, class T>
    void Inscrire(const RefPtr<T>& AService) {
        // The cast picks the interface that goes with the identifier. A service may have several
        // interface bases, and the one registered has to match I::IID.
        TSingletonDictionnaireExtensions::AjouterExtensions({I::IID},
                                                            static_cast<I*>(AService.get()));
        // Noted for the destructor, which takes out just what this test put in.
        FInscrits.push_back(I::IID);
    }
    // An entry left behind would reach the tests that follow, such as the one that expects no
    // window to be registered.
    ~GestionMenuConfiguration() override {
        for (const TGUID& iid : FInscrits)
            TSingletonDictionnaireExtensions::SupprimerExtension(iid);
    }

    // Declared before the root and so destroyed after it. Managers are local to the tests and are
    // gone before either.
    TComponent Fenetre{nullptr};
    RefPtr<TMenuItem> Racine = NouvelElementMenu(u"Configuration");
    RefPtr<IInterface> Sessions{Creer<TSessionsEssai>()};
    RefPtr<IAttente> Attente{vx::Creer<TAttenteEssai>()};

private:
    std::vector<TGUID> FInscrits;
};

TEST_F(GestionMenuConfiguration, LesCommandesPortentLeursLibellesDansLaCategorieAssistance) {
    // Even without an entity every command exists and has its caption; only its visibility depends
    // on the entity.
    auto gestion = Gestionnaire(nullptr);
    const std::pair<TAction*, const char*> attendus[] = {
        {gestion->Action_GestionProfilMessagerie.get(), "Gérer les profils d'envoi d'e-mails"},
        {gestion->Action_ConfigClientsHttp.get(), "Configuration HTTP..."},
        {gestion->Action_TesterPerformancesConnexion.get(),
         "Diagnostiquer la connexion réseau ..."},
        {gestion->Action_MettreAJourFichierVacances.get(), "Mettre à jour le fichier vacances"},
        {gestion->Action_AdministrerParametresWindows.get(),
         "Administration des paramètres Windows ..."},
        {gestion->Action_AccederFichiersConfiguration.get(),
         "Accéder aux fichiers de configuration de l'application ..."},
        {gestion->Action_ChoixLangues.get(), "Langues ..."},
        {gestion->Action_APropos.get(), "A propos ..."},
        {gestion->Action_AProposDeLaBase.get(), "A propos de la base ..."}};
    // Stops here if a command was added or removed, so the table above has to be kept in step with
    // the manager.
    ASSERT_EQ(gestion->ActionsMenuConfiguration->Count(), static_cast<int>(std::size(attendus)));
    for (const auto& [action, caption] : attendus) {
        EXPECT_EQ(Utf16VersUtf8(action->GetCaption()), caption);
        EXPECT_EQ(action->Category, u"Assistance") << caption;
        EXPECT_EQ(action->GetActionList(), gestion->ActionsMenuConfiguration.get()) << caption;
    }
}

TEST_F(GestionMenuConfiguration, SansEntiteSeulsLanguesEtAProposSAffichent) {
    {
        // The block ends this manager before the next one is bound to the same root.
        auto gestion = Gestionnaire(nullptr);
        EXPECT_EQ(Visibles(), (V{"Langues ...", "A propos ..."}));
    }
    {
        // One language: nothing to choose.
        Langues("1036");
        auto gestion = Gestionnaire(nullptr);
        EXPECT_EQ(Visibles(), V{"A propos ..."});
    }
    // A program without a language configuration still gets its menu.
    const String ailleurs = Utf8VersUtf16((FDossier / "vide").string()) + u"/";
    // The present language object is released before the context changes, so that what is asked
    // for next starts from the new folder.
    LibererChangementDeLangue();
    DefinirContexteChangementDeLangue(
        TContexteChangementDeLangue{ailleurs + u"console", ailleurs, TypeVersion{2024, 1, 0, 5}});
    auto gestion = Gestionnaire(nullptr);
    EXPECT_EQ(Visibles(), V{"A propos ..."});
}

TEST_F(GestionMenuConfiguration, LesSecteursSeSuiventSepares) {
    auto gestion = Gestionnaire(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true));
    // The first sector starts with a hidden command, yet no separator leads the list and none is
    // doubled: lines are shown only between sectors with something visible.
    EXPECT_EQ(Visibles(),
              (V{"Configuration HTTP...", "-", "Administration des paramètres Windows ...",
                 "Accéder aux fichiers de configuration de l'application ...", "-", "Langues ...",
                 "A propos ..."}));
    // The hidden commands stand in their places: the e-mail profiles first
    // of their sector, the database's about after the application's.
    std::vector<String> tous;
    // Goes through all items, visible or not, unlike Visibles, to check the places of the hidden
    // ones.
    for (int k = 0; k < Racine->Count(); ++k) tous.push_back(Racine->Items(k)->Caption);
    EXPECT_EQ(tous.front(), u"Gérer les profils d'envoi d'e-mails");
    EXPECT_EQ(tous.back(), u"A propos de la base ...");
}

// The Windows command follows the kind: it shows for the list of remote servers whether local or
// not, and stays hidden for a remote server even when local. The HTTP and file commands follow
// locality alone, so kind 5, not local, shows the Windows command without them.
TEST_F(GestionMenuConfiguration, LesCommandesSuiventLeGenreEtLeCaractereLocalDeLEntite) {
    const char* const http = "Configuration HTTP...";
    const char* const windows = "Administration des paramètres Windows ...";
    const char* const fichiers = "Accéder aux fichiers de configuration de l'application ...";
    struct Cas {
        std::uint8_t Genre;
        bool Local;
        bool Windows;
    };
    for (const Cas& c :
         {Cas{kGenreListeServeursDistants, true, true},
          Cas{kGenreListeServeursDistants, false, true}, Cas{kGenreServeurDistant, false, false},
          Cas{kGenreServeurDistant, true, false}, Cas{kGenreServeurLocal, true, true},
          Cas{4, false, false}, Cas{5, false, true}}) {
        // Created anew in each turn; the previous manager was destroyed at the end of its turn and
        // left the root empty.
        auto gestion = Gestionnaire(vx::Creer<TEntiteMenu>(c.Genre, c.Local));
        const V vus = Visibles();
        auto montre = [&](const char* ACaption) {
            return std::find(vus.begin(), vus.end(), ACaption) != vus.end();
        };
        EXPECT_EQ(montre(windows), c.Windows) << int(c.Genre);
        EXPECT_EQ(montre(http), c.Local) << int(c.Genre) << c.Local;
        EXPECT_EQ(montre(fichiers), c.Local) << int(c.Genre) << c.Local;
    }
}

TEST_F(GestionMenuConfiguration, UneAuthentificationRefuseeNeLanceAucuneAdministrationWindows) {
    const RefPtr<TLanceurEssai> lanceur(vx::Creer<TLanceurEssai>());
    Inscrire<ILanceurConfigAdminWindows>(lanceur);
    const RefPtr<TEntiteMenu> entite(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true));
    auto gestion = Gestionnaire(entite);

    entite->Authentifie = false;
    // Execute returns true although nothing was launched: the command was handled, and a refusal
    // ends it without a message.
    EXPECT_TRUE(gestion->Action_AdministrerParametresWindows->Execute());
    EXPECT_EQ(entite->Verifications, 1);
    EXPECT_EQ(lanceur->Lancements, 0);
    EXPECT_TRUE(Messages->Textes.empty());

    entite->Authentifie = true;
    gestion->Action_AdministrerParametresWindows->Execute();
    // The count goes from 1 to 2, so authentication is checked at each execution and not
    // remembered.
    EXPECT_EQ(entite->Verifications, 2);
    // The fields below mean something only after a launch, hence the fatal check.
    ASSERT_EQ(lanceur->Lancements, 1);
    EXPECT_EQ(lanceur->Proprietaire, &Fenetre);
    // The window's title is the command's caption without its final dots.
    EXPECT_EQ(lanceur->Param.Titre, u"Administration des paramètres Windows");
    EXPECT_TRUE(lanceur->Param.Affichages.Contient(cawServeurHttp));
    EXPECT_TRUE(lanceur->Param.Affichages.Contient(cawServices));
    EXPECT_FALSE(lanceur->Param.ModeSilencieux);
    EXPECT_TRUE(lanceur->Param.DossierConfig.empty());
    EXPECT_EQ(lanceur->Param.ServiceWindows.Action, GASW_Aucune);
    EXPECT_EQ(lanceur->Sessions, Sessions.get());
}

// Nothing is registered, so the lookup in the dictionary finds no window. Each command then gives
// one message of its own, in the order of the calls, instead of failing silently.
TEST_F(GestionMenuConfiguration, SansFenetreInscriteLUtilisateurApprendQueLaCommandeManque) {
    auto gestion = Gestionnaire(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true));
    gestion->Action_AdministrerParametresWindows->Execute();
    gestion->Action_ConfigClientsHttp->Execute();
    EXPECT_EQ(Messages->Textes,
              (V{"L'administration des paramètres Windows n'est pas disponible dans cette "
                 "application.",
                 "La configuration HTTP n'est pas disponible dans cette application."}));
}

TEST_F(GestionMenuConfiguration, LaConfigurationHttpMontreLesSessionsDeLApplication) {
    const RefPtr<TAfficheurEssai> afficheur(vx::Creer<TAfficheurEssai>());
    // Registered before the command runs, and by interface: the manager is never given this object
    // directly.
    Inscrire<IAfficheurConfigClientsHttp>(afficheur);
    auto gestion = Gestionnaire(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true));
    gestion->Action_ConfigClientsHttp->Execute();
    ASSERT_EQ(afficheur->Affichages, 1);
    EXPECT_EQ(afficheur->Proprietaire, &Fenetre);
    EXPECT_EQ(afficheur->Attente, Attente.get());
    EXPECT_EQ(afficheur->Sessions, Sessions.get());
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(GestionMenuConfiguration, LesFichiersDeConfigurationSontMontresDansLeGestionnaire) {
    const auto journal = RemplacerMessagesBureau();
    // The space and the accent are there on purpose, to show that the path is encoded in the
    // address sent.
    const auto fichier = FDossier.Ecrire("Mes données/Console.xcfg");
    const RefPtr<TEntiteMenu> entite(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true));
    entite->SetDossierSpecial(vx::Creer<TDossierEssai>(Utf8VersUtf16(fichier.string())));
    auto gestion = Gestionnaire(entite);
    gestion->Action_AccederFichiersConfiguration->Execute();
    const std::string args = Lire(journal);
    // The line break in the pattern ties it to the end of an argument, since the script writes one
    // argument a line.
    EXPECT_NE(args.find("org.freedesktop.FileManager1.ShowItems\n"), std::string::npos) << args;
    EXPECT_NE(args.find("array:string:" + plateforme::UriFichier(fichier.string()) + "\n"),
              std::string::npos)
        << args;
    // The line above builds its expectation with UriFichier itself. This literal text checks the
    // encoding on its own: the space gives %20 and the two UTF-8 bytes of "é" give %C3%A9.
    EXPECT_NE(args.find("Mes%20donn%C3%A9es/Console.xcfg"), std::string::npos) << args;
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(GestionMenuConfiguration, UnDossierDeConfigurationSOuvreTelQuel) {
    TOuvreurEnregistreur ouvreur;
    const auto journal = RemplacerMessagesBureau();
    // The final slash is part of the path given, and the opener must receive it unchanged.
    const std::string dossier = (FDossier / "donnees").string() + "/";
    std::filesystem::create_directories(dossier);
    const RefPtr<TEntiteMenu> entite(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true));
    entite->SetDossierSpecial(vx::Creer<TDossierEssai>(Utf8VersUtf16(dossier)));
    auto gestion = Gestionnaire(entite);
    gestion->Action_AccederFichiersConfiguration->Execute();
    EXPECT_EQ(ouvreur.Ouverts(), dossier + "\n");
    // The journal appears with the first call to the script, so its absence proves that no message
    // was sent: a folder is opened directly and not shown as an item in its parent.
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(GestionMenuConfiguration, DesFichiersQuiNePeuventSAfficherLeDisentALUtilisateur) {
    // No file manager answers and the desktop cannot open the folder.
    Regler(&plateforme::DefinirProgrammeMessagesBureau, &plateforme::ProgrammeMessagesBureau,
           ProgrammeEnEchec("dbus-send"));
    Regler(&plateforme::DefinirProgrammeOuverture, &plateforme::ProgrammeOuverture,
           ProgrammeEnEchec("ouvreur"));
    const std::string fichier = FDossier.Ecrire("conf/Console.xcfg").string();
    const std::string dossier = (FDossier / "conf").string() + "/";
    // Neither this file nor its folder is created, so the third case fails for want of a path as
    // well.
    const std::string absent = (FDossier / "absent" / "Console.xcfg").string();
    for (const std::string& chemin : {fichier, dossier, absent}) {
        // The fixture keeps messages from one turn to the next; without clearing, the second case
        // would find two.
        Messages->Textes.clear();
        Messages->Types.clear();
        const RefPtr<TEntiteMenu> entite(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true));
        entite->SetDossierSpecial(vx::Creer<TDossierEssai>(Utf8VersUtf16(chemin)));
        auto gestion = Gestionnaire(entite);
        gestion->Action_AccederFichiersConfiguration->Execute();
        // A single message is expected, even for the file, where both showing it and opening its
        // folder can fail. It names the path exactly as the entity gave it.
        EXPECT_EQ(Messages->Textes,
                  V{"Les fichiers de configuration de l'application n'ont pas pu être "
                    "affichés (" +
                    chemin + ")."});
        EXPECT_EQ(Messages->Types, std::vector<TypeMessageSimple>{tmsErreur}) << chemin;
    }
}

TEST_F(GestionMenuConfiguration, LesActionsAjouteesPrennentLeurSecteur) {
    auto gestion = Gestionnaire(nullptr);
    const RefPtr<TAction> maj(vx::Creer<TAction>(String(u"Mettre à jour ...")));
    const RefPtr<TAction> tuto(vx::Creer<TAction>(String(u"Tutoriels")));
    const RefPtr<TAction> complement(vx::Creer<TAction>(String(u"Options avancées")));
    // These actions are added after the root was bound and still have to appear in it, without a
    // new call to SetMenuRacine.
    gestion->AjouterAction(kSecteurAPropos, maj, aLaFin);
    gestion->AjouterAction(kSecteurConfigurationTuto, tuto, aLaFin);
    gestion->AjouterAction(kSecteurConfigurationVelmont1, complement, aLaFin);
    // The extra sector inside the first one is set apart by a line.
    const RefPtr<TAction> enPlus(vx::Creer<TAction>(String(u"Complément")));
    // Although put at the start of its sector, it shows after "Options avancées", because the
    // sector itself has its place inside the first one.
    gestion->AjouterAction(kSecteurConfigurationComplement, enPlus, auDebut);
    // "Mettre à jour ..." follows "A propos ..." with no line between them, as both belong to one
    // sector; the hidden command about the database leaves no gap.
    EXPECT_EQ(Visibles(), (V{"Options avancées", "-", "Complément", "-", "Tutoriels", "-",
                             "Langues ...", "A propos ...", "Mettre à jour ..."}));
    // The action was created without a category or a list; adding it to the menu gives it both.
    EXPECT_EQ(maj->Category, u"Assistance");
    EXPECT_EQ(maj->GetActionList(), gestion->ActionsMenuConfiguration.get());
}

TEST_F(GestionMenuConfiguration, LeBouclierMarqueLAdministrationWindowsPourUnNonAdministrateur) {
    // Loaded before the manager is created, so that the shield's picture can be drawn from this
    // font.
    ChargerPoliceOrnafont();
    {
        auto gestion = Gestionnaire(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true), false);
        TAction& action = *gestion->Action_AdministrerParametresWindows;
        // Fatal because the index is used below to fetch the picture, and -1 stands for no
        // picture.
        ASSERT_GE(action.ImageIndex, 0);
        EXPECT_TRUE(action.GetAfficherBouclier());
        EXPECT_EQ(Racine->SubMenuImages, gestion->Images());
        EXPECT_FALSE(gestion->Images()->Image(action.ImageIndex).isNull());
    }
    // The first manager has gone with its block, so this one binds to an emptied root.
    auto gestion = Gestionnaire(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true), true);
    EXPECT_EQ(gestion->Action_AdministrerParametresWindows->ImageIndex, -1);
    EXPECT_FALSE(gestion->Action_AdministrerParametresWindows->GetAfficherBouclier());
}

TEST_F(GestionMenuConfiguration, LeGestionnaireLibereRendUneRacineVide) {
    auto gestion = Gestionnaire(vx::Creer<TEntiteMenu>(kGenreServeurLocal, true), false);
    ASSERT_GT(Racine->Count(), 0);
    // Destroying the manager takes its items away and clears the root's link to its images, which
    // would otherwise point to a list that no longer exists.
    gestion.reset();
    EXPECT_EQ(Racine->Count(), 0);
    EXPECT_EQ(Racine->SubMenuImages, nullptr);
    // The next entity's manager fills it again.
    gestion = Gestionnaire(nullptr);
    EXPECT_EQ(Visibles(), (V{"Langues ...", "A propos ..."}));
}

// A window that owns its manager and keeps its root only as a member, as
// the main window does: its members go before the components it owns.
class TFenetreMenu : public TComponent {
public:
    // The root and the manager note here when they go.
    class TRacine : public TMenuItem {
    public:
        // Keeps a reference to the journal, which must therefore be declared before the window and
        // outlive it.
        explicit TRacine(std::vector<std::string>& AJournal) : FJournal(AJournal) {}
        // Notes how many items are left at the moment the root goes, which tells whether it was
        // emptied first.
        ~TRacine() override { FJournal.push_back("racine de " + std::to_string(Count())); }

    private:
        std::vector<std::string>& FJournal;
    };
    class TGestion : public TGestionMenuConfigurationAdminServeur {
    public:
        TGestion(TComponent* AOwner, std::vector<std::string>& AJournal)
            : TGestionMenuConfigurationAdminServeur(AOwner, nullptr, nullptr, nullptr, true),
              FJournal(AJournal) {}
        // This body runs before the base class's destructor, so the note is written before the
        // root is emptied.
        ~TGestion() override { FJournal.push_back("gestionnaire"); }

    private:
        std::vector<std::string>& FJournal;
    };

    // The manager is created with the window as owner and no other pointer to it is kept: the
    // window's base class destroys it, after the window's own members.
    explicit TFenetreMenu(std::vector<std::string>& AJournal)
        : TComponent(nullptr), MenuConfiguration(vx::Creer<TRacine>(AJournal)) {
        (new TGestion(this, AJournal))->SetMenuRacine(MenuConfiguration.get());
    }
    // Gives up its reference when the window's members are destroyed, while the manager is still
    // alive.
    RefPtr<TMenuItem> MenuConfiguration;
};

TEST_F(GestionMenuConfiguration, UneRacineTenueParLaFenetreSeuleSurvitAuGestionnaire) {
    std::vector<std::string> journal;
    auto fenetre = std::make_unique<TFenetreMenu>(journal);
    ASSERT_GT(fenetre->MenuConfiguration->Count(), 0);
    // The window's member lets go of the root first, and the reference held by the manager keeps
    // it alive. The base class then destroys the manager, which notes itself, empties the root and
    // releases it, so the root notes 0 items. Without that reference the root would go first, with
    // its items still in it.
    fenetre.reset();
    // The manager empties the root, which goes only then.
    EXPECT_EQ(journal, (V{"gestionnaire", "racine de 0"}));
}

}  // namespace
}  // namespace vx::tests
