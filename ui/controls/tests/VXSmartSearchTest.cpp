// The smart search driven as a user does: text typed into the edit, keys,
// clicks on the drop-down's rows, the reset button; the drop-down's place
// and rows, and a grab of its highlighted letters.

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <memory>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/recherche/VXListBoxForm.h"
#include "ui/controls/recherche/VXSmartSearch.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/window/ListesSurgissantes.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Souris;
using tests::Taper;
using tests::TaperTexte;

// A search posts its selection, which posts its own: several rounds.
void PomperMessages() {
    for (int i = 0; i < 4; ++i) Pomper();
}

// Shows what the reset button holds.
class TSmartSearchVue : public TVXSmartSearch {
public:
    using TVXCustomEdit::TexteZoneInfo;
    using TVXSmartSearch::TVXSmartSearch;
};

class SmartSearch : public ::testing::Test {
protected:
    SmartSearch() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(100, 100, 400, 300);
        S = new TSmartSearchVue(Forme.get());
        S->SetParent(Forme.get());
        S->SetBounds(20, 20, 200, 20);
        Autre = new TVXEdit(Forme.get());
        Autre->SetParent(Forme.get());
        Autre->SetBounds(20, 200, 100, 20);
        S->OnSearchDone = [this](TVXSmartSearch*, const String& T, const TSearchResults& R) {
            Textes.push_back(T);
            Niveaux.clear();
            for (const TResultInfo& info : R) Niveaux.push_back(info.FMatchLevel);
        };
        Forme->Show();
        PomperMessages();
        S->SetFocus();
        PomperMessages();
    }
    ~SmartSearch() override {
        Forme.reset();
        PomperMessages();
    }

    void Charger(const std::vector<String>& AItems) {
        S->DebutMajElements();
        S->ViderElements();
        for (const String& t : AItems) S->AjouterElement(t, nullptr);
        S->FinMajElements();
    }
    void Saisir(const char* ATexte) {
        TaperTexte(S->Widget(), QString::fromUtf8(ATexte));
        PomperMessages();
    }
    void Touche(Qt::Key ATouche) {
        Taper(S->Widget(), ATouche, QString());
        PomperMessages();
    }
    TVXListBox* Liste() const { return S->Liste()->ListBox(); }
    std::vector<String> Lignes() const {
        std::vector<String> r;
        for (int i = 0; i < Liste()->Count(); ++i) r.push_back(Liste()->Item(i));
        return r;
    }

    // The first and last columns of the grab painted in the highlight
    // colour on row AIndex of the drop-down (-1, -1: none).
    std::pair<int, int> ColonnesSurlignees(const QImage& AImage, int AIndex) const {
        const QRgb surligne = qRgb(0xAD, 0xD8, 0xE6);
        const TRect r = Liste()->ItemRect(AIndex);
        const int dx = Liste()->Left(), dy = Liste()->Top();
        int gauche = -1, droite = -1;
        for (int y = r.Top + dy; y < r.Bottom + dy; ++y)
            for (int x = r.Left + dx; x < r.Right + dx; ++x)
                if (AImage.pixel(x, y) == surligne) {
                    gauche = gauche < 0 ? x : std::min(gauche, x);
                    droite = std::max(droite, x);
                }
        return {gauche, droite};
    }
    // Where the text of row AIndex starts in the grab.
    int DebutTexte(int AIndex) const {
        return Liste()->ItemRect(AIndex).Left + Liste()->Left() + 2;
    }

    tests::TEcranEssai Ecran;
    std::unique_ptr<TForm> Forme;
    TSmartSearchVue* S = nullptr;
    TVXEdit* Autre = nullptr;
    std::vector<String> Textes;
    std::vector<int> Niveaux;
};

const std::vector<String> kVilles{u"Paris", u"PARIS", u"Parisienne", u"Cap Paris", u"Sud-Ouest"};

TEST_F(SmartSearch, LesMeilleursResultatsDansLaListe) {
    Charger(kVilles);
    Saisir("paris");
    EXPECT_TRUE(S->ListeAffichee());
    EXPECT_EQ(Lignes(), (std::vector<String>{u"PARIS", u"Paris", u"Parisienne", u"Cap Paris"}));
    EXPECT_EQ(Niveaux, (std::vector<int>{100, 99, 49, 45}));
    ASSERT_FALSE(Textes.empty());
    EXPECT_EQ(Textes.back(), u"paris");
    // The row equal to the text, case aside, is the selected one.
    EXPECT_EQ(Liste()->ItemIndex(), 0);
    // Each search ran on the text current when it ran: the caret stayed.
    EXPECT_EQ(S->SelStart(), 5);
}

TEST_F(SmartSearch, UnSeulCaractereCacheLaListeSansLaVider) {
    Charger(kVilles);
    Saisir("pa");
    ASSERT_TRUE(S->ListeAffichee());
    const std::vector<String> avant = Lignes();
    Touche(Qt::Key_Backspace);
    EXPECT_EQ(S->Text(), u"p");
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(Lignes(), avant);
    // Down shows the rows it kept.
    Touche(Qt::Key_Down);
    EXPECT_TRUE(S->ListeAffichee());
}

TEST_F(SmartSearch, EffacerLeTexteDeselectionne) {
    Charger(kVilles);
    std::vector<std::string> evenements;
    S->OnDropDownChange = [&](TVXSmartSearch*, const String& AItem, TObject* AObjet, TObject*,
                              int&) {
        evenements.push_back("change '" + Utf16VersUtf8(AItem) + "'" + (AObjet ? " objet" : ""));
    };
    S->OnItemSelected = [&](TControl*) {
        evenements.push_back("selection '" + Utf16VersUtf8(S->TexteSelectionne()) + "'" +
                             (S->ObjetSelectionne() ? " objet" : ""));
    };
    Saisir("pa");
    ASSERT_TRUE(S->ListeAffichee());
    Touche(Qt::Key_Backspace);
    Touche(Qt::Key_Backspace);
    EXPECT_EQ(evenements, (std::vector<std::string>{"change ''", "selection ''"}));
    EXPECT_EQ(Liste()->Count(), 0);
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(Textes.back(), u"");
    EXPECT_TRUE(Niveaux.empty()) << "an empty search reports no result";
}

TEST_F(SmartSearch, SansListeLesResultatsVontAuProprietaire) {
    Charger(kVilles);
    S->SetAcceptDropDown(false);
    Saisir("paris");
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(Niveaux, (std::vector<int>{100, 99, 49, 45}));
    Touche(Qt::Key_Down);
    EXPECT_FALSE(S->ListeAffichee());
}

TEST_F(SmartSearch, AuPlusMaxResultsRangeesEtLaBarreSeulementAuDela) {
    std::vector<String> items;
    for (int i = 0; i < 12; ++i) items.push_back(u"Ville " + String(1, Char(u'A' + i)));
    Charger(items);
    S->SetAutosizeListWidth(false);
    EXPECT_EQ(S->MaxResults(), 8);
    Saisir("ville");
    ASSERT_TRUE(S->ListeAffichee());
    EXPECT_EQ(Liste()->Count(), 8);
    EXPECT_EQ(Liste()->Item(0), u"Ville A");
    EXPECT_EQ(Liste()->Item(7), u"Ville H");
    const TPoint o = S->ClientOrigin();
    TVXListBoxForm* f = S->Liste();
    EXPECT_EQ(f->Left(), o.X - 2);
    EXPECT_EQ(f->Top(), o.Y + S->Height() - 1);
    EXPECT_EQ(f->Width(), S->Width()) << "8 rows for 8 results: no scroll bar";
    EXPECT_EQ(f->Height(), 8 * 16 + 2);
    // The owner's own filter shows every item: more rows than MaxResults.
    S->SetSearchDepth(sdCustom);
    Saisir("s");
    ASSERT_EQ(Liste()->Count(), 12);
    EXPECT_EQ(f->Width(), S->Width() + GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(f->Height(), 12 * 16 + 2);
}

TEST_F(SmartSearch, LaListeResteSurLEcran) {
    // Near the bottom right corner: above the edit, its right edge on the
    // screen's.
    Forme->SetBounds(1920 - 200, 1080 - 60, 400, 60);
    PomperMessages();
    Charger(kVilles);
    Saisir("paris");
    ASSERT_TRUE(S->ListeAffichee());
    const int hauteur = 4 * 16 + 2;
    TVXListBoxForm* f = S->Liste();
    EXPECT_EQ(f->Height(), hauteur);
    EXPECT_EQ(f->Top(), S->ClientOrigin().Y - hauteur);
    EXPECT_EQ(f->Left() + f->Width(), 1920);
    EXPECT_EQ(f->Width(), S->Width());
}

TEST_F(SmartSearch, Touches) {
    std::vector<String> items;
    for (int i = 0; i < 8; ++i) items.push_back(u"Lieu " + String(1, Char(u'A' + i)));
    Charger(items);
    S->SetMaxResults(3);
    Saisir("lieu");
    ASSERT_TRUE(S->ListeAffichee());
    ASSERT_EQ(Liste()->Count(), 3);
    struct Cas {
        Qt::Key Touche;
        int Index;
    };
    const Cas cas[] = {{Qt::Key_Down, 1},   {Qt::Key_Down, 2},     {Qt::Key_Down, 2},
                       {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 2}, {Qt::Key_Up, 1},
                       {Qt::Key_Up, 0}};
    for (const Cas& c : cas) {
        Touche(c.Touche);
        EXPECT_EQ(Liste()->ItemIndex(), c.Index) << "key " << c.Touche;
        EXPECT_TRUE(S->ListeAffichee());
    }
    Touche(Qt::Key_Up);  // on the first row: closes
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(S->Text(), u"lieu");

    Touche(Qt::Key_Down);
    ASSERT_TRUE(S->ListeAffichee());
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(S->Text(), u"lieu") << "Escape takes nothing";

    int selections = 0;
    S->OnItemSelected = [&](TControl*) { ++selections; };
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Return);
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(S->Text(), u"Lieu B");
    EXPECT_EQ(S->TexteSelectionne(), u"Lieu B");
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(S->SelStart(), 6);
    PomperMessages();
    EXPECT_FALSE(S->ListeAffichee()) << "the text taken is not searched again";
}

TEST_F(SmartSearch, UnClicSurUneRangeeLaPrend) {
    TObject objet;
    S->AjouterElement(u"Lyon", nullptr);
    S->AjouterElement(u"Lyonnais", &objet);
    Saisir("lyon");
    ASSERT_TRUE(S->ListeAffichee());
    auto* vue = qobject_cast<QListWidget*>(Liste()->Widget());
    ASSERT_NE(vue, nullptr);
    const TRect r = Liste()->ItemRect(1);
    const QPoint p(r.Left + 5, r.Top + 5);
    Souris(vue->viewport(), QEvent::MouseButtonPress, p, 1000);
    Souris(vue->viewport(), QEvent::MouseButtonRelease, p, 1050);
    PomperMessages();
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(S->Text(), u"Lyonnais");
    EXPECT_EQ(S->ObjetSelectionne(), &objet);
}

TEST_F(SmartSearch, LaListeSeFermeQuandOnLaQuitte) {
    Charger(kVilles);
    struct Cas {
        const char* Quoi;
        std::function<void()> Agir;
        bool FocusGarde;  // the closing leaves the focus where it went
    };
    const Cas cas[] = {
        {"focus elsewhere", [&] { Autre->SetFocus(); }, false},
        {"cancel mode", [&] { S->Perform(WM_CANCELMODE, 0, 0); }, true},
        {"application deactivated", [&] { S->Liste()->Perform(WM_ACTIVATEAPP, 0, 0); }, true},
    };
    for (const Cas& c : cas) {
        S->SetFocus();
        PomperMessages();
        S->SetText(String());
        PomperMessages();
        Saisir("paris");
        ASSERT_TRUE(S->ListeAffichee()) << c.Quoi;
        c.Agir();
        PomperMessages();
        EXPECT_FALSE(S->ListeAffichee()) << c.Quoi;
        EXPECT_EQ(S->Focused(), c.FocusGarde) << c.Quoi;
    }
}

TEST_F(SmartSearch, LeBoutonDeReinitialisation) {
    Charger(kVilles);
    EXPECT_EQ(S->TexteZoneInfo(), String(1, Char(0xE98A)));
    EXPECT_FALSE(S->BoutonActif()) << "nothing to clear";
    Saisir("paris");
    ASSERT_TRUE(S->BoutonActif());
    ASSERT_FALSE(Niveaux.empty());
    int appuis = 0;
    S->OnButtonDown = [&](TControl*) { ++appuis; };
    PostMessage(S->Handle(), WM_APPUI_ZONE_INFO, 0, 0);
    PomperMessages();
    EXPECT_EQ(S->Text(), u"");
    EXPECT_EQ(Textes.back(), u"");
    EXPECT_TRUE(Niveaux.empty());
    EXPECT_FALSE(S->ListeAffichee());
    EXPECT_EQ(appuis, 0);
    EXPECT_FALSE(S->BoutonActif());
    S->SetAlwaysShowButton(true);
    EXPECT_TRUE(S->BoutonActif());
    S->SetShowResetButton(false);
    EXPECT_FALSE(S->BoutonActif());
    EXPECT_EQ(S->TexteZoneInfo(), u"");
}

TEST_F(SmartSearch, LesLettresTrouveesSurlignees) {
    // "Elevage" sorts first and is the selected row; "Élève" is drawn with
    // its highlight.
    Charger({U8("Élève"), u"Elevage"});
    Saisir("ele");
    ASSERT_TRUE(S->ListeAffichee());
    ASSERT_EQ(Lignes(), (std::vector<String>{u"Elevage", U8("Élève")}));
    ASSERT_EQ(Liste()->ItemIndex(), 0);
    const QImage image = S->Liste()->Widget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(tests::SauverPlanche(image, "recherche-surlignage.png"));
    const int debut = DebutTexte(1);
    EXPECT_EQ(ColonnesSurlignees(image, 1),
              std::make_pair(debut, debut + Liste()->Canvas().TextWidth(U8("Élè")) - 1));
    EXPECT_EQ(ColonnesSurlignees(image, 0), std::make_pair(-1, -1)) << "the selected row";
    S->SetHighLightWords(false);
    Liste()->Invalidate();
    const QImage sans = S->Liste()->Widget()->grab().toImage();
    EXPECT_EQ(ColonnesSurlignees(sans, 1), std::make_pair(-1, -1));
}

TEST_F(SmartSearch, SansClassementLesMotsSontSurlignes) {
    // The owner filters: every item shows, the words found are highlighted
    // wherever they stand, and no mask of an earlier search is used.
    Charger({u"Vers Est", u"Estuaire", u"Nord"});
    Saisir("ver");
    ASSERT_EQ(Lignes(), (std::vector<String>{u"Vers Est"}));
    S->SetSearchDepth(sdCustom);
    S->SetText(u"est");
    PomperMessages();
    ASSERT_EQ(Lignes(), (std::vector<String>{u"Vers Est", u"Estuaire", u"Nord"}));
    ASSERT_TRUE(Niveaux.empty());
    Liste()->SetItemIndex(2);
    const QImage image = S->Liste()->Widget()->grab().toImage();
    TCanvas& c = Liste()->Canvas();
    EXPECT_EQ(ColonnesSurlignees(image, 0),
              std::make_pair(DebutTexte(0) + c.TextWidth(u"Vers "),
                             DebutTexte(0) + c.TextWidth(u"Vers Est") - 1));
    EXPECT_EQ(ColonnesSurlignees(image, 1),
              std::make_pair(DebutTexte(1), DebutTexte(1) + c.TextWidth(u"Est") - 1));
}

TEST_F(SmartSearch, LeProprietaireDessineSesRangees) {
    Charger({u"Brest", u"Bresse"});
    const TColor rouge{0x0000FF};
    std::vector<String> dessinees;
    S->OnDropDownDrawItem = [&](TVXSmartSearch*, TCanvas& C, int, const String& AItem, TObject*,
                                const TRect& R, TOwnerDrawState, const TGraphic*&,
                                TypeInfoChar& AGlyphe, bool& ADefaut) {
        dessinees.push_back(AItem);
        if (AItem == u"Brest")
            AGlyphe = TypeInfoChar::CreateBasic(0xE98A, clBlack, efsNormal, rNormal);
        if (AItem != u"Bresse") return;
        C.Brush.Color = rouge;
        C.FillRect(R);
        ADefaut = false;
    };
    Saisir("bres");
    ASSERT_EQ(Lignes(), (std::vector<String>{u"Bresse", u"Brest"}));
    const QImage image = S->Liste()->Widget()->grab().toImage();
    EXPECT_NE(std::find(dessinees.begin(), dessinees.end(), u"Brest"), dessinees.end());
    const TRect r = Liste()->ItemRect(0);
    EXPECT_EQ(image.pixel(r.Right - 3 + Liste()->Left(), r.Top + 3 + Liste()->Top()),
              qRgb(0xFF, 0, 0))
        << "the owner's drawing, nothing drawn over it";
    // The other row keeps the default drawing with its highlight, after
    // the square of its glyph.
    EXPECT_EQ(ColonnesSurlignees(image, 1).first,
              DebutTexte(1) + Liste()->ItemRect(1).Hauteur() + 2);
}

TEST_F(SmartSearch, AvecBullesLeSurvolSelectionne) {
    Charger(kVilles);
    S->ShowHint = true;
    Saisir("paris");
    ASSERT_TRUE(S->ListeAffichee());
    ASSERT_EQ(Liste()->ItemIndex(), 0);
    auto* vue = qobject_cast<QListWidget*>(Liste()->Widget());
    ASSERT_NE(vue, nullptr);
    EXPECT_TRUE(vue->viewport()->hasMouseTracking());
    const TRect r = Liste()->ItemRect(2);
    QMouseEvent survol(QEvent::MouseMove, QPointF(r.Left + 5, r.Top + 5),
                       vue->viewport()->mapToGlobal(QPointF(r.Left + 5, r.Top + 5)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue->viewport(), &survol);
    PomperMessages();
    EXPECT_EQ(Liste()->ItemIndex(), 2);
    EXPECT_EQ(S->Text(), u"paris") << "hovering takes nothing";
    EXPECT_TRUE(S->ListeAffichee());
}

TEST_F(SmartSearch, AutoCompletionGardeLeTexteTape) {
    TObject objet;
    S->SetAutoComplete(true);
    S->AjouterElement(u"Paris", &objet);
    S->AjouterElement(u"Parisienne", nullptr);
    int selections = 0;
    S->OnItemSelected = [&](TControl*) { ++selections; };
    Saisir("par");
    ASSERT_TRUE(S->ListeAffichee());
    EXPECT_EQ(Liste()->ItemIndex(), -1) << "nothing selected for the user";
    Touche(Qt::Key_Down);
    EXPECT_EQ(Liste()->ItemIndex(), 0);
    EXPECT_EQ(S->Text(), u"par") << "the typed text stays";
    EXPECT_EQ(S->ObjetSelectionne(), &objet);
    EXPECT_GE(selections, 1);
    Touche(Qt::Key_Return);
    EXPECT_EQ(S->Text(), u"par ");
    EXPECT_EQ(S->SelStart(), 4);
}

TEST_F(SmartSearch, LaListeOuverteCompteCommeListeDeroulante) {
    Charger(kVilles);
    EXPECT_FALSE(ListeSurgissanteAffichee());
    Saisir("paris");
    ASSERT_TRUE(S->ListeAffichee());
    EXPECT_TRUE(ListeSurgissanteAffichee());
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(ListeSurgissanteAffichee());
}

TEST_F(SmartSearch, LeProprietaireRemplitAvantLaRecherche) {
    // Items loaded on demand, from the text about to be searched.
    std::vector<String> demandes;
    S->OnUpdateValueNeeded = [&](TVXSmartSearch* ASender, const String& AText) {
        demandes.push_back(AText);
        ASender->ViderElements();
        ASender->AjouterElement(AText + u" nord", nullptr);
        ASender->AjouterElement(u"autre", nullptr);
    };
    Saisir("ab");
    EXPECT_EQ(demandes, (std::vector<String>{u"ab", u"ab"}))
        << "one search per change, each on the text when it runs";
    EXPECT_EQ(Lignes(), (std::vector<String>{u"ab nord"}));
    EXPECT_EQ(Niveaux, (std::vector<int>{49}));
}

TEST_F(SmartSearch, InterfaceEtReglages) {
    RefPtr<IAccesSmartSearch> acces = Supports<IAccesSmartSearch>(static_cast<TVXSmartSearch*>(S));
    ASSERT_TRUE(acces);
    acces->DebutMajElements();
    acces->AjouterElement(u"Nantes", nullptr);
    acces->FinMajElements();
    S->SetTexteSansRecherche(u"nantes");
    PomperMessages();
    EXPECT_FALSE(S->ListeAffichee()) << "set without a search";
    acces->LancerRecherche();
    PomperMessages();
    EXPECT_TRUE(S->ListeAffichee());
    EXPECT_EQ(Niveaux, (std::vector<int>{99}));
    S->SetDropDownItemHeight(10);
    EXPECT_EQ(S->DropDownItemHeight(), 16);
    S->SetDropDownItemHeight(24);
    EXPECT_EQ(S->DropDownItemHeight(), 24);
    EXPECT_EQ(CrochetsStyle::Crochet(u"TVXSmartSearch"), String(u"TVXEditStyleHook"));
}

}  // namespace
}  // namespace vx
