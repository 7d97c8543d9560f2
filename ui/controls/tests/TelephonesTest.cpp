// The phone-number editor on a shown form: its layout after a paint, the
// values given by the program and typed by the user, the mobile line's
// SMS box, and the kinds' glyphs in the grab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "testing/EvenementsQt.h"
#include "testing/MessagesQt.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMasqueSkin.h"
#include "ui/controls/telephones/VXTelephones.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Taper;

// In the order the lines stand from the top down. The tests rely on it: the first three are the
// lines shown by default, at indexes 0 to 2, and the fax comes last.
constexpr TypeGenreTelephone kGenres[] = {TGTFixe, TGTMobile, TGTBureau, TGTFax};

// Most tests change the editor, call Peindre to have the layout done, then read positions and
// texts. The form starts hidden, which lets a test work on the editor before its windows exist.
class Telephones : public ::testing::Test {
protected:
    // Declared first: it goes after the form.
    tests::TEcranEssai FEcran;
    // Qt stays silent: a painter misused while the editor sizes itself
    // says so only in a warning.
    tests::TAvertissementsQt FAvertissements;
    Telephones() {
        // Loaded before any line is made or painted, since the kinds' glyphs are drawn with this
        // font.
        EXPECT_TRUE(ChargerPoliceOrnafont());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 200);
        T = new TVXTelephonesEdit(Forme.get());
        T->SetParent(Forme.get());
        T->SetBounds(10, 10, 300, 150);
    }
    ~Telephones() override {
        // The form goes before the check, so a painter warning raised while it is destroyed fails
        // the test too.
        Forme.reset();
        EXPECT_EQ(FAvertissements.Texte("QPainter"), "");
    }

    // The form shown and painted: the layout asked for is done.
    void Peindre() {
        // Only the first call shows and activates the form; later ones just run the pending events
        // and paint again.
        if (!Forme->Visible()) {
            Forme->Show();
            QApplication::setActiveWindow(Forme->Widget());
        }
        // Events are pumped on both sides of the paint: first those already waiting, then those
        // the paint itself has posted.
        Pomper();
        Forme->Repaint();
        T->Widget()->grab();
        Pomper();
    }
    TPanelTelephoneEdition* Ligne(TypeGenreTelephone G) const { return T->Ligne(G); }
    TVXEditMask* Numero(TypeGenreTelephone G) const { return Ligne(G)->EditionNumero(); }
    TVXCheckBox* CaseSMS() const { return Ligne(TGTMobile)->CaseSMS(); }
    // The edit focused, the caret at the start.
    void Focaliser(TVXEditMask* AEdit) {
        AEdit->SetFocus();
        Pomper();
        ASSERT_TRUE(AEdit->Focused());
        AEdit->SetSel(0, 0);
    }
    static void TaperChiffre(TWinControl* AEdit, char AChiffre) {
        // The cast holds for digits because Qt::Key_0 to Qt::Key_9 have the values of their
        // characters: '7' is 0x37, as is Qt::Key_7. A lowercase letter would not give its key.
        Taper(AEdit->Widget(), static_cast<Qt::Key>(AChiffre), QString(QChar(AChiffre)));
    }
    static void Effacer(TWinControl* AEdit) { Taper(AEdit->Widget(), Qt::Key_Backspace, "\b"); }
    void CliquerCaseSMS() {
        QWidget* w = CaseSMS()->Widget();
        const TRect g = CaseSMS()->GlyphRect();
        // The middle of the glyph, not of the whole control, whose centre may fall in the caption.
        const QPoint p((g.Left + g.Right) / 2, (g.Top + g.Bottom) / 2);
        tests::Souris(w, QEvent::MouseButtonPress, p, 5000);
        tests::Souris(w, QEvent::MouseButtonRelease, p, 5010);
        Pomper();
    }
    // The kinds whose lines show, from the top down.
    std::vector<TypeGenreTelephone> LignesVisibles() const {
        // The top comes first in the pair, so the sort orders the lines by their position on
        // screen; the kind only settles equal tops.
        std::vector<std::pair<int, TypeGenreTelephone>> lignes;
        for (TypeGenreTelephone g : kGenres)
            if (Ligne(g)->Visible()) lignes.emplace_back(Ligne(g)->Top(), g);
        std::sort(lignes.begin(), lignes.end());
        std::vector<TypeGenreTelephone> genres;
        for (const auto& l : lignes) genres.push_back(l.second);
        return genres;
    }

    std::unique_ptr<TForm> Forme;
    // Owned by the form, so it must not be used once the form is reset.
    TVXTelephonesEdit* T = nullptr;
};

TEST_F(Telephones, ParDefautLeLibelleEtTroisLignesSansCaseSMS) {
    Peindre();
    EXPECT_EQ(T->Libelle()->Caption(), u"Téléphones");
    EXPECT_EQ(T->Libelle()->Top(), 0);
    EXPECT_EQ(LignesVisibles(), (std::vector{TGTFixe, TGTMobile, TGTBureau}));
    const int haut = T->Libelle()->Height();
    ASSERT_GT(haut, 0);
    for (int i = 0; i < 3; ++i) {
        const TPanelTelephoneEdition* l = Ligne(kGenres[i]);
        EXPECT_EQ(l->Height(), 20);
        // Each line takes 20 px and 1 px of gap: under a label of height h they start at h, h + 21
        // and h + 42.
        EXPECT_EQ(l->Top(), haut + i * 21) << "line " << i;
        EXPECT_FALSE(l->CaseSMS()->Visible());
    }
    // The gap under the last line counts as well, hence 3 * 21 = 63 under the label.
    EXPECT_EQ(T->Height(), haut + 3 * (20 + 1));
    EXPECT_FALSE(T->MiseEnPageDemandee());
}

TEST_F(Telephones, LesChampsDUneLigneDeGaucheADroite) {
    // With SMS handled, the mobile line shows its box, so every field of a line can be measured.
    T->SetGestionSMS(true);
    Peindre();
    const TPanelTelephoneEdition* l = Ligne(TGTMobile);
    const TRect indicatif = l->EditionIndicatif()->BoundsRect();
    const TRect numero = l->EditionNumero()->BoundsRect();
    const TRect sms = l->CaseSMS()->BoundsRect();
    EXPECT_EQ(indicatif.Left, 23) << "the glyph's zone and 3 px";
    // Each field starts 3 px after the right edge of the one before, so a wider field pushes the
    // rest along.
    EXPECT_EQ(numero.Left, indicatif.Right + 3);
    EXPECT_EQ(sms.Left, numero.Right + 3);
    EXPECT_EQ(l->CaseSMS()->Caption(), u"SMS");
    // The 300 px given by the fixture are replaced: the control takes the width of its widest
    // line.
    EXPECT_EQ(T->Width(), sms.Right) << "the line's needed width, the box whole";
    // In the mask, "!" keeps the blanks on the left, the backslashes make the plus and the space
    // literals, "999" is up to three digits, "0" leaves the literals out of Text, and the last
    // space shows an empty place.
    EXPECT_EQ(l->EditionIndicatif()->EditMask(), u"!\\+\\ 999;0; ");
}

TEST_F(Telephones, SeulesLesLignesDesGenresChoisisEnOrdreSousLeLibelle) {
    struct {
        const char* Cas;
        TypeGenresTelephones Genres;
        // The kinds are given out of order in the last two cases: the lines must follow the fixed
        // order, not the order of the set's writing.
        std::vector<TypeGenreTelephone> Attendu;
    } const cas[] = {
        {"fax only", {TGTFax}, {TGTFax}},
        {"office and landline", {TGTBureau, TGTFixe}, {TGTFixe, TGTBureau}},
        {"all four",
         {TGTFax, TGTMobile, TGTFixe, TGTBureau},
         {TGTFixe, TGTMobile, TGTBureau, TGTFax}},
    };
    // Laid out once with the default kinds, so that each case is a change to an editor already in
    // place.
    Peindre();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        T->SetGenreTelephones(c.Genres);
        // Changing the kinds only asks for a layout; the lines move when the form is next painted.
        EXPECT_TRUE(T->MiseEnPageDemandee());
        Peindre();
        EXPECT_EQ(LignesVisibles(), c.Attendu);
        const int haut = T->Libelle()->Height();
        EXPECT_EQ(Ligne(c.Attendu.front())->Top(), haut) << "directly under the label";
        // 21 px a line: 21 for the fax alone, 42 for two kinds, 84 for all four.
        EXPECT_EQ(T->Height(), haut + static_cast<int>(c.Attendu.size()) * 21);
    }
}

TEST_F(Telephones, SansGenreLeControlePrendLaTailleDuLibelle) {
    // With no line left, only the label gives the control its size, in both directions.
    T->SetGenreTelephones({});
    Peindre();
    EXPECT_TRUE(LignesVisibles().empty());
    EXPECT_EQ(T->Width(), T->Libelle()->Width());
    EXPECT_EQ(T->Height(), T->Libelle()->Height());
}

// The control sizes itself only along what its alignment leaves free.
TEST_F(Telephones, LaTailleSuitLAlignement) {
    Peindre();
    // The sizes the control chooses for itself when nothing is aligned, compared with each case
    // below.
    const int largeur = T->Width(), hauteur = T->Height();
    struct {
        TAlign Align;
        bool LargeurSuit, HauteurSuit;
    } const cas[] = {{alTop, false, true}, {alLeft, true, false}, {alClient, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Align));
        // Back to the same free position before each case, so that a size stretched by the
        // previous alignment is not carried into this one.
        T->SetAlign(alNone);
        T->SetBounds(10, 10, 300, 150);
        T->SetAlign(c.Align);
        // Read after the alignment, which may already have stretched the control: along a side it
        // governs, the layout must leave this size as it is.
        const int l0 = T->Width(), h0 = T->Height();
        // Asked for explicitly, so the sizes compared below come from a layout run with this
        // alignment.
        T->DemanderMiseEnPage();
        Peindre();
        EXPECT_EQ(T->Width(), c.LargeurSuit ? largeur : l0);
        EXPECT_EQ(T->Height(), c.HauteurSuit ? hauteur : h0);
    }
}

TEST_F(Telephones, LesMemesChiffresNeDemandentQuUneMiseEnPage) {
    Peindre();
    // The spaces are dropped: what is kept and compared is 0612345678.
    T->SetNumero(TGTMobile, u"06 12 34 56 78");
    EXPECT_TRUE(T->MiseEnPageDemandee());
    Peindre();
    EXPECT_FALSE(T->MiseEnPageDemandee());
    EXPECT_EQ(Numero(TGTMobile)->Text(), u"0612345678") << "the layout wrote the digits";
    // The same ten digits without their spaces: nothing has changed, so no layout is asked for.
    T->SetNumero(TGTMobile, u"0612345678");
    EXPECT_FALSE(T->MiseEnPageDemandee());
    EXPECT_EQ(T->GetNumero(TGTMobile), u"0612345678");
    // The prefix is cleaned the same way: "+ 33" is kept as "33", and giving "33" later counts as
    // no change.
    T->SetIndicatif(TGTMobile, u"+ 33");
    EXPECT_TRUE(T->MiseEnPageDemandee());
    Peindre();
    T->SetIndicatif(TGTMobile, u"33");
    EXPECT_FALSE(T->MiseEnPageDemandee());
    EXPECT_EQ(T->GetIndicatif(TGTMobile), u"33");
    // The mask writes its plus and its space, then three places filled from the right: a blank, 3
    // and 3. That makes two spaces before 33.
    EXPECT_EQ(Ligne(TGTMobile)->EditionIndicatif()->EditText(), u"+  33");
}

// The number field holds every digit a phone record takes, grouped by two
// from the right as before: a French number looks as it always did.
TEST_F(Telephones, LeChampDuNumeroTientQuinzeChiffres) {
    // One digit and seven pairs make 15 places. An empty one shows as a dash, and Text leaves out
    // the separating spaces.
    EXPECT_EQ(Type_Telephone::MasqueNumero(), u"!9 99 99 99 99 99 99 99;0;–");
    T->SetNumero(TGTFixe, u"01 23 45 67 89");
    T->SetNumero(TGTBureau, u"12345678901234");
    Peindre();
    const String fixe = Numero(TGTFixe)->EditText();
    // Ten digits and four spaces make the last 14 characters; the five unused places come before
    // them as dashes. The text must hold at least 14 characters, or the subtraction would wrap
    // round.
    EXPECT_EQ(fixe.substr(fixe.size() - 14), u"01 23 45 67 89");
    EXPECT_EQ(T->GetNumero(TGTBureau), u"12345678901234") << "14 digits kept whole";
    EXPECT_EQ(Numero(TGTBureau)->Text(), u"12345678901234");
    // 14 digits in 15 places leave one dash, at the left where the single place stands.
    EXPECT_EQ(Numero(TGTBureau)->EditText(), u"– 12 34 56 78 90 12 34");
    // Every position shows in the field.
    TBitmap mesure(1, 1);
    // The bitmap is there only for its canvas. Its font must be the line's, or the measured width
    // would say nothing about the field.
    mesure.Canvas().Font.Assign(Ligne(TGTBureau)->Font());
    EXPECT_GE(Numero(TGTBureau)->ClientWidth(),
              mesure.Canvas().TextWidth(Numero(TGTBureau)->EditText()));
}

TEST_F(Telephones, UnNumeroTropLongEstRefuseEtDitPourquoi) {
    // A good number comes first, so that the refusal has something to leave in place.
    T->SetNumero(TGTMobile, u"0612345678");
    Peindre();
    // 16 digits, one more than the limit. They are refused whole, not cut to 15.
    T->SetNumero(TGTMobile, u"1234567890123456");
    EXPECT_EQ(T->GetNumero(TGTMobile), u"0612345678") << "the stored number stays";
    EXPECT_FALSE(T->MiseEnPageDemandee());
    EXPECT_EQ(Numero(TGTMobile)->Text(), u"0612345678");
    EXPECT_EQ(Numero(TGTMobile)->Hint,
              u"Un numéro de téléphone ne peut pas avoir plus de 15 chiffres.");
    EXPECT_TRUE(Numero(TGTMobile)->ShowHint);
    // SetNumero refuses without a result; ModifierNumero tells its caller with false.
    EXPECT_FALSE(T->ModifierNumero(TGTMobile, u"1234567890123456"));

    T->SetNumero(TGTMobile, u"0712345678");
    EXPECT_EQ(T->GetNumero(TGTMobile), u"0712345678");
    EXPECT_TRUE(Numero(TGTMobile)->Hint.empty()) << "an accepted number takes the hint away";
    EXPECT_FALSE(Numero(TGTMobile)->ShowHint);
}

TEST_F(Telephones, LaSaisieSignaleChaqueChangementAvecSonGenre) {
    std::vector<std::pair<TypeGenreTelephone, String>> numeros, indicatifs;
    T->NumeroDuGenreChanged = [&](TypeGenreTelephone G, const String& V) {
        numeros.emplace_back(G, V);
    };
    T->IndicatifDuGenreChanged = [&](TypeGenreTelephone G, const String& V) {
        indicatifs.emplace_back(G, V);
    };
    Peindre();
    Focaliser(Numero(TGTBureau));
    // Each key raises one event carrying the whole number so far, not the digit typed: "0", then
    // "01".
    TaperChiffre(Numero(TGTBureau), '0');
    TaperChiffre(Numero(TGTBureau), '1');
    EXPECT_EQ(numeros, (std::vector<std::pair<TypeGenreTelephone, String>>{{TGTBureau, u"0"},
                                                                           {TGTBureau, u"01"}}));
    EXPECT_EQ(T->GetNumero(TGTBureau), u"01");
    EXPECT_FALSE(T->MiseEnPageDemandee()) << "typing asks for no layout";

    // The prefix has its own event: typing here adds to indicatifs and must leave the two entries
    // of numeros alone.
    Focaliser(Ligne(TGTFixe)->EditionIndicatif());
    TaperChiffre(Ligne(TGTFixe)->EditionIndicatif(), '3');
    EXPECT_EQ(indicatifs, (std::vector<std::pair<TypeGenreTelephone, String>>{{TGTFixe, u"3"}}));
    EXPECT_EQ(T->GetIndicatif(TGTFixe), u"3");
    EXPECT_EQ(numeros.size(), 2u);
}

// A layout that writes given digits into a field reports them as typing does.
TEST_F(Telephones, UneValeurDonneeEstSignaleeALaMiseEnPage) {
    std::vector<std::pair<TypeGenreTelephone, String>> numeros;
    T->NumeroDuGenreChanged = [&](TypeGenreTelephone G, const String& V) {
        numeros.emplace_back(G, V);
    };
    Peindre();
    T->SetNumero(TGTFixe, u"01.23.45.67.89");
    // Giving the number is silent. The event comes when the layout writes the digits into the
    // field.
    EXPECT_TRUE(numeros.empty());
    Peindre();
    // One event for the ten digits, since the layout writes them in one go, and with the dots
    // already removed.
    EXPECT_EQ(numeros,
              (std::vector<std::pair<TypeGenreTelephone, String>>{{TGTFixe, u"0123456789"}}));
    EXPECT_EQ(T->GetNumero(TGTFixe), u"0123456789");
}

// A handler that fails during a layout leaves the next layout free to run,
// with the alignment on. Before the form has its windows a field's change
// reaches the handler directly, and its failure the caller.
TEST_F(Telephones, UnGestionnaireQuiEchoueNeBloquePasLaMiseEnPageSuivante) {
    ASSERT_FALSE(T->HandleAllocated());
    T->NumeroDuGenreChanged = [](TypeGenreTelephone, const String&) {
        throw std::runtime_error("handler failed");
    };
    T->SetNumero(TGTFixe, u"0123456789");
    // Called directly, without waiting for a paint, so the exception comes straight back here.
    EXPECT_THROW(T->MettreAJourLignes(), std::runtime_error);

    // The handler is removed and another kind chosen, so the next layout has real work and nothing
    // to stop it.
    T->NumeroDuGenreChanged = nullptr;
    T->SetGenreTelephones({TGTFax});
    Peindre();
    EXPECT_EQ(LignesVisibles(), std::vector{TGTFax});
    EXPECT_EQ(Ligne(TGTFax)->Top(), T->Libelle()->Height());
    // A line as wide as the client area shows that alignment runs again. Left suspended by the
    // failure, it would not stretch the line.
    EXPECT_EQ(Ligne(TGTFax)->Width(), T->ClientWidth()) << "aligned to the client";
    EXPECT_EQ(Numero(TGTFixe)->Text(), u"0123456789") << "the given number reached its field";
}

TEST_F(Telephones, LaCaseSMSSuitLeNumeroEtGardeLeConsentement) {
    std::vector<bool> consentements;
    T->AccepteSMSChanged = [&](bool A) { consentements.push_back(A); };
    T->SetGestionSMS(true);
    Peindre();
    ASSERT_TRUE(CaseSMS()->Visible());
    // The box belongs to the mobile line alone, even with SMS handled.
    for (TypeGenreTelephone g : {TGTFixe, TGTBureau, TGTFax})
        EXPECT_FALSE(Ligne(g)->CaseSMS()->Visible());
    EXPECT_FALSE(CaseSMS()->Enabled()) << "no number yet";
    EXPECT_FALSE(CaseSMS()->Checked());

    Focaliser(Numero(TGTMobile));
    TaperChiffre(Numero(TGTMobile), '0');
    // The first digit is enough to enable the box; the number need not be complete. Enabling does
    // not tick it.
    EXPECT_TRUE(CaseSMS()->Enabled());
    EXPECT_FALSE(CaseSMS()->Checked());
    CliquerCaseSMS();
    EXPECT_EQ(consentements, std::vector<bool>{true});
    EXPECT_TRUE(T->AccepteSMS());
    EXPECT_TRUE(CaseSMS()->Checked());

    Focaliser(Numero(TGTMobile));
    // Focaliser leaves the selection at 0, where Backspace has nothing before it. Moved to 1, it
    // takes the only digit typed.
    Numero(TGTMobile)->SetSel(1, 0);
    Effacer(Numero(TGTMobile));
    // What follows holds only for an empty number, so the test stops here if the digit is still
    // there.
    ASSERT_EQ(T->GetNumero(TGTMobile), u"");
    EXPECT_FALSE(CaseSMS()->Enabled());
    EXPECT_FALSE(CaseSMS()->Checked());
    EXPECT_EQ(consentements, std::vector<bool>{true}) << "no event when the number goes";
    // The tick and the consent are separate: without a number the box shows unticked and disabled,
    // while the editor and the line both still hold the consent.
    EXPECT_TRUE(T->AccepteSMS());
    EXPECT_TRUE(Ligne(TGTMobile)->GetAccepteSMS());

    TaperChiffre(Numero(TGTMobile), '7');
    EXPECT_TRUE(CaseSMS()->Enabled());
    EXPECT_TRUE(CaseSMS()->Checked()) << "the consent shows again";
    // Still the single entry from the click: showing the consent again is not a new consent.
    EXPECT_EQ(consentements, std::vector<bool>{true});
}

TEST_F(Telephones, SansGestionSMSAucuneCaseNiSaLargeur) {
    Peindre();
    const int sans = T->Width();
    // All four kinds, so the fax line is measured too, although it is not shown by default.
    for (TypeGenreTelephone g : kGenres) {
        SCOPED_TRACE(static_cast<int>(g));
        TPanelTelephoneEdition* l = Ligne(g);
        EXPECT_FALSE(l->CaseSMS()->Visible());
        const int necessaire = l->LargeurNecessaire();
        // Without a box the needed width stops at the number's right edge; a hidden box must not
        // leave its 3 px gap behind.
        EXPECT_EQ(necessaire, l->EditionNumero()->BoundsRect().Right);
    }
    T->SetGestionSMS(true);
    Peindre();
    TPanelTelephoneEdition* mobile = Ligne(TGTMobile);
    ASSERT_GT(CaseSMS()->Width(), 0);
    const int avecCase = mobile->LargeurNecessaire();
    EXPECT_EQ(avecCase, mobile->EditionNumero()->BoundsRect().Right + 3 + CaseSMS()->Width());
    // The mobile line has become the widest, so the control grows by exactly the gap and the box.
    EXPECT_EQ(T->Width(), sans + 3 + CaseSMS()->Width());
    // The other lines need no more than before: the extra width is asked for by the mobile line
    // only.
    for (TypeGenreTelephone g : {TGTFixe, TGTBureau}) {
        const int necessaire = Ligne(g)->LargeurNecessaire();
        EXPECT_EQ(necessaire, Ligne(g)->EditionNumero()->BoundsRect().Right);
    }
    T->SetGestionSMS(false);
    Peindre();
    EXPECT_FALSE(CaseSMS()->Visible());
    // A box turned off goes back to width 0, and the control to its first width, so switching SMS
    // on and off leaves nothing behind.
    EXPECT_EQ(CaseSMS()->Width(), 0);
    EXPECT_EQ(T->Width(), sans);
}

// Disabling the editor disables what the user could type in.
TEST_F(Telephones, DesactiverLEditeurDesactiveSesChamps) {
    Peindre();
    T->SetEnabled(false);
    // The number and the prefix are checked on two lines, one of them the mobile line.
    for (TypeGenreTelephone g : {TGTFixe, TGTMobile}) {
        EXPECT_FALSE(Ligne(g)->EditionNumero()->Enabled());
        EXPECT_FALSE(Ligne(g)->EditionIndicatif()->Enabled());
    }
    T->SetEnabled(true);
    EXPECT_TRUE(Numero(TGTFixe)->Enabled());
}

// Right and Bottom lie one past the last dark pixel, so Right - Left is the width.
struct TEncre {
    TRect Boite;
    int Nombre = 0;
};

// The dark pixels of a line's grab (the glyph's grey), their box.
TEncre EncreGlyphe(const QImage& AImage) {
    TEncre e;
    // The box starts inside out, so the first dark pixel sets all four sides: alone at (5, 3) it
    // gives {5, 3, 6, 4}. With no dark pixel the box stays inside out and means nothing; Nombre
    // must be read first.
    e.Boite = {AImage.width(), AImage.height(), 0, 0};
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) {
            const QRgb p = AImage.pixel(x, y);
            // qGray runs from 0 for black to 255 for white; anything lighter than 140, such as the
            // background or pale edges, is not counted.
            if (qGray(p) > 140) continue;
            ++e.Nombre;
            e.Boite.Left = std::min(e.Boite.Left, x);
            e.Boite.Top = std::min(e.Boite.Top, y);
            e.Boite.Right = std::max(e.Boite.Right, x + 1);
            e.Boite.Bottom = std::max(e.Boite.Bottom, y + 1);
        }
    return e;
}

TEST_F(Telephones, ChaqueGenreSonGlypheCentreDansSaZone) {
    T->SetGenreTelephones({TGTFixe, TGTMobile, TGTBureau, TGTFax});
    Peindre();
    std::vector<QImage> glyphes;
    for (TypeGenreTelephone g : kGenres) {
        SCOPED_TRACE(static_cast<int>(g));
        TPanelTelephoneEdition* l = Ligne(g);
        const TRect zone = l->ZoneGlyphe();
        // 16 px high in a line of 20, which leaves 2 px above and 2 below.
        EXPECT_EQ(zone, (TRect{0, 2, 23, 18}));
        const QImage ligne = l->Widget()->grab().toImage();
        // Only the glyph's zone is kept, so the text and borders of the fields do not count as
        // ink.
        const QImage image = ligne.copy(zone.Left, zone.Top, zone.Largeur(), zone.Hauteur());
        const TEncre encre = EncreGlyphe(image);
        // Checked before the box is used, since an image without ink has no valid box.
        ASSERT_GT(encre.Nombre, 10);
        // In a centred box the left and right edges add up to the zone's width: from 4 to 19 in
        // 23, 4 + 19 = 23. A tolerance of 3 on the sum allows the centre to be 1.5 px off.
        EXPECT_NEAR(encre.Boite.Left + encre.Boite.Right, zone.Largeur(), 3);
        EXPECT_NEAR(encre.Boite.Top + encre.Boite.Bottom, zone.Hauteur(), 3);
        glyphes.push_back(image);
    }
    // Each pair once, six for four kinds. A font lacking the glyphs could draw one same box for
    // all of them, centred and dark enough for the checks above.
    for (std::size_t i = 0; i < glyphes.size(); ++i)
        for (std::size_t j = i + 1; j < glyphes.size(); ++j)
            EXPECT_NE(glyphes[i], glyphes[j]) << "kinds " << i << " and " << j;
    EXPECT_EQ(VXTelephones::GlypheGenre(TGTFixe), 0xF015);
    EXPECT_EQ(VXTelephones::GlypheGenre(TGTMobile), 0xF10B);
    EXPECT_EQ(VXTelephones::GlypheGenre(TGTBureau), 0xF0B1);
    EXPECT_EQ(VXTelephones::GlypheGenre(TGTFax), 0xE936);
}

// The editor as the showcase fills it, saved for review at 96 DPI, then
// scaled to 192: the lines and fields double, the layout follows.
TEST_F(Telephones, ImageA96Et192Dpi) {
    T->SetGenreTelephones({TGTFixe, TGTMobile, TGTBureau, TGTFax});
    T->SetGestionSMS(true);
    T->SetNumero(TGTFixe, u"01 23 45 67 89");
    T->SetNumero(TGTMobile, u"06 12 34 56 78");
    T->SetIndicatif(TGTMobile, u"33");
    Peindre();
    // Kept from the 96 DPI layout as the base for the doubled sizes below.
    const int largeur = T->Width(), hauteur = T->Height();
    const int numero = Numero(TGTFixe)->Width();
    EXPECT_TRUE(tests::SauverPlanche(T->Widget()->grab().toImage(), "Telephones.png"));

    Forme->SetBounds(0, 0, 800, 400);
    Forme->ChangeScale(192, 96);
    // The new positions are read after a layout asked for at the new scale, not from the scaling
    // alone.
    T->DemanderMiseEnPage();
    Peindre();
    for (TypeGenreTelephone g : kGenres) EXPECT_EQ(Ligne(g)->Height(), 40);
    EXPECT_EQ(Ligne(TGTFixe)->ZoneGlyphe(), (TRect{0, 4, 46, 36}));
    // Text does not grow by exactly two when its font does, so the sizes that depend on it are
    // compared with a few pixels of slack.
    EXPECT_NEAR(Numero(TGTFixe)->Width(), 2 * numero, 6);
    EXPECT_NEAR(T->Width(), 2 * largeur, 12);
    // The gap is read from the line's bottom margin, which scales too, so this height is checked
    // exactly.
    EXPECT_EQ(T->Height(), T->Libelle()->Height() + 4 * (40 + Ligne(TGTFixe)->Margins().Bottom));
    EXPECT_NEAR(T->Height(), 2 * hauteur, 8);
    EXPECT_TRUE(tests::SauverPlanche(T->Widget()->grab().toImage(), "Telephones-192.png"));
}

}  // namespace
}  // namespace vx
