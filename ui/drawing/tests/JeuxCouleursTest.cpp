/*
 * Checks the theme's colour functions in light and dark mode, the choice of a grid cell's colour
 * from its state bits, the list of colour sets, the debug text of a colour and the font presets.
 * The dark-mode option is global state, so tests change it only through a TModeSombre guard, which
 * saves the old value and puts it back at the end of its scope. Expected colours are literals with
 * blue in the high byte and red in the low one, so 0xFF0000 is pure blue.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/couleurs/NomCouleur.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/window/Police.h"

namespace vx {
namespace {

using namespace VXJeuxCouleurs;
using tests::TModeSombre;

// One row of the table below. The function is stored, not its result, because the table is built
// before any mode is set: the call has to wait until the guard is in place. std::function lets
// plain functions and lambdas that fix a bool argument share one table.
struct CasDerive {
    const char* Nom;
    std::function<TColor()> Fonction;
    // Expected results with the dark-mode option off and on.
    TColor Clair, Sombre;
};

TEST(JeuxCouleurs, ChaqueCouleurDeriveeLitLeModeACHaqueAppel) {
    // Rows with the same value twice pin colours that must not follow the mode, such as
    // CouleurFondDesactive, 0xEFEFEF in both. Elsewhere the bool can matter in one mode only:
    // CouleurRouge(false) is 0x1E00DC in light mode, but in dark mode it gives the same 0x918BF5
    // as CouleurRouge(true).
    const CasDerive cas[] = {
        {"CouleurFond", CouleurFond, TColor(0xF8F8F8), TColor(0x000000)},
        {"CouleurFondInverse", CouleurFondInverse, TColor(0xFFFFFF), TColor(0x000000)},
        {"CouleurPremierPlan", CouleurPremierPlan, TColor(0x000000), TColor(0xFFFFFF)},
        {"CouleurFondGrise", CouleurFondGrise, TColor(0xFFFFFF), TColor(0x776E6B)},
        {"CouleurGrisMoyen", CouleurGrisMoyen, TColor(0xE2E2E2), TColor(0x4B4B4B)},
        {"CouleurBordure", CouleurBordure, TColor(0xC5C5C5), TColor(0xFFFFFF)},
        {"CouleurTexteContraste", CouleurTexteContraste, TColor(0x776E6B), TColor(0xF6F6F6)},
        {"CouleurLien", CouleurLien, TColor(0xD25214), TColor(0xEF8958)},
        {"CouleurTexte(True)", [] { return CouleurTexte(true); }, clWindowText, TColor(0xFFFFFF)},
        {"CouleurTexte(False)", [] { return CouleurTexte(false); }, TColor(0x776E6B),
         TColor(0x808080)},
        {"CouleurFondSaisie(True)", [] { return CouleurFondSaisie(true); }, TColor(0xEDEDED),
         TColor(0x776E6B)},
        {"CouleurFondSaisie(False)", [] { return CouleurFondSaisie(false); }, TColor(0xFFFFFF),
         TColor(0x000000)},
        {"CouleurTrait(True)", [] { return CouleurTrait(true); }, TColor(0x4B4B4B),
         TColor(0xFFFFFF)},
        {"CouleurTrait(False)", [] { return CouleurTrait(false); }, TColor(0xC5C5C5),
         TColor(0x776E6B)},
        {"CouleurGrisClair(True)", [] { return CouleurGrisClair(true); }, TColor(0xDCDBD9),
         TColor(0xDCDBD9)},
        {"CouleurGrisClair(False)", [] { return CouleurGrisClair(false); }, TColor(0x776E6B),
         TColor(0xDCDBD9)},
        {"CouleurRouge(True)", [] { return CouleurRouge(true); }, TColor(0x918BF5),
         TColor(0x918BF5)},
        {"CouleurRouge(False)", [] { return CouleurRouge(false); }, TColor(0x1E00DC),
         TColor(0x918BF5)},
        {"CouleurVerte(False)", [] { return CouleurVerte(false); }, TColor(0x008000),
         TColor(0xC0DCC0)},
        {"CouleurBleue(False)", [] { return CouleurBleue(false); }, TColor(0xFF0000),
         TColor(0xFACE87)},
        {"CouleurBleuClair(False)", [] { return CouleurBleuClair(false); }, TColor(0xD5780E),
         TColor(0xE6D8AD)},
        {"CouleurOrange(False)", [] { return CouleurOrange(false); }, TColor(0x00A5FF),
         TColor(0x507FFF)},
        {"CouleurOrange(True)", [] { return CouleurOrange(true); }, TColor(0x507FFF),
         TColor(0x507FFF)},
        {"CouleurSelection", CouleurSelection, clHighlight, clHighlight},
        {"CouleurTexteSelection", CouleurTexteSelection, clHighlightText, clHighlightText},
        {"CouleurFondMenu", CouleurFondMenu, clMenu, clMenu},
        {"CouleurFondDesactive", CouleurFondDesactive, TColor(0xEFEFEF), TColor(0xEFEFEF)},
    };
    // Both modes run in one process on purpose. A colour cached at its first call would pass the
    // light round and fail the dark one: CouleurFond has to go from 0xF8F8F8 to 0x000000.
    for (const bool sombre : {false, true}) {
        // The guard needs a name: an unnamed temporary would restore the option at the end of this
        // statement, before the checks run.
        const TModeSombre mode(sombre);
        EXPECT_EQ(EstModeSombre(), sombre);
        for (const auto& c : cas)
            EXPECT_EQ(c.Fonction().Valeur(), (sombre ? c.Sombre : c.Clair).Valeur())
                << c.Nom << (sombre ? " (sombre)" : " (clair)");
    }
}

// When several state bits are set, one fixed order decides which colour wins. In 0x0A, row (0x08)
// and focus (0x02) are both set and the result is the row's 0xFFFFFF, not the 0xE2E2E2 that focus
// alone gives.
TEST(JeuxCouleurs, LaCouleurDeCelluleSuitLaPrioriteFixeLigneFocus) {
    struct Cas {
        // Bit mask: 0x02 focused, 0x04 fixed, 0x08 row, 0x10 hot.
        std::uint8_t Etat;
        std::uint32_t Clair, Sombre;
    };
    // The hot bit changes what the others give: fixed or focused with hot is 0xE2E2E2, while row
    // with hot is the same 0xEDEDED as hot alone.
    const Cas cas[] = {
        {0x14, 0xE2E2E2, 0x4B4B4B},  // hot and fixed
        {0x18, 0xEDEDED, 0x776E6B},  // hot and row
        {0x12, 0xE2E2E2, 0x4B4B4B},  // hot and focused
        {0x10, 0xEDEDED, 0x776E6B},  // hot alone
        {0x0E, 0xF8F8F8, 0x9C9C9C},  // focused, fixed and row: fixed wins
        {0x0A, 0xFFFFFF, 0x000000},  // row wins over focus
        {0x02, 0xE2E2E2, 0x4B4B4B},  // focused
        {0x00, 0xFFFFFF, 0x000000},  // nothing
        {0x01, 0xFFFFFF, 0x000000},  // unknown bits are ignored
    };
    // The palette is an argument here, so both are checked in one pass without touching the
    // dark-mode option.
    for (const auto& c : cas) {
        // The cast matters for the message: a std::uint8_t would be streamed as a character, not
        // as a number.
        EXPECT_EQ(CouleurSelonEtatCellule(c.Etat, CouleursEtatsCellulesClair).Valeur(), c.Clair)
            << std::hex << int(c.Etat);
        EXPECT_EQ(CouleurSelonEtatCellule(c.Etat, CouleursEtatsCellulesSombre).Valeur(), c.Sombre)
            << std::hex << int(c.Etat);
    }
}

TEST(JeuxCouleurs, LaListeDesJeuxEstCelleDuTableau) {
    const TVXJeuxCouleursArr jeux = ListeJeuxCouleurs();
    // Fatal on purpose, since the checks below index up to 16 and would read past the end of a
    // shorter list.
    ASSERT_EQ(jeux.size(), 17u);
    EXPECT_EQ(jeux[0], (TJeuxCouleurs{TColor(0xC7C7C7), TColor(0xB3B3B3), TColor(0x737373),
                                      TColor(0x555555), u"GRIS"}));
    // Positions are part of what is tested: a set inserted or moved shifts the ones after it and
    // breaks these index checks.
    EXPECT_EQ(jeux[1], (TJeuxCouleurs{TColor(0xE2E2E2), TColor(0xDCDBD9), TColor(0x776E6B),
                                      TColor(0x4B4B4B), u"NEUTRE"}));
    EXPECT_EQ(jeux[6], (TJeuxCouleurs{TColor(0xE3D7EA), TColor(0xD8C1E4), TColor(0x7F449D),
                                      TColor(0x4E176B), u"Mûre"}));
    EXPECT_EQ(jeux[10].Nom, u"Bleu océan");
    EXPECT_EQ(jeux[16], (TJeuxCouleurs{TColor(0x279FD3), TColor(0x338EB5), TColor(0x0D5C7A),
                                       TColor(0x0D5C7A), u"KLX"}));
    // The identity set exists apart from the list, so its name must not turn up among the entries.
    for (const auto& j : jeux) EXPECT_NE(j.Nom, JeuCouleursIdentite.Nom);
    // Copies: changing one does not change the next list.
    TVXJeuxCouleursArr copie = ListeJeuxCouleurs();
    copie[0].Nom = u"autre";
    EXPECT_EQ(ListeJeuxCouleurs()[0].Nom, u"GRIS");
}

TEST(JeuxCouleurs, LeNomDeDebugDitLeJeuEtLaNuance) {
    // The text is the value, a blank, then the set and shade if one matches. The value is padded
    // to eight hex digits, so 0x5F33B9 reads $005F33B9, unless the colour has a constant name, as
    // 0xFFFFFF does with clWhite.
    const std::pair<std::uint32_t, const char16_t*> cas[] = {
        {0x5F33B9, u"$005F33B9 [JCFramboise] Fonce"},
        {0xF8F8F8, u"$00F8F8F8 [JCNeutre] Light"},
        // Set 1 holds $E2E2E2 before the neutral table does.
        {0xE2E2E2, u"$00E2E2E2 [JCNEUTRE] Claire"},
        {0xDCDBD9, u"$00DCDBD9 [JCNEUTRE] Moyen"},
        {0xC5C5C5, u"$00C5C5C5 [JCNeutre] Moyen2"},
        // KLX's dark and darkest shades are equal: the first shade names it.
        {0x0D5C7A, u"$000D5C7A [JCKLX] Fonce"},
        // Grey 6 has no label; unmatched values keep a trailing blank.
        {0x949494, u"$00949494 "},
        {0xFFFFFF, u"clWhite "},
    };
    for (const auto& [valeur, texte] : cas) EXPECT_EQ(NomCouleurDebug(TColor(valeur)), texte);
}

TEST(JeuxCouleurs, LesPolicesDuSkin) {
    // A null font is accepted and must not throw.
    EXPECT_NO_THROW(InitialiserPolice(nullptr, {fsBold}, 12, clRed));
    TFont police;
    InitialiserPolice(&police, {fsItalic}, 12, clRed);
    EXPECT_EQ(police.Name(), u"Arial");
    EXPECT_EQ(police.Size(), 12);
    EXPECT_TRUE(police.Style().Contient(fsItalic));
    EXPECT_EQ(police.Color(), clRed);
    {
        // The inner block limits dark mode to the bold preset; the option is back to its old value
        // before the message preset is checked.
        const tests::TModeSombre mode(true);
        InitialiserPoliceGras(&police, clWindowText);
        EXPECT_EQ(police.Color(), clWhite);  // the main text colour of dark mode
        EXPECT_TRUE(police.Style().Contient(fsBold));
        // This preset takes no size, so the 12 set earlier must be replaced by 8.
        EXPECT_EQ(police.Size(), 8);
    }
    InitialiserPoliceMessage(&police);
    EXPECT_EQ(police.Size(), 9);
    EXPECT_EQ(police.Color(), clWindowText);
    // The preset replaces the style instead of adding to it: the bold set just before has to be
    // gone.
    EXPECT_TRUE(police.Style().EstVide());
    InitialiserPoliceStandard(&police);
    EXPECT_EQ(police.Size(), 8);
    EXPECT_EQ(TailleSelonIndex(IndexTailleCourante()), 8);
    EXPECT_EQ(TailleSelonIndex(3), 11);
    // An index far too large still gives a usable size, the same 11 as index 3.
    EXPECT_EQ(TailleSelonIndex(200), 11);
}

}  // namespace
}  // namespace vx
