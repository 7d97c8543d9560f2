#pragma once
// A page of the web server's settings over the tests' entity and its
// extensions (ExtensionsServeurHttpEssai.h), with the spaces' extension
// too: the server's publication settings changed as the test says, both
// publication extensions read, the page (TCadre, made on the entity)
// shown in a form of its own; and a click in the middle of a control.
//
//   class MaPage : public TestPageServeurHttpDe<TFrameX> {};
//   TEST_F(MaPage, ...) {
//       Ouvrir([](IServiceASPublicationServeurHttp& s) { s.SetPortEcoute(8080); });
//       EXPECT_EQ(..., Cadre->...);
//   }

#include <QApplication>
#include <cstdint>
#include <functional>
#include <memory>

#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/window/Fenetres.h"

namespace vx::tests {

// A press and release of the left button in the middle of AControle; the
// times grow over the whole process, never a double click.
inline void CliquerAuMilieu(TWinControl* AControle) {
    IFenetreInscrite* fenetre = TrouverFenetre(AControle->Handle());
    ASSERT_NE(fenetre, nullptr);
    QWidget* w = fenetre->WidgetFenetre();
    const QPoint centre(w->width() / 2, w->height() / 2);
    static std::uint64_t instant = 100000;
    Souris(w, QEvent::MouseButtonPress, centre, instant);
    Souris(w, QEvent::MouseButtonRelease, centre, instant + 10);
    instant += 2000;
}

// What a test changes of the server's publication settings before the page
// is made.
using ReglagesPublicationEssai = std::function<void(IServiceASPublicationServeurHttp&)>;

template <class TCadre>
class TestPageServeurHttpDe : public TestExtensionsServeurHttp {
protected:
    void SetUp() override {
        TestExtensionsServeurHttp::SetUp();
        if (!Serveur) return;
        Espaces = Creer<TGestionASPublicationEspacesOV>(*Serveur);
    }
    void TearDown() override { Cadre.reset(); }

    // The server's publication settings changed, then both extensions read
    // and the page made over them.
    void Ouvrir(const ReglagesPublicationEssai& AReglages = {}) {
        if (AReglages) AReglages(*Serveur->GetService<IServiceASPublicationServeurHttp>());
        Lire();
        Cadre.reset(CreerCadre<TCadre>(&Page, Serveur.get()));
        Cadre->SetParent(&Page);
        Cadre->SetAlign(alClient);
        Page.Show();
        QApplication::setActiveWindow(Page.Widget());
    }
    void Lire() {
        Publication->Actualiser();
        Espaces->Actualiser();
    }
    static void Cliquer(TWinControl* AControle) { CliquerAuMilieu(AControle); }

    TGestionASPublicationEspacesOV* Espaces = nullptr;  // the entity's
    TForm Page{nullptr};
    std::unique_ptr<TCadre> Cadre;
};

}  // namespace vx::tests
