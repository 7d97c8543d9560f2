/*
 * Checks how the program picks its interface language and its resource module. The fixture lays
 * out a temporary program directory, with a console.lng file and module files under bin, and
 * points both registry roots and the command line at test values. A test writes these inputs first
 * and builds TChangementDeLangue afterwards, because the constructor already chooses the language
 * and the module, and raises when it can't. Loading the module is a separate call, which checks
 * its version and attaches it for the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "application/langues/ChangementDeLangue.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using tests::AttendreErreur;
using tests::DefinirParametresEssai;
using tests::MessageDe;

// The program's version in these tests.
const TypeVersion kVersionProgramme{2024, 1, 0, 5};

// Builds the bytes of a module file with one block of strings, stored under language 0x0409.
// AVersion must not hold more numbers than the Version array, since std::copy doesn't check the
// room left.
Octets Module(std::initializer_list<std::uint16_t> AVersion, const std::string& AChaines = "") {
    TContenuModuleLangues contenu;
    std::copy(AVersion.begin(), AVersion.end(), contenu.Version);
    contenu.Chaines.emplace_back(0x0409, Octets(AChaines.begin(), AChaines.end()));
    return EcrireModuleLangues(contenu);
}

class ChangementDeLangue : public tests::TestReglagesRestaures {
protected:
    // Gives each registry root its own directory under FDossier, so that the locales written by a
    // test stay out of the real settings and out of the other root.
    void SetUp() override {
        for (auto [racine, nom] :
             {std::pair{plateforme::RacineRegistre::MachineLocale, "hklm"},
              std::pair{plateforme::RacineRegistre::UtilisateurCourant, "hkcu"}})
            ReglerVers<std::string>(
                [racine](const std::string& d) { plateforme::DefinirDossierRegistre(racine, d); },
                "", (FDossier / nom).string());
        LigneDeCommande({});
        DefinirLanguesUIProcessus({});
    }
    // The interface languages and the attached module belong to the process, and the tests change
    // them without going through ReglerVers, so they are reset here by hand.
    void TearDown() override {
        DefinirLanguesUIProcessus({});
        AttacherModuleDeRessources(nullptr);
    }

    // Puts the program path in front, as in argv: {-Locale, 3084} becomes three entries, and the
    // options start at index 1.
    void LigneDeCommande(std::vector<String> AParametres) {
        AParametres.insert(AParametres.begin(), Executable());
        ReglerVers<std::vector<String>>(DefinirParametresEssai, {}, std::move(AParametres));
    }
    String Dossier() const { return Utf8VersUtf16((FDossier / "bin").string()) + u"/"; }
    String Executable() const { return Dossier() + u"console"; }
    TContexteChangementDeLangue Contexte() const {
        return {Executable(), Dossier(), kVersionProgramme};
    }
    void Lng(const std::string& ATexte) const { FDossier.Ecrire("bin/console.lng", ATexte); }
    void Fichier(const std::string& ANom, const Octets& AOctets) const {
        FDossier.Ecrire("bin/" + ANom, std::string(AOctets.begin(), AOctets.end()));
    }
    std::string Lire(const std::string& ANom) const {
        std::ifstream f(FDossier / "bin" / ANom, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Holds bin, the program directory, next to hklm and hkcu, the directories of the two registry
    // roots.
    tests::TDossierTemporaire FDossier;
};

// The first source that gives a language wins: the -Locale option, then the user's registry, then
// the machine's, then LangueParDefaut. In the second case 2057 is taken although 1033 and 1036 are
// also there. A 0 in the table means that no registry value is written.
TEST_F(ChangementDeLangue, LangueDeDemarrageDansLOrdreDuChoix) {
    struct Cas {
        std::vector<String> Parametres;
        TypeIdLangue Utilisateur, Machine;
        const char* ParDefaut;
        TypeIdLangue Attendue;
    } cas[] = {
        {{u"-Locale", u"3084"}, 2057, 1033, "1036", 3084},
        {{}, 2057, 1033, "1036", 2057},
        {{}, 0, 1033, "1036", 1033},
        {{}, 0, 0, "1036", 1036},
        {{}, 0, 0, "", 0},
    };
    Fichier("m.vxl", Module({2024, 1, 0, 5}));
    for (const Cas& c : cas) {
        LigneDeCommande(c.Parametres);
        // Both roots are cleared before each case. Otherwise the 2057 written for the second case
        // would still be found in the third, which expects the machine's 1033.
        plateforme::SupprimerClefRegistre(plateforme::RacineRegistre::UtilisateurCourant,
                                          "Software");
        plateforme::SupprimerClefRegistre(plateforme::RacineRegistre::MachineLocale, "Software");
        if (c.Utilisateur) EcrireLocaleRegistre(false, Executable(), c.Utilisateur);
        if (c.Machine) EcrireLocaleRegistre(true, Executable(), c.Machine);
        Lng(std::string("[Module_A]\nFichier=m.vxl\nLangueParDefaut=") + c.ParDefaut + "\n");
        // Drops the language chosen by the previous case. The list is then noted before the
        // constructor runs, because the constructor is what changes it.
        DefinirLanguesUIProcessus({});
        const TypeListeLangues avant = LanguesUIPrefereesThread();
        TChangementDeLangue changement(Contexte());
        EXPECT_EQ(changement.IdLangueDemarrage(), c.Attendue) << c.ParDefaut;
        // Without a choice the preferred languages stay as they were.
        if (c.Attendue) {
            EXPECT_EQ(LanguesUIPrefereesThread().front(), c.Attendue);
        } else {
            EXPECT_EQ(LanguesUIPrefereesThread(), avant);
        }
    }
    // A -Locale value that is not a number raises an error instead of falling through to the
    // registry or the default.
    LigneDeCommande({u"-Locale", u"français"});
    AttendreErreur<EConvertError>([&] { TChangementDeLangue changement(Contexte()); },
                                  u"'français' n'est pas une valeur entière correcte");
}

TEST_F(ChangementDeLangue, LocaleDuRegistreLueEnEntier) {
    TypeIdLangue langue = 0;
    EXPECT_FALSE(LireLocaleRegistre(false, Executable(), langue));
    EcrireLocaleRegistre(false, Executable(), 0x0C0C);
    ASSERT_TRUE(LireLocaleRegistre(false, Executable(), langue));
    // 0x0C0C is 3084. Both of its bytes are set, so a value cut to one byte would come back as 12
    // and fail here.
    EXPECT_EQ(langue, 0x0C0C);
    // The value was written under the user's root only, and the machine's root must not see it.
    EXPECT_FALSE(LireLocaleRegistre(true, Executable(), langue));
    // A value of another type is no choice.
    plateforme::EcrireValeurRegistre(plateforme::RacineRegistre::MachineLocale,
                                     "Software\\Velmont\\Locales", Utf16VersUtf8(Executable()),
                                     {plateforme::REG_SZ, {'1', 0}});
    EXPECT_FALSE(LireLocaleRegistre(true, Executable(), langue));
}

TEST_F(ChangementDeLangue, UneLocaleQuiNePeutEtreEcriteLeDit) {
    // A first write succeeds, which shows that the later failure comes from the changed directory
    // and not from the arguments.
    EXPECT_TRUE(EcrireLocaleRegistre(false, Executable(), 1036));
    // The user's store under a plain file: no key can be made there.
    FDossier.Ecrire("fichier", "");
    plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant,
                                       (FDossier / "fichier" / "hkcu").string());
    EXPECT_FALSE(EcrireLocaleRegistre(false, Executable(), 2057));
    TypeIdLangue langue = 0;
    // The 1036 written earlier lies in the former directory, so nothing is found through the new
    // one.
    EXPECT_FALSE(LireLocaleRegistre(false, Executable(), langue));
}

TEST_F(ChangementDeLangue, DefinitionsDesLanguesProposees) {
    Fichier("m.vxl", Module({2024, 1, 0, 5}));
    Lng("[Module_A]\nFichier=m.vxl\nLangues=1036,2057,3084\nLangueParDefaut=2057\n");
    TChangementDeLangue changement(Contexte());
    const auto& d = changement.DefinitionsLangues();
    ASSERT_EQ(d.size(), 3u);
    // The country is part of the description when two proposed languages share a neutral language,
    // as the two French ones do. English is alone and goes without it.
    EXPECT_EQ(d[0].Description, u"Français (France)");
    EXPECT_EQ(d[1].Description, u"English");
    EXPECT_EQ(d[2].Description, u"Français (Canada)");
    // The neutral language is the low ten bits of the identifier: 1036 is 0x040C and 3084 is
    // 0x0C0C, and both give 0x00C, or 12.
    EXPECT_EQ(d[0].IdLangueNeutre, 12);
    EXPECT_EQ(d[2].IdLangueNeutre, 12);
    EXPECT_FALSE(d[0].SeuleLangueDeCetteLangueNeutre);
    EXPECT_TRUE(d[1].SeuleLangueDeCetteLangueNeutre);
    EXPECT_FALSE(d[2].SeuleLangueDeCetteLangueNeutre);
    // With no option and no registry value, LangueParDefaut decides, so 2057 is the active entry.
    EXPECT_FALSE(d[0].Actif);
    EXPECT_TRUE(d[1].Actif);
}

// A section whose file is absent is passed over for the next one, as in the first case. With an
// update address configured, the absent file of the first section is kept instead. The section
// prefix is case-sensitive: module_A is not recognised, even though its file exists.
TEST_F(ChangementDeLangue, SectionDuModule) {
    struct Cas {
        const char* Lng;
        const char16_t* Fichier;  // empty: "Module de ressource introuvable"
    } cas[] = {
        {"[Module_A]\nFichier=absent.vxl\n[Module_B]\nFichier=m.vxl\n", u"m.vxl"},
        {"[Configuration]\nCheminMiseAJour=https://h/\n[Module_A]\nFichier=absent.vxl\n"
         "[Module_B]\nFichier=m.vxl\n",
         u"absent.vxl"},
        {"[module_A]\nFichier=m.vxl\n", u""},
        {"[Module_A]\nFichier=absent.vxl\n", u""},
        {"", u""},
    };
    Fichier("m.vxl", Module({2024, 1, 0, 5}));
    for (const Cas& c : cas) {
        Lng(c.Lng);
        if (*c.Fichier) {
            EXPECT_EQ(TChangementDeLangue(Contexte()).NomFichierDll(), Dossier() + c.Fichier);
        } else {
            AttendreErreur([&] { TChangementDeLangue changement(Contexte()); },
                           u"Module de ressource introuvable");
        }
    }
}

TEST_F(ChangementDeLangue, ControleDeVersionDuModule) {
    struct Cas {
        std::initializer_list<std::uint16_t> Version;
        bool SansControle;
        bool Charge;
    } cas[] = {
        {{2024, 1, 0, 5}, false, true},
        {{1, 0, 0, 0}, false, true},
        {{2023, 0, 0, 1}, false, false},
        {{2023, 0, 0, 1}, true, true},
    };
    // The update address stays on the local machine, so the test depends on no outside server.
    Lng("[Configuration]\nCheminMiseAJour=https://127.0.0.1:1/\n[Module_A]\nFichier=m.vxl\n");
    for (const Cas& c : cas) {
        // Detaches the module left by the previous case. Without this, the refused third case
        // would still find the one attached by the second.
        AttacherModuleDeRessources(nullptr);
        Fichier("m.vxl", Module(c.Version, "<chaine/>"));
        LigneDeCommande(c.SansControle ? std::vector<String>{u"-MettreAJourDll", u"faux"}
                                       : std::vector<String>{});
        TChangementDeLangue changement(Contexte());
        // "MettreAJourDll faux" also leaves the update address unused.
        EXPECT_EQ(changement.CheminMiseAJour().empty(), c.SansControle);
        // Declared before the tracer, whose handler keeps a reference to it, so that it is
        // destroyed after the tracer.
        std::vector<String> lignes;
        TCustomTraceur traceur(u"");
        traceur.SetOnTraceChangeEvent(
            [&](TCustomTraceur&, const String& l) { lignes.push_back(l); });
        EXPECT_EQ(changement.ChargerModuleDeRessources(&traceur), c.Charge);
        const auto attache = ModuleDeRessourcesAttache();
        ASSERT_EQ(attache != nullptr, c.Charge);
        if (c.Charge) {
            EXPECT_EQ(attache->Chaines[0].second,
                      Octets({'<', 'c', 'h', 'a', 'i', 'n', 'e', '/', '>'}));
        } else {
            EXPECT_EQ(
                lignes.back(),
                u"La dll de ressources n'est pas dans la bonne version (2023.0.0.1 au lieu de "
                u"2024.1.0.5).\r\n");
        }
    }
    // Two bytes are too few to hold a version. Such a file raises an error, where a wrong version
    // only returns false.
    Fichier("m.vxl", Octets{'M', 'Z'});
    // Removes the option left by the last case, which turned the version check off.
    LigneDeCommande({});
    TChangementDeLangue changement(Contexte());
    EXPECT_NE(MessageDe([&] {
                  changement.ChargerModuleDeRessources();
              }).find("Impossible de lire les informations de version du fichier"),
              std::string::npos);
}

}  // namespace
}  // namespace vx
