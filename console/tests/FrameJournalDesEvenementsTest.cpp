// The journal viewer over a journal source of the test (a live journal and
// its archives): the rows of each page newest first, the page buttons and
// number, the category column, the cells and hints of an entry, a failing
// source; the journal attachment of a support request; the update settings
// frame's journal button once the viewer is registered.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "console/journal/FrameJournalDesEvenements.h"
#include "console/journal/PieceJointeJournalEvenement.h"
#include "console/miseajour/FrameConfigMaj.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/core/Exception.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/InfosCell.h"

namespace vx::tests {
namespace {

struct Journal {
    int Entrees;
    std::string Categorie = "HIST";
};

// Journals as the operations journal answers them; the entries of a
// journal can be given whole instead (ATexteEntrees, the EVENT elements).
class TSourceEssai : public Implements<TObjetInterfacable, ISourceJournalEvenements> {
public:
    explicit TSourceEssai(std::vector<Journal> AJournaux) : Journaux(std::move(AJournaux)) {}

    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndice) override {
        Demandes.push_back({ACategories, AIndice});
        if (Echec) throw Exception(u"journal illisible");
        RefPtr<IDOMDocument> d = CreerDocumentDOM();
        if (AIndice < 0 || AIndice >= static_cast<std::int32_t>(Journaux.size())) return d;
        std::string xml = "<ROOT><JOURNALPRECEDENT>";
        xml += AIndice > 0 ? "true" : "false";
        xml += "</JOURNALPRECEDENT><JOURNALSUIVANT>";
        xml += AIndice + 1 < static_cast<std::int32_t>(Journaux.size()) ? "true" : "false";
        xml += "</JOURNALSUIVANT><EVENTS>";
        if (AIndice == 0 && !TexteEntrees.empty()) xml += TexteEntrees;
        const Journal& j = Journaux[AIndice];
        const bool retenu =
            ACategories.empty() || std::find(ACategories.begin(), ACategories.end(),
                                             Utf8VersUtf16(j.Categorie)) != ACategories.end();
        for (int i = 0; retenu && i < j.Entrees; ++i)
            xml += "<EVENT><CATEGORIE>" + j.Categorie + "</CATEGORIE><STATUT>0</STATUT><MESSAGE>" +
                   std::to_string(AIndice) + ":" + std::to_string(i) + "</MESSAGE></EVENT>";
        xml += "</EVENTS></ROOT>";
        d->LoadXML(Utf8VersUtf16(xml));
        return d;
    }
    RefPtr<IDOMDocument> GetDocumentExtraction(const String&) override {
        throw Exception(u"pas d'extraction");
    }

    std::vector<Journal> Journaux;
    std::string TexteEntrees;
    std::vector<std::pair<TypeCategoriesJournal, std::int32_t>> Demandes;
    bool Echec = false;
};

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

class FrameJournalDesEvenementsTest : public TestDialogues {
protected:
    std::string Cellule(StringView AColonne, std::size_t ALigne) {
        TAbstractInfoColonne* c = Cadre->ListeEvenements->GetColonneParNom(AColonne);
        if (!c) return "(no column)";
        TListKlxDrawState etat{};
        TypeInfosCell infos;
        if (!c->GetInfosCell(static_cast<std::uint32_t>(ALigne), etat, infos)) return "(no cell)";
        return U8(infos.FNomRes.empty() ? infos.FTexte : infos.FNomRes);
    }
    std::size_t Lignes() const { return Cadre->Pages().Nombre(); }

    // The levels' pictures are measured with the columns.
    TInscriptionCacheImages Cache;
    TComponent Gardien{nullptr};
    TFrameJournalDesEvenements* Cadre = new TFrameJournalDesEvenements(&Gardien);
};

TEST_F(FrameJournalDesEvenementsTest, LesPagesSeParcourentAvecLeursBoutonsLaPlusRecenteDAbord) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{700}, {500}, {500}});
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    EXPECT_EQ(Lignes(), 700u);
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "0:699") << "the newest entry is the first row";
    EXPECT_EQ(Cellule(kColonneJournalMessage, 700), "0:0");
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "1");
    EXPECT_FALSE(Cadre->BtnPrecedent->Enabled());
    ASSERT_TRUE(Cadre->BtnSuivant->Enabled());

    Cadre->BtnSuivantClick();
    EXPECT_EQ(Lignes(), 500u);
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "1:499");
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "2");
    EXPECT_TRUE(Cadre->BtnPrecedent->Enabled());
    EXPECT_TRUE(Cadre->BtnSuivant->Enabled());

    Cadre->BtnSuivantClick();
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "2:499");
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "3");
    EXPECT_FALSE(Cadre->BtnSuivant->Enabled()) << "the oldest archive is the last page";

    Cadre->BtnPrecedentClick();
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "1:499");

    Cadre->BtnRafraichirClick();
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "1");
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "0:699");
    EXPECT_FALSE(Cadre->BtnPrecedent->Enabled());
}

TEST_F(FrameJournalDesEvenementsTest, UneSeuleCategorieCacheLaColonneCategorie) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{3}});
    const struct {
        TypeCategoriesJournal Categories;
        bool Visible;
    } cas[] = {{{u"HIST"}, false}, {{}, true}, {{u"HIST", u"SECURITE"}, true}};
    for (const auto& c : cas) {
        Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), c.Categories);
        EXPECT_EQ(Cadre->ListeEvenements->EstColonneVisibleParNom(kColonneJournalCategorie),
                  c.Visible)
            << c.Categories.size() << " categories";
        EXPECT_EQ(Lignes(), 3u);
    }
}

TEST_F(FrameJournalDesEvenementsTest, LesCellulesEtLesBullesDUneEntree) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{0}});
    // Oldest first: an HTML page (error), a two-line message (warning), a
    // bad date and an unknown level.
    source->TexteEntrees =
        "<EVENT><DATE>2026-03-04T10:20:30</DATE><CATEGORIE>A</CATEGORIE><CATEGORIE>SECURITE"
        "</CATEGORIE><STATUT>2</STATUT><MESSAGE>&lt;!doctype html&gt;&lt;p&gt;x&lt;/p&gt;"
        "</MESSAGE></EVENT>"
        "<EVENT><DATE></DATE><CATEGORIE>HIST</CATEGORIE><STATUT>1</STATUT>"
        "<MESSAGE>ligne un&#13;&#10;ligne deux</MESSAGE></EVENT>"
        "<EVENT><DATE>le 4 mars</DATE><CATEGORIE>HIST</CATEGORIE><STATUT>7</STATUT>"
        "<MESSAGE>m</MESSAGE></EVENT>";
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    ASSERT_EQ(Lignes(), 3u);

    EXPECT_EQ(Cellule(kColonneJournalDate, 1), "???");
    EXPECT_EQ(Cellule(kColonneJournalNiveau, 1), "");
    EXPECT_EQ(U8(Cadre->HintCellule(kColonneJournalNiveau, 1)), "");

    EXPECT_EQ(Cellule(kColonneJournalDate, 2), "") << "an empty DATE shows nothing";
    EXPECT_EQ(Cellule(kColonneJournalMessage, 2), "ligne un ligne deux");
    EXPECT_EQ(U8(Cadre->HintCellule(kColonneJournalMessage, 2)), "ligne un\r\nligne deux");
    EXPECT_EQ(Cellule(kColonneJournalNiveau, 2), "EvenementAvertissement");
    EXPECT_EQ(U8(Cadre->HintCellule(kColonneJournalNiveau, 2)), "Avertissement");

    EXPECT_EQ(Cellule(kColonneJournalCategorie, 3), "SECURITE") << "the last category";
    EXPECT_EQ(Cellule(kColonneJournalNiveau, 3), "EvenementErreur");
    EXPECT_NE(Cellule(kColonneJournalDate, 3), "???");
    EXPECT_NE(Cellule(kColonneJournalDate, 3), "");
    const String hint = Cadre->HintCellule(kColonneJournalMessage, 3);
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(hint)) << U8(hint);
    int largeur = 0;
    EXPECT_EQ(U8(VXHTMLUtils::RetirerMarqueurHTML(hint, largeur, 0)), "<!doctype html><p>x</p>");
    EXPECT_EQ(largeur, kLargeurHintHtmlJournal);
}

TEST_F(FrameJournalDesEvenementsTest, UneSourceQuiEchoueLaisseLaListeVide) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{5}, {5}});
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    ASSERT_EQ(Lignes(), 10u);
    source->Echec = true;
    Cadre->BtnRafraichirClick();
    EXPECT_EQ(Lignes(), 0u);
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "(no cell)");
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "");
    EXPECT_FALSE(Cadre->BtnPrecedent->Enabled());
    EXPECT_FALSE(Cadre->BtnSuivant->Enabled());
}

TEST_F(FrameJournalDesEvenementsTest, LaPieceJointeEstLeJournalVivantDeToutesLesCategories) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{2, "HIST"}, {4}});
    source->TexteEntrees =
        "<EVENT><CATEGORIE>SECURITE</CATEGORIE><STATUT>0</STATUT><MESSAGE>s</MESSAGE></EVENT>";
    RefPtr<TPieceJointeJournalEvenement> piece =
        Creer<TPieceJointeJournalEvenement>(RefPtr<ISourceJournalEvenements>(source.get()));
    EXPECT_EQ(U8(piece->GetNomFichier()), "JournalEvenements.xml");
    EXPECT_EQ(U8(piece->GetLibelle()), "le journal d'évènements");
    EXPECT_TRUE(piece->EstSelectionnee());
    piece->SetSelectionnee(false);
    EXPECT_FALSE(piece->EstSelectionnee());

    TMemoryStream flux;
    ASSERT_TRUE(piece->EcrireDansFlux(flux));
    ASSERT_EQ(source->Demandes.size(), 1u);
    EXPECT_TRUE(source->Demandes[0].first.empty());
    EXPECT_EQ(source->Demandes[0].second, 0);
    RefPtr<IDOMDocument> d = CreerDocumentDOM();
    d->Load(flux.GetContenu());
    EXPECT_EQ(d->GetDocumentElement()->SelectNodes(u"EVENTS/EVENT").size(), 3u)
        << "both categories of the live journal, nothing of the archive";

    source->Echec = true;
    TMemoryStream autre;
    EXPECT_FALSE(piece->EcrireDansFlux(autre));
}

TEST_F(FrameJournalDesEvenementsTest, LeBoutonJournalDuCadreDeMiseAJourOuvreLaVisionneuse) {
    const TOuvreurJournalMaj ancien = DefinirOuvreurJournalMaj({});
    InscrireJournalMajConsole();
    const TOuvreurJournalMaj inscrit = DefinirOuvreurJournalMaj(ancien);
    EXPECT_TRUE(static_cast<bool>(inscrit));
}

}  // namespace
}  // namespace vx::tests
