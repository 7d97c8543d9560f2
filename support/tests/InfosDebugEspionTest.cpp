// The structure spy's debug-information panel: the efficiency table, the
// sections a control's own debug texts and pop-up menu give, the seven
// boxes (Alt isolates one, the states go to the settings), the
// "Commandes debug" submenu, and how the spy finds what a control
// publishes.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "support/espion/FicheEspionStructureF11.h"
#include "support/espion/InfosDebugEspion.h"
#include "support/espion/ResolveurDebug.h"
#include "support/tests/EspionEssai.h"
#include "support/tests/OutilsSupportEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/html/DrawHTML.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Touches.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {

namespace {

std::string Texte(const String& S) {
    return Utf16VersUtf8(S);
}

std::string Titre(const char16_t* ANom) {
    return Texte(TitreSectionDebug(ANom));
}

// Where ANeedle starts in AText, npos when absent.
std::size_t Position(const String& AText, const std::string& ANeedle) {
    return Texte(AText).find(ANeedle);
}

// A panel that publishes what the test sets: debug texts (or no
// dictionary at all), commands, and a pop-up menu of its own.
class TPanneauDebug : public TVXSkinPanel {
public:
    using TVXSkinPanel::TVXSkinPanel;

    bool SansDictionnaire = false;
    TypeDicoDebug Textes;
    bool SansCommandes = false;
    std::vector<String> NomsCommandes{u"Premiere", u"Seconde"};
    std::vector<String> Executees;
    int Evenements = 0;
    RefPtr<TPopupMenu> Menu;

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) {
        if (AIid == ICommandesDebug::IID && SansCommandes) {
            *AObjet = nullptr;
            return E_NOINTERFACE;
        }
        return FInterfaces.Repondre(AIid, AObjet);
    }
    std::unique_ptr<TypeDicoDebug> GetInfosDebug() {
        if (SansDictionnaire) return nullptr;
        return std::make_unique<TypeDicoDebug>(Textes);
    }
    // The first commands run through Execute, the last one through its
    // event.
    TDbgCommandList GetCommandesDebug() {
        TDbgCommandList l;
        for (const String& nom : NomsCommandes)
            l.AddCommand(
                nom, [this](const TDbgCommand& C) { Executees.push_back(C.Name); }, 0);
        TDbgCommand parEvenement;
        parEvenement.Name = u"Par evenement";
        parEvenement.Event = [this](TControl*) { ++Evenements; };
        l.push_back(parEvenement);
        return l;
    }

private:
    TInterfacesDebugDe<TPanneauDebug> FInterfaces{*this};
};

void InscrireUneFois() {
    static const bool fait = [] {
        InscrireClasseDebug<TPanneauDebug>();
        InscrireMenuSurgissant<TPanneauDebug>(
            [](TPanneauDebug& P) -> TPopupMenu* { return P.Menu.get(); });
        return true;
    }();
    (void)fait;
}

// FormeDebug
//   Groupe          TVXSkinPanel: one label shown, three hidden
//     Vu, Cache1, Cache2, Cache3 (TVXLabel)
//   Publiant        TPanneauDebug, no child
//   Bouton          TVXFlatBoutonImage with an icon-font glyph
struct TFormeDebug {
    std::unique_ptr<TVXSkinForm> Forme;
    TVXSkinPanel* Groupe;
    TPanneauDebug* Publiant;
    TVXFlatBoutonImage* Bouton;

    TFormeDebug() : Forme(new TVXSkinForm(nullptr, u"Debug", 1)) {
        InscrireUneFois();
        Forme->SetName(u"FormeDebug");
        Forme->SetClientSize(400, 300);
        Groupe = PoserControle<TVXSkinPanel>(Forme.get(), u"Groupe", 0, 0, 300, 120);
        PoserControle<TVXLabel>(Groupe, u"Vu", 5, 5, 60, 20);
        for (const char16_t* nom : {u"Cache1", u"Cache2", u"Cache3"})
            PoserControle<TVXLabel>(Groupe, nom, 5, 30, 60, 20)->SetVisible(false);
        Publiant = PoserControle<TPanneauDebug>(Forme.get(), u"Publiant", 0, 130, 200, 60);
        Bouton = PoserControle<TVXFlatBoutonImage>(Forme.get(), u"Bouton", 210, 130, 30, 30);
        Bouton->SetCaractereOrnafont(0xF090, clNone);
        Forme->Show();
        Pomper();
    }
};

TypeChoixInfosDebug Choix(bool AEfficience, bool AImages, std::array<bool, 5> ACategories) {
    TypeChoixInfosDebug c;
    c.Efficience = AEfficience;
    c.Images = AImages;
    c.Categories = ACategories;
    return c;
}

constexpr std::array<bool, 5> kToutes{true, true, true, true, true};

// A 40 x 20 px red picture, as a data URI, shown ALargeur pixels wide.
String Image(int ALargeur) {
    return u"<img style=\"width: " + String(Utf8VersUtf16(std::to_string(ALargeur))) +
           u"px; height: 20px;\" src=\"data:image/png;base64,"
           u"iVBORw0KGgoAAAANSUhEUgAAACgAAAAUCAIAAABwJOjsAAAAJElEQVR4nO3NMQ0AAAwEofdvupVxCwk7uy3RrG"
           u"KxWCwWi8WJB336HQ594lo5AAAAAElFTkSuQmCC\">";
}

// The pixels of AImage in R that are plainly red.
int PixelsRouges(const QImage& AImage, const TRect& R) {
    int n = 0;
    for (int y = std::max(0, R.Top); y < std::min(AImage.height(), R.Bottom); ++y)
        for (int x = std::max(0, R.Left); x < std::min(AImage.width(), R.Right); ++x) {
            const QRgb p = AImage.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110) ++n;
        }
    return n;
}

class InfosDebugEspion : public TestOutilsSupport {
protected:
    InfosDebugEspion() { Params.Reset(); }
    ~InfosDebugEspion() override { DefinirLecteurModificateurs(nullptr); }

    std::unique_ptr<TFicheEspionStructureF11> Ouvrir(TControl* ACurseur) {
        return OuvrirEspion(Params, ACurseur);
    }

    TypeParametresF11 Params;
    TFormeDebug F;
};

}  // namespace

TEST(TexteEfficienceEspion, PartDesVisiblesEtSesCouleurs) {
    const std::string rouge =
        "<span style=\"font-weight: bold; background-color: red; color: white;\">";
    const std::string orange =
        "<span style=\"font-weight: bold; background-color: orange; color: white;\">";
    struct TCas {
        int Visibles, Invisibles;
        std::string Attendu;
    };
    const TCas cas[] = {
        {0, 0, "."},
        {1, 3, rouge + "25%</span>"},
        {29, 71, rouge + "29%</span>"},
        {3, 7, orange + "30%</span>"},
        {2, 3, orange + "40%</span>"},
        {1, 1, "50%"},
        {2, 1, "66%"},  // the integer part, not rounded
        {4, 0, "100%"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(Texte(TexteEfficience(c.Visibles, c.Invisibles)), c.Attendu)
            << c.Visibles << " / " << c.Invisibles;
}

TEST_F(InfosDebugEspion, EfficienceDesDescendantsParClasse) {
    const std::string html = Texte(HtmlEfficience(F.Groupe));
    // One class: one shown, three hidden, 25% in red; then the totals.
    EXPECT_NE(html.find("<tr><td style=\"text-align: left;\">TVXLabel</td><td>1</td><td>3</td>"
                        "<td><span style=\"font-weight: bold; background-color: red; color: "
                        "white;\">25%</span></td></tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<tr><th>1</th><th>1</th><th>3</th>"), std::string::npos) << html;
    EXPECT_EQ(html.rfind("<table border=\"1\" style=\"text-align: center;\">", 0), 0u);

    // A child shown by itself under a hidden parent is not visible; and a
    // count of 0 leaves its cell empty.
    auto* sous = PoserControle<TVXSkinPanel>(F.Groupe, u"Sous", 100, 5, 80, 60);
    PoserControle<TVXButton>(sous, u"Dedans", 2, 2, 40, 20);
    sous->SetVisible(false);
    const std::string avecSous = Texte(HtmlEfficience(F.Groupe));
    EXPECT_NE(avecSous.find("<td style=\"text-align: left;\">TVXButton</td><td></td><td>1</td>"),
              std::string::npos)
        << avecSous;
    EXPECT_NE(avecSous.find("<tr><th>3</th><th>1</th><th>5</th>"), std::string::npos) << avecSous;

    // No descendant: no table, the section keeps its title alone.
    EXPECT_TRUE(HtmlEfficience(F.Publiant).empty());
    F.Publiant->Textes.clear();
    const String panneau = HtmlInfosDebug(F.Publiant, Choix(true, true, {}));
    EXPECT_EQ(Texte(panneau), Titre(kTitreEfficience) + Titre(kTitreImages));
}

TEST_F(InfosDebugEspion, SectionsDesCategoriesCocheesEtMenuEnDernier) {
    F.Publiant->Textes[dgErreur] = u"<b>erreur publiée</b>";
    F.Publiant->Textes[dgInfos] = u"infos publiées";
    F.Publiant->Menu = Creer<TPopupMenu>();
    F.Publiant->Menu->Items().Add(NouvelElementMenu(u"Copier la ligne"));

    // "Erreur" unchecked: its text is not shown; "Menu" checked: the
    // control's menu comes after its own sections.
    const String html =
        HtmlInfosDebug(F.Publiant, Choix(false, false, {false, true, true, true, true}));
    EXPECT_EQ(Position(html, "erreur publiée"), std::string::npos);
    EXPECT_EQ(Position(html, Titre(u"Erreur")), std::string::npos);
    const std::size_t infos = Position(html, Titre(u"Infos") + "infos publiées");
    const std::size_t menu = Position(html, Titre(u"Menu"));
    ASSERT_NE(infos, std::string::npos) << Texte(html);
    ASSERT_NE(menu, std::string::npos) << Texte(html);
    EXPECT_LT(infos, menu);
    EXPECT_NE(Position(html, "Copier la ligne"), std::string::npos);
    EXPECT_EQ(Position(html, Titre(kTitreEfficience)), std::string::npos);

    // Checked again, "Erreur" comes first (the categories' order).
    const String tout = HtmlInfosDebug(F.Publiant, Choix(false, false, kToutes));
    EXPECT_LT(Position(tout, Titre(u"Erreur") + "<b>erreur publiée</b>"),
              Position(tout, Titre(u"Infos")));

    // "Menu" unchecked: no menu section.
    EXPECT_EQ(
        Position(HtmlInfosDebug(F.Publiant, Choix(false, false, {true, true, true, false, true})),
                 Titre(u"Menu")),
        std::string::npos);
}

TEST_F(InfosDebugEspion, MenuPublieOuAucunDictionnaire) {
    F.Publiant->Menu = Creer<TPopupMenu>();
    F.Publiant->Menu->Items().Add(NouvelElementMenu(u"Copier la ligne"));

    // A menu text of its own replaces the description of its menu.
    F.Publiant->Textes[dgInfosMenu] = u"menu décrit par le contrôle";
    const String publie = HtmlInfosDebug(F.Publiant, Choix(false, false, kToutes));
    EXPECT_NE(Position(publie, Titre(u"Menu") + "menu décrit par le contrôle"), std::string::npos);
    EXPECT_EQ(Position(publie, "Copier la ligne"), std::string::npos);

    // A control that answers with no dictionary gets no section at all,
    // the menu's included.
    F.Publiant->SansDictionnaire = true;
    EXPECT_TRUE(HtmlInfosDebug(F.Publiant, Choix(false, false, kToutes)).empty());

    // One that publishes no texts (a viewer) still shows its menu.
    auto* visionneuse =
        PoserControle<TVXHTMLViewer>(F.Forme.get(), u"Visionneuse", 250, 200, 100, 60);
    ASSERT_NE(visionneuse->PopupMenu(), nullptr);
    ASSERT_GT(visionneuse->PopupMenu()->Items().Count(), 0);
    EXPECT_FALSE(InfosDebugDe(visionneuse));
    const String vue = HtmlInfosDebug(visionneuse, Choix(false, false, kToutes));
    EXPECT_EQ(Texte(vue).rfind(Titre(u"Menu") + "<table cellpadding=\"0\">", 0), 0u) << Texte(vue);
}

TEST_F(InfosDebugEspion, ImagesDuControle) {
    const std::string html = Texte(DescriptionHTMLImagesControle(F.Bouton));
    EXPECT_EQ(html.rfind("<table border=\"1\">", 0), 0u) << html;
    EXPECT_NE(html.find("Ornafont"), std::string::npos);
    EXPECT_NE(html.find("#F090:"), std::string::npos) << html;
    EXPECT_EQ(html.find("PNG"), std::string::npos);

    // A text in place of a glyph is its own kind.
    F.Bouton->SetInfoCaractere(TypeInfoChar::CreateBaseString(u"AB", clNone, efsNormal));
    const std::string texte = Texte(DescriptionHTMLImagesControle(F.Bouton));
    EXPECT_NE(texte.find("<th colspan=\"4\">Texte</th>"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Ornafont"), std::string::npos);

    // None on a panel; its children only when asked for.
    EXPECT_TRUE(DescriptionHTMLImagesControle(F.Forme.get()).empty());
    EXPECT_NE(Texte(DescriptionHTMLImagesControle(F.Forme.get(), true)).find("Bouton"),
              std::string::npos);
}

TEST_F(InfosDebugEspion, ResolveurDesClassesDuKit) {
    auto fiche = Ouvrir(F.Publiant);
    // The kit's lists publish both; a plain panel nothing.
    EXPECT_TRUE(InfosDebugDe(fiche->TVControls));
    EXPECT_TRUE(CommandesDebugDe(fiche->TVControls));
    EXPECT_FALSE(InfosDebugDe(F.Groupe));
    EXPECT_FALSE(CommandesDebugDe(F.Groupe));
    EXPECT_EQ(MenuSurgissantDe(F.Groupe), nullptr);
    EXPECT_FALSE(InfosDebugDe(nullptr));
    // A class registered by its program answers through its own method.
    EXPECT_TRUE(InfosDebugDe(F.Publiant));
    F.Publiant->SansCommandes = true;
    EXPECT_FALSE(CommandesDebugDe(F.Publiant));
}

TEST_F(InfosDebugEspion, SousMenuCommandesDebug) {
    auto fiche = Ouvrir(F.Publiant);
    ASSERT_EQ(fiche->ControleSelectionne(), F.Publiant);
    TMenuItem& sous = *fiche->CmdDebug;
    ASSERT_EQ(sous.Count(), 3);
    EXPECT_EQ(sous.Items(0)->Caption, u"Premiere");
    EXPECT_EQ(sous.Items(1)->Caption, u"Seconde");
    EXPECT_EQ(sous.Items(2)->Caption, u"Par evenement");
    EXPECT_EQ(sous.Items(1)->Tag, 1);

    sous.Items(1)->Click();
    sous.Items(2)->Click();
    EXPECT_EQ(F.Publiant->Executees, (std::vector<String>{u"Seconde"}));
    EXPECT_EQ(F.Publiant->Evenements, 1);

    // The list is asked for again at the click: the command now at that
    // place runs; none when the control publishes no commands any more.
    F.Publiant->NomsCommandes = {u"Autre", u"Renommee"};
    sous.Items(1)->Click();
    EXPECT_EQ(F.Publiant->Executees, (std::vector<String>{u"Seconde", u"Renommee"}));
    F.Publiant->SansCommandes = true;
    sous.Items(0)->Click();
    EXPECT_EQ(F.Publiant->Executees.size(), 2u);

    // Another node: the submenu follows it (a plain panel has none).
    fiche->TVControls->SelectionnerNoeud(fiche->Espion().NoeudDeControle(F.Groupe));
    EXPECT_EQ(sous.Count(), 0);
    // The panel follows the node too.
    EXPECT_NE(Position(fiche->HtmlInfosDebugCourant(), "TVXLabel"), std::string::npos);
}

TEST_F(InfosDebugEspion, CasesDuPanneauEtAltClic) {
    Params.ShowEfficiency = true;
    Params.ShowPictures = false;
    Params.CheckBoxDebugState = {true, false, false, true, true};
    auto fiche = Ouvrir(F.Publiant);
    const std::vector<TVXCheckBox*> cases = fiche->CasesInfosDebug();
    ASSERT_EQ(cases.size(), 7u);
    const std::vector<std::string> legendes{
        "Images", "Efficience", "Erreur", "Recommandation", "InfoColonnes", "Menu", "Infos"};
    const std::vector<bool> depart{false, true, true, false, false, true, true};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Texte(cases[i]->Caption()), legendes[i]);
        EXPECT_EQ(cases[i]->Checked(), depart[i]) << legendes[i];
    }

    // A plain click changes that box alone and reaches the settings.
    fiche->CBDebug[dgErreur]->SetChecked(false);
    EXPECT_FALSE(Params.CheckBoxDebugState[dgErreur]);
    EXPECT_TRUE(Params.CheckBoxDebugState[dgInfos]);
    EXPECT_TRUE(fiche->CBEfficiency->Checked());

    // Alt held: "Menu" is left checked alone.
    DefinirLecteurModificateurs([] { return TShiftState(ssAlt); });
    fiche->CBDebug[dgInfosMenu]->SetChecked(false);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i]->Checked(), legendes[i] == "Menu") << legendes[i];
    EXPECT_EQ(Params.CheckBoxDebugState, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_FALSE(Params.ShowEfficiency);
    EXPECT_FALSE(Params.ShowPictures);
    // The panel follows: no efficiency section any more.
    EXPECT_EQ(Position(fiche->HtmlInfosDebugCourant(), Titre(kTitreEfficience)), std::string::npos);
    DefinirLecteurModificateurs(nullptr);

    // The next opening starts from these states.
    fiche.reset();
    auto suivante = Ouvrir(F.Publiant);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(suivante->CasesInfosDebug()[i]->Checked(), legendes[i] == "Menu") << legendes[i];
}

TEST_F(InfosDebugEspion, CasesSurDeuxRangeesQuandLaPlaceManque) {
    auto fiche = Ouvrir(F.Publiant);
    TVXSkinPanel* titre = fiche->PanelTitreInfosDebug;
    fiche->PanelFiltres->SetWidth(1200);
    fiche->DisposerTitreInfosDebug();
    const int uneRangee = titre->Height();
    const int haut = fiche->CBPictures->Top();
    for (TVXCheckBox* c : fiche->CasesInfosDebug()) EXPECT_EQ(c->Top(), haut);

    // Room for about half of them: two rows.
    const std::vector<TVXCheckBox*> cases = fiche->CasesInfosDebug();
    int total = 0, plusLarge = 0;
    for (TVXCheckBox* c : cases) {
        total += c->Width() + 4;
        plusLarge = std::max(plusLarge, c->Width() + 4);
    }
    const int largeur = total / 2 + plusLarge + 8;
    ASSERT_LT(largeur, total);
    fiche->PanelFiltres->SetWidth(largeur + (fiche->PanelFiltres->Width() - titre->ClientWidth()));
    fiche->DisposerTitreInfosDebug();
    EXPECT_EQ(titre->Height(), 2 * uneRangee);
    EXPECT_GT(cases.back()->Top(), cases.front()->Top());
    for (TVXCheckBox* c : cases) EXPECT_LE(c->Left() + c->Width(), titre->ClientWidth());

    fiche->PanelFiltres->SetWidth(1200);
    fiche->DisposerTitreInfosDebug();
    EXPECT_EQ(titre->Height(), uneRangee);
}

// A picture too wide for the panel is not laid out: its parent's zone
// says so in red, where the view shows it; a hidden one or one that fits
// says nothing.
TEST_F(InfosDebugEspion, ImageTropLargeSignaleeDansLeParent) {
    String lignes;
    for (int i = 1; i <= 40; ++i) lignes += u"<p>ligne</p>";
    // As in the pictures' table: a picture in a cell, its name beside it.
    // Then one alone in its block.
    F.Publiant->Textes[dgInfos] =
        lignes + u"<div>" + Image(40) + u"</div><div hidden>" + Image(900) +
        u"</div><table border=\"1\"><tr><td>Bouton</td><td>" + Image(900) +
        u"</td></tr><tr><td>Suivant</td><td>fin</td></tr></table><div>" + Image(900) + u"</div>";
    auto fiche = Ouvrir(F.Publiant);
    ASSERT_EQ(fiche->ControleSelectionne(), F.Publiant);
    TVXHTMLViewer& v = *fiche->HTMLViewer;
    ASSERT_LT(v.ClientWidth(), 900);
    auto capture = [&] {
        v.RefreshView();
        v.Update();
        return v.Widget()->grab().toImage();
    };
    // What the view shows is laid out: the end, where the pictures are.
    v.DefinirPosition(v.VertScrollBar().PositionMax());
    capture();
    const int d = v.VertScrollBar().Position();
    ASSERT_GT(d, 0);
    // The pictures in the document's order: the small one, the hidden
    // one, the one in the cell, the one alone.
    auto images = [&] {
        std::vector<THtmlContent*> r;
        for (THtmlContent* n : v.Document().FFlatChildNodes)
            if (THtmlDocument::TestInLineType(n, {hiImg})) r.push_back(n);
        return r;
    };
    ASSERT_EQ(images().size(), 4u);
    EXPECT_FALSE(images()[0]->FRects.empty());
    EXPECT_TRUE(images()[2]->FRects.empty());
    EXPECT_TRUE(images()[3]->FRects.empty());
    const std::vector<TRect> zones = ZonesImagesNonDisposees(v.Document());
    ASSERT_EQ(zones.size(), 2u);
    // The cell's zone; the block, which holds nothing else, is flat but
    // still gives its place and width.
    const TRect cellule = zones[0];
    EXPECT_EQ(cellule, images()[2]->FParent->GetZoneRect());
    ASSERT_FALSE(images()[3]->FParent->FRects.empty());
    EXPECT_EQ(zones[1], images()[3]->FParent->FRects[0]);
    EXPECT_GT(zones[1].Largeur(), 200);
    ASSERT_GT(cellule.Top, v.ClientHeight()) << "below the first view";

    // The text starts in the cell and runs past it, where the view shows
    // the cell.
    const TRect vue{cellule.Left, cellule.Top - d, cellule.Left + 150, cellule.Bottom - d};
    const QImage avec = capture();
    EXPECT_GT(PixelsRouges(avec, vue), 20);
    QDir().mkpath(VX_DOSSIER_SORTIES);
    avec.save(VX_DOSSIER_SORTIES "/espion-image-trop-large.png");
    // The red is the panel's text: without it the place is blank.
    const auto gestionnaire = v.OnAfterDraw;
    v.OnAfterDraw = nullptr;
    EXPECT_EQ(PixelsRouges(capture(), vue), 0);
    v.OnAfterDraw = gestionnaire;

    // Wide enough, the panel lays the picture out and says nothing.
    fiche->SetClientSize(2000, 700);
    fiche->PanelFiltres->SetWidth(1400);
    // Laid out again a moment after the resize.
    EXPECT_TRUE(PomperJusqua([&] {
        v.DefinirPosition(v.VertScrollBar().PositionMax());
        capture();
        return !images()[2]->FRects.empty() && !images()[3]->FRects.empty();
    }));
    EXPECT_TRUE(ZonesImagesNonDisposees(v.Document()).empty());
}

TEST_F(InfosDebugEspion, CaptureDuPanneau) {
    F.Publiant->Textes[dgErreur] = u"<b>Colonne 3 sans titre</b>";
    F.Publiant->Textes[dgInfos] = u"Taille (0,130) (200,190)";
    auto fiche = Ouvrir(F.Groupe);
    fiche->SetClientSize(1020, 620);
    Pomper();
    EXPECT_NE(Position(fiche->HtmlInfosDebugCourant(), "25%"), std::string::npos);
    Capturer(*fiche, "espion-infos-debug");
}

}  // namespace vx::tests
