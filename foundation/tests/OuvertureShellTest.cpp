/*
 * Runs the functions that open links and files against a shell script set as the opening program,
 * then compares the arguments the script logged with those expected. The log is read as soon as a
 * call returns, so the script must have finished by then. The last test launches nothing and
 * checks the two link predicates against a table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// The desktop's opener replaced by a script that appends its argument to
// a file and ends with the status of the test's choice.
class OuvertureShell : public tests::TestReglagesRestaures {
protected:
    void SetUp() override { Ouvreur(0); }
    // The status is part of the file name, so a different status gets its own script, while the
    // log stays shared. Regler keeps the program set before, to be put back afterwards.
    void Ouvreur(int AStatut) {
        const fs::path p = FDossier.Ecrire("ouvreur" + std::to_string(AStatut),
                                           "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" +
                                               (FDossier / "ouvreur.args").string() + "'\nexit " +
                                               std::to_string(AStatut) + "\n");
        // A newly written file normally has no execute permission, and the script could not be
        // launched without it.
        fs::permissions(p, fs::perms::owner_all);
        Regler(&plateforme::DefinirProgrammeOuverture, &plateforme::ProgrammeOuverture, p.string());
    }
    std::string Ouverts() {
        // When nothing was opened the file does not exist; the stream then yields nothing and the
        // result is empty.
        std::ifstream f(FDossier / "ouvreur.args");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    tests::TDossierTemporaire FDossier;
};

TEST_F(OuvertureShell, LiensWeb) {
    const std::pair<String, std::string> cas[] = {
        {u"  https://exemple.fr/a?b=1  ", "https://exemple.fr/a?b=1\n"},
        {u"mailto:contact@exemple.fr", "mailto:contact@exemple.fr\n"},
        {u"www.exemple.fr", "http://www.exemple.fr\n"},
        // A refused scheme is only ever opened as a web address.
        {u"file:///etc/passwd", "http://file:///etc/passwd\n"},
        {u"", ""},
        {u" \t ", ""},
    };
    for (const auto& [lien, ouverts] : cas) {
        // The script appends, so the log of the preceding case must go first; removing an absent
        // file is not an error.
        fs::remove(FDossier / "ouvreur.args");
        OuvrirLienWeb(lien);
        EXPECT_EQ(Ouverts(), ouverts) << Utf16VersUtf8(lien);
    }
}

TEST_F(OuvertureShell, UnLienWebNOuvreJamaisUnFichierLocal) {
    const fs::path doc = FDossier.Ecrire("doc.pdf");
    // The file exists, so an opener given the bare path could show it; the prefix makes it a web
    // address.
    OuvrirLienWeb(Utf8VersUtf16(doc.string()));
    EXPECT_EQ(Ouverts(), "http://" + doc.string() + "\n");
}

TEST_F(OuvertureShell, UnEchecEstRetenteAvecHttp) {
    Ouvreur(4);
    OuvrirLienWeb(u"https://exemple.fr");
    EXPECT_EQ(Ouverts(), "https://exemple.fr\nhttp://https://exemple.fr\n");
}

TEST_F(OuvertureShell, OuvrirAvecShell) {
    const fs::path doc = FDossier.Ecrire("doc.pdf");
    EXPECT_TRUE(OuvrirAvecShell(Utf8VersUtf16(doc.string())));
    EXPECT_TRUE(OuvrirAvecShell(u"https://exemple.fr", u"open"));
    EXPECT_EQ(Ouverts(), doc.string() + "\nhttps://exemple.fr\n");
    // These three are refused before any launch, as the unchanged log shows below.
    EXPECT_FALSE(OuvrirAvecShell(u"javascript:alert(1)"));
    EXPECT_FALSE(OuvrirAvecShell(Utf8VersUtf16((FDossier / "absent.pdf").string())));
    EXPECT_FALSE(OuvrirAvecShell(Utf8VersUtf16(doc.string()), u"print"));
    EXPECT_EQ(Ouverts(), doc.string() + "\nhttps://exemple.fr\n");
    Ouvreur(2);
    EXPECT_FALSE(OuvrirAvecShell(Utf8VersUtf16(doc.string())));
}

// Which links from a text of unknown origin may be opened as they are: web
// links with no scheme or a web one; mailto only to a plain address.
TEST(LiensSansRisque, SelonLeSchemaEtLAdresse) {
    struct Cas {
        const char16_t* Lien;
        bool Web, Ouvrable;
    };
    // The rows accepted as Web are Ouvrable too. A mailto link is Ouvrable at most, and not with
    // parameters, a second address, a blank, a percent sign or an empty side of the at sign.
    const Cas cas[] = {
        {u"www.exemple.fr", true, true},
        {u"  https://exemple.fr/a?b=1 ", true, true},
        {u"HTTP://exemple.fr", true, true},
        {u"javascript:alert(1)", false, false},
        {u"file:///etc/passwd", false, false},
        {u"ftp://exemple.fr", false, false},
        {u"mailto:a@exemple.fr", false, true},
        {u" MAILTO:a@exemple.fr ", false, true},
        {u"mailto:a@exemple.fr?attach=/etc/passwd", false, false},
        {u"mailto:a@exemple.fr&cc=b@exemple.fr", false, false},
        {u"mailto:a@exemple.fr,b@exemple.fr", false, false},
        {u"mailto:a@b@exemple.fr", false, false},
        {u"mailto:a b@exemple.fr", false, false},
        {u"mailto:a%40@exemple.fr", false, false},
        {u"mailto:@exemple.fr", false, false},
        {u"mailto:a@", false, false},
        {u"mailto:", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Lien));
        EXPECT_EQ(EstLienWebSansRisque(c.Lien), c.Web);
        EXPECT_EQ(EstLienOuvrableSansRisque(c.Lien), c.Ouvrable);
    }
}

}  // namespace
}  // namespace vx
