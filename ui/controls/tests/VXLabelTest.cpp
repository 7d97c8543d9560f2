// The skinned label's styles, size and hint, and the password-policy link.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "application/identite/InformationApplication.h"
#include "application/liens/LiensVelmont.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Bitmap.h"
#include "ui/window/DispositionTexte.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using namespace VXJeuxCouleurs;

// The base class brings Regler, which a test below uses to change a global setting. The form
// starts hidden, as size, style and hint can be checked without showing it.
class Libelle : public tests::TestReglagesRestaures {
protected:
    Libelle() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 120);
    }
    ~Libelle() override {
        // The labels go with the form that owns them, then the events left behind by their windows
        // are run.
        Forme.reset();
        tests::Pomper();
    }
    // T allows other label classes with the same setup. The form owns the result, so the caller
    // must not delete it.
    template <class T = TVXLabel>
    T* Nouveau(StringView ACaption) {
        auto* l = new T(Forme.get());
        l->SetParent(Forme.get());
        l->SetCaption(String(ACaption));
        return l;
    }
    // Asks the label for its hint as the hint circuit does: the assigned Hint is proposed and the
    // label may put another text in its place. An empty result means there is nothing to show.
    static String Bulle(TVXCustomLabel* AL) {
        THintInfo info;
        info.HintStr = AL->Hint;
        EXPECT_EQ(AL->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), 0);
        return info.HintStr;
    }
    static bool Souligne(TVXCustomLabel* AL) { return AL->Font().Style().Contient(fsUnderline); }

    std::unique_ptr<TForm> Forme;
};

TEST_F(Libelle, UneLegendeQuiTientNAPasDeBulleUneLegendeCoupeeEstLaSienne) {
    TVXLabel* l = Nouveau(u"Serveur arrêté");
    EXPECT_GT(l->Width(), 20) << "fitted to its caption";
    EXPECT_EQ(Bulle(l), u"");
    // AutoSize has to be off first, or the label would fit its caption again. Five pixels less is
    // then enough to cut the text.
    l->SetAutoSize(false);
    l->SetWidth(l->Width() - 5);
    EXPECT_EQ(Bulle(l), u"Serveur arrêté");
    // Wrapped on two lines in a one-line height: cut too.
    l->SetWordWrap(true);
    // The narrow width makes the caption wrap while the height still suits one line, so the cut is
    // now in height. Raising the height to 40 removes it.
    l->SetWidth(40);
    EXPECT_EQ(Bulle(l), u"Serveur arrêté");
    l->SetHeight(40);
    EXPECT_EQ(Bulle(l), u"") << "both lines are shown";
    // The caption follows; an assigned hint stays as it is.
    l->SetCaption(u"Serveur démarré et publié");
    l->SetHeight(14);
    EXPECT_EQ(Bulle(l), u"Serveur démarré et publié");
    // An assigned hint wins over the automatic one, even for a caption as short as "OK" that is
    // not cut.
    l->SetHint(u"État du serveur");
    l->SetCaption(u"OK");
    EXPECT_EQ(Bulle(l), u"État du serveur");
}

TEST_F(Libelle, UnLienSeSouligneSousLaSourisQuandIlEstActif) {
    TVXLabel* l = Nouveau(u"Voir le journal");
    EXPECT_EQ(l->Cursor, crDefault);
    EXPECT_EQ(l->Font().Color(), CouleurTexte(true));
    l->SetLblStyle(lHyperText);
    EXPECT_EQ(l->Cursor, crCurseurClic);
    EXPECT_EQ(l->Font().Color(), CouleurLien());
    EXPECT_FALSE(Souligne(l));
    // The enter and leave messages are sent directly, so the real cursor has no influence on the
    // underline.
    l->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(Souligne(l));
    l->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(Souligne(l));
    // Disabled, no underline; enabled again under the mouse, underlined.
    l->Perform(CM_MOUSEENTER, 0, 0);
    l->SetEnabled(false);
    EXPECT_FALSE(Souligne(l));
    l->Perform(CM_MOUSELEAVE, 0, 0);
    // The entry is remembered although the label is disabled and shows no underline. That is why
    // SetEnabled(true) underlines it without a new mouse message.
    l->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_FALSE(Souligne(l));
    l->SetEnabled(true);
    EXPECT_TRUE(Souligne(l));
}

TEST_F(Libelle, LesStylesEtLEtatActif) {
    TVXLabel* l = Nouveau(u"Attention");
    EXPECT_TRUE(l->Transparent());
    l->SetEnabled(false);
    EXPECT_EQ(l->Font().Color(), CouleurTexte(false)) << "restyled when disabled";
    l->SetEnabled(true);
    EXPECT_EQ(l->Font().Color(), CouleurTexte(true));
    l->SetLblStyle(lDark);
    EXPECT_FALSE(l->Transparent());
    EXPECT_EQ(l->Color(), CouleurGrisMoyen());
    // The styles are applied one after another to the same label, so each has to undo the one
    // before: here the opaque grey background of lDark must be gone.
    l->SetLblStyle(LMainInformation);
    EXPECT_TRUE(l->Transparent());
    EXPECT_TRUE(l->Font().Style().Contient(fsBold));
    l->SetLblStyle(lWarning);
    EXPECT_TRUE(l->Font().Style().Contient(fsBold));
    EXPECT_EQ(l->Font().Color(), CouleurRouge(false));
    EXPECT_EQ(l->Cursor, crDefault);
}

TEST_F(Libelle, CalculerTailleRendLesBornesSansToucherAuLibelle) {
    TVXLabel* l = Nouveau(u"Une légende assez longue pour tenir sur plusieurs lignes");
    l->SetWordWrap(true);
    l->SetAutoSize(false);
    l->SetAlign(alTop);
    const TRect avant = l->BoundsRect();
    TRect r;
    // Measures for a width of 120 whatever the label's present size. The checks that follow
    // require AutoSize, Align and the width to be what they were before the call.
    l->CalculerTaille(r, 120, true);
    EXPECT_EQ(r.Largeur(), 120);
    EXPECT_GT(r.Hauteur(), 2 * 14) << "several lines";
    EXPECT_FALSE(l->AutoSize());
    EXPECT_EQ(l->Align(), alTop);
    EXPECT_EQ(l->BoundsRect().Largeur(), avant.Largeur()) << "aligned again to its parent";
}

// A one-line label too narrow for its caption, centred, with the
// ellipsis: its line is laid out cut and ending with "...", and drawn as
// that cut line would be, not as the whole caption clipped.
TEST_F(Libelle, LesPointsDeSuspensionFinissentLaLigneCoupee) {
    const String legende = u"Lycée professionnel des Métiers du bâtiment";
    // The labels to compare share font, alignment and bounds, so their images can differ only by
    // the caption and the ellipsis setting.
    const auto nouveau = [&](StringView ACaption, bool APoints) {
        TVXLabel* l = Nouveau(ACaption);
        l->SetAutoSize(false);
        l->SetAlignment(taCenter);
        l->SetPointsDeSuspension(APoints);
        l->SetBounds(0, 0, 90, 14);
        return l;
    };
    TVXLabel* coupe = nouveau(legende, true);
    ASSERT_TRUE(coupe->PointsDeSuspension());
    TCanvas& canvas = CanvasMesure();
    // The measuring canvas must carry the label's font, or the widths and the cut would be worked
    // out for another one.
    canvas.Font = coupe->Font();
    ASSERT_GT(canvas.TextWidth(legende), coupe->Width()) << "too long for the label";

    // Lays the caption out with the flags expected of the label, to learn where the line is cut.
    // DT_NOPREFIX keeps an ampersand as plain text.
    const TDispositionTexte disposition =
        DisposerTexte(canvas.Metriques(), legende, coupe->ClientRect(),
                      DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER);
    ASSERT_EQ(disposition.Lignes.size(), 1u);
    String ligne;
    for (const TSegmentTexte& segment : disposition.Lignes.back().Segments) ligne += segment.Texte;
    ASSERT_GT(ligne.size(), 3u);
    EXPECT_EQ(ligne.substr(ligne.size() - 3), u"...");
    // rfind from position 0 can match only at the start, so this tests that the line without its
    // three dots is a prefix of the caption.
    EXPECT_EQ(legende.rfind(ligne.substr(0, ligne.size() - 3), 0), 0u) << "the caption's start";
    EXPECT_LE(disposition.Lignes.back().Largeur, coupe->Width());

    // Drawn: the cut line as written, not the caption clipped.
    TVXLabel* attendu = nouveau(ligne, false);
    TVXLabel* sansPoints = nouveau(legende, false);
    Forme->Show();
    tests::Pomper();
    const auto image = [](TVXLabel* L) { return L->Widget()->grab().toImage(); };
    EXPECT_EQ(image(coupe), image(attendu));
    EXPECT_NE(image(coupe), image(sansPoints));
    Forme->Hide();
}

// The desktop's opener replaced by a script that appends its argument to
// a file.
class LienPolitique : public Libelle {
protected:
    LienPolitique() {
        // The country passed here is what the test below relies on to find lg=fr in the address.
        Infos = Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                               TypeVersion{}, TypePlateforme::win64, FRANCE, 0);
    }
    // Returns the recorded addresses in order, each ended by a line break, so one string checks
    // both how many openings there were and their targets.
    std::string Ouverts() const { return FOuvreur.Ouverts(); }
    tests::TOuvreurEnregistreur FOuvreur;
    RefPtr<IInformationApplication> Infos;
};

TEST_F(LienPolitique, UneOuvertureParClicDeLAdresseDeLAide) {
    auto* lien = new TLabelLienPolitiqueMdP(Forme.get(), Infos.get());
    lien->SetParent(Forme.get());
    EXPECT_EQ(lien->Caption(), u"Consulter notre politique de sécurité des mots de passe");
    EXPECT_EQ(lien->LblStyle(), lHyperText);
    EXPECT_EQ(lien->Layout(), tlCenter);
    EXPECT_TRUE(lien->AutoSize());
    // The label must build the same address as the shared link function, so the expected text is
    // not spelled out here.
    EXPECT_EQ(lien->Adresse(), GetLienAideFaqMotDePasse(Infos.get(), u"fr", u"clientlourd"));
    const std::string adresse = Utf16VersUtf8(lien->Adresse());
    EXPECT_NE(adresse.find("lg=fr"), std::string::npos) << adresse;
    EXPECT_NE(adresse.find("flag=clientlourd"), std::string::npos) << adresse;

    Forme->Show();
    tests::Pomper();
    QWidget* w = lien->Widget();
    for (int i = 0; i < 2; ++i) {
        QMouseEvent appui(QEvent::MouseButtonPress, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Timestamps are in milliseconds: the presses come at 10000 and 20000, too far apart to be
        // taken for a double click. Each click must open the address once.
        appui.setTimestamp(static_cast<quint64>(10000 * (i + 1)));
        QApplication::sendEvent(w, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        relache.setTimestamp(static_cast<quint64>(10000 * (i + 1) + 1));
        QApplication::sendEvent(w, &relache);
    }
    EXPECT_EQ(Ouverts(), adresse + "\n" + adresse + "\n");
}

TEST_F(LienPolitique, UneAdresseQuiNEstPasUnLienWebNOuvreRien) {
    // A site set to another scheme: the guard opens it only as a web address.
    Regler(&DefinirSiteVelmont, &SiteVelmont, String(u"file:///etc/"));
    // No owner and no parent: Click() has to work without a form, and the label ends with the
    // scope.
    TLabelLienPolitiqueMdP lien(nullptr, Infos.get());
    lien.Click();
    EXPECT_EQ(Ouverts(), "http://" + Utf16VersUtf8(lien.Adresse()) + "\n");
}

}  // namespace
}  // namespace vx
