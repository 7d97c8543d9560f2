// The grid's debug views: the table appended to a cell's hint and the
// source window an HTML cell's debug button opens.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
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
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

// A column whose cells are the text "Dupont <row>".
class TColonneTexte : public TInfoColonne {
public:
    TColonneTexte() : TInfoColonne(u"Eleve", 120, u"") {
        TitreLong = u"Nom de l'élève";
        TitreCourt = u"Élève";
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = TypeInfosCell::CreateStd(Utf8VersUtf16("Dupont " + std::to_string(ANumero)),
                                          taLeftJustify, u"");
        return true;
    }
};

class DebugCellule : public GrilleFenetre {
protected:
    DebugCellule() {
        auto texte = std::make_unique<TColonneTexte>();
        Grille->AjouterColonne(std::move(texte));
        auto html = std::make_unique<tests::TColonneHtml>(u"<b>Dupont</b>");
        Html = html.get();
        Html->Grille = Grille;
        Grille->AjouterColonne(std::move(html));
        Grille->SetRowCount(Grille->FixedRows() + 3);
    }
    ~DebugCellule() override {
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
        const TRect r = Grille->CellRect(ACol, ARow, false);
        const String t =
            Grille->TexteInfoDebugCellule(AHint, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        EXPECT_TRUE(VXHTMLUtils::EstTexteHTML(t));
        int largeur = -1;
        const String sans = VXHTMLUtils::RetirerMarqueurHTML(t, largeur, -1);
        // Marked with width 0.
        EXPECT_EQ(t, VXHTMLUtils::AjouterMarqueurHTML(sans, 0));
        return Utf16VersUtf8(sans);
    }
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
    const std::int32_t ligne = Grille->FixedRows() + 1;
    const std::string t = Texte(0, ligne, u"Un hint");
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

TEST_F(DebugCellule, SansSourceNiHintNiCellule) {
    Montrer();
    const std::int32_t ligne = Grille->FixedRows();
    const std::string t = Texte(0, ligne, u"");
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
    const std::string t = Texte(1, Grille->FixedRows(), u"h");
    EXPECT_NE(t.find(Ligne("ClassName", "TColonneHtml")), std::string::npos);
    EXPECT_NE(t.find(Ligne("DessinerCellule", "")), std::string::npos);
    EXPECT_EQ(t.find("Info Cells"), std::string::npos);
}

TEST_F(DebugCellule, UnHintHtmlPerdSonMarqueurHorsColonneTableVide) {
    Montrer();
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
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/bulle-debug-cellule.png"));
}

TEST_F(DebugCellule, LeBoutonOuvreLeSourceEtChaqueApplicationMetAJourLaCellule) {
    RefPtr<TBoucleQt> boucle = Creer<TBoucleQt>();
    RefPtr<IBouclePrincipale> ancienne =
        DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(boucle.get()));
    tests::TOptionDebug debug(true);
    AvecSource();
    Montrer();
    ASSERT_FALSE(Grille->BoutonsDebugHtml().empty());
    auto* bouton = dynamic_cast<THtmlDebugButton*>(Grille->BoutonsDebugHtml().front());
    ASSERT_NE(bouton, nullptr);
    THtmlDocument* doc = bouton->Document();
    std::string montre;
    std::vector<std::string> apresApplication;
    BouclePrincipale()->Poster([&] {
        auto* f = dynamic_cast<TShowSourceForm*>(FormeActive());
        ASSERT_NE(f, nullptr);
        montre = Utf16VersUtf8(f->Memo->Text());
        for (const char16_t* html : {u"<i>un</i>", u"<u>deux</u>"}) {
            f->Memo->SetText(html);
            f->BtnApply->Click();
            apresApplication.push_back(Utf16VersUtf8(doc->HTMLString()));
        }
        f->SetModalResult(mrCancel);
    });
    Grille->OnShowSourceButtonClick(bouton);
    DefinirBouclePrincipale(ancienne);
    EXPECT_EQ(montre, "<b>\r\n  Dupont\r\n</b>");
    EXPECT_EQ(apresApplication, (std::vector<std::string>{"<i>un</i>", "<u>deux</u>"}));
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
        TCellButton bouton(Grille, Grille->GetCanvasDessin(), Grille->GetCanvasControle(),
                           TypeInfoChar::CreateBasic(0xF188, clBlack, efsNormal, rNormal));
        bouton.SetBounds(10, 20, 16, 16);
        bouton.SetVisible(true);
        // As the grid does before routing a press.
        bouton.SetZoneHote(Grille->ClientToScreen({0, 0}));
        bouton.SetPopupMenu(AMenu);
        bouton.SetOnClick([this](TObject*) { ++Clics; });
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
    EXPECT_EQ(Clics, 2);
    EXPECT_EQ(menuListes->Ouvertures.size(), 1u);
    // No menu at all: only the handler.
    Cliquer(nullptr);
    EXPECT_EQ(Clics, 3);
}

}  // namespace
}  // namespace vx
