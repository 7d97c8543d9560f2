/*
 * Checks an entry frame that shows one kind of field for a typed value and reads the user's answer
 * back. Most tests drive the frame directly: Initialiser picks the field from the kind, the start
 * value and the list of names, the test changes the field, and Lire either fills a value or
 * refuses. The later tests go through the modal calls, which do not return until their box closes,
 * so RepondreSaisie has to queue the answer before the call is made.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/OptionsWrapper.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/calendrier/EditionDateCalendrier.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/messagesskin/FrameDeSaisieDiverse.h"
#include "ui/forms/tests/BoitesEssai.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using V = TypeValeurProp;

class SaisieDiverse : public tests::BoitesEssai {
protected:
    // Built with a null argument, so the unique_ptr is what deletes the frame, and does so before
    // the base fixture is torn down.
    SaisieDiverse() : Frame(new TFrameDeSaisieDiverse(nullptr)) {}
    std::unique_ptr<TFrameDeSaisieDiverse> Frame;
};

TEST_F(SaisieDiverse, UneListeDeNomsDonneLaPositionPlusLeDecalage) {
    // The offset is taken off the value to find the position: 3 - 1 = 2 selects "trois". Reading
    // adds it back, so position 0 gives 0 + 1 = 1.
    Frame->Initialiser(kSaisieInteger, V::DepuisInteger(3), {u"un", u"deux", u"trois"}, 1, 0);
    ASSERT_TRUE(Frame->ComboSaisie()->Visible());
    EXPECT_FALSE(Frame->EditNumerique()->Visible());
    EXPECT_EQ(Frame->ComboSaisie()->ItemIndex(), 2);
    EXPECT_EQ(Frame->ControleFocus(), Frame->ComboSaisie());
    Frame->ComboSaisie()->SetItemIndex(0);
    // 99 is no possible answer here, so reading 1 afterwards proves that Lire wrote the value.
    V v = V::DepuisInteger(99);
    ASSERT_TRUE(Frame->Lire(v));
    EXPECT_EQ(v.VersInteger(), 1);

    // A value below zero cannot be chosen.
    Frame->Initialiser(kSaisieInteger, V::DepuisInteger(0), {u"a", u"b"}, -1, 0);
    // Position 0 with offset -1 stands for -1. The read is refused and v keeps its 99.
    Frame->ComboSaisie()->SetItemIndex(0);
    v = V::DepuisInteger(99);
    EXPECT_FALSE(Frame->Lire(v));
    EXPECT_EQ(v.VersInteger(), 99);

    // A Cardinal with nothing chosen is refused.
    Frame->Initialiser(kSaisieCardinal, V::DepuisCardinal(7), {u"a", u"b"}, 0, 0);
    EXPECT_FALSE(Frame->Lire(v));
}

TEST_F(SaisieDiverse, LesChampsTexteSontLusSelonLeGenre) {
    // The set syntax needs its brackets, so "1..3" alone is refused; an empty text is no number
    // either.
    const struct {
        TypeSaisieDiverse Genre;
        const char16_t* Texte;
        bool Lu;
    } cas[] = {{kSaisieInt64, u"12345678901", true}, {kSaisieInt64, u"12a", false},
               {kSaisieInt64, u"", false},           {kSaisieSet, u"[1..3,5]", true},
               {kSaisieSet, u"1..3", false},         {kSaisieString, u"été", true}};
    for (const auto& c : cas) {
        V initiale;
        // The start value must carry the type that goes with the kind, because it is built by hand
        // here and not by one of the DepuisXxx makers.
        initiale.TypeProp = c.Genre == kSaisieSet      ? TypeTypeProp::tvSet
                            : c.Genre == kSaisieString ? TypeTypeProp::tvString
                                                       : TypeTypeProp::tvInt64;
        if (c.Genre == kSaisieInt64) initiale.VInt64 = 0;
        Frame->Initialiser(c.Genre, initiale, {}, 0, 1);
        ASSERT_TRUE(Frame->EditChaine()->Visible());
        Frame->EditChaine()->SetText(c.Texte);
        // None of the three kinds gives a tvInteger, so finding that type still in v after a
        // refusal shows that Lire left it alone.
        V v = V::DepuisInteger(-5);
        EXPECT_EQ(Frame->Lire(v), c.Lu) << int(c.Genre) << " " << Utf16VersUtf8(c.Texte);
        if (!c.Lu) EXPECT_EQ(v.TypeProp, TypeTypeProp::tvInteger);
    }
    Frame->Initialiser(kSaisieInt64, V::DepuisInt64(0), {}, 0, 0);
    // Beyond the 32-bit range, so a read that passed through an Integer could not give this number
    // back.
    Frame->EditChaine()->SetText(u"-9000000000");
    V v;
    ASSERT_TRUE(Frame->Lire(v));
    EXPECT_EQ(v.VersInt64(), -9000000000LL);
}

TEST_F(SaisieDiverse, UnEnsembleEnTexteSEcritSurSaTaille) {
    V initiale;
    initiale.TypeProp = TypeTypeProp::tvSet;
    // Element n is bit n % 8 of byte n / 8, so bit 0 of the first byte is element 0.
    initiale.VSet[0] = 0x01;  // {0}
    Frame->Initialiser(kSaisieSet, initiale, {}, 0, 1);
    EXPECT_EQ(Frame->EditChaine()->Text(), u"[0]");
    // The last argument of Initialiser is the set's size in bytes. With 1, elements 0 to 7 fit; 9
    // would be bit 1 of the second byte, and it is dropped without making the read fail.
    Frame->EditChaine()->SetText(u"[1..3,5,9]");
    V v;
    ASSERT_TRUE(Frame->Lire(v));
    EXPECT_EQ(v.VSet[0], 0x2E);  // {1, 2, 3, 5}
    EXPECT_EQ(v.VSet[1], 0);     // 9 lies beyond the set's one byte

    // With a size of 0 no element has a place, so even well-formed text is refused.
    Frame->Initialiser(kSaisieSet, initiale, {}, 0, 0);
    Frame->EditChaine()->SetText(u"[1]");
    EXPECT_FALSE(Frame->Lire(v));
}

TEST_F(SaisieDiverse, UneCaseParNomElementPositionPlusDecalage) {
    V initiale;
    initiale.TypeProp = TypeTypeProp::tvSet;
    initiale.VSet[0] = 0x08;  // {3}
    // With offset 2 the boxes stand for elements 2, 3 and 4. The start value {3} therefore ticks
    // the box at index 1, and ticking index 2 adds element 4: 0x08 | 0x10 = 0x18.
    Frame->Initialiser(kSaisieSet, initiale, {u"x", u"y", u"z"}, 2, 1);
    ASSERT_EQ(Frame->CheckBoxes().size(), 3u);
    EXPECT_FALSE(Frame->EditChaine()->Visible());
    EXPECT_FALSE(Frame->CheckBoxes()[0]->Checked());
    EXPECT_TRUE(Frame->CheckBoxes()[1]->Checked());
    Frame->CheckBoxes()[2]->SetChecked(true);
    V v;
    ASSERT_TRUE(Frame->Lire(v));
    EXPECT_EQ(v.VSet[0], 0x18);  // {3, 4}
    // A second start makes the boxes again instead of adding to them.
    Frame->Initialiser(kSaisieSet, initiale, {u"x"}, 0, 1);
    EXPECT_EQ(Frame->CheckBoxes().size(), 1u);
}

TEST_F(SaisieDiverse, LaHauteurSuitLeChampMontreSansPasser800) {
    V ensemble;
    ensemble.TypeProp = TypeTypeProp::tvSet;
    // The same frame serves for each count, so the heights compared below also rely on Initialiser
    // dropping the boxes of the call before. The size of 32 bytes leaves room for 256 elements,
    // enough for the hundred names.
    auto hauteurCases = [&](int ANombre) {
        std::vector<String> noms;
        for (int i = 0; i < ANombre; ++i) noms.push_back(u"élément " + IntToStr(i));
        Frame->Initialiser(kSaisieSet, ensemble, noms, 0, 32);
        return Frame->Height();
    };
    const int trois = hauteurCases(3);
    EXPECT_GT(trois, 3 * Frame->CheckBoxes()[0]->Height());
    // Each box adds its height and margins.
    EXPECT_EQ(hauteurCases(6), 2 * trois);
    // Uncapped, a hundred boxes would need far more than this, since the height grows in step with
    // their number.
    EXPECT_EQ(hauteurCases(100), 800);
    // One field: the frame ends just under it.
    Frame->Initialiser(kSaisieString, V::DepuisString(u"x"), {}, 0, 0);
    const int basChamp = Frame->EditChaine()->Top() + Frame->EditChaine()->Height();
    EXPECT_GT(Frame->Height(), basChamp);
    EXPECT_LT(Frame->Height(), basChamp + 20);
}

TEST_F(SaisieDiverse, LesNombresSansNoms) {
    // The same kind as in the first test, but with an empty list of names the numeric field
    // replaces the combo.
    Frame->Initialiser(kSaisieInteger, V::DepuisInteger(12), {}, 0, 0);
    ASSERT_TRUE(Frame->EditNumerique()->Visible());
    EXPECT_EQ(Frame->EditNumerique()->Value(), 12);
    Frame->EditNumerique()->SetValue(-40);
    V v;
    ASSERT_TRUE(Frame->Lire(v));
    EXPECT_EQ(v.VersInteger(), -40);
    Frame->Initialiser(kSaisieDouble, V::DepuisDouble(2.5), {}, 0, 0);
    ASSERT_TRUE(Frame->Lire(v));
    EXPECT_DOUBLE_EQ(v.VersDouble(), 2.5);
    // A date is read back from the date field, as a date.
    Frame->Initialiser(kSaisieDate, V::DepuisTDateTime(45000), {}, 0, 0);
    // The value counts days, so 45010 is ten days after the start. The type is checked too, since
    // the same number could also come back as a plain double.
    ASSERT_TRUE(Frame->EditDate()->Visible());
    Frame->EditDate()->SetDate(45010);
    ASSERT_TRUE(Frame->Lire(v));
    EXPECT_EQ(v.TypeProp, TypeTypeProp::tvTDateTime);
    EXPECT_DOUBLE_EQ(v.VersTDateTime(), 45010);
}

// Answers the entry box in front once the loop runs.
void RepondreSaisie(std::function<void(TFrameDeSaisieDiverse&)> AAction, TVXBDBouton ABouton,
                    const char* AImage = nullptr) {
    // A zero timer fires only when an event loop runs, here the one of the modal box opened by the
    // caller's next statement. The captures are copies because the parameters are gone by then.
    QTimer::singleShot(0, [AAction, ABouton, AImage] {
        auto* boite =
            dynamic_cast<TVXBoiteDeDialogueGenerale*>(VXControlsUtils::GetFormePremierPlan());
        ASSERT_NE(boite, nullptr);
        auto* frame = dynamic_cast<TFrameDeSaisieDiverse*>(boite->Controle());
        ASSERT_NE(frame, nullptr);
        AAction(*frame);
        // The picture is taken after AAction, so that it shows the field as filled in.
        if (AImage) {
            const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
            QDir().mkpath(dossier);
            EXPECT_TRUE(boite->Widget()->grab().toImage().save(dossier + "/" + AImage + ".png"));
        }
        // AAction may already have closed the box, as the Enter test does. The button is clicked
        // only while there is no modal result, so that it cannot replace the one already given.
        if (boite->ModalResult() == mrNone) boite->Bouton(ABouton)->Click();
    });
}

TEST_F(SaisieDiverse, SaisirValeurPropRendLaValeurSeulementSurOK) {
    V prop = V::DepuisString(u"avant");
    RepondreSaisie([](TFrameDeSaisieDiverse& F) { F.EditChaine()->SetText(u"après"); }, VXBOK,
                   "SaisieTexte");
    ASSERT_TRUE(SaisirValeurProp(prop, u"Nom", nullptr, {}, 0));
    EXPECT_EQ(prop.VersString(), u"après");

    // The cancelled entry typed "non", yet prop must still hold the "après" accepted by the first
    // round.
    RepondreSaisie([](TFrameDeSaisieDiverse& F) { F.EditChaine()->SetText(u"non"); }, VXBCancel);
    EXPECT_FALSE(SaisirValeurProp(prop, u"Nom", nullptr, {}, 0));
    EXPECT_EQ(prop.VersString(), u"après");

    // No answer is queued for the Boolean: the call has to return false by itself, without waiting
    // on a box.
    V booleen = V::DepuisBoolean(true);
    EXPECT_FALSE(SaisirValeurProp(booleen, u"Actif", nullptr, {}, 0));
}

TEST_F(SaisieDiverse, LaBoiteSeCentreSurLeControleDonne) {
    TForm fiche(nullptr);
    // Well inside the screen, which a box never leaves.
    fiche.SetBounds(20, 10, 600, 400);
    auto* cible = new TPanel(&fiche);
    cible->SetParent(&fiche);
    cible->SetBounds(250, 180, 200, 100);
    fiche.Show();
    tests::Pomper();
    // Read once the form is shown and Pomper has run, so that the panel has its place on the
    // screen.
    const TRect rectCible = VXUtilitairesAffichage::GetRectEcran(cible);
    TRect rectBoite;
    RepondreSaisie(
        [&rectBoite](TFrameDeSaisieDiverse& F) {
            rectBoite = TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(&F)->BoundsRect();
        },
        VXBCancel);
    V prop = V::DepuisString(u"x");
    EXPECT_FALSE(SaisirValeurProp(prop, u"Nom", cible, {}, 0));
    // Proves that the action ran and filled the rectangle before its centre is compared.
    ASSERT_GT(rectBoite.Right - rectBoite.Left, 0);
    // One pixel of play, because halving whole numbers can round: edges 100 and 301 give 200, not
    // 200.5.
    EXPECT_NEAR((rectBoite.Left + rectBoite.Right) / 2, (rectCible.Left + rectCible.Right) / 2, 1);
    EXPECT_NEAR((rectBoite.Top + rectBoite.Bottom) / 2, (rectCible.Top + rectCible.Bottom) / 2, 1);
}

// Shown, the field is the active control, and Enter released in it answers OK.
TEST_F(SaisieDiverse, EntreeDansLeChampValide) {
    V prop = V::DepuisInt64(1);
    bool focus = false;
    // Cancel is the fallback button on purpose: if Enter did not validate, the box would be
    // cancelled and the call would return false. A true result can therefore only come from the
    // key.
    RepondreSaisie(
        [&focus](TFrameDeSaisieDiverse& F) {
            // The box's active control: the offscreen window may not be
            // activated by the window system.
            TWinControl* actif =
                TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(&F)->ActiveControl();
            focus = actif == F.EditChaine();
            F.EditChaine()->SetText(u"42");
            tests::Taper(F.EditChaine()->Widget(), Qt::Key_Return, QStringLiteral("\r"));
        },
        VXBCancel);
    EXPECT_TRUE(SaisirValeurProp(prop, u"Grand", nullptr, {}, 0));
    EXPECT_EQ(prop.VersInt64(), 42);
    EXPECT_TRUE(focus);
}

// The smallest set of options that can be edited: one integer, which leads to the numeric field.
class TOptionsSaisie : public TOptionsWrapper {
public:
    void BindOptions(TypeModeLiaison AMode) override {
        Bind(u"Niveau", Niveau, NiveauDefaut, u"Niveau de détail", AMode);
    }
    std::int32_t Niveau = 2, NiveauDefaut = 2;
};

TEST_F(SaisieDiverse, LeRegistreDesOptionsOuvreCetteSaisie) {
    TOptionsSaisie o;
    o.Initialiser();
    String path;
    V v;
    // Editing goes by number, so the test first makes sure that number 0 is "Niveau".
    o.LireOptionNumero(0, path, v);
    ASSERT_EQ(path, u"Niveau");
    // Has to come before InscrireSaisiesDiverses: with no entry registered on the options, editing
    // throws.
    EXPECT_THROW(o.EditerOptionNumero(0, nullptr), Exception);

    InscrireSaisiesDiverses(o);
    RepondreSaisie([](TFrameDeSaisieDiverse& F) { F.EditNumerique()->SetValue(5); }, VXBOK,
                   "SaisieOption");
    EXPECT_TRUE(o.EditerOptionNumero(0, nullptr));
    // 5 differs from the default of 2, so it can only be the edited value.
    EXPECT_EQ(o.ValeurOptions().Get(u"Niveau", 0), 5);
}

}  // namespace
}  // namespace vx
