#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx::plateforme {
namespace {

std::string Lire(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Stand-ins for the desktop's programs: scripts that write one line per
// argument to a file of their own and end with a chosen status.
class OuvertureBureau : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        Regler(&DefinirProgrammeOuverture, &ProgrammeOuverture, Script("ouvreur", 0));
        Regler(&DefinirProgrammeMessagesBureau, &ProgrammeMessagesBureau, Script("messages", 0));
    }
    std::string Script(const std::string& ANom, int AStatut, const std::string& AAvant = {}) {
        const auto chemin = FDossier.Ecrire(
            ANom, "#!/bin/sh\n" + AAvant + "printf '%s\\n' \"$@\" >> '" + Journal(ANom).string() +
                      "'\nexit " + std::to_string(AStatut) + "\n");
        std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
        return chemin.string();
    }
    std::filesystem::path Journal(const std::string& ANom) { return FDossier / (ANom + ".args"); }

    tests::TDossierTemporaire FDossier;
};

TEST(SchemaUrl, DebutDesTextes) {
    const std::pair<const char*, const char*> cas[] = {
        {"http://a", "http"},          {"HTTPS://a", "https"}, {"mailto:x@y", "mailto"},
        {"svn+ssh://h", "svn+ssh"},    {"/tmp/a:b", ""},       {"a b:c", ""},
        {"www.exemple.fr", ""},        {"1http://a", ""},      {"", ""},
        {"javascript:x", "javascript"}};
    for (const auto& [texte, schema] : cas) EXPECT_EQ(SchemaUrl(texte), schema) << texte;
}

TEST(SchemaUrl, SeulsLesLiensWebEtCourrielSontAutorises) {
    for (const char* s : {"http", "https", "mailto"}) EXPECT_TRUE(SchemaAutorise(s)) << s;
    for (const char* s : {"file", "smb", "javascript", "ftp", "vnd.ms-word", ""})
        EXPECT_FALSE(SchemaAutorise(s)) << s;
}

TEST(UriFichier, LesOctetsHorsDeLaListeSontEchappes) {
    EXPECT_EQ(UriFichier("/a/b-c_d.e~f"), "file:///a/b-c_d.e~f");
    EXPECT_EQ(UriFichier("/a b,c%d"), "file:///a%20b%2Cc%25d");
    EXPECT_EQ(UriFichier("/\xC3\xA9t\xC3\xA9"), "file:///%C3%A9t%C3%A9");
}

TEST_F(OuvertureBureau, UnLienAutoriseEstDonneTelQuel) {
    const std::string lien = "https://exemple.fr/a?b=1&c='2' $(x)";
    ASSERT_TRUE(OuvrirAvecBureau(lien));
    EXPECT_EQ(Lire(Journal("ouvreur")), lien + "\n");
}

TEST_F(OuvertureBureau, UnCheminExistantEstOuvert) {
    const std::string fichier = FDossier.Ecrire("doc.pdf").string();
    ASSERT_TRUE(OuvrirAvecBureau(fichier));
    EXPECT_EQ(Lire(Journal("ouvreur")), fichier + "\n");
}

TEST_F(OuvertureBureau, LesAutresSchemasSontRefusesSansLancerLOuvreur) {
    for (const char* cible : {"file:///etc/passwd", "smb://hote/partage", "javascript:alert(1)",
                              "FILE:/x", "vx-app:cmd"}) {
        DefinirDerniereErreur(ERROR_SUCCESS);
        EXPECT_FALSE(OuvrirAvecBureau(cible)) << cible;
        EXPECT_EQ(DerniereErreur(), ERROR_ACCESS_DENIED);
    }
    EXPECT_FALSE(std::filesystem::exists(Journal("ouvreur")));
}

TEST_F(OuvertureBureau, UnCheminAbsentEstSignale) {
    for (const std::string& cible : {(FDossier / "absent.txt").string(), std::string()}) {
        DefinirDerniereErreur(ERROR_SUCCESS);
        EXPECT_FALSE(OuvrirAvecBureau(cible));
        EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
    }
    EXPECT_FALSE(std::filesystem::exists(Journal("ouvreur")));
}

TEST_F(OuvertureBureau, LeStatutDeLOuvreurDitLEchec) {
    const std::pair<int, CodeErreur> cas[] = {
        {2, ERROR_FILE_NOT_FOUND}, {3, ERROR_NOT_SUPPORTED}, {4, ERROR_NOT_SUPPORTED}};
    for (const auto& [statut, code] : cas) {
        DefinirProgrammeOuverture(Script("ouvreur" + std::to_string(statut), statut));
        DefinirDerniereErreur(ERROR_SUCCESS);
        EXPECT_FALSE(OuvrirAvecBureau("http://exemple.fr"));
        EXPECT_EQ(DerniereErreur(), code);
    }
}

TEST_F(OuvertureBureau, UnOuvreurQuiTardeEstTenuPourReussi) {
    DefinirProgrammeOuverture(Script("lent", 9, "sleep 2; exit 9\n"));
    Regler(&DefinirDelaiConfirmationOuverture, &DelaiConfirmationOuverture, 50);
    EXPECT_TRUE(OuvrirAvecBureau("http://exemple.fr"));
}

TEST_F(OuvertureBureau, UnProgrammeDOuvertureAbsentEchoue) {
    DefinirProgrammeOuverture((FDossier / "pas-d-ouvreur").string());
    DefinirDerniereErreur(ERROR_SUCCESS);
    EXPECT_FALSE(OuvrirAvecBureau("http://exemple.fr"));
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
}

TEST_F(OuvertureBureau, MontrerUnFichierDemandeAuGestionnaire) {
    const std::string fichier = FDossier.Ecrire("a b,c.txt").string();
    ASSERT_TRUE(MontrerDansGestionnaireFichiers(fichier));
    const std::string args = Lire(Journal("messages"));
    EXPECT_NE(args.find("org.freedesktop.FileManager1.ShowItems\n"), std::string::npos) << args;
    EXPECT_NE(args.find("\narray:string:" + UriFichier(fichier) + "\n"), std::string::npos) << args;
    EXPECT_EQ(UriFichier(fichier).find(','), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Journal("ouvreur")));
}

TEST_F(OuvertureBureau, SansGestionnaireLeDossierEstOuvert) {
    DefinirProgrammeMessagesBureau(Script("messages", 1));
    const std::string fichier = FDossier.Ecrire("sous/doc.txt").string();
    ASSERT_TRUE(MontrerDansGestionnaireFichiers(fichier));
    EXPECT_EQ(Lire(Journal("ouvreur")), (FDossier / "sous").string() + "\n");
}

TEST_F(OuvertureBureau, MontrerRefuseUnCheminRelatifOuAbsent) {
    EXPECT_FALSE(MontrerDansGestionnaireFichiers("relatif.txt"));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(MontrerDansGestionnaireFichiers((FDossier / "absent").string()));
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
}

TEST(EstProgramme, FichiersExecutablesEtNomsDuPath) {
    tests::TDossierTemporaire dossier;
    const auto donnees = dossier.Ecrire("donnees.txt");
    EXPECT_TRUE(EstProgramme("/bin/sh"));
    EXPECT_TRUE(EstProgramme("sh"));
    EXPECT_FALSE(EstProgramme(donnees.string()));
    EXPECT_FALSE(EstProgramme(dossier.Chemin().string()));
    EXPECT_FALSE(EstProgramme("vx-programme-qui-n-existe-pas"));
    EXPECT_FALSE(EstProgramme(""));
}

}  // namespace
}  // namespace vx::plateforme
