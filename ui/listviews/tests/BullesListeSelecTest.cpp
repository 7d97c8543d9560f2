// The selection list's hints on a real, shown list: a cell's hint only for
// a text its cell cuts (unless the content forces it), a plain cell's text
// never shown as mark-up, title hints numbered as the titles are drawn, and
// the forced-hint question by column name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/html/HTMLUtils.h"
#include "ui/listviews/tests/ContenuEvenementsEssai.h"

namespace vx::tests {
namespace {

using Paires = std::vector<std::pair<std::int32_t, std::int32_t>>;

constexpr char16_t kTexteLong[] = u"Un texte bien trop long pour une colonne de cent pixels";

class BullesListeSelec : public EvenementsListeSelec {
protected:
    // The list's own answer for the cell, as the grid asks it (1-based).
    String Hint(std::int32_t AColonne, std::int32_t ALigne, std::int32_t& ALargeurSup) {
        return Panneau()->SurAccederHint(Panneau(), Col(AColonne) + 1, ALigne + 1,
                                         Liste->GetNomColonne(AColonne), ALargeurSup);
    }
    static bool Contient(const String& ATexte, StringView AMorceau) {
        return ATexte.find(AMorceau) != String::npos;
    }
};

TEST_F(BullesListeSelec, UneBulleNeMontreQuUnTexteCoupeSaufSiLeContenuLaForce) {
    Preparer({}, 4);
    Evenements->Textes[0][1] = kTexteLong;
    Evenements->SurHint = [&](std::int32_t AColonne, std::int32_t ALigne, bool& AForcer) {
        AForcer = ALigne == 2;
        return Evenements->Textes[AColonne][ALigne];
    };
    struct Cas {
        const char* Nom;
        std::int32_t Ligne;
        bool Montree;
    };
    const Cas cas[] = {
        {"a short text fits its cell", 0, false},
        {"a long text is cut", 1, true},
        {"a short text the content forces", 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const String texte = Evenements->Textes[0][c.Ligne];
        std::int32_t sup = -1;
        EXPECT_EQ(Hint(0, c.Ligne, sup), c.Montree ? texte : String());
        EXPECT_EQ(sup, 0) << "no merge: nothing beyond the column";
        const String bulle = Bulle(Centre(Col(0), Row(c.Ligne)));
        EXPECT_EQ(Contient(bulle, texte), c.Montree) << Utf16VersUtf8(bulle);
        EXPECT_EQ(bulle.empty(), !c.Montree);
    }
}

TEST_F(BullesListeSelec, UneCelluleFusionneeMesureSonTexteSurToutesSesColonnes) {
    Preparer({}, 2);
    // About 150 pixels of text: cut by one column, whole over two.
    const String texte = u"Quarante caractères à peu près, oui";
    Evenements->Textes[0][0] = texte;
    Evenements->SurOptions = [](std::int32_t AColonne, std::int32_t,
                                TypeOptionsAffichageCellule& AOptions) {
        if (AColonne == 0) AOptions.ColsContenuAFusionner = {0, 1};
        return true;
    };
    ASSERT_GT(Liste->GetTailleTexte(texte).X, 100);
    ASSERT_LT(Liste->GetTailleTexte(texte).X, 190);
    std::int32_t sup = -1;
    EXPECT_EQ(Hint(0, 0, sup), String());
    EXPECT_EQ(sup, 100) << "the merge adds the second column's width";

    Evenements->SurOptions = nullptr;
    EXPECT_EQ(Hint(0, 0, sup), texte);
}

TEST_F(BullesListeSelec, LaBulleDeLaColonneDeCochesEstDemandeeAvecLaColonneMoinsUn) {
    Preparer({cSelecAvecCheck}, 3);
    Evenements->SurHint = [](std::int32_t AColonne, std::int32_t, bool& AForcer) {
        AForcer = true;
        return u"colonne " + IntToStr(AColonne);
    };
    struct Cas {
        const char* Nom;
        std::int32_t ColonneGrille;  // 1-based, as the grid gives it
        String Attendu;
        Paires Demandes;
    };
    const Cas cas[] = {
        {"the check column", 1, u"colonne -1", {{-1, 1}}},
        {"a shown column", Col(1) + 1, u"colonne 1", {{1, 1}}},
        {"past the shown columns", 9, u"", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Evenements->Hints.clear();
        std::int32_t sup = 0;
        EXPECT_EQ(Panneau()->SurAccederHint(Panneau(), c.ColonneGrille, 2, u"", sup), c.Attendu);
        EXPECT_EQ(Evenements->Hints, c.Demandes);
    }
}

// A plain cell's text that begins with the HTML marker (data from a server)
// shows as written: its tags are text, no link nor style comes through.
TEST_F(BullesListeSelec, UnTexteSimpleCommencantParLeMarqueurHtmlSAfficheTelQuel) {
    Preparer({}, 2);
    const String brut = String(VXHTMLUtils::MarqueurHTML) +
                        u"[0]<b>gras</b> <a href=\"file:///etc/passwd\">lien</a>";
    Evenements->Textes[0][0] = brut;
    Evenements->SurHint = [&](std::int32_t, std::int32_t, bool& AForcer) {
        AForcer = true;
        return brut;
    };
    std::int32_t sup = 0;
    const String hint = Hint(0, 0, sup);
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(hint));
    EXPECT_FALSE(Contient(hint, u"<b>"));
    EXPECT_FALSE(Contient(hint, u"<a "));
    int largeur = 0;
    EXPECT_EQ(VXHTMLUtils::HTMLVersTexte(VXHTMLUtils::RetirerMarqueurHTML(hint, largeur, 0)), brut)
        << "read back, the hint is the cell's text itself";

    const String bulle = Bulle(Centre(Col(0), Row(0)));
    EXPECT_FALSE(bulle.empty());
    EXPECT_FALSE(Contient(bulle, u"<b>gras")) << Utf16VersUtf8(bulle);
    EXPECT_FALSE(Contient(bulle, u"<a ")) << Utf16VersUtf8(bulle);
    EXPECT_TRUE(Contient(bulle, u"&lt;b&gt;gras")) << Utf16VersUtf8(bulle);
}

// Even when it fits its cell, such a text gives the grid no chance to read
// it as mark-up on its own (a title made tall by its tags would then show).
TEST_F(BullesListeSelec, UnTexteSimpleAvecLeMarqueurQuiTientNeDevientPasDuHtml) {
    Preparer({}, 2);
    Liste->DefinirColonnes({0, 1}, {-250, -100});
    Pomper();
    const String brut = String(VXHTMLUtils::MarqueurHTML) + u"<h1>Un</h1>";
    Evenements->Textes[0][0] = brut;
    ASSERT_LT(Liste->GetTailleTexte(brut).X, 200) << "the written text fits its cell";
    const String bulle = Bulle(Centre(Col(0), Row(0)));
    EXPECT_FALSE(Contient(bulle, u"<h1>")) << Utf16VersUtf8(bulle);
}

TEST_F(BullesListeSelec, UneCelluleHtmlGardeSonBalisage) {
    Preparer({cSelecAvecDocumentHtml}, 2);
    const String html = VXHTMLUtils::AjouterMarqueurHTML(u"<b>" + String(kTexteLong) + u"</b>", 0);
    Evenements->SurHint = [&](std::int32_t, std::int32_t, bool&) { return html; };
    Evenements->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& AOptions) {
        AOptions.AfficherHtml(false);
        return true;
    };
    std::int32_t sup = 0;
    EXPECT_EQ(Hint(0, 0, sup), html);
    // Its plain reading fits: no hint.
    const String court = VXHTMLUtils::AjouterMarqueurHTML(u"<b>A0</b>", 0);
    Evenements->SurHint = [&](std::int32_t, std::int32_t, bool&) { return court; };
    EXPECT_EQ(Hint(0, 0, sup), String());
}

// Title rows are numbered upwards from the data (-1 nearest) whether or not
// a creation line stands between them and the data, as their drawing
// numbers them.
TEST_F(BullesListeSelec, LaBulleDUnTitreNumeroteLesLignesDeTitreCommeLeurDessin) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
    };
    const Cas cas[] = {
        {"without a creation line", {}},
        {"with a creation line", {cSelecAvecLigneNouveau}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Preparer(c.Options, 3, {1.0, 1.0});
        Evenements->HintsTitres.clear();
        EXPECT_EQ(Bulle(Centre(Col(1), 1)), u"titre 1 -1");
        EXPECT_EQ(Bulle(Centre(Col(1), 0)), u"titre 1 -2");
        EXPECT_EQ(Evenements->HintsTitres, (Paires{{1, -1}, {1, -2}}));
        Liste->DetacherContenu();
    }
}

TEST_F(BullesListeSelec, LaBulleDuTitreDeLaColonneDeCochesNeDemandeRienAuContenu) {
    Preparer({cSelecAvecCheck}, 2);
    EXPECT_EQ(Panneau()->OnHintTitre(Panneau(), 0, 0), String());
    EXPECT_TRUE(Evenements->HintsTitres.empty());
}

TEST_F(BullesListeSelec, LaBulleForceeSeDemandeParLeNomDeLaColonne) {
    Preparer({cSelecAvecCheck}, 3);
    Evenements->SurHint = [](std::int32_t AColonne, std::int32_t, bool& AForcer) {
        AForcer = AColonne == 2 || AColonne == -1;
        return String();
    };
    struct Cas {
        const char* Nom;
        String Colonne;
        bool Force;
        Paires Demandes;
    };
    const Cas cas[] = {
        {"the check column is the content's -1",
         String(TListeSelec::kNomColonneCoche),
         true,
         {{-1, 1}}},
        {"a declared column by its name", Liste->GetNomColonne(2), true, {{2, 1}}},
        {"another declared column", Liste->GetNomColonne(1), false, {{1, 1}}},
        {"a name the list does not know", u"Inconnue", false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Evenements->Hints.clear();
        EXPECT_EQ(Panneau()->SurForcerHint(Panneau(), 2, c.Colonne), c.Force);
        EXPECT_EQ(Evenements->Hints, c.Demandes);
    }
}

}  // namespace
}  // namespace vx::tests
