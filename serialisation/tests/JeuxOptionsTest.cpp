// The product's option sets: their names, sizes, paths, types and
// defaults as they are exchanged with servers, the live records after
// start-up, the demonstration set's texts and the registries of an
// administered server.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/text/Utf.h"
#include "foundation/traces/TracePngEcran.h"
#include "serialisation/options/jeux/JeuxOptions.h"
#include "serialisation/options/jeux/OptionsAdminServeur.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "serialisation/options/jeux/SupOptionsDebug.h"
#include "serialisation/options/jeux/TestOptionsParametrables.h"
#include "serialisation/tests/OutilsOptions.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Linear search on the full dotted path, group names included, with an exact comparison:
// "trace.actif" is found but "Trace.Actif" would not be. The registry has to be initialised before
// the call, as the tests here do.
std::int32_t Numero(const TOptionsWrapper& O, const String& APath) {
    for (std::int32_t i = 0; i < O.NbOptions(); ++i)
        if (O.GetStrIdentifiant(i) == APath) return i;
    // Not a usable index. Tests that take their paths from a table assert n >= 0 before passing it
    // on to the registry's getters.
    return -1;
}

// The option records are process-wide objects reached by reference, so a change made by one test
// would be seen by the next. The fixture saves seven of them by value before a test and writes
// them back afterwards.
class JeuxOptions : public essai::EnvironnementOptionsEssai {
protected:
    void SetUp() override {
        EnvironnementOptionsEssai::SetUp();
        // These are copies, not references: what the test does to the live records afterwards does
        // not reach them. They are taken once the base environment is set up.
        FLibrairies = OptionsLibrairies();
        FAdmin = OptionsAdminServeur();
        FDebug = OptionsDebug();
        FCommun = OptionsCommunProduits();
        FFichiers = OptionsCommunProduitsFichiersInternet();
        FServeur = OptionsCommunProduitsServeurHttp();
        FTest = TestOptionsParametrables();
    }
    void TearDown() override {
        // The accessors return references, so these assignments overwrite the live records
        // themselves. A record that a new test modifies needs its pair of lines here and in SetUp,
        // otherwise its change leaks into the tests that follow. The base environment is taken
        // down last, in the reverse order of SetUp.
        OptionsLibrairies() = FLibrairies;
        OptionsAdminServeur() = FAdmin;
        OptionsDebug() = FDebug;
        OptionsCommunProduits() = FCommun;
        OptionsCommunProduitsFichiersInternet() = FFichiers;
        OptionsCommunProduitsServeurHttp() = FServeur;
        TestOptionsParametrables() = FTest;
        EnvironnementOptionsEssai::TearDown();
    }

    // The live registries, in declaration order.
    static std::vector<std::unique_ptr<TOptionsWrapper>> Registres() {
        // The position matters: the tables of the tests below refer to a registry by its index
        // here, so an insertion in the middle shifts their rows. The wrappers are returned
        // uninitialised, and each caller runs Initialiser before reading options.
        std::vector<std::unique_ptr<TOptionsWrapper>> r;
        r.push_back(std::make_unique<TOptionsWrapperLibrairies>());
        r.push_back(std::make_unique<TOptionsWrapperAdminServeur>());
        r.push_back(std::make_unique<TOptionsWrapperDebug>());
        r.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
        r.push_back(std::make_unique<TOptionsWrapperCommunProduitsFichiersInternet>());
        r.push_back(std::make_unique<TOptionsWrapperCommunProduitsServeurHttp>());
        return r;
    }

private:
    // Saved copies of the live records, valid from SetUp to TearDown.
    TypeOptionsLibrairies FLibrairies;
    TypeOptionsAdminServeur FAdmin;
    TypeOptionsDebug FDebug;
    TypeOptionsCommunProduits FCommun;
    TypeOptionsCommunProduitsFichiersInternet FFichiers;
    TypeOptionsCommunProduitsServeurHttp FServeur;
    TypeTestOptionsParametrables FTest;
};

// The counts are exact, so adding or removing an option in a set makes this test fail until the
// table is brought up to date.
TEST_F(JeuxOptions, NomsEtNombresDOptions) {
    struct Cas {
        const char16_t* Nom;
        std::int32_t Options;
    };
    // One row for each registry, in the order of Registres(): the loop pairs them by index.
    const Cas cas[] = {{u"Options Librairies", 45},
                       {u"Options Admin Serveur", 2},
                       {u"Options OV Debug", 35},
                       {u"Options CommunProduits", 128},
                       {u"Options CommunProduits Fichiers Internet", 22},
                       {u"Options CommunProduits .NET", 8}};
    auto registres = Registres();
    // Fatal, because the loop indexes cas with the registry's position and would read past the
    // table if there were more registries than rows.
    ASSERT_EQ(registres.size(), std::size(cas));
    for (std::size_t i = 0; i < registres.size(); ++i) {
        TOptionsWrapper& r = *registres[i];
        r.Initialiser();
        EXPECT_EQ(r.NomOptions(), cas[i].Nom);
        EXPECT_EQ(r.NbOptions(), cas[i].Options) << Utf16VersUtf8(cas[i].Nom);
        // Every leaf is a bound option with a description.
        for (std::int32_t n = 0; n < r.NbOptions(); ++n)
            EXPECT_FALSE(r.GetStrDescription(n).empty()) << Utf16VersUtf8(r.GetStrIdentifiant(n));
    }
    // The top level of the common set: 18 options and 39 groups.
    TOptionsWrapperCommunProduits commun;
    commun.Initialiser();
    // NbProprietes counts direct children, with a group counting for one whatever it contains: 18
    // + 39 = 57 here. NbOptions above counts leaves at any depth, hence 128 for the same set, 110
    // of them inside the groups.
    EXPECT_EQ(commun.ValeurOptions().NbProprietes(), 18 + 39);
}

// Samples options from each of the six registries and compares three texts: path, type name and
// default value. These are the forms exchanged with servers, so a renamed option or enum value
// shows up here.
TEST_F(JeuxOptions, CheminsTypesEtDefauts) {
    struct Cas {
        int Jeu;  // index in Registres()
        const char16_t* Path;
        const char16_t* Type;
        // A null pointer skips the value check, leaving the path and type verified, as for
        // GestionThemesVCL.fichier.
        const char16_t* Valeur;
    };
    // Values are written as GetStrValeur gives them: TRUE or FALSE for a Boolean, the identifier
    // for an enum, a bracketed list of identifiers for a set. Row {0, "trace.actif", ...} reads
    // the first registry, Options Librairies.
    const Cas cas[] = {
        {0, u"trace.actif", u"Boolean", u"FALSE"},
        {0, u"trace.tracerblocs", u"Cardinal", u"0"},
        {0, u"xi.decalagenumeros", u"TypeOptionDecalage", u"cDecalageAucun"},
        {0, u"xi.SeuilSuppressionMultiple", u"Integer", u"20"},
        {0, u"assertions.OptionAssertAutreThread", u"TypeOptionAssert", u"cAssertStd"},
        {0, u"resultatbase.profondeurpileappels", u"Integer", u"-1"},
        {0, u"reseau.TaillePaquetsFlux", u"Cardinal", u"64"},
        {0, u"Interlocuteur.DelaiAttenteMax", u"Integer", u"300000"},
        {0, u"GuiVelmont.DelaiEditabiliteDoubleClicMultilignes", u"Cardinal", u"160"},
        {0, u"ComparaisonsParIcu", u"Boolean", u"TRUE"},
        {0, u"GestionThemesVCL.fichier", u"STRING", nullptr},
        {1, u"ForcerVisibiliteBarre", u"Boolean", u"FALSE"},
        {2, u"NumeroCoursDansColonne", u"Boolean", u"FALSE"},
        {2, u"repartiteur_salles.MaxDeposeOptimiseur", u"STRING", u"4,3,2"},
        {2, u"NombreMaxEvaluationsFenetreSelectionCours", u"Integer", u"500000"},
        {2, u"ActiverExportSIUF", u"Boolean", u"TRUE"},
        {3, u"IdentUtilisateurSimuleConsoleHebergement", u"Cardinal", u"0"},
        {3, u"tracetacheauto.niveauarchivagebase", u"Integer", u"1"},
        {3, u"SMS.PortServeurTest", u"Integer", u"443"},
        {3, u"SMS.NbSMSIDEnvoyesParPaquet", u"Integer", u"50"},
        {3, u"ApiMaileva.serveurAPIMaileva", u"typeServeurMaileva", u"osm_Production"},
        {3, u"ApiMaileva.NiveauTrace", u"typeNiveauTrace", u"ont_Mini"},
        {3, u"ClientCASTest.nompartenaire", u"STRING", u"ClientCASTest"},
        {3, u"Cloud.SimulerAccident", u"TypeSimulationAccidentCloud", u"cAccidentCloudAucun"},
        {3, u"AideContextuelleDyn.ProduitsActifs", u"TypeProduitsVelmont",
         u"[PZX_KLX, PZX_CARNELIS, PZX_OV, PZX_CARNELISPRIMAIRE]"},
        {3, u"AideContextuelleDyn.PaysDistributionActifs", u"TypePaysDistributions",
         u"[FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, CANADA, USA]"},
        {3, u"AideContextuelleDyn.ApiKey", u"STRING", u""},
        {3, u"VisioBigBlueButton.Cle", u"STRING", u""},
        {3, u"ApiCPRO.urlApiCPRO", u"TypeURLCpro", u"urlcpro_Production"},
        {3, u"ConsulationEmailEnvoye.AfficheColonnePieceJointe", u"Boolean", u"TRUE"},
        {4, u"DureeVieMaxPolling", u"Integer", u"120"},
        {4, u"Offuscateur.SupprimerZonesDebug", u"Boolean", u"FALSE"},
        {4, u"TelechargementRessources.RepertoireImagesServeurLocal", u"STRING", u"images"},
        {5, u"AccueilENT_ChiffrerAttributPage", u"Boolean", u"TRUE"},
        {5, u"TelechargementClientPreconfigure.UrlSimulationActive", u"Boolean", u"FALSE"},
    };
    auto registres = Registres();
    // Done once for all registries before the rows are read, since many rows share one registry.
    for (auto& r : registres) r->Initialiser();
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Path));
        TOptionsWrapper& r = *registres[static_cast<std::size_t>(c.Jeu)];
        const std::int32_t n = Numero(r, c.Path);
        // Fatal, so that -1 is not used as an index below. The trace above names the path that was
        // not found.
        ASSERT_GE(n, 0);
        EXPECT_EQ(r.GetStrType(n), c.Type);
        if (c.Valeur) {
            EXPECT_EQ(r.GetStrValeur(n), c.Valeur);
        }
    }
    // The descriptions contain double quotes, and the second one comment marks as well. Both must
    // come back as plain characters, neither escaped nor cut.
    EXPECT_EQ(Utf16VersUtf8(
                  registres[0]->GetStrDescription(Numero(*registres[0], u"xi.IgnoreCheckCurrent"))),
              "ignore interdiction usage article \"courant\"");
    EXPECT_EQ(Utf16VersUtf8(registres[4]->GetStrDescription(
                  Numero(*registres[4], u"Offuscateur.SupprimerZonesDebug"))),
              "Supprimer les zones DEBUG \"/*[IFDEBUG]*/\"");
}

TEST_F(JeuxOptions, DemarrageSansFichier) {
    ChargerOptionsDemarrage();
    // The count is static, shared by all wrappers: start-up must leave no wrapper class still
    // declared.
    EXPECT_EQ(TOptionsWrapper::NbClassesDeclarees(), 0);
    EXPECT_EQ(OptionsLibrairies().Interlocuteur.DelaiAttenteMax, 300000);
    EXPECT_TRUE(OptionsCommunProduits().SMS.EnvoiServeur);
    EXPECT_TRUE(OptionsCommunProduits().SMS.Envoyer);
    // Every live record holds its defaults (the libraries' debug option was
    // off when the debug set was first used: its normal defaults).
    auto registres = Registres();
    // Counts the matches so that the FALSE check in the loop cannot pass merely because no path
    // matched.
    int urltestactive = 0;
    for (auto& r : registres) {
        r->Initialiser();
        for (std::int32_t n = 0; n < r->NbOptions(); ++n) {
            const String path = r->GetStrIdentifiant(n);
            EXPECT_TRUE(r->GetEstValeurParDefaut(n)) << Utf16VersUtf8(path);
            // The leading dot restricts the match to options inside a group whose own name is
            // exactly urltestactive. The comparison respects case, so another spelling would be
            // missing from the total of 14.
            if (path.ends_with(u".urltestactive")) {
                ++urltestactive;
                EXPECT_EQ(r->GetStrValeur(n), u"FALSE") << Utf16VersUtf8(path);
            }
        }
    }
    EXPECT_EQ(urltestactive, 14);
}

TEST_F(JeuxOptions, DefautsDuDeveloppeur) {
    OptionsLibrairies().debug = false;
    // Addresses are compared, not contents: the function returns a reference to one of two
    // records, chosen from the libraries' debug flag as it stands at the time of the call.
    // Flipping the flag between two calls therefore changes the record returned.
    EXPECT_EQ(&OptionsDebugInitiales(), &OptionsDebugParDefaut());
    OptionsLibrairies().debug = true;
    EXPECT_EQ(&OptionsDebugInitiales(), &OptionsDebugDeveloppeur());
    // The developer's record differs from the normal one exactly here.
    TOptionsWrapperDebugAS o;
    // The wrapper receives the developer's record before Initialiser, and GetEstValeurParDefaut
    // then compares it with the normal defaults. The live debug record is not touched.
    o.FOptions = OptionsDebugDeveloppeur();
    o.Initialiser();
    String differentes;
    for (std::int32_t n = 0; n < o.NbOptions(); ++n)
        if (!o.GetEstValeurParDefaut(n)) differentes += o.GetStrIdentifiant(n) + u" ";
    // Paths come in registry order, each followed by a space, hence the space at the end. Twelve
    // of the 35 options differ, and a change to either record or to the order of the options
    // changes this text.
    EXPECT_EQ(
        Utf16VersUtf8(differentes),
        "AvecEspaceMobileAppariteur DebugAbsencesRetardsDispenses DebugAffichageSelectionCoursHint "
        "DebugOngletEvaluationsEtudiants DebugOngletNotation GenrationPourHebergementAvecMessage "
        "InhiberChiffrementQCM NumeroCoursDansBloc NumeroCoursDansColonne "
        "NumeroCoursDansFicheCours "
        "NumeroOrdrePeriodeVisible PageDebogageServiceWeb ");
}

TEST_F(JeuxOptions, LEspionDeStructureSuitLOptionDesLibrairies) {
    DeclarerJeuxOptions();
    // Going back to true after false shows that the debugger follows the live option at each call
    // instead of keeping its first answer.
    for (bool espion : {true, false, true}) {
        OptionsLibrairies().EspionStructureVelmont = espion;
        EXPECT_EQ(TDebuggerListeImage::Actif(), espion);
    }
    // The last turn of the loop left the option at true, so the false expected next comes from the
    // removed activation test and not from the option.
    TDebuggerListeImage::DefinirTestActivation({});
    EXPECT_FALSE(TDebuggerListeImage::Actif());
}

TEST_F(JeuxOptions, DemarrageAvecLeFichierDeLaConsole) {
    if (!Administrateur()) GTEST_SKIP() << "only root owns an administrators' folder";
    // Set before loading and absent from the file below, whose single entry is debug. It must
    // still be true afterwards, which shows that loading changes the options present in the file
    // and does not reset the others to their defaults.
    OptionsAdminServeur().ForcerVisibiliteBarre = true;
    // The file starts with a UTF-8 byte order mark and has CRLF line ends, and both must be
    // accepted. The Boolean is written as -1 and read as true.
    Ecrire(Fichier("Options Admin Serveur"),
           "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Options>\r\n\t<Boolean "
           "nom=\"debug\" val=\"-1\"/>\r\n</Options>\r\n");
    ChargerOptionsDemarrage();
    EXPECT_TRUE(OptionsAdminServeur().debug);
    EXPECT_TRUE(OptionsAdminServeur().ForcerVisibiliteBarre);
    // The libraries' set has an option called debug too. The file name designates one set, so the
    // same name elsewhere keeps its value.
    EXPECT_FALSE(OptionsLibrairies().debug);
}

TEST_F(JeuxOptions, JeuDeDemonstration) {
    TOptionsWrapperTest o;
    // This wrapper gets its name from the test, before Initialiser.
    o.SetNomOptions(u"Test");
    o.Initialiser();
    EXPECT_EQ(o.NbOptions(), 11);
    struct Cas {
        const char16_t* Path;
        const char16_t* Type;
        const char16_t* Valeur;
    };
    // Shows the text form of each kind of value. The Double has a decimal comma and 15 significant
    // digits. A set over a named type lists identifiers, while a plain Set lists ranges:
    // [1..3,8..9] holds 1, 2, 3, 8 and 9.
    const Cas cas[] = {
        {u"NotreBool", u"Boolean", u"FALSE"},
        {u"NotreInt", u"Integer", u"3"},
        {u"MesOptions.MaChaine", u"STRING", u"Yep"},
        {u"MesOptions.MonEnum", u"TypeEnumPourTest", u"Deux"},
        {u"MesOptions.MesSemaines", u"Set", u"[1..52]"},
        {u"MesOptions.UnCardinal", u"Cardinal", u"1500"},
        {u"MesOptions.UnInt64", u"Int64", u"99999999999"},
        {u"MesOptions.UnDouble", u"Double", u"3,14159265358979"},
        {u"TesOptions.TonSetOfType", u"TypeSetOfPourTest", u"[Un, Quatre]"},
        {u"TesOptions.TonSetOfNonType", u"Set", u"[1..3,8..9]"},
        {u"TesOptions.UneDate", u"TDateTime", u"05/11/2001"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Path));
        const std::int32_t n = Numero(o, c.Path);
        ASSERT_GE(n, 0);
        EXPECT_EQ(o.GetStrType(n), c.Type);
        EXPECT_EQ(o.GetStrValeur(n), c.Valeur);
    }
    // An edited set goes back to the live record.
    TypeValeurProp v;
    // Fatal, because v is edited and written back just after and has to hold a real value.
    ASSERT_TRUE(o.ValeurOptions().ChercherValeur(u"TesOptions.TonSetOfType", v));
    // A set is stored as a bit mask in which a bit's position is the ordinal of the enum value.
    // 0x44 is 0100 0100 in binary, so bits 2 and 6 are set, the third and seventh values.
    v.VSet[0] = 0x44;  // Trois, Sept
    o.ValeurOptions().Affecter(u"TesOptions.TonSetOfType", v);
    // Affecter edits the registry's own tree of values, and Valider carries that tree over to the
    // record. The order matters: the expectation below reads the live record, not the registry.
    o.Valider();
    EXPECT_EQ(TestOptionsParametrables().TesOptions.TonSetOfType, (TypeSetOfPourTest{Trois, Sept}));
}

// Plays both sides of the exchange in one process: the server's live records are written as XML,
// then read into wrappers that hold records of their own, as when administering a server from
// elsewhere.
TEST_F(JeuxOptions, OptionsDUnServeurAdministre) {
    // Two values moved away from their defaults, so that finding them on the other side proves
    // that they travelled in the text.
    OptionsCommunProduits().SMS.NbSMSEnvoyesParPaquet = 7;
    OptionsCommunProduits().VisioBigBlueButton.Cle = u"cle-partagee";
    TOptionsWrapperCommunProduits commun;
    TOptionsWrapperCommunProduitsServeurHttp serveur;
    const String texte =
        ServiceASOptionsDynamiquesServeur::FluxXMLOptions({&commun, &serveur}, true);

    // These wrappers do not share the live records, so a value found in them after the reading
    // cannot have come straight from the server's side.
    TOptionsWrapperCommunProduitsAS communAS;
    TOptionsWrapperCommunProduitsServeurHttpAS serveurAS;
    // The default of this option is true, so the true expected after the reading cannot be left
    // over from construction.
    EXPECT_FALSE(communAS.FOptionsCommunProduit.SMS.EnvoiServeur);  // all zero at first
    auto d = CreerDocumentDOM();
    d->LoadXML(texte);
    // The root has one child element per set, and its nom attribute says which wrapper must read
    // it. An element that matches neither wrapper is passed over in silence, and the expectations
    // below would then fail on the values it should have brought. The list's type is spelled out
    // because the two wrappers have different pointer types, from which none could be deduced.
    for (const auto& element : d->GetDocumentElement()->GetChildNodes()) {
        const String nom = TXMLUtils::ValeurAttribut(element.get(), u"nom");
        for (TOptionsWrapper* as : std::initializer_list<TOptionsWrapper*>{&communAS, &serveurAS})
            if (as->NomOptions() == nom) as->FromXMLNode(element.get());
    }
    const TypeOptionsCommunProduits& lu = communAS.FOptionsCommunProduit;
    EXPECT_EQ(lu.SMS.NbSMSEnvoyesParPaquet, 7);
    EXPECT_TRUE(lu.SMS.EnvoiServeur);
    EXPECT_EQ(lu.VisioBigBlueButton.Cle, u"cle-partagee");
    // Compared with the record of defaults, not with the live one, as this test left the option
    // alone.
    EXPECT_EQ(lu.AideContextuelleDyn.ProduitsActifs,
              OptionsCommunProduitsParDefaut().AideContextuelleDyn.ProduitsActifs);
    EXPECT_EQ(lu.ApiMaileva.NiveauTrace, ont_Mini);
    EXPECT_TRUE(serveurAS.FOptions.ActiverControleNavigateur);
    // The AS registry's defaults are the set's own.
    communAS.Initialiser();
    // 7 was read in place of the default, while EnvoiServeur was left alone on the server. Both
    // answers rest on the wrapper's own record, filled before Initialiser.
    EXPECT_FALSE(communAS.GetEstValeurParDefaut(Numero(communAS, u"SMS.NbSMSEnvoyesParPaquet")));
    EXPECT_TRUE(communAS.GetEstValeurParDefaut(Numero(communAS, u"SMS.EnvoiServeur")));
    // The record does hold the key, as checked above, but the text made for traces must not show
    // it in clear.
    EXPECT_EQ(communAS.TexteTrace().find(u"cle-partagee"), String::npos);
}

}  // namespace
}  // namespace vx
