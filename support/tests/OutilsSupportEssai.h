#pragma once
// What the tests of the developer tools share: the Qt loop and window
// system, a skin manager registered as the application does, the simple
// messages noted instead of shown, a small table of articles, and a
// window's picture saved for review.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>

#include "database/tables/Xi.h"
#include "foundation/services/BouclePrincipale.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "support/tests/ArticlesVisuTest.vxd.h"
#include "testing/PompeQt.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/forms/tests/FenetresSkinEssai.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/Dpi.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

// A control of class T named ANom, in AParent (which owns it), at the
// bounds given.
template <class T>
T* PoserControle(TWinControl* AParent, const char16_t* ANom, int X, int Y, int L, int H) {
    auto* c = new T(AParent);
    c->SetName(ANom);
    c->SetParent(AParent);
    c->SetBounds(X, Y, L, H);
    return c;
}

class TestOutilsSupport : public TestFenetresSkin {
protected:
    // The window as drawn, saved as <ANom>.png for review.
    static QImage Capturer(TCustomForm& AForme, const char* ANom) {
        Pomper();
        const QImage image = AForme.Widget()->grab().toImage();
        QDir().mkpath(VX_DOSSIER_SORTIES);
        image.save(QString(VX_DOSSIER_SORTIES) + "/" + ANom + ".png");
        return image;
    }

    // The cells' pictures come from the application's image cache.
    TInscriptionCacheImages Images;
};

// A table of TypeArticleVisuTest that goes with the test.
class TTableVisu {
public:
    TTableVisu() : FXi(Creer<TXi<TypeArticleVisuTest>>()) {}
    ~TTableVisu() { FXi->Detruire(); }
    TTableVisu(const TTableVisu&) = delete;
    TTableVisu& operator=(const TTableVisu&) = delete;
    TXi<TypeArticleVisuTest>* operator->() const { return FXi; }
    TXi<TypeArticleVisuTest>* get() const { return FXi; }
    std::uint32_t Ajouter(String ANom, std::int32_t ARang, TDateTime AQuand = 0, double ATaux = 0,
                          std::int64_t AGros = 0) {
        TypeArticleVisuTest a;
        a.Nom = std::move(ANom);
        a.Rang = ARang;
        a.Quand = AQuand;
        a.Taux = ATaux;
        a.Gros = AGros;
        return FXi->Ajouter(a);
    }

private:
    TXi<TypeArticleVisuTest>* FXi;
};

}  // namespace vx::tests
