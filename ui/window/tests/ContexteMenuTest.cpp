// The context menu asked for from real input: a right release or the menu
// keys become WM_CONTEXTMENU for the window, a window that leaves it hands
// it to its parent, and Qt's own context-menu event never opens a menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "testing/EvenementsQt.h"
#include "ui/window/DemandeMenuContextuel.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Souris;
using tests::Taper;

struct TMenuRecu {
    std::string Fenetre;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};

// A window that notes the context menus it is asked for, and the right
// releases, in a journal shared with the others; it answers the menu as
// told (or leaves it to the inherited handling).
class TFenetreNote : public TCustomControl {
public:
    enum TReponse { Laisser, Ouvrir, ConsommerSansResultat };

    TFenetreNote(TComponent* AOwner, std::string ANom, std::vector<TMenuRecu>& AJournal,
                 std::vector<std::string>& AOrdre)
        : TCustomControl(AOwner), Nom(std::move(ANom)), FJournal(AJournal), FOrdre(AOrdre) {}

    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == WM_RBUTTONUP) FOrdre.push_back(Nom + " relache");
        if (AMessage.Msg == WM_CONTEXTMENU) {
            FOrdre.push_back(Nom + " menu");
            FJournal.push_back({Nom, AMessage.WParam, AMessage.LParam});
            if (Reponse == Ouvrir) {
                AMessage.Result = 1;
                return;
            }
            if (Reponse == ConsommerSansResultat) return;
        }
        TCustomControl::Dispatch(AMessage);
    }

    std::string Nom;
    TReponse Reponse = Ouvrir;

private:
    std::vector<TMenuRecu>& FJournal;
    std::vector<std::string>& FOrdre;
};

// The form, noting the menus that come up to it.
class TFicheNote : public TForm {
public:
    explicit TFicheNote(std::vector<TMenuRecu>& AJournal) : TForm(nullptr), FJournal(AJournal) {}
    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == WM_CONTEXTMENU)
            FJournal.push_back({"fiche", AMessage.WParam, AMessage.LParam});
        TForm::Dispatch(AMessage);
    }

private:
    std::vector<TMenuRecu>& FJournal;
};

class TPastille : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
};

class ContexteMenu : public tests::TestFenetres {
protected:
    ContexteMenu() {
        Forme = std::make_unique<TFicheNote>(Journal);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(40, 30, 300, 200);
        Parent = Ajouter("parent", {10, 10, 290, 190}, Forme.get());
        Enfant = Ajouter("enfant", {20, 20, 140, 120}, Parent);
        Forme->Show();
        Pomper();
    }

    TFenetreNote* Ajouter(std::string ANom, TRect ABornes, TWinControl* AParent) {
        auto* c = new TFenetreNote(Forme.get(), std::move(ANom), Journal, Ordre);
        c->SetBoundsRect(ABornes);
        c->SetParent(AParent);
        return c;
    }
    // A right press at APress then its release at ARelache (the window's
    // coordinates), as Qt gives them to the window.
    void ClicDroit(QWidget* AWidget, QPoint APress, QPoint ARelache) {
        Souris(AWidget, QEvent::MouseButtonPress, APress, FInstant += 1000, Qt::RightButton);
        Souris(AWidget, QEvent::MouseButtonRelease, ARelache, FInstant += 10, Qt::RightButton);
    }
    void ClicDroit(QWidget* AWidget, QPoint APoint) { ClicDroit(AWidget, APoint, APoint); }

    // Before the form: its windows note into them until they go.
    std::vector<TMenuRecu> Journal;
    std::vector<std::string> Ordre;
    std::unique_ptr<TForm> Forme;
    TFenetreNote* Parent = nullptr;
    TFenetreNote* Enfant = nullptr;

private:
    std::uint64_t FInstant = 0;
};

TEST_F(ContexteMenu, UnClicDroitDemandeUnMenuAuPointDeLEcranApresLeRelachement) {
    const QPoint p(30, 25);
    ClicDroit(Enfant->Widget(), p);
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_EQ(Journal[0].Fenetre, "enfant");
    EXPECT_EQ(Journal[0].WParam, static_cast<WPARAM>(Enfant->Handle()));
    const QPoint ecran = Enfant->Widget()->mapToGlobal(p);
    EXPECT_EQ(LoWord(Journal[0].LParam), ecran.x());
    EXPECT_EQ(HiWord(Journal[0].LParam), ecran.y());
    EXPECT_EQ(Ordre, (std::vector<std::string>{"enfant relache", "enfant menu"}));

    // Sent, not posted: nothing more comes from the loop.
    Pomper();
    EXPECT_EQ(Journal.size(), 1u);
}

TEST_F(ContexteMenu, SeulUnRelachementDroitDansLaZoneClienteDemandeLeMenu) {
    // A left click gives none; a right press dragged out of the window and
    // released there gives none either.
    Souris(Enfant->Widget(), QEvent::MouseButtonPress, {30, 25}, 100, Qt::LeftButton);
    Souris(Enfant->Widget(), QEvent::MouseButtonRelease, {30, 25}, 110, Qt::LeftButton);
    ClicDroit(Enfant->Widget(), {30, 25}, {Enfant->Width() + 40, 25});
    EXPECT_TRUE(Journal.empty());
}

TEST_F(ContexteMenu, UnControleSansFenetreLaisseLeMenuASaFenetre) {
    auto* pastille = new TPastille(Forme.get());
    pastille->SetBounds(50, 40, 30, 30);
    pastille->SetParent(Enfant);
    ClicDroit(Enfant->Widget(), {60, 50});
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_EQ(Journal[0].Fenetre, "enfant");
    EXPECT_EQ(Journal[0].WParam, static_cast<WPARAM>(Enfant->Handle()));
}

TEST_F(ContexteMenu, UnMenuLaisseRemonteDeFenetreEnFenetreJusquALaFiche) {
    struct Cas {
        const char* Nom;
        TFenetreNote::TReponse Reponse;
        std::vector<std::string> Fenetres;
    };
    const Cas cas[] = {
        {"ouvert", TFenetreNote::Ouvrir, {"enfant"}},
        {"consomme sans resultat", TFenetreNote::ConsommerSansResultat, {"enfant"}},
        {"laisse", TFenetreNote::Laisser, {"enfant", "parent", "fiche"}},
    };
    for (const Cas& c : cas) {
        Journal.clear();
        Enfant->Reponse = c.Reponse;
        Parent->Reponse = TFenetreNote::Laisser;
        ClicDroit(Enfant->Widget(), {30, 25});
        std::vector<std::string> fenetres;
        for (const TMenuRecu& m : Journal) {
            fenetres.push_back(m.Fenetre);
            // The parent hears where the menu was asked for: the window
            // and the point stay the child's.
            EXPECT_EQ(m.WParam, static_cast<WPARAM>(Enfant->Handle())) << c.Nom;
            EXPECT_EQ(m.LParam, Journal[0].LParam) << c.Nom;
        }
        EXPECT_EQ(fenetres, c.Fenetres) << c.Nom;
    }
}

TEST_F(ContexteMenu, UnMenuDejaReponduNeRemontePas) {
    // A message that arrives answered is no longer the parent's to open.
    Enfant->Reponse = TFenetreNote::Laisser;
    TMessage deja{WM_CONTEXTMENU, Enfant->Handle(), MakeLParam(5, 5), 1};
    Enfant->WndProc(deja);
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_EQ(Journal[0].Fenetre, "enfant");
}

TEST_F(ContexteMenu, UnEcranAGaucheDonneDesCoordonneesNegatives) {
    Forme->SetBounds(-400, -300, 300, 200);
    Pomper();
    const QPoint p(30, 25);
    const QPoint ecran = Enfant->Widget()->mapToGlobal(p);
    ASSERT_LT(ecran.x(), 0);
    ASSERT_LT(ecran.y(), 0);
    ClicDroit(Enfant->Widget(), p);
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_EQ(LoWord(Journal[0].LParam), ecran.x());
    EXPECT_EQ(HiWord(Journal[0].LParam), ecran.y());
}

TEST_F(ContexteMenu, LesTouchesDuMenuLeDemandentAuFocusAuPointDuClavier) {
    struct Cas {
        const char* Nom;
        Qt::Key Touche;
        Qt::KeyboardModifiers Mod;
        bool Annulee;  // the control's KeyDown zeroes the key
        bool Menu;
    };
    const Cas cas[] = {
        {"touche menu", Qt::Key_Menu, {}, false, true},
        {"Maj+F10", Qt::Key_F10, Qt::ShiftModifier, false, true},
        {"F10 seule", Qt::Key_F10, {}, false, false},
        {"Ctrl+Maj+F10", Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false, false},
        {"touche menu prise par le controle", Qt::Key_Menu, {}, true, false},
    };
    auto* autre = Ajouter("autre", {150, 20, 270, 120}, Parent);
    autre->HandleNeeded();
    for (const Cas& c : cas) {
        Journal.clear();
        Enfant->OnKeyDown = [&](TControl*, WORD& K, TShiftState) {
            if (c.Annulee) K = 0;
        };
        Enfant->SetFocus();
        Pomper();
        Taper(Enfant->Widget(), c.Touche, {}, c.Mod);
        if (!c.Menu) {
            EXPECT_TRUE(Journal.empty()) << c.Nom;
            continue;
        }
        ASSERT_EQ(Journal.size(), 1u) << c.Nom;
        EXPECT_EQ(Journal[0].Fenetre, "enfant") << c.Nom;
        EXPECT_EQ(Journal[0].WParam, static_cast<WPARAM>(Enfant->Handle())) << c.Nom;
        EXPECT_EQ(Journal[0].LParam, MakeLParam(kPointMenuClavier.X, kPointMenuClavier.Y)) << c.Nom;
        EXPECT_EQ(LoWord(Journal[0].LParam), -1) << c.Nom;
        EXPECT_EQ(HiWord(Journal[0].LParam), -1) << c.Nom;
    }
    Enfant->OnKeyDown = nullptr;
}

TEST_F(ContexteMenu, LeMenuDeQtNeSOuvreJamais) {
    // A native edit would show Qt's standard menu for its event.
    auto* edition = new TEdit(Forme.get());
    edition->SetBounds(20, 140, 120, 24);
    edition->SetParent(Parent);
    edition->HandleNeeded();
    Pomper();
    QWidget* natif = edition->Widget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(natif));
    for (const auto raison : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        QContextMenuEvent e(raison, {10, 10}, natif->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(natif, &e);
        Pomper();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }
}

}  // namespace
}  // namespace vx
