// The numeric edit driven through its window: keys sent through the key
// pipeline of the native edit, wheel events, the focus moved with Tab; the
// tip read where the skinned edit shows it. French format settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <memory>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/EditionsEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Taper;

std::string Utf8(const String& S) {
    return Utf16VersUtf8(S);
}

// Each character of ATexte typed as a key.
void Saisir(QWidget* AWidget, const QString& ATexte) {
    for (QChar c : ATexte) {
        Qt::Key touche = Qt::Key_unknown;
        if (c.isDigit())
            touche = static_cast<Qt::Key>(Qt::Key_0 + c.digitValue());
        else if (c == '.')
            touche = Qt::Key_Period;
        else if (c == ',')
            touche = Qt::Key_Comma;
        else if (c == ';')
            touche = Qt::Key_Semicolon;
        else if (c == '-')
            touche = Qt::Key_Minus;
        else if (c.isLetter())
            touche = static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A'));
        Taper(AWidget, touche, QString(c));
    }
}

void Molette(QWidget* AWidget, int ADelta) {
    const QPointF p(5, 5);
    QWheelEvent e(p, AWidget->mapToGlobal(p), QPoint(), QPoint(0, ADelta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(AWidget, &e);
}

// A form that counts the cancellations of its modes.
class TFicheModes : public TForm {
public:
    using TForm::TForm;
    int Annulations = 0;

protected:
    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == CM_CANCELMODE) ++Annulations;
        TForm::Dispatch(AMessage);
    }
};

class EditionNumerique : public ::testing::Test {
protected:
    // Declared first: it goes after the forms.
    tests::TEcranEssai FEcran;
    EditionNumerique() {
        Forme = std::make_unique<TFicheModes>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 200);
        Suivante = new TVXEdit(Forme.get());
        Suivante->SetParent(Forme.get());
        Suivante->SetBounds(10, 100, 100, 20);
    }
    ~EditionNumerique() override { Forme.reset(); }

    TVXNumericEdit* Nouvelle(TypeValueType AType, double AMin = 0, double AMax = 0) {
        auto* e = new TVXNumericEdit(Forme.get());
        e->SetParent(Forme.get());
        e->SetBounds(10, 10, 150, 20);
        e->SetTabOrder(0);
        e->SetParametresFormat(&FFrancais);
        e->SetValueType(AType);
        if (AMin != 0) e->SetMinValue(AMin);
        if (AMax != 0) e->SetMaxValue(AMax);
        return e;
    }
    // The form shown and active, the edit focused and empty.
    void Focaliser(TVXNumericEdit* AEdit, const String& ATexte = {}) {
        ASSERT_NO_FATAL_FAILURE(tests::FocaliserDans(*Forme, AEdit));
        AEdit->SetText(ATexte);
        Ligne(AEdit)->setCursorPosition(static_cast<int>(ATexte.size()));
    }
    static QLineEdit* Ligne(TVXNumericEdit* AEdit) {
        return static_cast<QLineEdit*>(AEdit->Widget());
    }
    void Quitter(TVXNumericEdit* AEdit) {
        Taper(AEdit->Widget(), Qt::Key_Tab, "\t");
        Pomper();
        ASSERT_TRUE(Suivante->Focused());
    }

    const TFormatSettings FFrancais = TFormatSettings::Francais();
    tests::TTickCountManuel Tick;
    std::unique_ptr<TFicheModes> Forme;
    TVXEdit* Suivante = nullptr;
};

// ---------------------------------------------------------------- typing

TEST_F(EditionNumerique, UnEntierDe0A100GardeTroisChiffresEtLeDit) {
    TVXNumericEdit* e = Nouvelle(vtInteger, 0, 100);
    Focaliser(e);
    Saisir(e->Widget(), "1234");
    EXPECT_EQ(Utf8(e->Text()), "123");
    EXPECT_EQ(Utf8(e->TexteInfoBulle()),
              "Les valeurs saisies doivent être comprises entre 0 et 100");
    Ligne(e)->setCursorPosition(0);
    Saisir(e->Widget(), "-");
    EXPECT_EQ(Utf8(e->Text()), "123");
    EXPECT_EQ(Utf8(e->TexteInfoBulle()),
              "Les valeurs saisies doivent être comprises entre 0 et 100");
}

TEST_F(EditionNumerique, LeNombreDeChiffresNeDependPasDeLOrdreDesReglages) {
    TVXNumericEdit* a = Nouvelle(vtInteger);
    a->SetDecimal(2);  // a setter run while there are no bounds
    a->SetMaxValue(100);
    auto* b = new TVXNumericEdit(Forme.get());
    b->SetMaxValue(100);
    b->SetDecimal(2);
    EXPECT_EQ(a->NbChiffres(), 3);
    EXPECT_EQ(b->NbChiffres(), 3);
}

TEST_F(EditionNumerique, UnReelADeuxDecimalesCoupeLaSuiteEtLeDit) {
    TVXNumericEdit* e = Nouvelle(vtFloat);
    Focaliser(e);
    Saisir(e->Widget(), "3.14159");
    EXPECT_EQ(Utf8(e->Text()), "3,14");
    EXPECT_EQ(Utf8(e->TexteInfoBulle()), "La partie fractionnaire est limitée à 2 chiffres");
    EXPECT_DOUBLE_EQ(e->Value(), 3.14);
}

TEST_F(EditionNumerique, UnPointVirguleApres3DonneUnZeroChoisiQueLaFrappeRemplace) {
    TVXNumericEdit* e = Nouvelle(vtFloat);
    Focaliser(e);
    Saisir(e->Widget(), "3;");
    EXPECT_EQ(Utf8(e->Text()), "3,0");
    EXPECT_EQ(e->SelStart(), 2);
    EXPECT_EQ(e->SelLength(), 1);
    Saisir(e->Widget(), "7");
    EXPECT_EQ(Utf8(e->Text()), "3,7");
}

TEST_F(EditionNumerique, UneHeureTapeeSansSeparateurLeRecoitEtSeBorneEnSortant) {
    TVXNumericEdit* e = Nouvelle(vtTime);
    Focaliser(e);
    Saisir(e->Widget(), "2575");
    EXPECT_EQ(Utf8(e->Text()), "25:75");
    EXPECT_EQ(Utf8(e->TexteInfoBulle()),
              "Les valeurs saisies ne doivent pas dépasser 23:59\r\n"
              "Le nombre de minutes est limité à 59");
    Quitter(e);
    EXPECT_EQ(Utf8(e->Text()), "23:59");
    EXPECT_DOUBLE_EQ(e->Value(), 23.59);
    EXPECT_EQ(e->Hours(), 23);
    EXPECT_EQ(e->Minutes(), 59);
}

TEST_F(EditionNumerique, UnChampVideSeLitSelonSonType) {
    TVXNumericEdit* temps = Nouvelle(vtTime);
    Focaliser(temps, u"12:30");
    temps->SetText(u"");
    EXPECT_EQ(Utf8(temps->Text()), "");
    Quitter(temps);
    EXPECT_EQ(Utf8(temps->Text()), "00:00");
    EXPECT_DOUBLE_EQ(temps->Value(), 0);

    TVXNumericEdit* reel = Nouvelle(vtFloat, 5, 10);
    reel->SetText(u"7");
    reel->SetText(u"");
    EXPECT_TRUE(std::isnan(reel->ValeurInterne()));
    EXPECT_DOUBLE_EQ(reel->Value(), 5);
}

TEST_F(EditionNumerique, CtrlVTapeNeCollePasMaisUnCollageEstNettoye) {
    TVXNumericEdit* e = Nouvelle(vtInteger, 0, 100);
    Focaliser(e, u"4");
    Clipboard().SetAsText(u"7x2");
    Taper(e->Widget(), Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(Utf8(e->Text()), "4");
    EXPECT_EQ(Utf8(e->TexteInfoBulle()), "Seuls les chiffres sont autorisés");
    // The context menu's paste goes straight to the native edit.
    Ligne(e)->selectAll();
    Ligne(e)->paste();
    EXPECT_EQ(Utf8(e->Text()), "72");
    EXPECT_EQ(Utf8(e->TexteInfoBulle()), "Seuls les chiffres sont autorisés");
}

TEST_F(EditionNumerique, OnInputErrorsRecritLeTexteDeLaBulle) {
    TVXNumericEdit* e = Nouvelle(vtInteger);
    TInputErrors recues;
    e->OnInputErrors = [&](TVXNumericEdit*, TInputErrors AErreurs, String& ATexte) {
        recues = AErreurs;
        ATexte = u"  Rien que des chiffres\r\n";
    };
    Focaliser(e);
    Saisir(e->Widget(), "a");
    EXPECT_TRUE(recues == TInputErrors{ieBadChar});
    EXPECT_EQ(Utf8(e->TexteInfoBulle()), "Rien que des chiffres");
}

TEST_F(EditionNumerique, UnChampEnLectureSeuleNeChangePasSousLesTouches) {
    TVXNumericEdit* e = Nouvelle(vtInteger);
    Focaliser(e, u"12");
    e->SetReadOnly(true);
    Saisir(e->Widget(), "-");
    Taper(e->Widget(), Qt::Key_Up, {});
    Molette(e->Widget(), 120);
    EXPECT_EQ(Utf8(e->Text()), "12");
}

// ---------------------------------------------------------------- value

TEST_F(EditionNumerique, ValueEstBorneeAfficheeEtPrevientUneFois) {
    TVXNumericEdit* e = Nouvelle(vtInteger);
    int changements = 0;
    e->OnChange = [&](TControl*) { ++changements; };
    e->SetValue(1e12);
    EXPECT_EQ(Utf8(e->Text()), "999999999");
    EXPECT_EQ(changements, 1);
    e->SetValueSansEvenement(5);
    EXPECT_EQ(Utf8(e->Text()), "5");
    EXPECT_EQ(changements, 1);
}

TEST_F(EditionNumerique, LeSeparateurPersonnaliseRefuseLaVirguleEtPrendLeH) {
    TVXNumericEdit* e = Nouvelle(vtHours);
    e->SetValue(7.3);
    e->SetCustomSeparator(u',');
    EXPECT_EQ(e->CustomSeparator(), u':');
    EXPECT_EQ(Utf8(e->Text()), "7:30");
    e->SetCustomSeparator(u'h');
    EXPECT_EQ(Utf8(e->Text()), "7h30");
    EXPECT_DOUBLE_EQ(e->Value(), 7.3);
}

TEST_F(EditionNumerique, HeuresEtMinutesSeLisentEtSeReglentSurLesHeuresSeulement) {
    TVXNumericEdit* temps = Nouvelle(vtTime);
    temps->SetValue(7.3);
    EXPECT_EQ(temps->Hours(), 7);
    EXPECT_EQ(temps->Minutes(), 30);
    temps->SetMinutes(75);
    EXPECT_EQ(Utf8(temps->Text()), "07:59");
    temps->SetHours(9);
    EXPECT_EQ(Utf8(temps->Text()), "09:59");
    EXPECT_NEAR(temps->Value(), 9.59, 1e-9);

    TVXNumericEdit* entier = Nouvelle(vtInteger);
    entier->SetValue(42);
    entier->SetHours(3);
    EXPECT_EQ(entier->Hours(), 0);
    EXPECT_EQ(entier->Minutes(), 0);
    EXPECT_DOUBLE_EQ(entier->Value(), 42);
}

TEST_F(EditionNumerique, ShowDigitsReecritLaValeurAvecToutesSesDecimales) {
    TVXNumericEdit* e = Nouvelle(vtFloat);
    e->SetValue(3.5);
    EXPECT_EQ(Utf8(e->Text()), "3,5");
    e->SetShowDigits(true);
    EXPECT_EQ(Utf8(e->Text()), "3,50");
    e->SetDecimal(3);
    EXPECT_EQ(Utf8(e->Text()), "3,500");
}

TEST_F(EditionNumerique, DesDecimalesTropPetitesGardentLeSeparateur) {
    TVXNumericEdit* e = Nouvelle(vtFloat);
    e->SetValue(2.001);
    EXPECT_EQ(Utf8(e->Text()), "2,");
}

TEST_F(EditionNumerique, LUniteSeDessineACoteEtLaLargeurLaCompte) {
    TVXNumericEdit* e = Nouvelle(vtInteger, 0, 100);
    e->HandleNeeded();
    e->SetAutosize(true);
    const int sansUnite = e->Width();
    e->SetUnitText(u"km");
    EXPECT_EQ(e->Alignment(), taRightJustify);
    ASSERT_NE(e->ImageUnite(), nullptr);
    EXPECT_GT(e->ImageUnite()->Width(), 0);
    EXPECT_TRUE(e->ZoneInfoPresente());
    const int attendue =
        VXDrawText::TaillePoliceSelonDPI(&e->Font(), u" 999  km ", e->CurrentPPI()).cx + 4;
    EXPECT_EQ(e->Width(), attendue);
    EXPECT_GT(e->Width(), sansUnite);
    EXPECT_EQ(e->Height(), 20);
    e->SetUnitText(u"");
    EXPECT_EQ(e->ImageUnite(), nullptr);
    EXPECT_FALSE(e->ZoneInfoPresente());
}

TEST_F(EditionNumerique, LUniteSeRedessineALaNouvelleResolution) {
    TVXNumericEdit* e = Nouvelle(vtInteger, 0, 100);
    e->HandleNeeded();
    e->SetAutosize(true);
    e->SetUnitText(u"km");
    const int largeurUnite = e->ImageUnite()->Width();
    Forme->ChangeScale(192, 96);
    ASSERT_NE(e->ImageUnite(), nullptr);
    EXPECT_GE(e->ImageUnite()->Width(), 2 * largeurUnite - 2);
    EXPECT_EQ(e->Width(), VXDrawText::TaillePoliceSelonDPI(&e->Font(), u" 999  km ", 192).cx + 4);
    EXPECT_EQ(e->Height(), 40);
}

// ---------------------------------------------------------------- steps

TEST_F(EditionNumerique, LesFlechesPasDeLaMinuteDeLHeureEtDeDix) {
    TVXNumericEdit* e = Nouvelle(vtHours);
    int hausses = 0, baisses = 0;
    e->OnValueUp = [&](TControl*) { ++hausses; };
    e->OnValueDown = [&](TControl*) { ++baisses; };
    Focaliser(e);
    e->SetValue(5);
    EXPECT_EQ(Utf8(e->Text()), "5:00");
    e->SetSel(3, 0);  // after the separator: a minute
    Taper(e->Widget(), Qt::Key_Down, {});
    EXPECT_EQ(Utf8(e->Text()), "4:59");
    EXPECT_EQ(baisses, 1);
    e->SetValue(5.59);
    e->SetSel(4, 0);
    Taper(e->Widget(), Qt::Key_Up, {});
    EXPECT_EQ(Utf8(e->Text()), "6:00");
    EXPECT_EQ(hausses, 1);
    e->SetSel(0, 0);  // before it: an hour, ten with Page Up
    Taper(e->Widget(), Qt::Key_PageUp, {});
    EXPECT_EQ(Utf8(e->Text()), "16:00");
    Taper(e->Widget(), Qt::Key_Down, {});
    EXPECT_EQ(Utf8(e->Text()), "15:00");
}

TEST_F(EditionNumerique, UnPasNeDepassePasLesBornesEtNeSeDitPas) {
    TVXNumericEdit* e = Nouvelle(vtInteger, 0, 100);
    int hausses = 0;
    e->OnValueUp = [&](TControl*) { ++hausses; };
    Focaliser(e);
    e->SetValue(95);
    Taper(e->Widget(), Qt::Key_PageUp, {});
    EXPECT_EQ(Utf8(e->Text()), "100");
    EXPECT_EQ(hausses, 1);
    Taper(e->Widget(), Qt::Key_Up, {});
    EXPECT_EQ(Utf8(e->Text()), "100");
    EXPECT_EQ(hausses, 1);
}

TEST_F(EditionNumerique, LaMoletteFaitUnPasDansLeSensDuTour) {
    TVXNumericEdit* e = Nouvelle(vtInteger);
    Focaliser(e);
    e->SetValue(10);
    Molette(e->Widget(), 120);
    EXPECT_EQ(Utf8(e->Text()), "11");
    EXPECT_EQ(Forme->Annulations, 1);
    Molette(e->Widget(), -120);
    Molette(e->Widget(), -120);
    EXPECT_EQ(Utf8(e->Text()), "9");
    e->SupportUpDownWheel = false;
    Molette(e->Widget(), 120);
    EXPECT_EQ(Utf8(e->Text()), "9");
    e->SupportUpDownWheel = true;
    e->SetEnabled(false);
    Molette(e->Widget(), 120);
    EXPECT_EQ(Utf8(e->Text()), "9");
}

TEST_F(EditionNumerique, GaucheEtDroiteChoisissentLeCaractereAtteint) {
    TVXNumericEdit* e = Nouvelle(vtInteger);
    Focaliser(e, u"1234");
    e->SetSel(0, 0);
    Taper(e->Widget(), Qt::Key_Right, {});
    EXPECT_EQ(e->SelStart(), 1);
    EXPECT_EQ(e->SelLength(), 1);
    Taper(e->Widget(), Qt::Key_Right, {});
    EXPECT_EQ(e->SelStart(), 2);
    EXPECT_EQ(e->SelLength(), 1);
    Saisir(e->Widget(), "9");
    EXPECT_EQ(Utf8(e->Text()), "1294");
    Taper(e->Widget(), Qt::Key_Left, {});
    EXPECT_EQ(e->SelStart(), 2);
    EXPECT_EQ(e->SelLength(), 1);
}

TEST_F(EditionNumerique, DebutEtFinChoisissentLePremierEtLeDernierCaractereDUneHeure) {
    TVXNumericEdit* e = Nouvelle(vtTime);
    Focaliser(e, u"07:30");
    Taper(e->Widget(), Qt::Key_Home, {});
    EXPECT_EQ(e->SelStart(), 0);
    EXPECT_EQ(e->SelLength(), 1);
    Taper(e->Widget(), Qt::Key_End, {});
    EXPECT_EQ(e->SelStart(), 4);
    EXPECT_EQ(e->SelLength(), 1);
}

}  // namespace
}  // namespace vx
