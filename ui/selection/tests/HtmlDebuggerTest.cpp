// The layout-tree debugger window: its layout, the tree it loads from a
// viewer's document, the details of a chosen node, the rectangle check,
// the hints, its factory as the start-up installs it, and a picture of it
// beside the viewer it outlines a node in.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <typeinfo>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/tests/VisionneuseEssai.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"
#include "ui/selection/InstallationFabriquesListes.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/selection/debughtml/DebugArbreHtml.h"
#include "ui/selection/debughtml/InstanciateurHtmlDebug.h"
#include "ui/selection/debughtml/VXHTMLTVDebugger.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Memo.h"

namespace vx {
namespace {

using tests::Pomper;

// Runs the debugger window against a live viewer, both held by the form of the base fixture.
// Charger sets the viewer's document, paints it and fills the tree; the tests then reach a node by
// its content, by its id or by a click on its row. Node numbers belong to the tree, THtmlContent
// pointers to the viewer's document, and NumeroDeContenu and ContenuNoeudDebug go from one to the
// other. The second fixture has no shared window and builds its own form at each DPI.
class HtmlDebugger : public tests::TestVisionneuse {
protected:
    HtmlDebugger() {
        // Owned by the viewer's form, as the factory makes it.
        D = CreerVXForm<TVXHtmlDebugger>(Forme.get(), V);
        D->SetBounds(720, 0, D->Width(), D->Height());
    }

    // Loads ASource in the viewer, paints it, and fills the tree.
    void Charger(const String& ASource) {
        // An empty text makes an empty document, and answers False.
        if (!ASource.empty()) {
            ASSERT_TRUE(V->SetHTMLString(ASource));
        }
        if (ASource.empty()) V->SetHTMLString(ASource);
        // Painting comes before the tests read any node, because they compare where a node was
        // painted, FRects, with where the layout measured it, FCalcRects.
        V->Update();
        D->LoadTree();
    }
    THtmlContent* Contenu(std::uint32_t N) { return ContenuNoeudDebug(D->TVDebug->LireNoeud(N)); }
    // Searches the document's flat list and gives the first node with this id, or null when there
    // is none. The document itself is not in that list, so the root cannot be found this way.
    THtmlContent* ParId(StringView AId) {
        for (THtmlContent* n : V->Document().FFlatChildNodes)
            if (n->FId == AId) return n;
        return nullptr;
    }
    // A click on the caption of node N, sent to the tree's grid.
    void CliquerNoeud(std::uint32_t N) {
        TVelmontListe* grille = D->TVDebug->Grille();
        const std::int32_t rangee = D->TVDebug->LigneDeNoeud(N) + grille->FixedRows() - 1;
        const TRect r = grille->CellRect(0, rangee, false);
        const QPoint p(r.Left + r.Largeur() / 2, r.Top + r.Hauteur() / 2);
        // The event times keep rising from one call to the next: from a start of 0 the press is at
        // 1000 and the release at 1050, then the next press at 2050. Two calls are thus two
        // separate clicks.
        tests::Souris(grille->Widget(), QEvent::MouseButtonPress, p, FInstant += 1000);
        tests::Souris(grille->Widget(), QEvent::MouseButtonRelease, p, FInstant += 50);
        Pomper();
    }
    void Montrer() {
        D->Show();
        Pomper();
    }

    TVXHtmlDebugger* D = nullptr;
};

TEST_F(HtmlDebugger, LaFenetreMetLArbreAuDessusDuMemoEnCourierNew) {
    Montrer();
    EXPECT_EQ(D->ClientWidth(), 624);
    EXPECT_EQ(D->ClientHeight(), 441);
    EXPECT_EQ(D->Memo->Height(), 89);
    EXPECT_EQ(D->Memo->Top(), 441 - 89);
    EXPECT_EQ(D->TVDebug->Top(), 0);
    // The tree takes what the memo leaves: 441 - 89 = 352, which is also the memo's top.
    EXPECT_EQ(D->TVDebug->Height(), 352);
    EXPECT_EQ(D->TVDebug->Width(), 624);
    EXPECT_EQ(D->Memo->Font().Name(), u"Courier New");
    EXPECT_EQ(D->Memo->Font().Height(), -11);
    EXPECT_FALSE(D->Memo->ParentFont());
    EXPECT_LT(D->TVDebug->TabOrder(), D->Memo->TabOrder());
    EXPECT_FALSE(D->TVDebug->ActiverEdition());
    EXPECT_FALSE(D->TVDebug->ActiverDragDrop());
}

TEST_F(HtmlDebugger, LeBoutonDeVerificationSAjouteALaBarreVerticale) {
    Montrer();
    EXPECT_TRUE(D->TVDebug->AvecBoutonRecherche());
    EXPECT_FALSE(D->TVDebug->AvecBoutonExportCSV());
    const auto& boutons = D->TVDebug->AscenseurVertical()->Boutons();
    // Position 1 among the band's added buttons: the only one, the last.
    ASSERT_FALSE(boutons.empty());
    EXPECT_EQ(boutons.back().get(), D->BoutonVerification());
    EXPECT_EQ(D->BoutonVerification()->Glyphe().CodeChar(), 0xE92E);
    EXPECT_TRUE(D->BoutonVerification()->Visible());
}

TEST_F(HtmlDebugger, UnControleQuiNEstPasUneVisionneuseEstRefuse) {
    EXPECT_THROW(CreerVXForm<TVXHtmlDebugger>(Forme.get(), Forme.get()), std::bad_cast);
    // A null viewer ends in the same exception as a control of another class, so a caller has one
    // kind of refusal to expect.
    EXPECT_THROW(CreerVXForm<TVXHtmlDebugger>(Forme.get(), nullptr), std::bad_cast);
}

TEST_F(HtmlDebugger, UnDocumentVideNeDonneQueLaRacine) {
    Charger(u"");
    ASSERT_EQ(D->TVDebug->GetNombreNoeuds(), 1);
    const std::uint32_t racine = D->TVDebug->GetPremierNoeud();
    EXPECT_EQ(D->TVDebug->LireNoeud(racine).Caption, u"html");
    // The root stands for the document itself, which is why it exists even when the document has
    // no nodes.
    EXPECT_EQ(Contenu(racine), &V->Document());
}

TEST_F(HtmlDebugger, ChaqueNoeudVientSousSonPereAvecSaLegendeHtml) {
    Charger(u"<div><p>x</p></div>");
    // Loading again replaces the tree.
    D->LoadTree();
    // The root, the div, the p and its text. A second load that added to the first would give more
    // than these four.
    ASSERT_EQ(D->TVDebug->GetNombreNoeuds(), 4);
    std::uint32_t n = D->TVDebug->GetPremierNoeud();
    const char* balises[] = {"html", "div", "p", "txt"};
    // Each node down to the p has exactly one child, so following it from the root visits the
    // whole tree. Levels count from 1: html is 1 and the text is 4.
    for (int niveau = 0; niveau < 4; ++niveau) {
        SCOPED_TRACE(balises[niveau]);
        ASSERT_NE(n, 0u);
        const TypeTreeNode t = D->TVDebug->LireNoeud(n);
        THtmlContent* c = ContenuNoeudDebug(t);
        ASSERT_TRUE(c);
        EXPECT_EQ(Utf16VersUtf8(c->TypeToString()), balises[niveau]);
        EXPECT_EQ(t.Level, niveau + 1);
        // The root is left out because its caption is the plain word html, not a mark-up caption.
        if (niveau > 0) {
            // Laid out as mark-up in the tree.
            ASSERT_NE(t.HtmlDocument, nullptr);
            EXPECT_EQ(t.HtmlDocument->HTMLString(), LegendeNoeudDebug(*c));
        }
        const auto fils = D->TVDebug->GetNumerosFils(n);
        if (niveau < 3) {
            ASSERT_EQ(fils.size(), 1u);
            n = fils[0];
        } else {
            EXPECT_TRUE(fils.empty());
        }
    }
    // The root is opened: the document's top nodes are in view.
    const auto sousRacine = D->TVDebug->GetNumerosFils(D->TVDebug->GetPremierNoeud());
    EXPECT_TRUE(D->TVDebug->LireNoeud(sousRacine[0]).Visible);
}

TEST_F(HtmlDebugger, LesDeuxCentCinquanteSixNiveauxEntrentEtUnNoeudNonDisposeNEstPasMarque) {
    String source;
    // Well over 256 nested divs, so the depth asserted below is reached with some to spare.
    for (int i = 0; i < 300; ++i) source += u"<div>";
    source += u"x";
    Charger(source);
    int plusProfond = 0;
    for (const THtmlContent* n : V->Document().FFlatChildNodes)
        plusProfond = std::max(plusProfond, n->FProfondeur);
    ASSERT_GE(plusProfond, 256);
    // One more than the flat list, for the root. The same shift applies to levels: a node at depth
    // 256 is at tree level 257.
    EXPECT_EQ(D->TVDebug->GetNombreNoeuds(),
              static_cast<std::int32_t>(V->Document().FFlatChildNodes.size()) + 1);
    EXPECT_EQ(D->TVDebug->GetNiveauMax(), plusProfond + 1);

    // The deepest div as if the layout never reached it.
    THtmlContent* jamais = nullptr;
    for (THtmlContent* n : V->Document().FFlatChildNodes)
        if (n->FProfondeur == plusProfond - 1) jamais = n;
    ASSERT_TRUE(jamais);
    // With both lists empty there is no first rect to read, so the details and the check must each
    // cope with a node that has none.
    jamais->FCalcRects.clear();
    jamais->FRects.clear();
    const std::uint32_t num = D->NumeroDeContenu(jamais);
    ASSERT_NE(num, 0u);
    // Calls the change handler directly, without a selection. The memo gets the two lines that
    // need no rect, and no line comparing rects.
    D->TVDebugChange(num, D->TVDebug->LireNoeud(num));
    EXPECT_EQ(D->Memo->Text(), jamais->DebugLine(false) + u"\r\n" + jamais->InfosToString());
    D->VerifierRectangles();
    // No painted rect means nothing to compare, so the node is not reported as misplaced.
    EXPECT_FALSE(D->TVDebug->LireNoeud(num).Checked);
}

TEST_F(HtmlDebugger, LaVerificationMarqueEnRougeUnNoeudPeintPlusBasSaufUneCellule) {
    Charger(
        u"<div id=\"bouge\">a</div><p id=\"reste\">b</p>"
        u"<table border=\"1\"><tr><td id=\"cellule\">c</td></tr></table>");
    THtmlContent* bouge = ParId(u"bouge");
    THtmlContent* reste = ParId(u"reste");
    THtmlContent* cellule = ParId(u"cellule");
    ASSERT_TRUE(bouge && reste && cellule);
    // Before the shift the painted and measured rects agree and the node is unmarked, so a mark
    // found later can come only from the shift below.
    ASSERT_EQ(bouge->FRects[0], bouge->FCalcRects[0]);
    ASSERT_FALSE(D->TVDebug->LireNoeud(D->NumeroDeContenu(bouge)).Checked);
    for (THtmlContent* c : {bouge, cellule}) {
        ASSERT_FALSE(c->FRects.empty());
        // Top and bottom move together, so the rect keeps its height: 20 to 38 would become 30 to
        // 48. FCalcRects is left alone, and that makes the difference the check looks for.
        c->FRects[0].Top += 10;
        c->FRects[0].Bottom += 10;
    }
    // Folded, to see the marked node brought into view.
    D->TVDebug->Arbre().Replier(D->TVDebug->GetPremierNoeud(), false);
    ASSERT_FALSE(D->TVDebug->LireNoeud(D->NumeroDeContenu(bouge)).Visible);
    Montrer();
    // Goes through the button, not through VerifierRectangles, so the wiring of the click is
    // tested too.
    D->BoutonVerification()->Click();
    Pomper();
    for (const std::uint32_t n : D->TVDebug->GetNumerosNoeuds()) {
        const TypeTreeNode t = D->TVDebug->LireNoeud(n);
        // Only the div is expected: the paragraph did not move, and the cell moved by the same 10
        // but is exempt from the check.
        const bool marque = ContenuNoeudDebug(t) == bouge;
        SCOPED_TRACE(Utf16VersUtf8(t.Caption));
        EXPECT_EQ(t.Checked, marque);
        EXPECT_EQ(t.CheckType, marque ? ncCheck : ncNone);
        // TColor keeps red in its low byte, so 0x0000FF is red, not blue.
        EXPECT_EQ(t.FontColor, marque ? TColor(0x0000FF) : clBlack);
        if (marque) {
            EXPECT_TRUE(t.Visible);
        }
    }
    // The marks are the check's: the user cannot take one off.
    const std::uint32_t n = D->NumeroDeContenu(bouge);
    bool accepte = true;
    // accepte goes in as true, so the false read afterwards was set by the handler.
    D->TVDebug->OnNodeChecking(D->TVDebug, n, D->TVDebug->LireNoeud(n), accepte);
    EXPECT_FALSE(accepte);
}

TEST_F(HtmlDebugger, ChoisirUnNoeudRemplitLeMemoAmeneLaVueEtLEncadre) {
    String source;
    // Eight paragraphs of 50 pixels put at least 400 pixels above the target. The assertion on its
    // measured top makes sure it starts out of view, without which the scroll test would prove
    // nothing.
    for (int i = 0; i < 8; ++i) source += u"<p style=\"height: 50px\">ligne</p>";
    source += u"<div id=\"cible\" style=\"padding: 4px\">ici</div>";
    Charger(source);
    Montrer();
    THtmlContent* cible = ParId(u"cible");
    ASSERT_TRUE(cible);
    ASSERT_GT(cible->FCalcRects.front().Top, V->ClientHeight());
    const std::uint32_t n = D->NumeroDeContenu(cible);
    // The click needs a row on screen, so the node must not be inside a folded branch.
    ASSERT_TRUE(D->TVDebug->LireNoeud(n).Visible);
    CliquerNoeud(n);
    ASSERT_EQ(D->TVDebug->GetDernierNoeudSelectionne(), n);
    EXPECT_EQ(V->NodeOutline(), cible);
    EXPECT_GT(V->VertScrollBar().Position(), 0);
    // Painted where measured: the debug line and the information line.
    EXPECT_EQ(D->Memo->Text(), cible->DebugLine(false) + u"\r\n" + cible->InfosToString());

    // A painted rect elsewhere than measured adds the two rects.
    cible->FRects[0].Top += 10;
    cible->FRects[0].Bottom += 10;
    // The node is already the chosen one, so the handler is called directly to have the memo
    // written again from the changed rects.
    D->TVDebugChange(n, D->TVDebug->LireNoeud(n));
    const std::vector<String> lignes = DetailsNoeudDebug(*cible);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_NE(D->Memo->Text().find(lignes[2]), String::npos);
    // Both searches give the same position, so the first "Calc rect" in the memo opens the third
    // line and the two lines before it do not contain these words.
    EXPECT_EQ(D->Memo->Text().find(u"Calc rect"), D->Memo->Text().find(lignes[2]));
}

TEST_F(HtmlDebugger, SelectNodeChoisitLeNoeudSansRemplirLeMemo) {
    Charger(u"<div id=\"a\">a</div><p id=\"b\">b</p>");
    Montrer();
    // A marker text: if SelectNode filled the memo, it would be gone.
    D->Memo->SetText(u"avant");
    THtmlContent* b = ParId(u"b");
    RefPtr<IHtmlTVDebugger> i = D->Interface();
    i->SelectNode(b);
    EXPECT_EQ(D->TVDebug->GetDernierNoeudSelectionne(), D->NumeroDeContenu(b));
    EXPECT_EQ(D->Memo->Text(), u"avant");
    // A node the tree does not show, or none, changes nothing.
    THtmlDocument autre;
    // This document belongs to no viewer here, so the tree has no node for it. The selection stays
    // on b, as it does for null.
    i->SelectNode(&autre);
    i->SelectNode(nullptr);
    EXPECT_EQ(D->TVDebug->GetDernierNoeudSelectionne(), D->NumeroDeContenu(b));
    // The user's choice fills it again.
    const std::uint32_t a = D->NumeroDeContenu(ParId(u"a"));
    CliquerNoeud(a);
    EXPECT_EQ(D->TVDebug->GetDernierNoeudSelectionne(), a);
    EXPECT_EQ(D->Memo->Text().substr(0, 3), ParId(u"a")->DebugLine(false).substr(0, 3));
    EXPECT_NE(D->Memo->Text(), u"avant");
}

// The captions are the engine's: a second click on the chosen node opens
// no caption entry.
TEST_F(HtmlDebugger, UnSecondClicNOuvrePasLaSaisieDuLibelle) {
    Charger(u"<div>a</div>");
    Montrer();
    int saisies = 0;
    // Counts the calls to the caption entry. The count must stay at 0 after two clicks on the same
    // node, the first choosing it and the second finding it already chosen.
    D->TVDebug->SaisieLibelle = [&](TVelmontListe&, std::int32_t, std::int32_t, std::int32_t,
                                    TypeToucheDeValidation&, String&) {
        ++saisies;
        return true;
    };
    const std::uint32_t div = D->NumeroDeContenu(V->Document().FFlatChildNodes[0]);
    CliquerNoeud(div);
    ASSERT_EQ(D->TVDebug->GetDernierNoeudSelectionne(), div);
    CliquerNoeud(div);
    EXPECT_EQ(saisies, 0);
    EXPECT_EQ(D->TVDebug->LireNoeud(div).HtmlDocument->HTMLString(),
              LegendeNoeudDebug(*V->Document().FFlatChildNodes[0]));
}

TEST_F(HtmlDebugger, LaBulleDUnNoeudTitreAjouteLeTitreEnTexte) {
    Charger(u"<div title=\"a &lt; b\">x</div><p>y</p>");
    TypeTreeNode div, p;
    for (const std::uint32_t n : D->TVDebug->GetNumerosNoeuds()) {
        const TypeTreeNode t = D->TVDebug->LireNoeud(n);
        if (THtmlContent* c = ContenuNoeudDebug(t)) {
            if (c->TypeToString() == u"div") div = t;
            if (c->TypeToString() == u"p") p = t;
        }
    }
    // Data is set only in nodes copied by the loop, so this also proves that both elements were
    // found.
    ASSERT_TRUE(div.Data && p.Data);
    String texte = u"avant";
    D->TVDebugHint(div, texte);
    // The handler adds to the text it is given and keeps what was there. The title is shown with
    // its < written as &lt;, so it reads as text inside the mark-up of the hint.
    EXPECT_EQ(texte, u"avant<div>Title: a &lt; b<div>");
    texte = u"avant";
    D->TVDebugHint(p, texte);
    EXPECT_EQ(texte, u"avant");

    // Through the grid's hint: the caption and the title, as mark-up.
    std::int32_t largeur = 0;
    // Goes from the node's data back to its number, then to its line, which DoAccederHint takes as
    // it is, with no allowance for fixed rows.
    const std::int32_t ligneDiv =
        D->TVDebug->LigneDeNoeud(D->TVDebug->GetNumeroNoeudDeData(div.Data));
    EXPECT_EQ(D->TVDebug->DoAccederHint(1, ligneDiv, u"0", largeur),
              VXHTMLUtils::AjouterMarqueurHTML(
                  div.HtmlDocument->HTMLString() + u"<div>Title: a &lt; b<div>", 0));
    const std::int32_t ligneP = D->TVDebug->LigneDeNoeud(D->TVDebug->GetNumeroNoeudDeData(p.Data));
    // Without a title the grid's hint is empty; the caption alone does not make one.
    EXPECT_EQ(D->TVDebug->DoAccederHint(1, ligneP, u"0", largeur), u"");
}

TEST_F(HtmlDebugger, LInterfaceNeTouchePlusUneFenetreLiberee) {
    RefPtr<IHtmlTVDebugger> i = D->Interface();
    EXPECT_EQ(i->GetForm(), D);
    // The interface is still referenced here, so it outlives the window and must notice that the
    // window is gone. GetForm then answers null.
    delete D;
    D = nullptr;
    EXPECT_EQ(i->GetForm(), nullptr);
    // Neither call has a result to check: the test passes if they return without touching the
    // freed window.
    i->LoadTree();
    i->SelectNode(&V->Document());
}

// The start-up's installation: the viewer's developer menu then opens the
// window over the viewer, owned by the viewer's form, its tree loaded.
TEST_F(HtmlDebugger, LInstallationDesFabriquesOuvreLeDebogueurDepuisLaVisionneuse) {
    // These factories are global to the program. They are kept here and put back at the end, so
    // that later tests find them as they were.
    const auto statsAvant = InstanciateurStatsGlobal();
    const auto tvAvant = GInstanciateurTVDebugger;
    const auto memoAvant = GInstanciateurMemoDebugger;
    // Emptied first, so what is found afterwards was put there by InstallerFabriquesListes and not
    // left by an earlier test.
    GInstanciateurTVDebugger = nullptr;
    GInstanciateurMemoDebugger = nullptr;
    InstallerFabriquesListes();
    // dynamic_cast gives null for a null pointer as well as for another class, so one line checks
    // both presence and type.
    EXPECT_NE(dynamic_cast<TInstanciateurTVDebugger*>(GInstanciateurTVDebugger.get()), nullptr);
    EXPECT_NE(GInstanciateurMemoDebugger.get(), nullptr);

    ASSERT_TRUE(V->SetHTMLString(u"<div><p>x</p></div>"));
    V->Update();
    V->ShowDebugger(true);
    Pomper();
    ASSERT_NE(V->Debugger(), nullptr);
    auto* fenetre = dynamic_cast<TVXHtmlDebugger*>(V->Debugger()->GetForm());
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->Owner(), Forme.get());
    EXPECT_EQ(fenetre->Viewer(), V);
    EXPECT_TRUE(fenetre->Visible());
    EXPECT_EQ(fenetre->TVDebug->GetNombreNoeuds(), 4);
    // Closing it through the viewer frees it; the viewer holds nothing.
    V->ShowDebugger(false);
    Pomper();
    EXPECT_EQ(V->Debugger(), nullptr);

    InstanciateurStatsGlobal() = statsAvant;
    GInstanciateurTVDebugger = tvAvant;
    GInstanciateurMemoDebugger = memoAvant;
}

// The window beside the viewer with the chosen node outlined, at 96 and
// 192 DPI, saved for review.
class HtmlDebuggerImage : public ::testing::TestWithParam<int> {};

TEST_P(HtmlDebuggerImage, LeDebogueurACoteDeLaVisionneuseEncadreLeNoeudChoisi) {
    const int dpiAvant = DpiDefini();
    const int dpi = GetParam();
    ASSERT_TRUE(InscrirePolicesSubstitution());
    // Set before any window is made, so that the form, the viewer and the debugger are all created
    // at the tested resolution.
    DefinirDpi(dpi);
    {
        auto forme = std::make_unique<TForm>(nullptr);
        forme->BorderStyle = bsNone;
        // Multiplied before dividing, to stay exact in whole numbers: 440 * 192 / 96 = 880, and
        // 440 again at 96.
        forme->SetBounds(0, 0, 440 * dpi / 96, 340 * dpi / 96);
        auto* v = new TVXHTMLViewer(forme.get());
        v->SetParent(forme.get());
        v->SetBounds(10 * dpi / 96, 10 * dpi / 96, 420 * dpi / 96, 320 * dpi / 96);
        forme->Show();
        Pomper();
        ASSERT_TRUE(v->SetHTMLString(
            u"<h3>Horaires</h3><div id=\"cible\" style=\"padding: 6px; background: #E8F0FF\">"
            u"Lundi <b>8 h 30</b> — salle B12</div><p>Mardi 10 h, étude dirigée</p>"));
        v->Update();
        auto* d = CreerVXForm<TVXHtmlDebugger>(forme.get(), v);
        d->LoadTree();
        d->TVDebug->DeployerNoeud(d->TVDebug->GetPremierNoeud(), true);
        d->Show();
        Pomper();
        THtmlContent* cible = nullptr;
        for (THtmlContent* n : v->Document().FFlatChildNodes)
            if (n->FId == u"cible") cible = n;
        ASSERT_TRUE(cible);
        const std::uint32_t num = d->NumeroDeContenu(cible);
        // Selecting by number, with no mouse, must also set the viewer's outline. Both controls
        // are then repainted before their pictures are taken.
        d->TVDebug->SelectionnerNoeud(num);
        Pomper();
        ASSERT_EQ(v->NodeOutline(), cible);
        v->Update();
        d->TVDebug->Grille()->Update();
        Pomper();
        const QImage vue = v->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The client area from its two controls: at 192 DPI the window is
        // larger than the offscreen screen, which shrinks it with scroll
        // bars.
        const QImage haut = d->TVDebug->Widget()->grab().toImage();
        const QImage bas = d->Memo->Widget()->grab().toImage();
        QImage fenetre(std::max(haut.width(), bas.width()), d->Memo->Top() + bas.height(),
                       QImage::Format_RGB32);
        fenetre.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is used.
            QPainter p(&fenetre);
            p.drawImage(0, 0, haut);
            p.drawImage(0, d->Memo->Top(), bas);
        }
        // The outline lies on the node's rect: its corners are red, just
        // outside them is not.
        const TRect r = cible->GetZoneRect();
        const int position = v->VertScrollBar().Position();
        ASSERT_FALSE(r.EstVide());
        EXPECT_EQ(vue.pixel(r.Left, r.Top - position), qRgb(0xFF, 0, 0));
        // Right and Bottom lie just past the rect, so its last pixel is one less on each axis: a
        // rect from 10 to 30 ends at pixel 29.
        EXPECT_EQ(vue.pixel(r.Right - 1, r.Bottom - 1 - position), qRgb(0xFF, 0, 0));
        EXPECT_NE(vue.pixel(r.Left + 2, r.Top - position - 3), qRgb(0xFF, 0, 0));
        EXPECT_EQ(d->Memo->Text().substr(0, 10), cible->DebugLine(false).substr(0, 10));

        // The tree lays the captions out as mark-up: the tag of a node is
        // painted red, the root's plain caption is not.
        const QImage arbre =
            d->TVDebug->Grille()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Looks for one clearly red pixel in the node's row. The bounds are cut to the picture, so
        // a row partly out of view is searched only where it was painted.
        auto rougeDansLaRangee = [&](std::uint32_t N) {
            TVelmontListe* g = d->TVDebug->Grille();
            const TRect c = g->CellRect(0, d->TVDebug->LigneDeNoeud(N) + g->FixedRows() - 1, false);
            // Smoothed glyph edges: a clearly red pixel, not exactly pure red.
            for (int y = std::max(c.Top, 0); y < std::min(c.Bottom, arbre.height()); ++y)
                for (int x = std::max(c.Left, 0); x < std::min(c.Right, arbre.width()); ++x) {
                    const QRgb p = arbre.pixel(x, y);
                    if (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80) return true;
                }
            return false;
        };
        // The first node of the flat list is the h3, which opens the source.
        const std::uint32_t h3 = d->NumeroDeContenu(v->Document().FFlatChildNodes[0]);
        EXPECT_TRUE(rougeDansLaRangee(h3));
        EXPECT_FALSE(rougeDansLaRangee(d->TVDebug->GetPremierNoeud()));

        QImage ensemble(vue.width() + fenetre.width() + 10,
                        std::max(vue.height(), fenetre.height()), QImage::Format_RGB32);
        ensemble.fill(Qt::white);
        QPainter peintre(&ensemble);
        peintre.drawImage(0, 0, vue);
        peintre.drawImage(vue.width() + 10, 0, fenetre);
        // The painter must end before the image is saved.
        peintre.end();
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        EXPECT_TRUE(ensemble.save(dossier + QString("/HtmlDebugger.%1.png").arg(dpi)));
        // Frees the form, and with it the viewer and debugger it owns, before the former DPI is
        // put back.
        forme.reset();
        Pomper();
    }
    DefinirDpi(dpiAvant);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, HtmlDebuggerImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
