#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "foundation/streams/FileStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/HorodatageTraces.h"
#include "foundation/traces/Trace.h"

namespace vx {
namespace {

class Traceur : public test::DossierTemporaire {
protected:
    std::string Contenu(const String& AChemin) const {
        const Octets o = LireFichier(AChemin);
        return std::string(o.begin(), o.end());
    }
};

const std::string kBom = "\xEF\xBB\xBF";

TEST_F(Traceur, UnNouveauFichierCommenceParLaMarqueUtf8EtLaSuiteEstAjoutee) {
    const String chemin = Chemin("rapport.log");
    {
        TCustomTraceur t(chemin);
        EXPECT_EQ(t.TracerChaine(u"première"), u"première\r\n");
    }
    {
        TCustomTraceur t(chemin);
        t.TracerChaine(u"seconde");
    }
    EXPECT_EQ(Contenu(chemin), kBom + "première\r\nseconde\r\n");
}

TEST_F(Traceur, UnFichierExistantVideRecoitLaMarque) {
    const String chemin = Chemin("vide.log");
    EcrireFichier(chemin, {});
    {
        TCustomTraceur t(chemin);
        t.TracerChaine(u"x");
    }
    EXPECT_EQ(Contenu(chemin), kBom + "x\r\n");
}

TEST_F(Traceur, TroisiemeLigneNumeroteeEtDatee) {
    const String chemin = Chemin("numeros.log");
    const String avant = FormaterDateHeure(u"dd/mm/yy hh:nn:ss", HorodatageTraces::Maintenant());
    String troisieme;
    {
        TCustomTraceur t(chemin);
        t.SetAvecNumerosDeLigne(true);
        t.SetAvecDateEtHeure(true);
        t.SetIndentation(1);
        t.TracerChaine(u"un");
        t.TracerChaine(u"deux");
        troisieme = t.TracerChaine(u"trois");
        EXPECT_EQ(t.GetLigneCourante(), 3);
    }
    const String apres = FormaterDateHeure(u"dd/mm/yy hh:nn:ss", HorodatageTraces::Maintenant());

    const std::string ligne = Utf16VersUtf8(troisieme);
    const std::regex forme(R"(^\[     3 \] (\d\d/\d\d/\d\d \d\d:\d\d:\d\d) \|   trois\r\n$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(ligne, m, forme)) << ligne;
    const String date = Utf8VersUtf16(m[1].str());
    EXPECT_TRUE(date == avant || date == apres) << m[1].str();

    const std::string contenu = Contenu(chemin);
    EXPECT_EQ(contenu.substr(0, 3), kBom);
    EXPECT_EQ(contenu.substr(contenu.size() - ligne.size()), ligne);
    EXPECT_NE(contenu.find("[     1 ] "), std::string::npos);
}

TEST_F(Traceur, NumerosSansDate) {
    TCustomTraceur t(u"");
    t.SetAvecNumerosDeLigne(true);
    for (int i = 1; i < 12; ++i) t.TracerChaine(u"l");
    EXPECT_EQ(t.TracerChaine(u"douze"), u"[    12 ] douze\r\n");
}

TEST_F(Traceur, IndentationDesTextesSurPlusieursLignes) {
    struct Cas {
        int Niveau;
        int Taille;
        const char16_t* Texte;
        const char16_t* Ligne;
    };
    const Cas cas[] = {
        {2, 2, u"a\r\nb", u"    a\r\n    b\r\n"},
        {0, 2, u"a\r\nb", u"a\r\nb\r\n"},
        {1, 3, u"a\r\nb\r\nc", u"   a\r\n   b\r\n   c\r\n"},
        // A lone LF or CR is not a line break of the trace.
        {1, 2, u"a\nb\rc", u"  a\nb\rc\r\n"},
        {1, 1, u"fin\r\n", u" fin\r\n \r\n"},
    };
    for (const auto& c : cas) {
        TCustomTraceur t(u"");
        t.SetIndentation(c.Niveau);
        t.SetTailleIndent(c.Taille);
        EXPECT_EQ(t.TracerChaine(c.Texte), c.Ligne) << Utf16VersUtf8(c.Texte);
    }
}

TEST_F(Traceur, BornesDesProprietes) {
    struct Cas {
        int Donnee;
        int TailleIndent;
        int Indentation;
    };
    const Cas cas[] = {{0, 1, 0}, {12, 8, 12}, {-3, 1, 0}, {1, 1, 1}, {8, 8, 8}, {5, 5, 5}};
    for (const auto& c : cas) {
        TCustomTraceur t(u"");
        t.SetTailleIndent(c.Donnee);
        t.SetIndentation(c.Donnee);
        EXPECT_EQ(t.GetTailleIndent(), c.TailleIndent) << c.Donnee;
        EXPECT_EQ(t.GetIndentation(), c.Indentation) << c.Donnee;
    }
}

TEST_F(Traceur, EtatInitial) {
    TCustomTraceur t(u"");
    EXPECT_TRUE(t.GetActif());
    EXPECT_EQ(t.GetIndentation(), 0);
    EXPECT_EQ(t.GetTailleIndent(), 2);
    EXPECT_EQ(t.GetLigneCourante(), 0);
    EXPECT_FALSE(t.GetAvecNumerosDeLigne());
    EXPECT_FALSE(t.GetAvecDateEtHeure());
    EXPECT_NE(dynamic_cast<TMemoryStream*>(t.GetStream()), nullptr);
}

TEST_F(Traceur, RienPourUnTexteVideOuUnTraceurInactif) {
    TCustomTraceur t(u"");
    int appels = 0;
    t.SetOnTraceChangeEvent([&](TCustomTraceur&, const String&) { ++appels; });
    EXPECT_EQ(t.TracerChaine(u""), u"");
    t.SetActif(false);
    EXPECT_EQ(t.TracerChaine(u"x"), u"");
    EXPECT_EQ(t.TracerAttribut(u"a", u"b"), u"");
    EXPECT_EQ(t.GetLigneCourante(), 0);
    EXPECT_EQ(t.GetStream()->GetSize(), 0);
    EXPECT_EQ(appels, 0);
}

TEST_F(Traceur, LEcouteurRecoitChaqueLigneSansLaMarque) {
    TCustomTraceur t(u"");
    std::vector<String> recues;
    t.SetOnTraceChangeEvent([&](TCustomTraceur& s, const String& l) {
        EXPECT_EQ(&s, &t);
        recues.push_back(l);
    });
    t.SetIndentation(1);
    EXPECT_EQ(t.TracerDebutParagraphe(7, u"Section"), u"  Section\r\n");
    EXPECT_EQ(t.TracerAttribut(u"Serveur", u"smtp"), u"  Serveur = smtp\r\n");
    EXPECT_EQ(t.TracerFinParagraphe(7), u"");
    EXPECT_EQ(t.TracerChaine(u"%d envoi(s) : %s", {3, String(u"ok")}), u"  3 envoi(s) : ok\r\n");
    EXPECT_EQ(recues, (std::vector<String>{u"  Section\r\n", u"  Serveur = smtp\r\n",
                                           u"  3 envoi(s) : ok\r\n"}));
    Octets attendu{0xEF, 0xBB, 0xBF};
    AjouterUtf8(u"  Section\r\n  Serveur = smtp\r\n  3 envoi(s) : ok\r\n", attendu);
    EXPECT_EQ(t.GetStream()->GetContenu(), attendu);
}

TEST_F(Traceur, UnFormatInapplicableNEcritRienEtNeLevePas) {
    TCustomTraceur t(u"");
    EXPECT_EQ(t.TracerChaine(u"%d", {String(u"pas un nombre")}), u"");
    EXPECT_EQ(t.TracerChaine(u"%s et %s", {String(u"un seul")}), u"");
    EXPECT_EQ(t.GetStream()->GetSize(), 0);
}

TEST_F(Traceur, UnEcouteurQuiLeveNAnnulePasLaLigne) {
    TCustomTraceur t(u"");
    t.SetOnTraceChangeEvent(
        [](TCustomTraceur&, const String&) { throw Exception(String(u"boum")); });
    EXPECT_EQ(t.TracerChaine(u"x"), u"x\r\n");
    EXPECT_EQ(t.GetStream()->GetSize(), 6);
}

TEST_F(Traceur, FichierInaccessibleTraceEnMemoire) {
    const String tenu = Chemin("tenu.log");
    const String dossierAbsent = Chemin("absent/sous/rapport.log");
    TFileStream detenteur(tenu, fmCreate | fmShareExclusive);
    for (const String& chemin : {tenu, dossierAbsent}) {
        TCustomTraceur t(chemin);
        ASSERT_NE(dynamic_cast<TMemoryStream*>(t.GetStream()), nullptr) << Utf16VersUtf8(chemin);
        EXPECT_EQ(t.TracerChaine(u"gardé"), u"gardé\r\n");
        EXPECT_EQ(t.GetStream()->GetSize(), 3 + 8);
    }
    EXPECT_EQ(detenteur.GetSize(), 0);
    EXPECT_FALSE(std::filesystem::exists(FDossier / "absent"));
}

TEST_F(Traceur, UnSeulTraceurEcritDansUnFichier) {
    const String chemin = Chemin("partage.log");
    {
        TCustomTraceur premier(chemin);
        TCustomTraceur second(chemin);
        EXPECT_NE(dynamic_cast<TFileStream*>(premier.GetStream()), nullptr);
        EXPECT_NE(dynamic_cast<TMemoryStream*>(second.GetStream()), nullptr);
        premier.TracerChaine(u"premier");
        second.TracerChaine(u"second");
    }
    EXPECT_EQ(Contenu(chemin), kBom + "premier\r\n");
}

TEST_F(Traceur, LesFormesStatiquesAcceptentUnTraceurAbsent) {
    TCustomTraceur* aucun = nullptr;
    EXPECT_EQ(TCustomTraceur::TracerChaine(aucun, u"x"), u"");
    EXPECT_EQ(TCustomTraceur::TracerChaine(aucun, u"%d", {1}), u"");
    EXPECT_EQ(TCustomTraceur::TracerDebutParagraphe(aucun, 0, u"p"), u"");
    EXPECT_EQ(TCustomTraceur::TracerFinParagraphe(aucun, 0), u"");
    EXPECT_EQ(TCustomTraceur::TracerAttribut(aucun, u"a", u"b"), u"");

    TCustomTraceur t(u"");
    EXPECT_EQ(TCustomTraceur::TracerAttribut(&t, u"a", u"b"), u"a = b\r\n");
}

}  // namespace
}  // namespace vx
