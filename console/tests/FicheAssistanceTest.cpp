// The support window over a provider of the test's: how many buttons each
// section gets and in how many columns, what a button runs, the footer's
// controls, and that the window frees the actions it was given; drawn at
// 96 and 192 DPI over the web server's provider.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/assistance/FicheAssistance.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Dpi.h"
#include "ui/window/Messages.h"
#include "ui/window/Souris.h"

namespace vx::tests {
namespace {

// Builds the support window over action lists that each test fills, then reads back its buttons,
// links and panels. The window asks the supplier for its actions, takes ownership of them and
// turns those not invisible into controls; a click on one comes back to the action's Execute. The
// trial actions record their runs and their destruction in one shared Journal, which must
// therefore outlive them. The later tests send mouse events to the header, draw the window over
// the web server's provider to check its pixels, and look up the pictures in the program's
// resources.
struct Journal {
    int Executees = 0;
    int Detruites = 0;
};

// Stands on any of the real action classes, so the window handles the types it expects, while
// visibility is fixed by the test and running or destroying the action is only counted.
template <class Base>
class TActionEssai : public Base {
public:
    // The arguments after the first two go to Base unchanged, because the constructors differ: a
    // footer action takes the kind of control in addition.
    template <class... A>
    TActionEssai(Journal& AJournal, TypeGenreVisibiliteActionAssistance AVisibilite, A&&... AArgs)
        : Base(std::forward<A>(AArgs)...), FJournal(AJournal), FVisibilite(AVisibilite) {}
    ~TActionEssai() override { ++FJournal.Detruites; }
    TypeGenreVisibiliteActionAssistance Visibilite() override { return FVisibilite; }
    void Execute() override { ++FJournal.Executees; }

private:
    // A reference to the fixture's counters: they must still exist when the window destroys its
    // actions.
    Journal& FJournal;
    TypeGenreVisibiliteActionAssistance FVisibilite;
};

using Visibilites = std::vector<TypeGenreVisibiliteActionAssistance>;

// Makes new actions at each request and keeps none, so the caller is their only owner. The public
// lists are read at that moment: a test fills them before it builds the window.
class TFournisseurEssai : public Implements<TObjetInterfacable, IFournisseurActionsAssistance> {
public:
    explicit TFournisseurEssai(Journal& AJournal) : FJournal(AJournal) {}
    String GetContexte() override { return u"AssistanceLogoOV"; }
    // Questions use the same action class as answers; only the list and the "Q" prefix tell them
    // apart.
    ActionsAssistance GetQuestions() override {
        ActionsAssistance a;
        for (std::size_t i = 0; i < Questions.size(); ++i)
            a.push_back(std::make_unique<TActionEssai<TActionReponse>>(
                FJournal, Questions[i], Nom("Q", i), nullptr, clNone));
        return a;
    }
    ActionsAssistance GetReponses() override { return Faire<TActionReponse>(Reponses, "R"); }
    ActionsAssistance GetServices() override { return Faire<TActionService>(Services, "S"); }
    ActionsAssistance GetFooters() override {
        ActionsAssistance a;
        // In each pair, first is the kind of control and second the visibility.
        for (std::size_t i = 0; i < Footers.size(); ++i)
            a.push_back(std::make_unique<TActionEssai<TActionFooter>>(
                FJournal, Footers[i].second, Nom("F", i), nullptr, clNone, Footers[i].first));
        return a;
    }

    // One entry for each action, in order. An invisible entry still takes its number: visible,
    // invisible, visible gives Q1 and Q3.
    Visibilites Questions, Reponses, Services;
    std::vector<std::pair<TActionFooter::TypeCtrlFooter, TypeGenreVisibiliteActionAssistance>>
        Footers;

private:
    // Numbers start at 1: prefix "Q" with index 0 gives "Q1".
    static String Nom(const char* APrefixe, std::size_t AIndice) {
        return Utf8VersUtf16(APrefixe + std::to_string(AIndice + 1));
    }
    template <class K>
    ActionsAssistance Faire(const Visibilites& AVisibilites, const char* APrefixe) {
        ActionsAssistance a;
        for (std::size_t i = 0; i < AVisibilites.size(); ++i)
            a.push_back(std::make_unique<TActionEssai<K>>(FJournal, AVisibilites[i],
                                                          Nom(APrefixe, i), nullptr, clNone));
        return a;
    }
    Journal& FJournal;
};

const TJeuxCouleurs kJeu{TColor{0xF2E6D9}, TColor{0xD9B38C}, TColor{0x996633}, TColor{0x4D3319},
                         u"Essai"};

// Captions in button order, so that one comparison checks the number, the order and the choice of
// the buttons.
std::vector<std::string> Libelles(const std::vector<TFlatBoutonAssistance*>& ABoutons) {
    std::vector<std::string> l;
    for (auto* b : ABoutons) l.push_back(Utf16VersUtf8(b->Caption()));
    return l;
}

class FicheAssistance : public TestDialogues {
protected:
    TInscriptionCacheImages Cache;
    // Declared before the supplier, which is built with a reference to it and is destroyed first.
    Journal J;
    // The fixture keeps its own reference, so a test can change the lists and build another window
    // over the same supplier.
    RefPtr<TFournisseurEssai> Fournisseur = Creer<TFournisseurEssai>(J);
};

TEST_F(FicheAssistance, LesQuestionsMontrentLesCinqDernieresVisibles) {
    struct Cas {
        Visibilites Questions;
        std::vector<std::string> Attendus;
    };
    const auto V = GVAA_Visible;
    const auto I = GVAA_Invisible;
    // The limit of five counts positions, not buttons. In the second case the last five are Q4 to
    // Q8 and the invisible Q6 is then dropped, which leaves four buttons; Q3 does not move up to
    // replace it.
    for (const Cas& c : {Cas{{V, V, V, V, V, V, V, V}, {"Q4", "Q5", "Q6", "Q7", "Q8"}},
                         Cas{{V, V, V, V, V, I, V, V}, {"Q4", "Q5", "Q7", "Q8"}},
                         Cas{{V, V, V}, {"Q1", "Q2", "Q3"}}}) {
        Fournisseur->Questions = c.Questions;
        TFicheAssistance fiche(nullptr, kJeu, RefPtr<IFournisseurActionsAssistance>(Fournisseur));
        ASSERT_NE(fiche.PanelQuestions, nullptr);
        EXPECT_EQ(Libelles(fiche.BoutonsQuestions()), c.Attendus);
    }
    // With no question the panel is not created at all, so code that uses PanelQuestions must be
    // ready for null.
    Fournisseur->Questions.clear();
    TFicheAssistance sans(nullptr, kJeu, RefPtr<IFournisseurActionsAssistance>(Fournisseur));
    EXPECT_EQ(sans.PanelQuestions, nullptr) << "no question, no section";
}

TEST_F(FicheAssistance, SeptReponsesSurSeptColonnesSinonSix) {
    // Seven answers fill one row of seven. Six fill a row of six, and eight go back to six
    // columns, with two buttons on a second row.
    for (const auto& [nombre, colonnes] :
         std::vector<std::pair<std::size_t, int>>{{6, 6}, {7, 7}, {8, 6}}) {
        Fournisseur->Reponses = Visibilites(nombre, GVAA_Visible);
        TFicheAssistance fiche(nullptr, kJeu, RefPtr<IFournisseurActionsAssistance>(Fournisseur));
        EXPECT_EQ(fiche.ColonnesReponses(), colonnes) << nombre;
        // Guards the indexed reads below: a wrong count ends the test here instead of reading past
        // the end.
        ASSERT_EQ(fiche.BoutonsReponses().size(), nombre);
        // The expected width is computed from the panel's real client width, so the check does not
        // depend on the window's size.
        const int largeur = LargeurBoutonAssistance(fiche.PanelReponses->ClientWidth(), colonnes);
        EXPECT_EQ(fiche.BoutonsReponses()[0]->Width(), largeur) << nombre;
        // The last of the first row, then the next row's first under the first.
        EXPECT_EQ(fiche.BoutonsReponses()[colonnes - 1]->Left(),
                  kMargeBoutonAssistance + (colonnes - 1) * (largeur + 2 * kMargeBoutonAssistance))
            << nombre;
        // Only eight answers in six columns get here; index 6 is then the first button of the
        // second row. With 6 or 7 answers that index would be past the end.
        if (nombre > static_cast<std::size_t>(colonnes)) {
            EXPECT_EQ(fiche.BoutonsReponses()[colonnes]->Left(), kMargeBoutonAssistance);
            EXPECT_GT(fiche.BoutonsReponses()[colonnes]->Top(), fiche.BoutonsReponses()[0]->Top());
        }
    }
    // Worked out: 900 - 96 - 1 = 803, and the integer division by 6 gives 133 pixels for each
    // button.
    EXPECT_EQ(LargeurBoutonAssistance(900, 6), (900 - 6 * 16 - 1) / 6);
}

TEST_F(FicheAssistance, UnBoutonLanceSonActionEtUneActionGriseeEstInactive) {
    // The three states: shown and usable, shown but greyed, and no button at all.
    Fournisseur->Services = {GVAA_Visible, GVAA_VisibleDisabled, GVAA_Invisible};
    TFicheAssistance fiche(nullptr, kJeu, RefPtr<IFournisseurActionsAssistance>(Fournisseur));
    // The parentheses round the expected vector keep the macro from splitting it at the comma
    // between its braces.
    ASSERT_EQ(Libelles(fiche.BoutonsServices()), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_TRUE(fiche.BoutonsServices()[0]->Enabled());
    EXPECT_FALSE(fiche.BoutonsServices()[1]->Enabled());
    fiche.BoutonsServices()[0]->Click();
    EXPECT_EQ(J.Executees, 1);
}

TEST_F(FicheAssistance, LePiedDePageMetLesBoutonsPuisLesLiens) {
    // The supplier mixes the kinds on purpose: F1 link, F2 greyed button, F3 invisible link, F4
    // button. The window must give F2, F4, F1: buttons first, then links, each kind in its own
    // order.
    Fournisseur->Footers = {{TActionFooter::cfLien, GVAA_Visible},
                            {TActionFooter::cfFlat, GVAA_VisibleDisabled},
                            {TActionFooter::cfLien, GVAA_Invisible},
                            {TActionFooter::cfFlat, GVAA_Visible}};
    TFicheAssistance fiche(nullptr, kJeu, RefPtr<IFournisseurActionsAssistance>(Fournisseur));
    const auto& f = fiche.ControlesFooter();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NE(dynamic_cast<TFlatBoutonAssistance*>(f[0]), nullptr);
    EXPECT_FALSE(f[0]->Enabled());
    // A footer button carries its name as a hint, whereas the link below shows it as its caption.
    EXPECT_EQ(Utf16VersUtf8(f[0]->Hint), "F2");
    EXPECT_NE(dynamic_cast<TFlatBoutonAssistance*>(f[1]), nullptr);
    auto* lien = dynamic_cast<TLabelLienAssistance*>(f[2]);
    ASSERT_NE(lien, nullptr);
    EXPECT_EQ(Utf16VersUtf8(lien->Caption()), "F1");
    // A link runs its action just as a button does.
    lien->Click();
    EXPECT_EQ(J.Executees, 1);
}

TEST_F(FicheAssistance, LaFenetreLibereToutesSesActions) {
    Fournisseur->Questions = Visibilites(2, GVAA_Visible);
    Fournisseur->Reponses = {GVAA_Visible, GVAA_Invisible};
    Fournisseur->Services = Visibilites(3, GVAA_Visible);
    Fournisseur->Footers = {{TActionFooter::cfFlat, GVAA_Visible}};
    {
        TFicheAssistance fiche(nullptr, kJeu, RefPtr<IFournisseurActionsAssistance>(Fournisseur));
        // Nothing is freed while the window lives, not even the actions that got no control.
        EXPECT_EQ(J.Detruites, 0);
    }
    // 2 questions, 2 answers, 3 services and 1 footer make 8. The supplier keeps none of them, so
    // it is the end of the window that frees them.
    EXPECT_EQ(J.Detruites, 8) << "the invisible ones too";
}

// A connected server that accepts the login.
class TServeurConnecte : public TServeurAdministreEssai {
public:
    using TServeurAdministreEssai::TServeurAdministreEssai;
    bool EstConnecte() override { return true; }
};

// Keeps the system commands it is sent instead of asking the window
// system to move it.
class TFicheAssistanceTemoin : public TFicheAssistance {
public:
    using TFicheAssistance::TFicheAssistance;
    std::vector<WPARAM> Commandes;
    // Only WM_SYSCOMMAND stops here; every other message goes on to the window, which needs it to
    // work normally.
    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == WM_SYSCOMMAND) {
            Commandes.push_back(AMessage.WParam);
            return;
        }
        TFicheAssistance::Dispatch(AMessage);
    }
};

TEST_F(FicheAssistance, SeulLeBoutonGaucheSurLEnteteDeplaceLaFenetre) {
    struct Cas {
        Qt::MouseButton Bouton;
        bool Deplace;
    };
    for (const Cas c : {Cas{Qt::LeftButton, true}, Cas{Qt::RightButton, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Bouton));
        TFicheAssistanceTemoin fiche(nullptr, kJeu,
                                     RefPtr<IFournisseurActionsAssistance>(Fournisseur.get()));
        fiche.Show();
        Pomper();
        // The press alone must start the move: the command is checked before the release is sent.
        Souris(fiche.PanelEntete->Widget(), QEvent::MouseButtonPress, QPoint(20, 10), 1000,
               c.Bouton);
        if (c.Deplace) {
            // Exactly one command, so a second one sent for the same press would fail too.
            EXPECT_EQ(fiche.Commandes, std::vector<WPARAM>{SC_DRAGMOVE});
            // The header must not hold the mouse capture once the move is asked for, since the
            // move needs the mouse for itself.
            EXPECT_NE(ControleCapture(), fiche.PanelEntete);
        } else {
            EXPECT_TRUE(fiche.Commandes.empty());
        }
        // Each press gets its release, so no button is still down when the next case starts.
        Souris(fiche.PanelEntete->Widget(), QEvent::MouseButtonRelease, QPoint(20, 10), 1010,
               c.Bouton);
        fiche.Close();
    }
}

// The parameter is the resolution in DPI.
class FicheAssistanceCapture : public FicheAssistance, public ::testing::WithParamInterface<int> {};

// The web server's provider, drawn for review under sorties/.
TEST_P(FicheAssistanceCapture, LaFenetreDuServeurWebSeDessineEntiere) {
    TServeurAdministreEssaiSur<TServeurConnecte> seul;
    seul.Serveur->SetInformationApplication(InformationConsoleEssai());
    // The program loads its icon font at start; without it the project's
    // own glyphs (the close button's) would fall back to another face.
    ASSERT_TRUE(ChargerPoliceOrnafont());
    const int dpi = GetParam();
    // Set before the window is built, so that it is laid out at this resolution from the start.
    DefinirDpi(dpi);
    TFicheAssistance fiche(
        nullptr, kJeu,
        RefPtr<IFournisseurActionsAssistance>(Creer<TFournisseurActionsAssistanceAdminServeurOV>(
            seul.Serveur.get(), u"AssistanceLogoOV")));
    fiche.Show();
    Pomper();
    const QImage image =
        Capturer(fiche, (std::string("FicheAssistance") + std::to_string(dpi)).c_str());
    DefinirDpi(0);
    EXPECT_EQ(image.width(), fiche.Width());
    // At 96 DPI this is the constant itself, at 192 exactly twice it.
    EXPECT_EQ(fiche.ClientWidth(), MulDiv(kLargeurFicheAssistance, dpi, 96))
        << "whole at any resolution";
    // The buttons keep their own font when the window is scaled.
    for (const auto& [quoi, boutons, couleur] :
         {std::tuple{"answers", fiche.BoutonsReponses(), TColor(clWhite)},
          std::tuple{"services", fiche.BoutonsServices(), kCouleurTitreAssistance}})
        for (TFlatBoutonAssistance* b : boutons) {
            EXPECT_TRUE(b->Font().Style().Contient(fsBold)) << quoi;
            // Answers are white and services take the title colour; scaling the window must not
            // replace these with the window's own font.
            EXPECT_EQ(b->Font().Color(), couleur) << quoi;
        }
    // A one-pixel frame of its colour all round, the sections inside it.
    const int w = image.width(), h = image.height();
    // The middle of each of the four sides: left, right, top, bottom.
    for (const QPoint p :
         {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
        EXPECT_EQ(CouleurDepuisQRgb(image.pixel(p)), fiche.CouleurCadre()) << p.x() << "," << p.y();
    // The next pixel inwards already has another colour. This holds at 192 DPI as well, so the
    // frame does not grow with the resolution.
    EXPECT_NE(CouleurDepuisQRgb(image.pixel(1, h / 2)), fiche.CouleurCadre()) << "one pixel only";
    // The close button's white glyph stands on the header's colour: both
    // show inside its rectangle, not a white square.
    {
        // The button's rectangle counts from the header and the header's from the window, so the
        // header's corner is added to find a pixel in the picture.
        const TRect r = fiche.BtnFermer->BoundsRect();
        const TRect entete = fiche.PanelEntete->BoundsRect();
        int blancs = 0, fond = 0;
        // The loops stop at the edge of the picture, since reading a pixel outside it is not
        // valid.
        for (int y = r.Top; y < std::min(r.Bottom, h - entete.Top); ++y)
            for (int x = r.Left; x < std::min(r.Right, w - entete.Left); ++x) {
                const TColor c = CouleurDepuisQRgb(image.pixel(x + entete.Left, y + entete.Top));
                // Each comparison adds 1 when it is true and 0 otherwise.
                blancs += c == clWhite;
                fond += c == fiche.PanelEntete->Color();
            }
        EXPECT_LE(r.Right, entete.Largeur()) << "whole inside the header";
        EXPECT_GT(blancs, 0) << "the glyph";
        // More than a third of the button must be background: for a 30 by 30 button, over 300 of
        // its 900 pixels.
        EXPECT_GT(fond, r.Largeur() * r.Hauteur() / 3) << "the header's colour round it";
    }
    // The footer whole above the frame.
    const TRect pied = fiche.PanelFooter->BoundsRect();
    // The last pixel row belongs to the frame, hence the 1 taken off; the panel's bottom margin
    // must fit above it too.
    EXPECT_LE(pied.Bottom + fiche.PanelFooter->Margins().Bottom, fiche.ClientHeight() - 1);
    // The forum only when its option is on; the site's five pages always.
    EXPECT_GE(fiche.BoutonsReponses().size(), 5u);
    EXPECT_EQ(Libelles(fiche.BoutonsServices()).front(), "Contacter l'assistance par Email");
    fiche.Close();
}

// Runs the same checks at normal size and at twice that size.
INSTANTIATE_TEST_SUITE_P(Dpi, FicheAssistanceCapture, ::testing::Values(96, 192));

// The pictures the support window's actions and footer name are in the
// program, each with its master at twice the size for high resolutions.
TEST(ImagesAssistance, ChaqueImageNommeeEstTrouveeASaTailleEtEnDouble) {
    struct Cas {
        const char16_t* Nom;
        // Side in pixels of the square picture at normal size.
        int Cote;
    };
    for (const Cas c :
         {Cas{u"AssistanceForum", 32}, Cas{u"AssistanceAide", 32}, Cas{u"AssistanceFAQ", 32},
          Cas{u"AssistanceTuto", 32}, Cas{u"AssistanceDocumentation", 32},
          Cas{u"AssistanceRGPD", 32}, Cas{u"AssistanceEmail", 24}, Cas{u"AssistanceTel", 24},
          Cas{u"AssistanceTelechargement", 24}, Cas{u"AssistanceLogoVelmont", 28}}) {
        SCOPED_TRACE(Utf16VersUtf8(c.Nom));
        for (const int echelle : {1, 2}) {
            TDonneesRessource d;
            // The double-size picture has the same name with "@2x" added: AssistanceForum is 32
            // pixels wide and AssistanceForum@2x is 64.
            const String nom = String(c.Nom) + (echelle == 2 ? u"@2x" : u"");
            ASSERT_TRUE(RegistreRessources::Trouver(RT_RCDATA, nom, d)) << echelle;
            // No format is given, so Qt recognises it from the bytes; data it cannot read gives a
            // null image, caught on the next line.
            const QImage i = QImage::fromData(reinterpret_cast<const uchar*>(d.Vue.data()),
                                              static_cast<int>(d.Vue.size()));
            ASSERT_FALSE(i.isNull()) << echelle;
            EXPECT_EQ(i.width(), c.Cote * echelle);
            EXPECT_EQ(i.height(), c.Cote * echelle);
            // Drawn on a clear background, something opaque in the middle.
            EXPECT_EQ(qAlpha(i.pixel(0, 0)), 0);
            int opaques = 0;
            for (int y = 0; y < i.height(); ++y)
                for (int x = 0; x < i.width(); ++x) opaques += qAlpha(i.pixel(x, y)) == 255;
            // More than a tenth of the pixels must be fully opaque: at least 103 of the 1024 in a
            // 32-pixel picture. An empty or wholly faint picture fails.
            EXPECT_GT(opaques, i.width() * i.height() / 10);
        }
    }
}

}  // namespace
}  // namespace vx::tests
