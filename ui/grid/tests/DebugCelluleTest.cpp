// The grid's debug views: the table appended to a cell's hint and the
// source window an HTML cell's debug button opens.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/tests/OptionDebugEssai.h"
#include "ui/forms/sourcehtml/FicheSourceHtml.h"
#include "ui/forms/sourcehtml/MemoHtmlDebug.h"
#include "ui/grid/moteur/BoutonsCellule.h"
#include "ui/grid/tests/ColonneHtmlEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

// A column whose cells are the text "Dupont <row>".
class TColonneTexte : public TInfoColonne {
public:
    // Name, long title and short title all differ, so a debug row showing the wrong one cannot
    // pass.
    TColonneTexte() : TInfoColonne(u"Eleve", 120, u"") {
        TitreLong = u"Nom de l'élève";
        TitreCourt = u"Élève";
    }
    // The text follows the record number, not the grid row: record 2 reads "Dupont 2" however many
    // fixed rows stand above it.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = TypeInfosCell::CreateStd(Utf8VersUtf16("Dupont " + std::to_string(ANumero)),
                                          taLeftJustify, u"");
        return true;
    }
};

// Grid with a text column at index 0, an HTML column at index 1 and three data rows. It starts
// without a source, so a test that needs records calls AvecSource before showing the grid.
class DebugCellule : public GrilleFenetre {
protected:
    DebugCellule() {
        auto texte = std::make_unique<TColonneTexte>();
        Grille->AjouterColonne(std::move(texte));
        auto html = std::make_unique<tests::TColonneHtml>(u"<b>Dupont</b>");
        // The raw pointer is taken before the move, which empties the unique_ptr. The column
        // belongs to the grid from then on, so Html must not be used once the form is gone.
        Html = html.get();
        Html->Grille = Grille;
        Grille->AjouterColonne(std::move(html));
        Grille->SetRowCount(Grille->FixedRows() + 3);
    }
    ~DebugCellule() override {
        // The source is detached while the grid still exists, then the form is freed here rather
        // than by the base class. Members of this class are destroyed before those of the base, so
        // waiting for the base would drop Source while the form was still alive.
        Grille->SetInterfaceur(nullptr);
        Forme.reset();
        Pomper();
    }
    void AvecSource() {
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
    }
    // The debug text of the middle of cell (ACol, ARow), marker taken off.
    std::string Texte(std::int32_t ACol, std::int32_t ARow, const String& AHint) {
        // The point is the centre of the cell's rectangle, in grid coordinates: a cell from 0 to
        // 120 is probed at 60, well away from its border lines.
        const TRect r = Grille->CellRect(ACol, ARow, false);
        const String t =
            Grille->TexteInfoDebugCellule(AHint, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        EXPECT_TRUE(VXHTMLUtils::EstTexteHTML(t));
        int largeur = -1;
        // Stripping the marker and adding it again with width 0 must give back the same string.
        // This pins the marker's width without depending on how the marker is written.
        const String sans = VXHTMLUtils::RetirerMarqueurHTML(t, largeur, -1);
        // Marked with width 0.
        EXPECT_EQ(t, VXHTMLUtils::AjouterMarqueurHTML(sans, 0));
        return Utf16VersUtf8(sans);
    }
    // Expected markup is spelled out by hand here, in Ligne and in kDebut, and compared literally.
    // A change of style or label in the grid's output has to be repeated in them.
    static std::string Entete(const std::string& ATitre) {
        return "<tr><th colspan=\"2\" style=\"font-weight: bold; background-color: gray; "
               "color: white;\">" +
               ATitre + "</th></tr>";
    }
    static std::string Ligne(const std::string& ALibelle, const std::string& AValeur) {
        return "<tr><td>" + ALibelle + "</td><td>" + AValeur + "</td></tr>";
    }

    tests::TColonneHtml* Html = nullptr;
    RefPtr<tests::TSourceLignesEssai> Source;
};

constexpr const char* kDebut =
    "<table style=\"border: 1px black solid; font-family: courier new; margin-top: 12px;\">";

TEST_F(DebugCellule, CelluleTexteAvecSourceToutesLesSections) {
    AvecSource();
    Montrer();
    // Second data row. Coord reports the grid row, fixed rows included, while Rang and Numero
    // count data rows from 1, hence the 2 in both and in "Dupont 2".
    const std::int32_t ligne = Grille->FixedRows() + 1;
    const std::string t = Texte(0, ligne, u"Un hint");
    // The whole text is compared, so the order of the sections and the absence of anything between
    // them are checked too.
    const std::string attendu =
        std::string("Un hint") + kDebut + Entete("Info colonne") +
        Ligne("ClassName", "TColonneTexte") + Ligne("Nom", "Eleve") +
        Ligne("Titre Long", "Nom de l'élève") + Ligne("Titrel Court", "Élève") +
        Entete("DrawCell") + Ligne("Coord", "Col 0, Row " + std::to_string(ligne)) +
        Ligne("Rang", "2") + Entete("Interfaceur liste") + Ligne("Numero", "2") +
        Ligne("GestionParente", "False") + Entete("Info Cells") + Ligne("TypeInfoCell", "dwTexte") +
        Ligne("ToString", "Dupont 2") + Ligne("ExportCSV", "Dupont 2") + "</table>";
    EXPECT_EQ(t, attendu);
}

// A column of glyphs: row 1 without badge, row 2 with a lock badge.
class TColonneGlyphe : public TInfoColonne {
public:
    TColonneGlyphe() : TInfoColonne(u"Etat", 60, u"") {}
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        // Both records use the same glyph, so the lock is what sets their debug names apart.
        const TypeInfoChar glyphe =
            ANumero == 2 ? TypeInfoChar::CreateFull(0xF188, fsLock, vaTop, fcNone, efsNormal)
                         : TypeInfoChar::CreateBasic(0xF188, clBlack, efsNormal, rNormal);
        AInfos = TypeInfosCell::CreateOrnafontInfos(glyphe, taCenter, vaCenter, u"", taLeftJustify);
        return true;
    }
};

TEST_F(DebugCellule, LeNomDUnGlypheEstSuiviDeCeluiDeSonBadge) {
    // Added after the fixture's two columns, it gets index 2, the column probed below.
    Grille->AjouterColonne(std::make_unique<TColonneGlyphe>());
    AvecSource();
    Montrer();
    const std::string glyphe = Utf16VersUtf8(NomGlypheOrnafont(0xF188));
    const std::string cadenas = Utf16VersUtf8(NomGlypheOrnafont(0xF023));
    // An empty name would leave little to look for in the searches below, so the test stops here
    // instead.
    ASSERT_FALSE(glyphe.empty());
    ASSERT_FALSE(cadenas.empty());
    const std::int32_t premiere = Grille->FixedRows();
    const std::string sans = Texte(2, premiere, u"h");
    const std::string avec = Texte(2, premiere + 1, u"h");
    // The ", " right after the glyph's name closes the value: a badge would put ":" there, so this
    // search also proves that the first row shows none.
    EXPECT_NE(sans.find(Ligne("ElementInfo", glyphe + ", ")), std::string::npos) << sans;
    EXPECT_NE(avec.find(Ligne("ElementInfo", glyphe + ":" + cadenas + ", ")), std::string::npos)
        << avec;
}

TEST_F(DebugCellule, SansSourceNiHintNiCellule) {
    Montrer();
    const std::int32_t ligne = Grille->FixedRows();
    const std::string t = Texte(0, ligne, u"");
    // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
    // with" test: the placeholder takes the place of the empty hint.
    EXPECT_EQ(t.rfind("<i>Pas de hint sur place suffisante</i>", 0), 0u) << t;
    EXPECT_NE(t.find(Entete("Info colonne")), std::string::npos);
    EXPECT_NE(t.find(Entete("DrawCell")), std::string::npos);
    EXPECT_EQ(t.find("Interfaceur liste"), std::string::npos);
    // Without a source no record is known: the cell is the column's to draw.
    EXPECT_NE(t.find(Ligne("DessinerCellule", "")), std::string::npos);
    EXPECT_EQ(t.find("Info Cells"), std::string::npos);
}

TEST_F(DebugCellule, ColonneQuiDessineElleMeme) {
    AvecSource();
    Montrer();
    // A source is present this time, so the missing cell details come from the column drawing its
    // own cells and not from an unknown record.
    const std::string t = Texte(1, Grille->FixedRows(), u"h");
    EXPECT_NE(t.find(Ligne("ClassName", "TColonneHtml")), std::string::npos);
    EXPECT_NE(t.find(Ligne("DessinerCellule", "")), std::string::npos);
    EXPECT_EQ(t.find("Info Cells"), std::string::npos);
}

TEST_F(DebugCellule, UnHintHtmlPerdSonMarqueurHorsColonneTableVide) {
    Montrer();
    // The hint comes in marked with width 200 and the result is marked with 0: the old marker is
    // removed rather than left in the middle of the text.
    const String hint = VXHTMLUtils::AjouterMarqueurHTML(u"<b>h</b>", 200);
    // Right of the last column.
    const String t = Grille->TexteInfoDebugCellule(hint, 395, 30);
    EXPECT_EQ(t, VXHTMLUtils::AjouterMarqueurHTML(
                     Utf8VersUtf16(std::string("<b>h</b>") + kDebut + "</table>"), 0));
}

TEST_F(DebugCellule, ImageDUneBulleAvecLaTable) {
    AvecSource();
    Montrer();
    const TRect c = Grille->CellRect(0, Grille->FixedRows(), false);
    const String texte = Grille->TexteInfoDebugCellule(u"Dupont 1", c.Left + 5, c.Top + 5);
    TVXHintCommun bulle;
    const TRect r = bulle.CalcHintRect(2000, texte, nullptr);
    // The table lays out below the hint: far taller than one line.
    EXPECT_GT(r.Hauteur(), 10 * Grille->DefaultRowHeight() / 2);
    const QImage image = bulle.Rendu().Bitmap.Image();
    ASSERT_FALSE(image.isNull());
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // QImage::save does not create folders, so the path is made first; mkpath also succeeds when
    // the folder already exists.
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/bulle-debug-cellule.png"));
}

// The source window opens from the main loop once the click is over; these
// tests turn the loop themselves.
class DebugCelluleBoucle : public DebugCellule {
protected:
    DebugCelluleBoucle()
        : Boucle(Creer<TBoucleQt>()),
          Ancienne(DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(Boucle.get()))) {}
    // Runs before the base destructor, so the form is torn down with the former main loop back in
    // place.
    ~DebugCelluleBoucle() override { DefinirBouclePrincipale(Ancienne); }

    // Returns null when the last painting made no debug button, so callers assert on it. The
    // pointer lasts until the next paint pass, which frees the buttons.
    THtmlDebugButton* PremierBouton() {
        if (Grille->BoutonsDebugHtml().empty()) return nullptr;
        return dynamic_cast<THtmlDebugButton*>(Grille->BoutonsDebugHtml().front());
    }
    // Posts a task that waits for the source window, hands it to
    // AEnFenetre and closes it; true once done.
    std::shared_ptr<bool> Guetter(std::function<void(TShowSourceForm&)> AEnFenetre) {
        // Shared by the posted task and the test: the task sets it once the window is found, and
        // Tourner sets it when it gives up.
        auto fait = std::make_shared<bool>(false);
        // Held through a shared pointer so that the task can post itself again from inside its own
        // body.
        auto guetteur = std::make_shared<std::function<void()>>();
        *guetteur = [fait, guetteur, AEnFenetre] {
            // A task still queued after Tourner has given up ends here, without touching a window
            // and without posting itself again.
            if (*fait) return;
            auto* f = dynamic_cast<TShowSourceForm*>(FormeActive());
            if (!f) {
                // The window is not there yet: look again on a later turn of the loop.
                BouclePrincipale()->Poster(*guetteur);
                return;
            }
            *fait = true;
            // The flag is already set at this point, so loop turns taken while the callback runs
            // cannot enter it a second time.
            AEnFenetre(*f);
            f->SetModalResult(mrCancel);
        };
        BouclePrincipale()->Poster(*guetteur);
        return fait;
    }
    // Turns the loop until AFait, at most 20 turns; the watch then stops.
    void Tourner(const std::shared_ptr<bool>& AFait) {
        // The limit keeps a window that never opens from hanging the test. It also gives the test
        // expecting no window a definite end.
        for (int i = 0; i < 20 && !*AFait; ++i) Boucle->TraiterUnTour(nullptr, 1);
        *AFait = true;
    }

    RefPtr<TBoucleQt> Boucle;
    RefPtr<IBouclePrincipale> Ancienne;
};

TEST_F(DebugCelluleBoucle, LeBoutonOuvreLeSourceEtChaqueApplicationMetAJourLaCellule) {
    // Declared before Montrer, so the option is already on when the grid first paints and makes
    // its buttons.
    tests::TOptionDebug debug(true);
    AvecSource();
    Montrer();
    THtmlDebugButton* bouton = PremierBouton();
    ASSERT_NE(bouton, nullptr);
    // Taken while the button is known to be alive. The checks below read the document through this
    // pointer and no longer need the button, which a repaint may free.
    THtmlDocument* doc = bouton->Document();
    std::string montre;
    std::vector<std::string> apresApplication;
    Grille->OnShowSourceButtonClick(bouton);
    EXPECT_EQ(dynamic_cast<TShowSourceForm*>(FormeActive()), nullptr)
        << "nothing opens inside the click";
    Tourner(Guetter([&](TShowSourceForm& f) {
        montre = Utf16VersUtf8(f.Memo->Text());
        // Two texts are applied in the same window, which shows that applying neither closes it
        // nor works just once.
        for (const char16_t* html : {u"<i>un</i>", u"<u>deux</u>"}) {
            f.Memo->SetText(html);
            f.BtnApply->Click();
            apresApplication.push_back(Utf16VersUtf8(doc->HTMLString()));
        }
    }));
    // The memo shows a laid-out form of the cell's source: "<b>Dupont</b>" becomes three
    // CRLF-separated lines with the text indented by two spaces.
    EXPECT_EQ(montre, "<b>\r\n  Dupont\r\n</b>");
    EXPECT_EQ(apresApplication, (std::vector<std::string>{"<i>un</i>", "<u>deux</u>"}));
}

TEST_F(DebugCelluleBoucle, UnRepeintPendantLaFenetreNeTouchePasLeBoutonClique) {
    tests::TOptionDebug debug(true);
    AvecSource();
    Montrer();
    THtmlDebugButton* bouton = PremierBouton();
    ASSERT_NE(bouton, nullptr);
    const TRect r = bouton->GetBoundsRect();
    // Marks the clicked button. One made by a later paint pass is named DebugHtml, so the name
    // tells whether the button was replaced.
    bouton->SetName(u"Clique");
    bool vue = false, vueDansLeClic = false, remplace = false;
    bool dansLeClic = true;
    // Posted before the click: a window the click opened itself would show
    // it while the click still runs.
    const auto fait = Guetter([&](TShowSourceForm& f) {
        vue = true;
        // Samples whether Click had returned when the window appeared; dansLeClic turns false just
        // after that call.
        vueDansLeClic = dansLeClic;
        f.Memo->SetText(u"<i>nouveau</i>");
        f.BtnApply->Click();
        Grille->Repaint();  // the pass frees the clicked button
        // (Told apart by name: a new one may reuse the freed address.)
        THtmlDebugButton* nouveau = PremierBouton();
        remplace = nouveau && nouveau->GetNom() == u"DebugHtml";
    });
    // A click without a press before it does nothing, so the press comes first, one pixel inside
    // the button's corner.
    bouton->MouseDown(ssLeft, r.Left + 1, r.Top + 1);
    bouton->Click();
    dansLeClic = false;
    Tourner(fait);
    EXPECT_TRUE(vue);
    EXPECT_FALSE(vueDansLeClic) << "the window waited for the click to end";
    EXPECT_TRUE(remplace) << "the repaint made new buttons";
}

TEST_F(DebugCelluleBoucle, UnDocumentPartiAvantLOuvertureNOuvreRien) {
    tests::TOptionDebug debug(true);
    AvecSource();
    Montrer();
    THtmlDebugButton* bouton = PremierBouton();
    ASSERT_NE(bouton, nullptr);
    // The request is made while the document still exists; the rows are removed before the loop
    // has had a turn to open the window.
    Grille->OnShowSourceButtonClick(bouton);
    // No row left: the next pass draws no document.
    Grille->SetRowCount(Grille->FixedRows());
    Grille->Repaint();
    // Precondition of the test: with a document left, a window could rightly open and the final
    // check would mean nothing.
    ASSERT_TRUE(Grille->DocumentsHtml().empty());
    bool vue = false;
    // Nothing sets the flag here, so the loop turns its full 20 times before the absence of a
    // window is accepted.
    Tourner(Guetter([&](TShowSourceForm&) { vue = true; }));
    EXPECT_FALSE(vue);
}

// Menus that note where they were asked to open, without showing.
template <typename TMenu>
class TMenuNote : public TMenu {
public:
    void Popup(int X, int Y) override { Ouvertures.push_back({X, Y}); }
    std::vector<TPoint> Ouvertures;
};

class BoutonCellule : public GrilleFenetre {
protected:
    // A pressed then clicked button at (10, 20), 16 pixels square.
    void Cliquer(TPopupMenu* AMenu, bool AAppuyer = true) {
        // A new button for every call, so no pressed state carries over from one case to the next;
        // Clics belongs to the fixture and adds up.
        TCellButton bouton(Grille, Grille->GetCanvasDessin(), Grille->GetCanvasControle(),
                           TypeInfoChar::CreateBasic(0xF188, clBlack, efsNormal, rNormal));
        bouton.SetBounds(10, 20, 16, 16);
        bouton.SetVisible(true);
        // As the grid does before routing a press.
        bouton.SetZoneHote(Grille->ClientToScreen({0, 0}));
        bouton.SetPopupMenu(AMenu);
        bouton.SetOnClick([this](TObject*) { ++Clics; });
        // (12, 22) lies inside the button, which covers 10 to 26 across and 20 to 36 down.
        if (AAppuyer) bouton.MouseDown(ssLeft, 12, 22);
        bouton.Click();
    }
    int Clics = 0;
};

TEST_F(BoutonCellule, OuvreLeMenuDesListesSousLuiSeulement) {
    Montrer();
    RefPtr<TMenuNote<TVXPopupMenu>> menuListes(Creer<TMenuNote<TVXPopupMenu>>());
    Cliquer(menuListes.get());
    EXPECT_EQ(Clics, 1);
    // The menu opens at the button's bottom left corner: x = 10, y = 20 + 16 = 36, converted to
    // screen coordinates.
    const TPoint attendu = Grille->ClientToScreen({10, 36});
    ASSERT_EQ(menuListes->Ouvertures.size(), 1u);
    EXPECT_EQ(menuListes->Ouvertures.front().X, attendu.X);
    EXPECT_EQ(menuListes->Ouvertures.front().Y, attendu.Y);

    // A plain window-layer menu is not opened; the handler still runs.
    RefPtr<TMenuNote<TPopupMenu>> autre(Creer<TMenuNote<TPopupMenu>>());
    Cliquer(autre.get());
    EXPECT_EQ(Clics, 2);
    EXPECT_TRUE(autre->Ouvertures.empty());

    // Not pressed: neither the handler nor the menu.
    Cliquer(menuListes.get(), false);
    // Both counts keep their earlier values, 2 clicks and 1 opening, although this menu did open
    // when the button was pressed.
    EXPECT_EQ(Clics, 2);
    EXPECT_EQ(menuListes->Ouvertures.size(), 1u);
    // No menu at all: only the handler.
    Cliquer(nullptr);
    EXPECT_EQ(Clics, 3);
}

}  // namespace
}  // namespace vx
