/*
 * Checks the manager that keeps the colour sets, hands them out by index or name, and colours two
 * skins with them. Its constructor also loads the system palette when the options ask for it, so a
 * test sets Options() first and calls Creer afterwards. The options and the system colours are
 * shared state outside the manager: a palette loaded by one manager is still there after that
 * manager is gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <vector>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/Utf.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/forms/skin/PaletteTheme.h"
#include "ui/forms/tests/ThemeEssai.h"

namespace vx::tests {
namespace {

// The literals read blue, green, red: in kBleuContraste, 0xD5780E is red 0x0E, green 0x78, blue
// 0xD5.
const TJeuxCouleurs kNeutre{TColor(0xE2E2E2), TColor(0xDCDBD9), TColor(0x776E6B), TColor(0x4B4B4B),
                            u"NEUTRE"};
const TJeuxCouleurs kCitrouille{TColor(0xCCD7EE), TColor(0x9DB9FA), TColor(0x2257D0),
                                TColor(0x1140AC), u"Citrouille"};
const TJeuxCouleurs kFramboise{TColor(0xDBD5ED), TColor(0xCDC2F8), TColor(0x5F33B9),
                               TColor(0x421C91), u"Framboise"};
const TJeuxCouleurs kBleuContraste{TColor(0xFCE7C7), TColor(0xD5780E), TColor(0x7B4B00),
                                   TColor(0x543300), u"Bleu"};

// The theme is switched off before each test body, so that creating a manager leaves the system
// colours alone unless the test turns it on again.
class GestionSkin : public TestTheme {
protected:
    // Only the tests of the theme step load one.
    GestionSkin() { Options().themeactif = false; }

    static RefPtr<IGestionSkin> Creer(TGestionnaireInvocateursMultiples* AInvocateurs = nullptr) {
        // Held through the interface and counted by RefPtr: the manager is destroyed with its last
        // reference, which some tests rely on.
        return RefPtr<IGestionSkin>(vx::Creer<TGestionSkin>(AInvocateurs));
    }
};

TEST_F(GestionSkin, LesJeuxSontTriesParNomAvecLeursReplisAuDelaDeLaFin) {
    const RefPtr<IGestionSkin> gestion = Creer();
    // The order expected by index. Accented letters sort next to their plain ones: "Mûre" comes
    // after "Mandarine" and before "Prune".
    const std::vector<String> noms = {u"Bleu",       u"Bleu canard", u"Bleu océan", u"Chocolat",
                                      u"Citrouille", u"Emeraude",    u"Feuille",    u"Fraise",
                                      u"Framboise",  u"Lavande",     u"Mandarine",  u"Mûre",
                                      u"Prune",      u"Taupe"};
    ASSERT_EQ(gestion->NombreJeuxCouleurs(), 14);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(gestion->NomJeuCouleurs(i), noms[i]) << i;
    EXPECT_EQ(gestion->JeuCouleursParIndex(4), kCitrouille);
    // Index 14 is the first one past the end. The name is then empty, but the set is still a
    // usable one, the neutral set.
    EXPECT_EQ(gestion->NomJeuCouleurs(14), u"");
    EXPECT_EQ(gestion->JeuCouleursParIndex(14), kNeutre);

    const std::vector<String> contrastes = {u"Bleu",      u"Bordeaux", u"Jaune",
                                            u"Turquoise", u"Vert",     u"Violet"};
    ASSERT_EQ(gestion->NombreJeuxCouleursContrastes(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(gestion->NomJeuCouleursContrastes(i), contrastes[i]);
    EXPECT_EQ(gestion->JeuCouleursContrastesParIndex(0), kBleuContraste);
    EXPECT_EQ(gestion->NomJeuCouleursContrastes(6), u"");
    // Past the end, the contrasted sets fall back to their first one and not to the neutral set.
    EXPECT_EQ(gestion->JeuCouleursContrastesParIndex(6), kBleuContraste);

    // The fallback covers only indexes that are too high; a negative one throws in both families.
    EXPECT_THROW(gestion->NomJeuCouleurs(-1), EArgumentOutOfRangeException);
    EXPECT_THROW(gestion->JeuCouleursContrastesParIndex(-1), EArgumentOutOfRangeException);
}

TEST_F(GestionSkin, LaRechercheIgnoreLaCasseEtVideLeJeuQuandRienNeRepond) {
    const RefPtr<IGestionSkin> gestion = Creer();
    // One variable serves for all the lookups, so what a failed search does to an earlier match
    // can be seen.
    TJeuxCouleurs jeu;
    EXPECT_TRUE(gestion->ChercherJeuCouleurs(u"citrouille", jeu));
    EXPECT_EQ(jeu, kCitrouille);
    // Ignoring case has to work beyond ASCII too: "Û" matches "û".
    EXPECT_TRUE(gestion->ChercherJeuCouleurs(u"MÛRE", jeu));
    EXPECT_EQ(jeu.Nom, u"Mûre");
    EXPECT_FALSE(gestion->ChercherJeuCouleurs(u"Rouge", jeu));
    // The set still held "Mûre" from the search before, so a failed search empties it and does not
    // just return false.
    EXPECT_EQ(jeu, TJeuxCouleurs{});
    EXPECT_TRUE(gestion->ChercherJeuCouleursContrastes(u"bordeaux", jeu));
    EXPECT_EQ(jeu.CouleurFoncee, TColor(0x412272));
    // A contrasted name is not among the ordinary sets, nor the reverse.
    EXPECT_FALSE(gestion->ChercherJeuCouleurs(u"Turquoise", jeu));
    EXPECT_EQ(jeu, TJeuxCouleurs{});
    EXPECT_FALSE(gestion->ChercherJeuCouleursContrastes(u"Citrouille", jeu));
}

TEST_F(GestionSkin, LesDeuxSkinsPortentCitrouilleEtNeutreEtSeRecolorent) {
    const RefPtr<IGestionSkin> gestion = Creer();
    EXPECT_EQ(gestion->GetSkinData(0)->JeuCouleurs(), kCitrouille);
    // GetJeuCouleursSkin gives the colours the skin wears, GetJeuCouleurs the set registered for
    // that index. They agree at the start, but the windows' event below separates them.
    EXPECT_EQ(gestion->GetJeuCouleursSkin(0), kCitrouille);
    EXPECT_EQ(gestion->GetJeuCouleursSkin(1), kNeutre);
    EXPECT_EQ(gestion->GetJeuCouleurs(0), kCitrouille);
    EXPECT_EQ(gestion->GetJeuCouleurs(1), kNeutre);
    EXPECT_NE(gestion->GetSkinData(0), gestion->GetSkinData(1));

    // Kept to show that recolouring changes this object in place: controls already given the
    // pointer need no new one.
    TVXSkinData* donnees = gestion->GetSkinData(0);
    // Setting the same set a second time must give the same state as the first.
    for (int fois = 0; fois < 2; ++fois) {
        gestion->SetJeuCouleurs(0, kFramboise);
        EXPECT_EQ(donnees->JeuCouleurs(), kFramboise);
        EXPECT_EQ(gestion->GetJeuCouleurs(0), kFramboise);
    }
    EXPECT_EQ(gestion->GetSkinData(0), donnees);
    EXPECT_EQ(gestion->GetJeuCouleursSkin(1), kNeutre);

    // Only indexes 0 and 1 exist; a refused index records nothing.
    EXPECT_THROW(gestion->GetSkinData(2), EArgumentOutOfRangeException);
    EXPECT_THROW(gestion->GetSkinData(-1), EArgumentOutOfRangeException);
    EXPECT_THROW(gestion->SetJeuCouleurs(2, kFramboise), EArgumentOutOfRangeException);
    // Index 2 was refused just above, and this error confirms that nothing was registered for it.
    EXPECT_EQ(MessageTexteDe<EListError>([&] { gestion->GetJeuCouleurs(2); }),
              u"Aucun jeu de couleurs n'est enregistré pour l'index de skin 2.");
}

TEST_F(GestionSkin, LeJeuIdentiteEstVideJusquAuPremierReglage) {
    const RefPtr<IGestionSkin> gestion = Creer();
    EXPECT_EQ(gestion->GetJeuCouleursIdentite(), TJeuxCouleurs{});
    gestion->SetJeuCouleursIdentite(JeuCouleursIdentite);
    EXPECT_EQ(gestion->GetJeuCouleursIdentite(), JeuCouleursIdentite);
}

TEST_F(GestionSkin, AppliquerSkinDonneLesDonneesAuControleHabilleEtRefuseLesAutres) {
    const RefPtr<IGestionSkin> gestion = Creer();
    TVXFlowPanel panneau(nullptr);
    TVXFlowPanel enfant(nullptr);
    enfant.SetParent(&panneau);
    // Applied to the parent only; the child must receive the same data through it.
    gestion->AppliquerSkin(&panneau, 1);
    EXPECT_EQ(panneau.GetVXSkinData(), gestion->GetSkinData(1));
    EXPECT_EQ(enfant.GetVXSkinData(), gestion->GetSkinData(1));
    // A bare component cannot wear a skin, so the conversion to the skin interface fails with an
    // exception instead of being passed over.
    TComponent simple(nullptr);
    EXPECT_THROW(gestion->AppliquerSkin(&simple, 1), EIntfCastError);
    EXPECT_THROW(gestion->AppliquerSkin(&panneau, 3), EArgumentOutOfRangeException);
}

TEST_F(GestionSkin, LEvenementDesFenetresRecoloreLaSkinUnSansToucherAuxJeuxEnregistres) {
    TGestionnaireInvocateursMultiples invocateurs(geiAbandonner);
    auto invocateur = invocateurs.GetInvocateurMultipleMethode<TJeuCouleursFenetreChangeEvent>();
    {
        // The inner block limits the manager's life: the subscription is counted while it exists
        // and must be gone once it is destroyed.
        const RefPtr<IGestionSkin> gestion = Creer(&invocateurs);
        EXPECT_EQ(invocateur->NombreAbonnes(), 1);
        // The broadcast recolours skin 1 alone. The registered set for index 1 stays neutral, and
        // skin 0 keeps its own colours.
        invocateur->Diffuser(kFramboise);
        EXPECT_EQ(gestion->GetJeuCouleursSkin(1), kFramboise);
        EXPECT_EQ(gestion->GetJeuCouleurs(1), kNeutre);
        EXPECT_EQ(gestion->GetJeuCouleursSkin(0), kCitrouille);
    }
    EXPECT_EQ(invocateur->NombreAbonnes(), 0);
    // Without invokers nothing subscribes.
    const RefPtr<IGestionSkin> seul = Creer();
    EXPECT_EQ(invocateur->NombreAbonnes(), 0);
}

// The theme step of the construction.

TEST_F(GestionSkin, SansThemeActifRienNEstCharge) {
    TCouleursSysteme marque = CouleursSystemeParDefaut();
    // The low byte of a system colour is its place in the table. One unusual value there makes a
    // palette load visible.
    marque[clBtnFace.Valeur() & 0xFF] = RGB(1, 2, 3);
    DefinirCouleursSysteme(marque);
    // Dark mode is asked for as well, to show that it has no effect while the theme is inactive.
    Options().ModeSombre = true;
    const RefPtr<IGestionSkin> gestion = Creer();
    EXPECT_EQ(CouleursSystemeCourantes(), marque);
}

TEST_F(GestionSkin, LeThemeActifChargeLaRessourceClaireOuSombre) {
    Options().themeactif = true;
    Options().chargementdepuisfichier = false;
    Options().ModeSombre = true;
    // The result is dropped, so the manager is destroyed at once; what is checked is the palette
    // its constructor left behind.
    Creer();
    EXPECT_EQ(CouleursSystemeCourantes(), PaletteTheme::LireRessource(kRessourceThemeSombre));
    Options().ModeSombre = false;
    Creer();
    // The light resource matches the default colours, so this also shows that the dark palette
    // from the step before was replaced.
    EXPECT_EQ(CouleursSystemeCourantes(), CouleursSystemeParDefaut());
}

TEST_F(GestionSkin, LeFichierNommeEstLuQuelQueSoitLeModeSombre) {
    const TDossierTemporaire dossier;
    // The text starts with the format line, then gives each colour name the same value, so that
    // whichever entry is read shows 0x10, 0x20, 0x30.
    std::string texte = "format = palette-vx 1\n";
    for (const char* nom : {"clScrollBar",
                            "clBackground",
                            "clActiveCaption",
                            "clInactiveCaption",
                            "clMenu",
                            "clWindow",
                            "clWindowFrame",
                            "clMenuText",
                            "clWindowText",
                            "clCaptionText",
                            "clActiveBorder",
                            "clInactiveBorder",
                            "clAppWorkSpace",
                            "clHighlight",
                            "clHighlightText",
                            "clBtnFace",
                            "clBtnShadow",
                            "clGrayText",
                            "clBtnText",
                            "clInactiveCaptionText",
                            "clBtnHighlight",
                            "cl3DDkShadow",
                            "cl3DLight",
                            "clInfoText",
                            "clInfoBk",
                            "clHotLight",
                            "clGradientActiveCaption",
                            "clGradientInactiveCaption",
                            "clMenuHighlight",
                            "clMenuBar"})
        texte += std::string(nom) + " = #102030\n";
    Options().themeactif = true;
    Options().chargementdepuisfichier = true;
    Options().fichier = Utf8VersUtf16(dossier.Ecrire("vert.palette", texte).string());
    for (const bool sombre : {false, true}) {
        // Puts the defaults back before each round, otherwise the second one could pass on the
        // colours left by the first.
        DefinirCouleursSysteme(CouleursSystemeParDefaut());
        Options().ModeSombre = sombre;
        Creer();
        EXPECT_EQ(ColorToRGB(clBtnFace), RGB(0x10, 0x20, 0x30));
        // The loaded colours must reach Qt too: its Window role takes the same colour as
        // clBtnFace.
        EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Window).rgb(),
                  qRgb(0x10, 0x20, 0x30));
    }
}

TEST_F(GestionSkin, UnFichierIllisibleSortDuConstructeurEtLaisseLaPaletteEnPlace) {
    const TDossierTemporaire dossier;
    Options().themeactif = true;
    Options().chargementdepuisfichier = true;
    // Taken before both failures and compared after them, so neither may leave a partly loaded
    // palette behind.
    const TCouleursSysteme avant = CouleursSystemeCourantes();
    Options().fichier = Utf8VersUtf16((dossier / "absent.palette").string());
    // A missing file is not replaced by the built-in theme: the error leaves the constructor and
    // no manager is created.
    EXPECT_THROW(Creer(), EFOpenError);
    Options().fichier = Utf8VersUtf16(
        dossier.Ecrire("faux.palette", "format = palette-vx 1\nclWindow = #12\n").string());
    EXPECT_EQ(MessageTexteDe<EPaletteTheme>([&] { Creer(); }),
              u"Palette de thème « " + Options().fichier +
                  u" », ligne 2 : « #12 » n'est pas une couleur #RRVVBB (couleur « clWindow »).");
    EXPECT_EQ(CouleursSystemeCourantes(), avant);
}

}  // namespace
}  // namespace vx::tests
