// The language module's update, from the layer below, on the request thread
// the start-up registers: against a loopback HTTPS peer.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "application/langues/ModuleDeRessources.h"
#include "foundation/text/Utf.h"
#include "http/tests/RequetesHttpThreadEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/ServeurHttpsEssai.h"
#include "transport/hachage/Hachage.h"

namespace vx {
namespace {

using tests::TServeurHttpsEssai;

std::string Module(const std::string& AChaines) {
    TContenuModuleLangues contenu;
    contenu.Version[0] = 1;
    contenu.Chaines.emplace_back(0x0409, Octets(AChaines.begin(), AChaines.end()));
    const Octets octets = EcrireModuleLangues(contenu);
    return std::string(octets.begin(), octets.end());
}

std::string Md5(const std::string& AOctets) {
    return Utf16VersUtf8(
        Hachage::MD5EnHexa(Hachage::MD5DeOctets(Octets(AOctets.begin(), AOctets.end()))));
}

class MiseAJourModuleLangues : public ::testing::Test {
protected:
    void SetUp() override {
        FServeur.Servir("/modules/console.vxl", {200, FNouveau});
        FChemin = Utf8VersUtf16(FDossier.Ecrire("console.vxl", FAncien).string());
    }
    std::string Contenu() const {
        std::ifstream f(Utf16VersUtf8(FChemin), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Updates from the loopback peer; the trace's lines are kept.
    bool MettreAJour(const std::string& APrefixe) {
        TCustomTraceur traceur(u"");
        traceur.SetOnTraceChangeEvent([this](TCustomTraceur&, const String& l) { FTrace += l; });
        TModuleDeRessources module(FChemin, &traceur);
        return module.MettreAJourDepuis(Utf8VersUtf16(APrefixe));
    }
    String UrlServeur(const std::string& ASchema = "https") const {
        return Utf8VersUtf16(
            ASchema + "://moi:secret@127.0.0.1:" + std::to_string(FServeur.Port()) + "/modules/");
    }

    tests::TPkiHttpsEssai FPki;
    TServeurHttpsEssai FServeur{FPki.Serveur};
    tests::TDossierTemporaire FDossier;
    tests::TRequetesHttpThreadInscrites FRequetes;
    const std::string FAncien = Module("<chaine cle=\"A\">ancien</chaine>");
    const std::string FNouveau = Module("<chaine cle=\"A\">nouveau</chaine>");
    String FChemin;
    String FTrace;
};

TEST_F(MiseAJourModuleLangues, RemplaceSeulementParUnModuleDeLEmpreinteDonnee) {
    struct Cas {
        std::string Md5;  // the ".md5" body; empty: none on the server
        bool AJour;
        bool Remplace;
    } cas[] = {
        {Md5(FNouveau) + "\r\n", true, true},  // a trailing line break is no part of it
        {Md5(Module("autre")), false, false},
        {"", false, false},
        {Md5(FAncien), true, false},  // already the server's module
    };
    for (const Cas& c : cas) {
        FDossier.Ecrire("console.vxl", FAncien);
        FServeur.Servir("/modules/console.vxl.md5", {c.Md5.empty() ? 404 : 200, c.Md5});
        EXPECT_EQ(MettreAJour(Utf16VersUtf8(UrlServeur())), c.AJour) << c.Md5;
        EXPECT_EQ(Contenu(), c.Remplace ? FNouveau : FAncien) << c.Md5;
    }
    // Each request carried the URL's user and password in the header only;
    // the trace names the server without them.
    for (const std::string& r : FServeur.Requetes()) {
        EXPECT_NE(r.find("Authorization: Basic bW9pOnNlY3JldA=="), std::string::npos);
        EXPECT_NE(r.find("User-Agent: MiseAJourModuleDeRessources"), std::string::npos);
        EXPECT_EQ(r.find("secret"), std::string::npos);
    }
    EXPECT_EQ(Utf16VersUtf8(FTrace).find("secret"), std::string::npos);
    EXPECT_NE(FTrace.find(u"Mise à jour de " + FChemin + u" depuis https://127.0.0.1:"),
              String::npos);
    EXPECT_NE(FTrace.find(FChemin + u" MD5 OK, pas de MAJ"), String::npos);
}

TEST_F(MiseAJourModuleLangues, ModuleAbsentTelecharge) {
    std::filesystem::remove(Utf16VersUtf8(FChemin));
    FServeur.Servir("/modules/console.vxl.md5", {200, Md5(FNouveau)});
    EXPECT_TRUE(MettreAJour(Utf16VersUtf8(UrlServeur())));
    EXPECT_EQ(Contenu(), FNouveau);
}

TEST_F(MiseAJourModuleLangues, AdresseHttpRefusee) {
    FServeur.Servir("/modules/console.vxl.md5", {200, Md5(FNouveau)});
    EXPECT_FALSE(MettreAJour(Utf16VersUtf8(UrlServeur("http"))));
    EXPECT_EQ(Contenu(), FAncien);
    EXPECT_TRUE(FServeur.Requetes().empty());
    EXPECT_NE(FTrace.find(u"n'est permise que depuis une adresse https."), String::npos);
}

}  // namespace
}  // namespace vx
