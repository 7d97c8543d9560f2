// The journal viewer over a journal source of the test (a live journal and
// its archives): the rows of each page newest first, the page buttons and
// number, the category column, the cells and hints of an entry, a failing
// source and its message; the wait window of a reading that lasts; the widths of
// the columns; the modal form; the journal attachment of a support
// request; the update settings frame's journal button once the viewer is
// registered.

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
#include "testing/TickCountManuel.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/patience/VXMerePatience.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/InfosCell.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

// A wait window shows.
bool AttenteVisible() {
    // The test's source calls this in the middle of a reading, which is how it knows whether the
    // user would be seeing a wait window at that moment.
    for (TCustomForm* f : FormesVivantes())
        if (dynamic_cast<TVXMerePatience*>(f) && f->Visible()) return true;
    return false;
}

// A journal's position in the source's list is its index: 0 is the live one, and higher indexes
// are older archives. The default category lets a test write {700} for 700 HIST entries.
struct Journal {
    int Entrees;
    std::string Categorie = "HIST";
};

// Journals as the operations journal answers them; the entries of a
// journal can be given whole instead (ATexteEntrees, the EVENT elements).
class TSourceEssai : public Implements<TObjetInterfacable, ISourceJournalEvenements> {
public:
    explicit TSourceEssai(std::vector<Journal> AJournaux) : Journaux(std::move(AJournaux)) {}

    // The request is noted and counted before anything can fail, so failed readings appear in the
    // counts too. The wait window is looked for before the clock moves on, which tells whether it
    // was up when this reading began.
    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndice) override {
        Demandes.push_back({ACategories, AIndice});
        ++(AttenteVisible() ? LecturesSousAttente : LecturesSansAttente);
        // The reading lasts (on a test's clock).
        if (Horloge) Horloge->Avancer(DureeLecture);
        // Echec fails each reading, EchecDes only those from an index on: with 1, the live journal
        // is still read and archive 1 throws.
        if (Echec || (EchecDes >= 0 && AIndice >= EchecDes)) throw Exception(u"journal illisible");
        RefPtr<IDOMDocument> d = CreerDocumentDOM();
        // An index outside the list gives a document with no root element, not an exception.
        if (AIndice < 0 || AIndice >= static_cast<std::int32_t>(Journaux.size())) return d;
        std::string xml = "<ROOT><JOURNALPRECEDENT>";
        // The two flags tell whether a newer and an older journal exist. With three journals,
        // index 0 says false and true, index 1 true and true, index 2 true and false.
        xml += AIndice > 0 ? "true" : "false";
        xml += "</JOURNALPRECEDENT><JOURNALSUIVANT>";
        xml += AIndice + 1 < static_cast<std::int32_t>(Journaux.size()) ? "true" : "false";
        xml += "</JOURNALSUIVANT><EVENTS>";
        // Given entries go into the live journal only, ahead of the generated ones and so older
        // than them. They are not filtered by category.
        if (AIndice == 0 && !TexteEntrees.empty()) xml += TexteEntrees;
        const Journal& j = Journaux[AIndice];
        // An empty list of categories keeps all entries; otherwise the journal's category must be
        // in the list.
        const bool retenu =
            ACategories.empty() || std::find(ACategories.begin(), ACategories.end(),
                                             Utf8VersUtf16(j.Categorie)) != ACategories.end();
        // Entries are written oldest first, each message being the journal's index and the entry's
        // rank: a live journal of 700 runs from 0:0 to 0:699.
        for (int i = 0; retenu && i < j.Entrees; ++i)
            xml += "<EVENT><CATEGORIE>" + j.Categorie + "</CATEGORIE><STATUT>0</STATUT><MESSAGE>" +
                   std::to_string(AIndice) + ":" + std::to_string(i) + "</MESSAGE></EVENT>";
        xml += "</EVENTS></ROOT>";
        d->LoadXML(Utf8VersUtf16(xml));
        return d;
    }
    // Without Extraction set, a source that extracts nothing.
    RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) override {
        // Noted before the possible exception, so a refused extraction is counted as well.
        Descripteurs.push_back(ADescripteur);
        if (Extraction.empty()) throw Exception(u"pas d'extraction");
        RefPtr<IDOMDocument> d = CreerDocumentDOM();
        d->LoadXML(Utf8VersUtf16(Extraction));
        return d;
    }
    std::string Extraction;
    std::vector<String> Descripteurs;

    std::vector<Journal> Journaux;
    std::string TexteEntrees;
    std::vector<std::pair<TypeCategoriesJournal, std::int32_t>> Demandes;
    int LecturesSansAttente = 0;
    int LecturesSousAttente = 0;
    // Not owned: the clock is a local of the test and must outlive the readings. While it is null,
    // readings take no time.
    tests::TTickCountManuel* Horloge = nullptr;
    std::int64_t DureeLecture = 0;
    bool Echec = false;
    // Journals from this one on fail (-1: none).
    std::int32_t EchecDes = -1;
};

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

class FrameJournalDesEvenementsTest : public TestDialogues {
protected:
    // Rows count from 1. A cell that shows a picture gives the picture's resource name, and the
    // texts in brackets tell a missing column from a row past the end, without stopping the test.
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
    // Built with Gardien as its owner, hence no delete in the fixture. Members are destroyed in
    // reverse order, so Cache, declared first, outlasts them.
    TFrameJournalDesEvenements* Cadre = new TFrameJournalDesEvenements(&Gardien);
};

TEST_F(FrameJournalDesEvenementsTest, LesPagesSeParcourentAvecLeursBoutonsLaPlusRecenteDAbord) {
    // Readings that take no time on the test's clock.
    tests::TTickCountManuel horloge;
    // Sizes chosen so that each journal fills a page of its own; two journals of 5 entries, in a
    // later test, share one.
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{700}, {500}, {500}});
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    EXPECT_EQ(Lignes(), 700u);
    // The rows turn the order of the document round: row r shows entry 700 - r, from 699 on row 1
    // down to 0 on row 700.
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

    // Refreshing from page 2 does not read that page again: it goes back to page 1 and the live
    // journal.
    Cadre->BtnRafraichirClick();
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "1");
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "0:699");
    EXPECT_FALSE(Cadre->BtnPrecedent->Enabled());

    ASSERT_FALSE(source->Demandes.empty());
    // The clock is the test's and nothing moves it here, so the delay cannot run out, however slow
    // the machine.
    EXPECT_EQ(Cadre->NombreAttentes(), 0) << "a quick reading makes no wait window";
    EXPECT_EQ(source->LecturesSousAttente, 0);
    EXPECT_FALSE(AttenteVisible());
    EXPECT_FALSE(Cadre->ListeEvenements->GetZoneLibre()->Occupee())
        << "a page with entries shows no message";
}

TEST_F(FrameJournalDesEvenementsTest, UneLectureQuiDureMontreSaFenetreDAttente) {
    tests::TTickCountManuel horloge;
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{700}, {500}, {500}});
    source->Horloge = &horloge;
    // A reading lasts exactly the delay. When the second one starts, the time elapsed equals the
    // delay, so the window has to show at equality and not only beyond it.
    source->DureeLecture = kDelaiAttenteLectureJournal;
    // The live journal is read at once; it took the delay, so archive 1
    // (asked for to know where the page ends) is read under the window.
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    // Archive 1 was read but not shown: its 500 entries would not fit on the page, which keeps the
    // 700 of the live journal.
    EXPECT_EQ(Lignes(), 700u);
    EXPECT_EQ(source->LecturesSansAttente, 1);
    EXPECT_EQ(source->LecturesSousAttente, 1);
    EXPECT_EQ(Cadre->NombreAttentes(), 1);
    EXPECT_FALSE(AttenteVisible()) << "the wait window is gone once the page is read";

    // Page 2 needs archive 2 alone (archive 1 was read just before): one
    // reading, however long, is over before any window would show.
    Cadre->BtnSuivantClick();
    EXPECT_EQ(Lignes(), 500u);
    // NombreAttentes adds up over the life of the frame, so an unchanged 1 means that this page
    // made no window.
    EXPECT_EQ(Cadre->NombreAttentes(), 1);

    // A lasting reading that fails: its window goes with it.
    source->EchecDes = 1;
    Cadre->BtnRafraichirClick();
    // The live journal was read before archive 1 failed, yet none of its 700 entries is kept: a
    // page is shown whole or not at all.
    EXPECT_EQ(Lignes(), 0u);
    EXPECT_EQ(Cadre->NombreAttentes(), 2);
    EXPECT_FALSE(AttenteVisible()) << "a failed reading takes its wait window away too";

    // Quick again: no window.
    source->EchecDes = -1;
    // Both settings are put back, since the source object is the same throughout the test.
    source->DureeLecture = 0;
    Cadre->BtnRafraichirClick();
    EXPECT_EQ(Lignes(), 700u);
    EXPECT_EQ(Cadre->NombreAttentes(), 2);
}

TEST_F(FrameJournalDesEvenementsTest, LesBoutonsMontrentLeursImagesEtLeursGlyphes) {
    EXPECT_EQ(U8(Cadre->BtnAssistance->ImageRessource()), "EnvoyerJournalSav");
    EXPECT_EQ(U8(Cadre->BtnAssistance->Hint),
              "Envoyer le journal d'évènements à l'assistance d'VELMONT");
    EXPECT_EQ(U8(Cadre->BtnPrecedent->Hint), "Précédents");
    EXPECT_EQ(U8(Cadre->BtnSuivant->Hint), "Suivants");
    // The pictures are the program's: each level's and the support
    // button's are found, with their masters for dense screens.
    for (const char16_t* nom : {u"EvenementInformation", u"EvenementAvertissement",
                                u"EvenementErreur", u"EnvoyerJournalSav"}) {
        // The empty suffix gives the picture itself, the other its master, which makes 8 loads for
        // the 4 names. EXPECT lets the loop go on after a missing picture, and the name is
        // printed.
        for (const String& suffixe : {String(), String(kSuffixeMaitreDouble)}) {
            TVXPngImage image;
            EXPECT_NO_THROW(image.LoadFromResourceNameNoDPI(nom + suffixe)) << U8(nom + suffixe);
            EXPECT_GT(image.Width(), 0) << U8(nom + suffixe);
        }
    }
}

TEST_F(FrameJournalDesEvenementsTest, LeMessagePrendLaLargeurEnPlusLesAutresGardentLaLeur) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{3}});
    // The width a column has now in the list, to be set against propre, its default width at the
    // current DPI.
    const auto largeur = [&](const char16_t* ANom) {
        return Cadre->ListeEvenements->GetLargeurColonneParNom(ANom);
    };
    const auto propre = [&](const char16_t* ANom) {
        return Cadre->ListeEvenements->GetColonneParNom(ANom)->LargeurDefaultAuDPI();
    };
    // Too narrow for every column: the message keeps its own width.
    Cadre->SetBounds(0, 0, 600, 420);
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    EXPECT_EQ(largeur(kColonneJournalMessage), propre(kColonneJournalMessage));

    // The others keep their own width, or their title's when it is wider.
    Cadre->SetBounds(0, 0, 1200, 420);
    // Resizing alone shares out the widths again, without another Show. These four values are the
    // reference for the rest of the test.
    const int message = largeur(kColonneJournalMessage);
    const int date = largeur(kColonneJournalDate);
    const int niveau = largeur(kColonneJournalNiveau);
    const int categorie = largeur(kColonneJournalCategorie);
    EXPECT_GT(message, propre(kColonneJournalMessage));
    EXPECT_GE(date, propre(kColonneJournalDate));
    EXPECT_GE(niveau, propre(kColonneJournalNiveau));
    EXPECT_GE(categorie, propre(kColonneJournalCategorie));
    // The margin of 20 leaves room for a title wider than the column's default, but not for a
    // share of the extra width.
    EXPECT_LT(categorie, propre(kColonneJournalCategorie) + 20);

    Cadre->SetBounds(0, 0, 1400, 420);
    // From 1200 to 1400 the frame gains 200 pixels, all expected in this one column.
    EXPECT_EQ(largeur(kColonneJournalMessage), message + 200)
        << "the extra width goes to the message";
    EXPECT_EQ(largeur(kColonneJournalDate), date);
    EXPECT_EQ(largeur(kColonneJournalNiveau), niveau);
    EXPECT_EQ(largeur(kColonneJournalCategorie), categorie);

    // Without the category the date keeps its width, and the message takes
    // the category's (and the grid line between them).
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {u"HIST"});
    EXPECT_EQ(largeur(kColonneJournalDate), date);
    // The frame is still 1400 wide, hence the 200 kept in the sum. The tolerance of 2 covers the
    // grid line that goes with the hidden column.
    EXPECT_NEAR(largeur(kColonneJournalMessage), message + 200 + categorie, 2);

    // A category longer than its column widens it, the message giving way.
    source->TexteEntrees =
        "<EVENT><CATEGORIE>CATEGORIE_DE_PLUSIEURS_MOTS</CATEGORIE><STATUT>0</STATUT>"
        "<MESSAGE>m</MESSAGE></EVENT>";
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    // What the category gains over its former width the message loses: a category 60 pixels wider
    // leaves a message 60 narrower, within the same tolerance.
    const int longue = largeur(kColonneJournalCategorie);
    EXPECT_GT(longue, categorie + 40);
    EXPECT_NEAR(largeur(kColonneJournalMessage), message + 200 + categorie - longue, 2);
}

TEST_F(FrameJournalDesEvenementsTest, UneSeuleCategorieCacheLaColonneCategorie) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{3}});
    // An empty list means all categories, so the column is needed there as it is for two. The
    // hiding case comes first, so the second case also checks that the same frame brings the
    // column back.
    const struct {
        TypeCategoriesJournal Categories;
        bool Visible;
    } cas[] = {{{u"HIST"}, false}, {{}, true}, {{u"HIST", u"SECURITE"}, true}};
    for (const auto& c : cas) {
        Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), c.Categories);
        EXPECT_EQ(Cadre->ListeEvenements->EstColonneVisibleParNom(kColonneJournalCategorie),
                  c.Visible)
            << c.Categories.size() << " categories";
        // HIST is kept by all three choices, so the rows do not change with the column.
        EXPECT_EQ(Lignes(), 3u);
    }
}

TEST_F(FrameJournalDesEvenementsTest, LesCellulesEtLesBullesDUneEntree) {
    // A live journal with no generated entries. It still has to exist, or index 0 would be out of
    // range and the given entries would not be served.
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

    // Rows run newest first, so the third EVENT is row 1 and the first is row 3. A date that
    // cannot be read gives question marks, unlike an empty one, and level 7 has neither picture
    // nor hint.
    EXPECT_EQ(Cellule(kColonneJournalDate, 1), "???");
    EXPECT_EQ(Cellule(kColonneJournalNiveau, 1), "");
    EXPECT_EQ(U8(Cadre->HintCellule(kColonneJournalNiveau, 1)), "");

    EXPECT_EQ(Cellule(kColonneJournalDate, 2), "") << "an empty DATE shows nothing";
    // The cell puts a space in place of the line break, which the hint keeps. The break is written
    // as character references in the XML, since a parser would turn a literal CR LF into a single
    // LF.
    EXPECT_EQ(Cellule(kColonneJournalMessage, 2), "ligne un ligne deux");
    EXPECT_EQ(U8(Cadre->HintCellule(kColonneJournalMessage, 2)), "ligne un\r\nligne deux");
    EXPECT_EQ(Cellule(kColonneJournalNiveau, 2), "EvenementAvertissement");
    EXPECT_EQ(U8(Cadre->HintCellule(kColonneJournalNiveau, 2)), "Avertissement");

    // The entry has two CATEGORIE elements, A and then SECURITE.
    EXPECT_EQ(Cellule(kColonneJournalCategorie, 3), "SECURITE") << "the last category";
    EXPECT_EQ(Cellule(kColonneJournalNiveau, 3), "EvenementErreur");
    EXPECT_NE(Cellule(kColonneJournalDate, 3), "???");
    EXPECT_NE(Cellule(kColonneJournalDate, 3), "");
    // The message was escaped in the XML and comes back as HTML. Its hint carries a marker that
    // holds the width to draw it at.
    const String hint = Cadre->HintCellule(kColonneJournalMessage, 3);
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(hint)) << U8(hint);
    int largeur = 0;
    // Removes the marker and fills in largeur. As that starts at 0, the value checked next can
    // only come from this call.
    EXPECT_EQ(U8(VXHTMLUtils::RetirerMarqueurHTML(hint, largeur, 0)), "<!doctype html><p>x</p>");
    EXPECT_EQ(largeur, kLargeurHintHtmlJournal);
}

TEST_F(FrameJournalDesEvenementsTest, UnDescripteurMontreLExtractionSurUneSeulePage) {
    // The journals would give two pages; the extraction says more than
    // exists after it, which a page of journals would follow.
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{700}, {500}});
    source->Extraction =
        "<ROOT><JOURNALSUIVANT>true</JOURNALSUIVANT><EVENTS>"
        "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>x:0</MESSAGE></EVENT>"
        "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>x:1</MESSAGE></EVENT>"
        "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>x:2</MESSAGE></EVENT>"
        "</EVENTS></ROOT>";
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {u"HIST"}, u"Base=Planning", {}, {},
                {});
    // The descriptor reaches the source unchanged, and once only.
    EXPECT_EQ(source->Descripteurs, std::vector<String>{u"Base=Planning"});
    EXPECT_TRUE(source->Demandes.empty()) << "an extraction reads no journal";
    // Three rows, not 700: the entries come from the extraction alone, in the same newest-first
    // order as a page of journals.
    ASSERT_EQ(Lignes(), 3u);
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "x:2") << "the newest entry first";
    EXPECT_EQ(Cellule(kColonneJournalMessage, 3), "x:0");
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "1");
    EXPECT_FALSE(Cadre->BtnSuivant->Enabled()) << "an extraction is one page";
    EXPECT_FALSE(Cadre->BtnPrecedent->Enabled());

    // Refreshing reads the extraction again, not the live journal.
    Cadre->BtnRafraichirClick();
    EXPECT_EQ(source->Descripteurs.size(), 2u);
    EXPECT_TRUE(source->Demandes.empty());
    EXPECT_EQ(Lignes(), 3u);

    // An empty descriptor pages through the journals.
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {}, String(), {}, {}, {});
    // The same frame leaves the extraction when it is shown again without a descriptor, and the
    // next page becomes available as usual.
    EXPECT_EQ(Lignes(), 700u);
    EXPECT_TRUE(Cadre->BtnSuivant->Enabled());
    EXPECT_EQ(source->Descripteurs.size(), 2u) << "no extraction without a descriptor";
}

TEST_F(FrameJournalDesEvenementsTest, UneSourceQuiEchoueLaisseLaListeVide) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{5}, {5}});
    Cadre->Show(RefPtr<ISourceJournalEvenements>(source.get()), {});
    // Both journals fit on one page, which gathers them: 5 + 5 rows.
    ASSERT_EQ(Lignes(), 10u);
    source->Echec = true;
    Cadre->BtnRafraichirClick();
    // The rows shown before the failure are dropped too, so an old page cannot pass for a fresh
    // one. The page number is emptied as well, and both buttons are disabled.
    EXPECT_EQ(Lignes(), 0u);
    EXPECT_EQ(Cellule(kColonneJournalMessage, 1), "(no cell)");
    EXPECT_EQ(U8(Cadre->LabelIndex->Caption()), "");
    EXPECT_FALSE(Cadre->BtnPrecedent->Enabled());
    EXPECT_FALSE(Cadre->BtnSuivant->Enabled());
    EXPECT_TRUE(Cadre->ListeEvenements->GetZoneLibre()->Occupee());
    // The list says that there is no event; the text of the exception is not shown there.
    EXPECT_EQ(U8(Cadre->ListeEvenements->GetZoneLibre()->Caption()), "Aucun événement");
    EXPECT_FALSE(AttenteVisible()) << "a failed reading takes its wait window away too";

    source->Echec = false;
    // A failure leaves nothing behind that would block the next reading: the rows return and the
    // message goes.
    Cadre->BtnRafraichirClick();
    EXPECT_EQ(Lignes(), 10u);
    EXPECT_FALSE(Cadre->ListeEvenements->GetZoneLibre()->Occupee());
}

TEST_F(FrameJournalDesEvenementsTest, LaFicheModaleMontreLeJournalAussiLargeQueSesColonnes) {
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{4}});
    // Created without an owner, so the unique_ptr is what frees the form.
    std::unique_ptr<TFicheModaleJournalEvenements> fiche(
        CreerVXForm<TFicheModaleJournalEvenements>(nullptr));
    EXPECT_EQ(U8(fiche->Caption()), "Journal des événements");
    EXPECT_EQ(U8(fiche->BtnFermer->Caption()), "Fermer");
    ASSERT_NE(fiche->Cadre, nullptr);
    EXPECT_EQ(fiche->Cadre->Parent(), fiche.get());
    std::size_t lignes = 0;
    int largeurListe = 0;
    // Show below is modal and returns only once the form is closed, so the checks made while it is
    // open are queued first and run inside its event loop. Without the click at the end the test
    // would hang. The locals captured by reference are still alive then.
    QTimer::singleShot(0, [&] {
        lignes = fiche->Cadre->Pages().Nombre();
        largeurListe = fiche->Cadre->ListeEvenements->ClientWidth();
        Capturer(*fiche, "fiche-modale-journal");
        fiche->BtnFermer->Click();
    });
    // Closing with the button counts as a cancel.
    EXPECT_EQ(fiche->Show(RefPtr<ISourceJournalEvenements>(source.get()), {u"HIST"}), mrCancel);
    EXPECT_EQ(lignes, 4u);
    // A single reading: with no older journal announced, the frame does not ask for index 1.
    ASSERT_EQ(source->Demandes.size(), 1u);
    EXPECT_EQ(source->Demandes[0].first, TypeCategoriesJournal{u"HIST"});
    // Measured while the form was open. The list must be at least as wide as its columns together,
    // or a column would be cut off.
    EXPECT_GE(largeurListe, fiche->Cadre->LargeurTotaleColonnes()) << "every column shows whole";
}

TEST_F(FrameJournalDesEvenementsTest, LaPieceJointeEstLeJournalVivantDeToutesLesCategories) {
    // The live journal holds 2 HIST entries and receives one of SECURITE below; the archive holds
    // 4, which must not be found in the attachment.
    RefPtr<TSourceEssai> source = Creer<TSourceEssai>(std::vector<Journal>{{2, "HIST"}, {4}});
    source->TexteEntrees =
        "<EVENT><CATEGORIE>SECURITE</CATEGORIE><STATUT>0</STATUT><MESSAGE>s</MESSAGE></EVENT>";
    RefPtr<TPieceJointeJournalEvenement> piece =
        Creer<TPieceJointeJournalEvenement>(RefPtr<ISourceJournalEvenements>(source.get()));
    EXPECT_EQ(U8(piece->GetNomFichier()), "JournalEvenements.xml");
    EXPECT_EQ(U8(piece->GetLibelle()), "le journal d'évènements");
    EXPECT_TRUE(piece->EstSelectionnee());
    // The attachment starts out selected; this checks that the choice can be taken back.
    piece->SetSelectionnee(false);
    EXPECT_FALSE(piece->EstSelectionnee());

    TMemoryStream flux;
    ASSERT_TRUE(piece->EcrireDansFlux(flux));
    ASSERT_EQ(source->Demandes.size(), 1u);
    // No category is named, which asks for all of them, and index 0 is the live journal.
    EXPECT_TRUE(source->Demandes[0].first.empty());
    EXPECT_EQ(source->Demandes[0].second, 0);
    RefPtr<IDOMDocument> d = CreerDocumentDOM();
    // The written bytes are parsed again, which checks that the attachment is a readable document
    // and not only that writing succeeded.
    d->Load(flux.GetContenu());
    // 2 + 1 entries; with the archive there would be 7.
    EXPECT_EQ(d->GetDocumentElement()->SelectNodes(u"EVENTS/EVENT").size(), 3u)
        << "both categories of the live journal, nothing of the archive";

    source->Echec = true;
    TMemoryStream autre;
    // The source's exception does not get out of EcrireDansFlux: the caller learns of the failure
    // by the result.
    EXPECT_FALSE(piece->EcrireDansFlux(autre));
}

TEST_F(FrameJournalDesEvenementsTest, LeBoutonJournalDuCadreDeMiseAJourOuvreLaVisionneuse) {
    // Setting an opener returns the one it replaces. The slot is emptied first, so that an opener
    // registered earlier cannot make the test pass.
    const TOuvreurJournalMaj ancien = DefinirOuvreurJournalMaj({});
    InscrireJournalMajConsole();
    // One call puts the former opener back and hands over the registered one. The slot is thus
    // restored before the check, and the opener is only tested for being set, not run.
    const TOuvreurJournalMaj inscrit = DefinirOuvreurJournalMaj(ancien);
    EXPECT_TRUE(static_cast<bool>(inscrit));
}

}  // namespace
}  // namespace vx::tests
