#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/registre/ImplSurchargeRepertoiresWindows.h"
#include "foundation/registre/ObjRegistre.h"
#include "foundation/registre/VCLRegis.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"

namespace vx {
namespace {

namespace pf = plateforme;
namespace fs = std::filesystem;

// Both registry stores and the machine's data folder in a fresh folder.
class Registre : public test::DossierTemporaire {
protected:
    void SetUp() override {
        test::DossierTemporaire::SetUp();
        DossierRegistre(pf::RacineRegistre::MachineLocale, (FDossier / "machine").string());
        DossierRegistre(pf::RacineRegistre::UtilisateurCourant,
                        (FDossier / "utilisateur").string());
        // Read back resolved: the empty setting, the default folder, is put back.
        ReglerVers<String>(&DossiersConnus::DefinirDossierDonneesMachine, u"", Chemin("donnees"));
    }
    // The folder is read back resolved: the value to put back is the empty
    // setting, which means the default places.
    void DossierRegistre(pf::RacineRegistre ARacine, const std::string& ADossier) {
        ReglerVers<std::string>(
            [ARacine](const std::string& d) { pf::DefinirDossierRegistre(ARacine, d); }, "",
            ADossier);
    }
    static void Ecrire(pf::RacineRegistre ARacine, const char* AChemin, const std::string& ANom,
                       pf::ValeurRegistre AValeur) {
        ASSERT_EQ(pf::EcrireValeurRegistre(ARacine, AChemin, ANom, AValeur), pf::ERROR_SUCCESS);
    }
    static pf::ValeurRegistre Texte(StringView ATexte) {
        pf::ValeurRegistre v{pf::REG_SZ, {}};
        for (Char c : ATexte) {
            v.Donnees.push_back(static_cast<std::uint8_t>(c & 0xFF));
            v.Donnees.push_back(static_cast<std::uint8_t>(c >> 8));
        }
        return v;
    }
    // A file where a store's folder should be: nothing can be read or written there.
    void RendreImpossible(pf::RacineRegistre ARacine) {
        EcrireFichier(Chemin("bloque"), {'x'});
        DossierRegistre(ARacine, (FDossier / "bloque" / "registre").string());
    }
    static constexpr const char* kMachine = "SOFTWARE\\Velmont\\Essai";
    static constexpr auto kHklm = pf::RacineRegistre::MachineLocale;
    static constexpr auto kHkcu = pf::RacineRegistre::UtilisateurCourant;
};

TEST_F(Registre, LireClefDUneValeurAbsente) {
    Ecrire(kHklm, kMachine, "Present", Texte(u"oui"));
    ObjRegistre::TRegistre r;
    EXPECT_EQ(r.LireClef(u"SOFTWARE\\Velmont\\Essai", u"Absente"), u"");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), u"Key \"Absente\" not found in path \"SOFTWARE\\Velmont\\Essai\"");
    EXPECT_EQ(r.LireClef(u"software\\velmont\\essai", u"PRESENT"), u"oui");
    EXPECT_FALSE(r.WasError());

    EXPECT_EQ(r.LireClef(u"SOFTWARE\\Velmont\\Absente", u"Present"), u"");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), u"OpenKey failed for path \"SOFTWARE\\Velmont\\Absente\"");
    // The machine's and the user's stores are apart.
    EXPECT_EQ(r.LireUserClef(u"SOFTWARE\\Velmont\\Essai", u"Present"), u"");
    EXPECT_EQ(r.ErrorMessage(), u"OpenKey failed for path \"SOFTWARE\\Velmont\\Essai\"");
}

TEST_F(Registre, LireClefDonneLesDonneesJusquAuPremierNul) {
    struct Cas {
        pf::ValeurRegistre Valeur;
        const char16_t* Texte;
        bool Erreur;
    };
    const Cas cas[] = {
        {Texte(u"é\U0001F600"), u"é\U0001F600", false},
        {Texte(String(u"avant\0après", 11)), u"avant", false},
        {Texte(u""), u"", false},
        // The type is not looked at: a 32-bit value gives its bytes.
        {{pf::REG_DWORD, {0x41, 0x00, 0x42, 0x00}}, u"AB", false},
        {{pf::REG_BINARY, {0x43}}, u"C", false},
        {Texte(String(8191, u'x')), nullptr, false},
        {Texte(String(8192, u'x')), u"", true},  // beyond the reading room
    };
    ObjRegistre::TRegistre r;
    for (const auto& c : cas) {
        Ecrire(kHklm, kMachine, "Valeur", c.Valeur);
        const String lu = r.LireClef(u"SOFTWARE\\Velmont\\Essai", u"Valeur");
        EXPECT_EQ(r.WasError(), c.Erreur) << c.Valeur.Donnees.size();
        if (c.Texte)
            EXPECT_EQ(lu, c.Texte);
        else
            EXPECT_EQ(lu, String(8191, u'x'));
    }
}

TEST_F(Registre, EcrireUserClefPuisRelire) {
    ObjRegistre::TRegistre r;
    r.EcrireUserClef(u"Software\\Velmont\\InfoCourrierAssistance\\ORVANNE\\FR", u"Nom",
                     u"Hélène « test »");
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireUserClef(u"Software\\Velmont\\InfoCourrierAssistance\\ORVANNE\\FR", u"Nom"),
              u"Hélène « test »");
    // A string value of two bytes per character, without a terminating NUL.
    pf::ValeurRegistre v;
    ASSERT_EQ(pf::LireValeurRegistre(
                  kHkcu, "Software\\Velmont\\InfoCourrierAssistance\\ORVANNE\\FR", "Nom", v),
              pf::ERROR_SUCCESS);
    EXPECT_EQ(v, Texte(u"Hélène « test »"));
    r.EcrireUserClef(u"Software\\Velmont\\InfoCourrierAssistance\\ORVANNE\\FR", u"nom", u"");
    EXPECT_EQ(r.LireUserClef(u"Software\\Velmont\\InfoCourrierAssistance\\ORVANNE\\FR", u"Nom"),
              u"");
    EXPECT_FALSE(r.WasError());
}

TEST_F(Registre, EcrireUserClefEnEchec) {
    ObjRegistre::TRegistre r;
    r.EcrireUserClef(u"Software\\Velmont", u"Nom", u"x");
    ASSERT_FALSE(r.WasError());
    // The key exists, but the store cannot take the writers' lock any more.
    fs::remove(FDossier / "utilisateur" / "registre.verrou");
    fs::create_directory(FDossier / "utilisateur" / "registre.verrou");
    r.EcrireUserClef(u"Software\\Velmont", u"Nom", u"y");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), u"RegSetValueEx failed for path \"Software\\Velmont\" key \"Nom\"");
    EXPECT_EQ(r.LireUserClef(u"Software\\Velmont", u"Nom"), u"x");

    RendreImpossible(kHkcu);
    r.EcrireUserClef(u"Software\\Velmont", u"Nom", u"z");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), u"CreateKey failed for path \"Software\\Velmont\"");
}

TEST_F(Registre, LireEntier) {
    VCLRegis::TRegistre r(u"Software\\Velmont\\Traces");
    EXPECT_EQ(r.LireEntier(u"EtatsServeur", 7), 7);
    EXPECT_TRUE(r.GetErreur());
    EXPECT_EQ(
        r.GetMessageErreur(),
        u"Échec à l'ouverture de la clé de registre \"Software\\Velmont\\Traces\". Erreur #2");

    Ecrire(kHklm, "Software\\Velmont\\Traces", "EtatsServeur", {pf::REG_DWORD, {2, 0, 0, 0}});
    Ecrire(kHklm, "Software\\Velmont\\Traces", "Negatif",
           {pf::REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}});
    Ecrire(kHklm, "Software\\Velmont\\Traces", "Court", {pf::REG_BINARY, {0x34, 0x12}});
    Ecrire(kHklm, "Software\\Velmont\\Traces", "Long", {pf::REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}});
    for (int vue : {VCLRegis::vrDefaut, VCLRegis::vr32Bits, VCLRegis::vr64Bits}) {
        EXPECT_EQ(r.LireEntier(u"EtatsServeur", 0, vue), 2);
        EXPECT_FALSE(r.GetErreur());
        EXPECT_EQ(r.GetMessageErreur(), u"");
    }
    EXPECT_EQ(r.LireEntier(u"Negatif", 0), -1);
    EXPECT_EQ(r.LireEntier(u"Court", 0), 0x1234);
    EXPECT_EQ(r.LireEntier(u"Long", 5), 5);
    EXPECT_EQ(r.GetMessageErreur(),
              u"Key \"Long\" not found in path \"Software\\Velmont\\Traces\"");
    EXPECT_EQ(r.LireEntier(u"Absente", -4), -4);
    EXPECT_TRUE(r.GetErreur());
    EXPECT_EQ(r.GetMessageErreur(),
              u"Key \"Absente\" not found in path \"Software\\Velmont\\Traces\"");
}

TEST_F(Registre, SurchargesEnMemoire) {
    auto s = CreerSurchargeRepertoiresWindows();
    EXPECT_TRUE(s->AjouterSurcharge(u"CSIDL_MYDOCUMENTS", u"/srv/docs"));
    EXPECT_TRUE(s->AjouterSurcharge(u"CSIDL_COMMON_APPDATA", u"/srv/commun"));
    EXPECT_FALSE(s->AjouterSurcharge(u"CSIDL_MYDOCUMENTS", u"/ailleurs"));
    EXPECT_TRUE(s->AjouterSurcharge(u"csidl_mydocuments", u"/casse"));
    EXPECT_EQ(s->Surcharge(u"CSIDL_MYDOCUMENTS"), u"/srv/docs");
    EXPECT_EQ(
        s->NomsSurcharges(),
        (std::vector<String>{u"CSIDL_MYDOCUMENTS", u"CSIDL_COMMON_APPDATA", u"csidl_mydocuments"}));
    try {
        s->Surcharge(u"CSIDL_INCONNU");
        ADD_FAILURE() << "une surcharge absente doit lever";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), u"Élément introuvable");
    }
}

TEST_F(Registre, LeDossierDuProgrammePasseAvantLaSurchargeCommune) {
    auto s = CreerSurchargeRepertoiresWindows();
    s->AjouterSurcharge(kSurchargeDonneesCommunes, u"/srv/commun");
    s->AjouterSurcharge(kSurchargeDocuments, u"/srv/documents");
    s->AjouterSurcharge(CalculDossierSpecial::DossierModuleCourant(), u"/srv/programme");
    CalculDossierSpecial::EnregistrerSurchargesRepertoires(s.get());

    String donnees = u"avant", documents = u"avant";
    CalculDossierSpecial::LireSurchargesRepertoires(donnees, documents);
    EXPECT_EQ(donnees, u"/srv/programme");
    EXPECT_EQ(documents, u"/srv/documents");

    ASSERT_EQ(
        pf::SupprimerValeurRegistre(kHklm, "SOFTWARE\\Velmont\\SurchargeRepertoiresWindows",
                                    Utf16VersUtf8(CalculDossierSpecial::DossierModuleCourant())),
        pf::ERROR_SUCCESS);
    CalculDossierSpecial::LireSurchargesRepertoires(donnees, documents);
    EXPECT_EQ(donnees, u"/srv/commun");

    // Another program's folder does not count; an empty value is no override.
    Ecrire(kHklm, "SOFTWARE\\Velmont\\SurchargeRepertoiresWindows", "/opt/autre/",
           Texte(u"/srv/autre"));
    Ecrire(kHklm, "SOFTWARE\\Velmont\\SurchargeRepertoiresWindows",
           Utf16VersUtf8(CalculDossierSpecial::DossierModuleCourant()), Texte(u""));
    CalculDossierSpecial::LireSurchargesRepertoires(donnees, documents);
    EXPECT_EQ(donnees, u"/srv/commun");
}

TEST_F(Registre, SansSurchargesLisibles) {
    String donnees = u"x", documents = u"y";
    CalculDossierSpecial::LireSurchargesRepertoires(donnees, documents);
    EXPECT_EQ(donnees, u"");
    EXPECT_EQ(documents, u"");

    // A value of another type is not a folder.
    Ecrire(kHklm, "SOFTWARE\\Velmont\\SurchargeRepertoiresWindows", "CSIDL_COMMON_APPDATA",
           {pf::REG_DWORD, {1, 0, 0, 0}});
    CalculDossierSpecial::LireSurchargesRepertoires(donnees, documents);
    EXPECT_EQ(donnees, u"");

    // An unreadable store: no override, no error.
    std::ofstream(pf::FichierRegistre(kHklm), std::ios::binary | std::ios::trunc)
        << "pas un registre";
    EXPECT_NO_THROW(CalculDossierSpecial::LireSurchargesRepertoires(donnees, documents));
    EXPECT_EQ(donnees, u"");

    auto s = CreerSurchargeRepertoiresWindows();
    s->AjouterSurcharge(kSurchargeDocuments, u"/srv/documents");
    RendreImpossible(kHklm);
    EXPECT_NO_THROW(CalculDossierSpecial::EnregistrerSurchargesRepertoires(s.get()));
    EXPECT_NO_THROW(CalculDossierSpecial::EnregistrerSurchargesRepertoires(nullptr));
    CalculDossierSpecial::LireSurchargesRepertoires(donnees, documents);
    EXPECT_EQ(documents, u"");
}

TEST_F(Registre, NomInterneDesModules) {
    struct Cas {
        const char16_t* Module;
        const char16_t* Nom;
    };
    const Cas cas[] = {
        {u"/opt/velmont/bin/Console.exe", u"opt#velmont#bin#Console"},
        {u"/opt/velmont/bin/console", u"opt#velmont#bin#console"},
        {u"D:\\Apps\\Console.exe", u"D#Apps#Console"},
        {u"/opt/velmont.d/bin/console", u"opt#velmont.d#bin#console"},
        {u"/srv/serveur.v2.exe", u"srv#serveur.v2"},
        {u"relatif/prog", u"relatif#prog"},
    };
    for (const auto& c : cas) EXPECT_EQ(CalculDossierSpecial::NomInterneModule(c.Module), c.Nom);
}

TEST_F(Registre, DossierInterneApplication) {
    const String donnees = Chemin("donnees") + u"/";
    EXPECT_EQ(CalculDossierSpecial::DossierInterneApplication(u"D:\\Apps\\Console.exe"),
              donnees + u"Velmont/_Interne/Applications/D#Apps#Console/");
    EXPECT_EQ(
        CalculDossierSpecial::DossierInterneApplication(),
        donnees + u"Velmont/_Interne/Applications/" +
            CalculDossierSpecial::NomInterneModule(CalculDossierSpecial::CheminModuleCourant()) +
            u"/");
    EXPECT_FALSE(CalculDossierSpecial::CheminModuleCourant().empty());

    Ecrire(kHklm, "SOFTWARE\\Velmont\\SurchargeRepertoiresWindows", "CSIDL_COMMON_APPDATA",
           Texte(u"/srv/commun"));
    EXPECT_EQ(CalculDossierSpecial::DossierInterneApplication(u"/opt/bin/prog"),
              u"/srv/commun/Velmont/_Interne/Applications/opt#bin#prog/");
    Ecrire(kHklm, "SOFTWARE\\Velmont\\SurchargeRepertoiresWindows",
           Utf16VersUtf8(CalculDossierSpecial::DossierModuleCourant()), Texte(u"/srv/programme/"));
    EXPECT_EQ(CalculDossierSpecial::DossierInterneApplication(u"/opt/bin/prog"),
              u"/srv/programme/Velmont/_Interne/Applications/opt#bin#prog/");
}

}  // namespace
}  // namespace vx
