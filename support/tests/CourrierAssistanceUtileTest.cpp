// The support mail with a database copy: the provider's customer data and
// versions, the archive made by the provider through a file's own
// archiving into a zip (read back by Python's zipfile: the file whole, its
// date kept), its name, the working folder it lives and dies in, and a
// provider that fails.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/registre/ObjRegistre.h"
#include "serialisation/fichiers/FluxFichierPartage.h"
#include "support/courrier/CourrierAssistanceUtile.h"
#include "support/tests/CourrierAssistanceEssai.h"
#include "testing/LecteurZip.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

std::string U8(const String& ATexte) {
    return Utf16VersUtf8(ATexte);
}

// A product's provider whose archive is the database file put into a zip
// as a file object does it: the open file's stream, under its path, with
// its last-write time.
class TFournisseurBaseEssai : public Implements<TObjetInterfacable, IInfoBasePourEnvoiAssistance> {
public:
    bool EstBaseDisponible() override { return Disponible; }
    String GetCheminBase() override { return Chemin; }
    TypeVersion GetVersionBaseDonnees() override { return Version; }
    String GetNomEtablissement() override { return u"Collège Brassens"; }
    String GetRneEtablissement() override { return u"0330001X"; }
    String GetTypeDeVersion() override { return u""; }
    String GetNumeroClient() override { return u"98765"; }
    bool EstVersionHebergee() override { return true; }
    bool CopierBaseEnMemoire(std::int32_t ANbJours, const String&, Octets& AOctets) override {
        Jours.push_back(ANbJours);
        AOctets = {'M', 'E', 'M'};
        return !Echec;
    }
    bool CompresserBase(std::int32_t ANbJours, const String& ACheminBase, const String&, bool,
                        Octets& AOctets) override {
        Jours.push_back(ANbJours);
        if (Echec) throw Exception(u"archive impossible");
        TFluxFichierPartage flux(ACheminBase, plateforme::AccesFichier::Lecture, {});
        TypeInformationsArchiveStream infos;
        infos.SetBaseDirectory(Utf8VersUtf16(fs::path(U8(ACheminBase)).parent_path().string()));
        infos.SetDerniereModificationForFileStream(flux.Descripteur());
        infos.SetAttributsExternesForFileStream(flux.Descripteur());
        const RefPtr<TArchiveZipFlux> archive(Creer<TArchiveZipFlux>());
        static_cast<IArchiveFlux&>(*archive).AjouterFlux(&flux, ACheminBase, infos, 0);
        AOctets = archive->Terminer();
        return true;
    }
    void GetParametresRechercheBase(String& AExtension, String& AEmplacement,
                                    String& AFiltre) override {
        AExtension = u".xyz";
        AEmplacement = u"/srv/bases";
        AFiltre = u"Bases (*.xyz)|*.xyz";
    }
    String Chemin;
    TypeVersion Version{2023, 2, 0, 1};
    bool Disponible = true;
    bool Echec = false;
    std::vector<std::int32_t> Jours;
};

class CourrierAssistanceUtile : public TestCourrierAssistance {
protected:
    CourrierAssistanceUtile() {
        Chemin = FDossier / "ma base.xyz";
        for (int i = 0; i < 5000; ++i) Contenu += "article " + std::to_string(i) + "\n";
        std::ofstream(Chemin, std::ios::binary) << Contenu;
        // 2023-06-15 10:20:30, local time.
        std::tm t{};
        t.tm_year = 123;
        t.tm_mon = 5;
        t.tm_mday = 15;
        t.tm_hour = 10;
        t.tm_min = 20;
        t.tm_sec = 30;
        t.tm_isdst = -1;
        const auto quand = std::chrono::system_clock::from_time_t(std::mktime(&t));
        fs::last_write_time(Chemin, std::chrono::file_clock::from_sys(quand));
        Fournisseur->Chemin = Utf8VersUtf16(Chemin.string());
    }

    std::unique_ptr<TCourrierAssistanceUtile> Courrier() {
        auto c = std::make_unique<TCourrierAssistanceUtile>(Information(), FSessions, FAttente,
                                                            Fournisseur, SME_ForcerEnvoiHttp);
        c->Init();
        Remplir(*c);
        return c;
    }

    fs::path Chemin;
    std::string Contenu;
    RefPtr<TFournisseurBaseEssai> Fournisseur{Creer<TFournisseurBaseEssai>()};
};

TEST_F(CourrierAssistanceUtile, LesDonneesDuFournisseur) {
    auto c = std::make_unique<TCourrierAssistanceUtile>(Information(), FSessions, FAttente,
                                                        Fournisseur, SME_ForcerEnvoiHttp);
    c->Init();
    EXPECT_EQ(U8(c->InformationClient().NumeroClient), "98765");
    EXPECT_TRUE(c->InformationClient().VersionHebergee);
    EXPECT_EQ(U8(c->NomEtablissement()), "Collège Brassens");
    EXPECT_EQ(U8(c->RneEtablissement()), "0330001X");
    EXPECT_EQ(c->FNomBase, Fournisseur->Chemin);
    EXPECT_EQ(U8(c->FExtensionBase), ".xyz");
    EXPECT_EQ(U8(c->FFiltreRecherche), "Bases (*.xyz)|*.xyz");
    EXPECT_EQ(c->FVersionLogiciel, (TypeVersion{2024, 1, 0, 5}));
    EXPECT_TRUE(c->FAvecVersionBase);
    // Stored through the setters, for the next request.
    EXPECT_EQ(U8(ObjRegistre::TRegistre().LireUserClef(c->ClefRegistre(), u"NumeroClient")),
              "98765");

    // A base of the software's own version is not described.
    Fournisseur->Version = TypeVersion{2024, 1, 0, 5};
    c->ActualiserVersionBase();
    EXPECT_FALSE(c->FAvecVersionBase);
    // No base open: no version, no school from it.
    Fournisseur->Disponible = false;
    c->ActualiserVersionBase();
    EXPECT_EQ(c->FVersionBase, TypeVersion{});
}

TEST_F(CourrierAssistanceUtile, LeNomDeLArchive) {
    const struct {
        const char16_t* Base;
        const char* Zip;
    } cas[] = {
        {u"/srv/bases/ma base.xyz", "ma_base.zip"},
        {u"/srv/Élève « Æsop ».db", "Eleve__AEsop_.zip"},
        {u"a:b|c\"d*e?.nb", "abcde.zip"},
        {u"sans extension", "sans_extension.zip"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(U8(TCourrierAssistanceUtile::NomFichierZip(k.Base, u"/tmp/SAV/")),
                  std::string("/tmp/SAV/") + k.Zip)
            << U8(k.Base);
}

TEST_F(CourrierAssistanceUtile, LArchiveDansLeDossierDeTravailPuisEnvoyee) {
    fs::path zip;
    {
        auto c = Courrier();
        ASSERT_TRUE(c->PreparerBase(false, 7));
        EXPECT_EQ(Fournisseur->Jours, std::vector<std::int32_t>{7});
        zip = fs::path(U8(c->FNomFichierZip));
        EXPECT_EQ(zip, fs::path(U8(c->RepertoireTemp())) / "ma_base.zip");
        ASSERT_TRUE(fs::is_regular_file(zip));
        const nlohmann::json lu = nlohmann::json::parse(LireZip(VX_LECTEUR_ZIP, zip.string()));
        EXPECT_TRUE(lu["erreur"].is_null()) << lu;
        ASSERT_EQ(lu["entrees"].size(), 1u) << lu;
        const auto& e = lu["entrees"][0];
        EXPECT_EQ(e["nom"], "ma base.xyz");
        EXPECT_EQ(e["taille"], Contenu.size());
        std::string hexa;
        static const char* chiffres = "0123456789abcdef";
        for (const unsigned char ch : Contenu) {
            hexa += chiffres[ch >> 4];
            hexa += chiffres[ch & 15];
        }
        EXPECT_EQ(e["hexa"], hexa);
        EXPECT_EQ(e["date"], nlohmann::json::array({2023, 6, 15, 10, 20, 30}));
        EXPECT_EQ(e["methode"], 8);

        // Sent by the web API: the archive is uploaded whole, and the body
        // gives the base's version.
        EXPECT_TRUE(c->EnvoyerMailAssistance());
        std::ifstream f(zip, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)),
                                 std::istreambuf_iterator<char>());
        EXPECT_EQ(FServeur.Recu("ma_base.zip"), octets);
        const auto mails = FServeur.RequetesVers("/assistance/v1/Mail");
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_NE(mails[0].Corps.find("Version de la base :"), std::string::npos);
        EXPECT_NE(mails[0].Corps.find(R"("Nom":"ma_base.zip")"), std::string::npos);
    }
    // Gone with the mail object.
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_FALSE(fs::exists(zip.parent_path()));
}

TEST_F(CourrierAssistanceUtile, UnFournisseurEnEchecLaisseLaDemandeSansBase) {
    Fournisseur->Echec = true;
    auto c = Courrier();
    EXPECT_FALSE(c->PreparerBase(false, 3));
    EXPECT_TRUE(c->FNomFichierZip.empty());
    EXPECT_TRUE(fs::is_empty(fs::path(U8(c->RepertoireTemp()))));
    EXPECT_TRUE(c->EnvoyerMailAssistance());
    EXPECT_TRUE(FServeur.RequetesVers("/assistance/v1/Upload").empty());
    const auto mails = FServeur.RequetesVers("/assistance/v1/Mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].Corps.find("Version de la base :"), std::string::npos);
}

TEST_F(CourrierAssistanceUtile, DepuisLaMemoireOuSansFichier) {
    auto c = Courrier();
    ASSERT_TRUE(c->PreparerBase(true, 10));
    std::ifstream f(fs::path(U8(c->FNomFichierZip)), std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(octets, "MEM");
    // A file that does not exist is not asked for.
    c->FNomBase = Utf8VersUtf16((FDossier / "absente.xyz").string());
    Fournisseur->Jours.clear();
    EXPECT_FALSE(c->PreparerBase(false, 7));
    EXPECT_TRUE(Fournisseur->Jours.empty());
    EXPECT_TRUE(c->FNomFichierZip.empty());
}

}  // namespace
}  // namespace vx::tests
