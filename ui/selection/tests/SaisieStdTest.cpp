// The one-call prompts: the answer for every way the user ends them, the
// width of their column, where pictures go, and a second prompt opening
// where the first stood.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/controls/boutons/VXButton.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/selection/dialogue/VXSelecStd.h"
#include "ui/selection/tests/DialogueEssai.h"
#include "ui/window/Bitmap.h"

namespace vx {
namespace {

class SaisieStd : public tests::DialogueEssai {
protected:
    std::int32_t Saisir(const std::vector<String>& ALabels, std::int32_t ADefaut,
                        std::function<void(TVXSelec&)> AAction,
                        const std::vector<TGraphic*>& AGraphics = {}) {
        Apres(std::move(AAction));
        return TSaisieStd::SaisirEnumeration(u"Mode", ALabels, {}, AGraphics, {}, ADefaut, -1,
                                             {cSelecModale}, {}, TRect{100, 100, 200, 120},
                                             nullptr);
    }
};

TEST_F(SaisieStd, LaReponseSuitLeBoutonEtLeChoix) {
    const std::vector<String> labels{u"Local", u"Distant", u"Les deux"};
    EXPECT_EQ(Saisir(labels, 1, [](TVXSelec& d) { d.BoutonValider->Click(); }), 1);
    EXPECT_EQ(Saisir(labels, 1, [](TVXSelec& d) { d.BoutonFermer->Click(); }), -1);
    EXPECT_EQ(Saisir(labels, 2, [](TVXSelec& d) { Echap(d); }), -1);
    // Nothing chosen at the start: validating gives the cancellation value.
    EXPECT_EQ(Saisir(labels, -1, [](TVXSelec& d) { d.BoutonValider->Click(); }), -1);
    EXPECT_FALSE(ResteOuvert);
}

TEST_F(SaisieStd, SansLibelleLaReponseEstLAnnulation) {
    EXPECT_EQ(Saisir({}, 0, [](TVXSelec& d) { d.BoutonValider->Click(); }), -1);
    EXPECT_EQ(Saisir({}, 0, [](TVXSelec& d) { d.BoutonFermer->Click(); }), -1);
}

TEST_F(SaisieStd, UneSecondeSaisieSOuvreOuEtaitLaPremiere) {
    TRect rect{300, 200, 400, 220};
    auto image = std::make_unique<TBitmap>();
    image->SetSize(16, 16);
    std::vector<TRect> places;
    for (int i = 0; i < 2; ++i) {
        Apres([&](TVXSelec& d) {
            places.push_back(d.BoundsRect());
            d.BoutonFermer->Click();
        });
        TSaisieStd::SaisirEnumerationAvecRetourPosition(u"Mode", {u"Local", u"Distant"}, {},
                                                        {image.get()}, {}, 0, -1, {cSelecModale},
                                                        {}, rect, nullptr);
    }
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].Left, 405);
    EXPECT_EQ(places[0].Top, 225);
    EXPECT_EQ(places[1].Left, places[0].Left);
    EXPECT_EQ(places[1].Top, places[0].Top);
    EXPECT_EQ(rect.Right, places[0].Left - 5);
    EXPECT_EQ(rect.Bottom, places[0].Top - 5);
    // The caller's picture is still whole.
    EXPECT_EQ(image->Width(), 16);
}

TEST_F(SaisieStd, SaisirEnumerationLaisseLeRectangleDeLAppelant) {
    const TRect rect{300, 200, 400, 220};
    Apres([](TVXSelec& d) { d.BoutonFermer->Click(); });
    TSaisieStd::SaisirEnumeration(u"Mode", {u"Local"}, {}, {}, {}, 0, -1, {cSelecModale}, {}, rect,
                                  nullptr);
    EXPECT_EQ(rect, (TRect{300, 200, 400, 220}));
}

class ContenuEnum : public tests::ListeSelecEssai {};

TEST_F(ContenuEnum, LesLibellesSurPlusieursLignesSontMesuresParLigne) {
    TListeSelec* liste = CreerListe();
    const auto largeur = [&](const String& ALabel) {
        RefPtr<TContenuSelecEnum> c(Creer<TContenuSelecEnum>(
            std::vector<String>{ALabel}, std::vector<String>{}, std::vector<TGraphic*>{},
            std::vector<TypeInfoChar>{}, String{}));
        return c->GetLargeurMin(liste);
    };
    const std::int32_t longue = largeur(u"Une ligne bien plus longue");
    EXPECT_EQ(largeur(u"Court\r\nUne ligne bien plus longue"), longue);
    EXPECT_EQ(largeur(u"Une ligne bien plus longue\r\nCourt"), longue);
    EXPECT_LT(largeur(u"Court"), longue);
    EXPECT_EQ(largeur(u"Court\r\nCourt"), largeur(u"Court"));
}

TEST_F(ContenuEnum, UnLibelleSansImageNiGlypheMetLesImagesADroite) {
    TBitmap image;
    image.SetSize(16, 16);
    const TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xE001, clBlack, {}, {});
    struct Cas {
        const char* Nom;
        std::vector<TGraphic*> Images;
        std::vector<TypeInfoChar> Glyphes;
        bool ADroite;
    };
    const std::vector<Cas> cas = {
        {"every label has a picture", {&image, &image}, {}, false},
        {"a picture or a glyph each", {&image, nullptr}, {TypeInfoChar{}, glyphe}, false},
        {"the second has nothing", {&image, nullptr}, {}, true},
        {"the array is shorter", {&image}, {}, true},
        {"an empty glyph is none", {&image}, {TypeInfoChar{}, TypeInfoChar{}}, true},
    };
    TListeSelec* liste = CreerListe();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        RefPtr<TContenuSelecEnum> contenu(Creer<TContenuSelecEnum>(
            std::vector<String>{u"A", u"B"}, std::vector<String>{}, c.Images, c.Glyphes, String{}));
        EXPECT_EQ(contenu->ImagesADroite(), c.ADroite);
        TypeOptionsAffichageImageCellule options;
        EXPECT_EQ(contenu->GetImageCellule(liste, 0, 0, options), &image);
        EXPECT_EQ(options.HAlign, c.ADroite ? taRightJustify : taLeftJustify);
    }
}

TEST_F(ContenuEnum, LesCellulesHorsDesLibellesSontVides) {
    TListeSelec* liste = CreerListe();
    RefPtr<TContenuSelecEnum> c(
        Creer<TContenuSelecEnum>(std::vector<String>{u"A", u"B"}, std::vector<String>{u"aide A"},
                                 std::vector<TGraphic*>{}, std::vector<TypeInfoChar>{}, u"Titre"));
    EXPECT_EQ(c->GetTexteCellule(liste, 0, 1), u"B");
    EXPECT_EQ(c->GetTexteCellule(liste, 0, 2), u"");
    EXPECT_EQ(c->GetTexteCellule(liste, 0, -1), u"");
    bool forcer = false;
    EXPECT_EQ(c->GetHintCellule(liste, 0, 0, forcer), u"aide A");
    EXPECT_TRUE(forcer);
    forcer = false;
    EXPECT_EQ(c->GetHintCellule(liste, 0, 1, forcer), u"");
    EXPECT_FALSE(forcer);
    EXPECT_EQ(c->GetTitreColonne(liste, 0, 0), u"Titre");
    TypeOptionsAffichageImageCellule options;
    EXPECT_EQ(c->GetImageCellule(liste, 0, 5, options), nullptr);
}

}  // namespace
}  // namespace vx
