// The password rules beside a password edit: which lines apply, the
// document the view is given (unmarked and marked), the marks' pictures,
// and the box that reports a refused password.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/tests/DialoguesEssai.h"
#include "console/users/UtilitaireMotDePasseFrame.h"
#include "console/users/ViewerContraintesMDP.h"
#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/drawing/images/Redimensionnement.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Dpi.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

using Options = TypeOptionsGenerationMotDePasse;
using L = TLigneAAfficher;

const Options kToutesOptions{OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
                             OGMDP_AvecAuMoinsUnCaractereSpecial,
                             OGMDP_AvecMelangeMinusculeMajuscule};

String Ligne(const String& ATexte) {
    return u"<tr><td style=\"width: 22px;\"></td><td>" + ATexte + u"</td></tr>";
}

String LigneMarquee(bool ARespectee, const String& ATexte) {
    return String(
               u"<tr><td style=\"vertical-align: top;\"><img style=\"margin-left: 3px; "
               u"margin-right: 3px;\" resourceid=\"") +
           (ARespectee ? u"CocheVerte" : u"CocheCroixRouge") + u"\"/></td><td>" + ATexte +
           u"</td></tr>";
}

const String kDebut = u"<div>Le mot de passe doit :</div><table>";

class ViewerContraintesMDP : public TestDialogues {
protected:
    ViewerContraintesMDP() {
        Fiche.reset(CreerVXForm<TVXSkinForm>(nullptr, u"Règles", 1));
        Fiche->SetClientSize(300, 300);
        Panneau = new TVXSkinPanel(Fiche.get());
        Panneau->SetParent(Fiche.get());
        Panneau->SetBounds(0, 0, 260, 300);
    }

    String Html(TViewerContraintesMDP& AVue) { return AVue.Document().HTMLString(); }

    // Calls AAppel; a box that comes up meanwhile is given to AVue, then
    // closed with its button. Whether a box came up.
    bool AvecBoite(const std::function<void()>& AAppel,
                   const std::function<void(TVXBoiteDeDialogueGenerale&)>& AVue) {
        bool vue = false;
        QTimer veille;
        veille.setInterval(0);
        QObject::connect(&veille, &QTimer::timeout, [&] {
            for (TCustomForm* f : FormesVivantes()) {
                auto* boite = dynamic_cast<TVXBoiteDeDialogueGenerale*>(f);
                if (!boite || !boite->Visible() || boite->ModalResult() != mrNone) continue;
                vue = true;
                AVue(*boite);
                boite->Bouton(VXBFermer)->Click();
            }
        });
        veille.start();
        AAppel();
        veille.stop();
        return vue;
    }

    TInscriptionCacheImages Images;
    std::unique_ptr<TVXSkinForm> Fiche;
    TVXSkinPanel* Panneau = nullptr;
};

TEST_F(ViewerContraintesMDP, LesLignesQuiSAppliquent) {
    struct Cas {
        const char* Nom;
        std::int32_t Taille;
        Options Opts;
        bool Chaines, Identique;
        std::vector<L> Lignes;
    } const cas[] = {
        {"rien", 0, {}, false, false, {}},
        {"longueur seule", 8, {}, false, false, {L::Taille}},
        {"toutes",
         12,
         kToutesOptions,
         true,
         true,
         {L::Taille, L::Chiffre, L::Lettre, L::Special, L::MajMin, L::Login, L::NouveauMDP}},
        // The "identifier different" option has no line of its own: the
        // forbidden strings bring the line.
        {"identifiant sans chaines", 0, {OGMDP_AvecControleIdentifiantDifferent}, false, false, {}},
        {"chaines", 0, {}, true, false, {L::Login}},
    };
    for (const Cas& c : cas) {
        const TLignesAAfficher lignes =
            TUtilitaireMotDePasseFrame::LignesApplicables(c.Taille, c.Opts, c.Chaines, c.Identique);
        std::vector<L> cles;
        for (const auto& [ligne, respectee] : lignes) {
            cles.push_back(ligne);
            EXPECT_FALSE(respectee) << c.Nom;
        }
        EXPECT_EQ(cles, c.Lignes) << c.Nom;
    }
}

TEST_F(ViewerContraintesMDP, SansCochesToutesLesLignesDansLOrdre) {
    TViewerContraintesMDP* vue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        Panneau, 12, kToutesOptions, true, true);
    EXPECT_EQ(vue->Parent(), Panneau);
    EXPECT_EQ(vue->Owner(), Panneau);
    EXPECT_EQ(Html(*vue),
              kDebut + Ligne(u"contenir au moins 12 caractères") +
                  Ligne(u"contenir au moins un caractère numérique") +
                  Ligne(u"contenir au moins une lettre") +
                  Ligne(u"contenir au moins un caractère spécial \r\n(ni lettre, ni chiffre)") +
                  Ligne(u"mélanger des minuscules et des majuscules") +
                  Ligne(u"être différent du nom et de l'identifiant") +
                  Ligne(u"être différent du mot de passe actuel") + u"</table>");
}

TEST_F(ViewerContraintesMDP, SansRegleLeTitreEtUneTableVide) {
    TViewerContraintesMDP* vue =
        TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(Panneau, 0, {}, false, false);
    EXPECT_EQ(Html(*vue), u"<div>Le mot de passe doit :</div><table></table>");
}

TEST_F(ViewerContraintesMDP, MinusculesSeulesUneCroixSurLeMelange) {
    TViewerContraintesMDP* vue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        Panneau, 8, {OGMDP_AvecMelangeMinusculeMajuscule}, false, false);
    EXPECT_FALSE(TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
        8, {OGMDP_AvecMelangeMinusculeMajuscule}, u"abcdefgh", {}, false, false, vue));
    EXPECT_EQ(Html(*vue), u"<div>Le mot de passe doit :</div><table>" +
                              LigneMarquee(true, u"contenir au moins 8 caractères") +
                              LigneMarquee(false, u"mélanger des minuscules et des majuscules") +
                              u"</table>");
}

// The lines expected from their marks, one a line in the order of
// TLigneAAfficher (size, digit, letter, special, letter case, login, new
// password): '+' met, '-' not, '.' not shown.
TLignesAAfficher Lignes(std::string_view AMarques) {
    TLignesAAfficher lignes;
    for (std::size_t i = 0; i < AMarques.size(); ++i)
        if (AMarques[i] != '.') lignes[static_cast<L>(i)] = AMarques[i] == '+';
    return lignes;
}

TEST_F(ViewerContraintesMDP, ChaqueRegleMarqueeSelonLeControle) {
    struct Cas {
        const char16_t* MotDePasse;
        std::vector<String> Interdites;
        bool Identique;
        bool Resultat;
        TLignesAAfficher Attendu;
    } const cas[] = {
        {u"Ab1!efgh", {u"martin"}, false, true, Lignes("+++++++")},
        {u"abc", {u"martin"}, false, false, Lignes("--+--++")},
        // Without forbidden strings, no login line.
        {u"12345678!", {}, false, false, Lignes("++-+-.+")},
        // The forbidden string compares without regard to case.
        {u"MARTIN1!aa", {u"martin1!aa"}, false, false, Lignes("+++++-+")},
        {u"Ab1!efgh", {}, true, false, Lignes("+++++.-")},
    };
    for (const Cas& c : cas) {
        TLignesAAfficher lignes;
        EXPECT_EQ(TUtilitaireMotDePasseFrame::VerifierLignes(
                      8, kToutesOptions, c.MotDePasse, c.Interdites, true, c.Identique, lignes),
                  c.Resultat)
            << Utf16VersUtf8(c.MotDePasse);
        EXPECT_EQ(lignes, c.Attendu) << Utf16VersUtf8(c.MotDePasse);
    }
}

TEST_F(ViewerContraintesMDP, LesMarquesSontDesImagesDuProgramme) {
    // A missing resource would come back as the 20-pixel red square.
    struct Cas {
        const char16_t* Nom;
        QRgb Couleur;
    } const cas[] = {{kImageRegleRespectee, qRgb(0x1B, 0x94, 0x65)},
                     {kImageRegleNonRespectee, qRgb(0xD3, 0x2F, 0x2F)}};
    for (const Cas& c : cas) {
        TGraphic* image = GetImageRessource(c.Nom);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Width(), 16) << Utf16VersUtf8(c.Nom);
        EXPECT_EQ(image->Height(), 16) << Utf16VersUtf8(c.Nom);
    }
    // Drawn in the view: the marks' colours are on screen, in the first
    // column.
    TViewerContraintesMDP* vue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        Panneau, 8, kToutesOptions, false, false);
    vue->SetAlign(alTop);
    TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(8, kToutesOptions, u"abcdefgh", {},
                                                            false, false, vue);
    Fiche->Show();
    Pomper();
    const QImage image = Capturer(*Fiche, "ReglesMotDePasseMarquees");
    for (const Cas& c : cas) {
        bool trouvee = false;
        for (int y = 0; y < vue->Height() && !trouvee; ++y)
            for (int x = 0; x < 22 && !trouvee; ++x) trouvee = image.pixel(x, y) == c.Couleur;
        EXPECT_TRUE(trouvee) << Utf16VersUtf8(c.Nom);
    }
}

TEST_F(ViewerContraintesMDP, UneVueRemiseALEchelleSuitLaLargeurDeSonParent) {
    TViewerContraintesMDP* vue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        Panneau, 8, kToutesOptions, true, false);
    vue->SetAlign(alTop);
    // As a form designed at 96 DPI shown on a 192-DPI screen.
    static_cast<TControl*>(Fiche.get())->ChangeScale(192, 96);
    vue->LayoutDocument(0);
    EXPECT_EQ(vue->Width(), Panneau->ClientWidth());
    // Laid out at that width: the height the text takes there.
    EXPECT_EQ(vue->Height(), vue->CalculerTailleDocument(vue->Width()).Bottom);
}

// The marked view laid out in a form shown at a resolution: the form is
// designed at 96 DPI and takes the screen's when it shows, as the console's
// screens do. The view is given the room of a column beside the password
// edits, 280 × 180 at 96 DPI.
class ViewerContraintesMDPResolution : public ViewerContraintesMDP,
                                       public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { Regler(&DefinirDpi, &DpiDefini, GetParam()); }

    // The rules checked against a password that meets some of them, the
    // form shown.
    TViewerContraintesMDP* VueMarqueeMontree() {
        Panneau->SetBounds(0, 0, 280, 180);
        TViewerContraintesMDP* vue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
            Panneau, 8, kToutesOptions, true, false);
        vue->SetAlign(alTop);
        TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(8, kToutesOptions, u"abcdefgh",
                                                                {u"martin"}, false, false, vue);
        Fiche->Show();
        Pomper();
        // Rescaled as the form shows, the view lays itself out again on its
        // resize timer, 50 ms later: done here at once.
        vue->LayoutDocument(0);
        Capturer(*Fiche, ("ReglesMotDePasse" + std::to_string(GetParam())).c_str());
        return vue;
    }

    // Where the view drew its marks, in order.
    static std::vector<TRect> RectsDesMarques(TViewerContraintesMDP& AVue) {
        std::vector<TRect> rects;
        for (THtmlContent* n : AVue.Document().FFlatChildNodes) {
            if (!THtmlDocument::TestInLineType(n, {hiImg})) continue;
            const auto& img = static_cast<THtmlInLine&>(*n);
            if (!img.FRects.empty()) rects.push_back(img.FRects.front());
        }
        return rects;
    }
};

TEST_P(ViewerContraintesMDPResolution, UneMarqueALaTailleDUneLigneDeTexte) {
    TViewerContraintesMDP* vue = VueMarqueeMontree();
    const int cote = MulDiv(16, GetParam(), 96);
    const std::vector<TRect> rects = RectsDesMarques(*vue);
    ASSERT_EQ(rects.size(), 6u);
    for (const TRect& r : rects) {
        EXPECT_EQ(r.Largeur(), cote) << r.Left << "," << r.Top;
        EXPECT_EQ(r.Hauteur(), cote) << r.Left << "," << r.Top;
    }
    // Drawn from a picture of that size, not stretched: above 96 DPI from
    // the 32-pixel master (sharp), not from the 16-pixel picture blown up.
    for (const char16_t* nom : {kImageRegleRespectee, kImageRegleNonRespectee}) {
        const TGraphic* image = GetImageRessource(nom);
        EXPECT_EQ(image->Width(), cote) << Utf16VersUtf8(nom);
        EXPECT_EQ(image->Height(), cote) << Utf16VersUtf8(nom);
        if (GetParam() != 192) continue;
        TVXPngImage maitre;
        maitre.LoadFromResourceNameNoDPI(String(nom) + kSuffixeMaitreDouble);
        EXPECT_EQ(ImageDeGraphic(*image).convertToFormat(QImage::Format_ARGB32),
                  maitre.Image().convertToFormat(QImage::Format_ARGB32))
            << Utf16VersUtf8(nom);
    }
}

TEST_P(ViewerContraintesMDPResolution, LesSixReglesTiennentDansLaPlacePrevue) {
    TViewerContraintesMDP* vue = VueMarqueeMontree();
    // The view takes its document's height, at the form's new resolution...
    EXPECT_EQ(vue->Height(), vue->CalculerTailleDocument(vue->Width()).Bottom);
    // ...and every row, down to the last, shows inside the room the form
    // gives it.
    const std::vector<TRect> rects = RectsDesMarques(*vue);
    ASSERT_EQ(rects.size(), 6u);
    EXPECT_LE(rects.back().Bottom, vue->Height());
    EXPECT_LE(vue->Top() + vue->Height(), Panneau->ClientHeight());
}

INSTANTIATE_TEST_SUITE_P(Dpi, ViewerContraintesMDPResolution, ::testing::Values(96, 144, 192));

TEST_F(ViewerContraintesMDP, LeMasqueRepondFauxSansRienMontrer) {
    bool resultat = true;
    const bool boite = AvecBoite(
        [&] {
            resultat = TUtilitaireMotDePasseFrame::VerifContraintesMessageVX(
                8, kToutesOptions, kMotDePasseMasque, {}, false, false);
        },
        [](TVXBoiteDeDialogueGenerale&) {});
    EXPECT_FALSE(resultat);
    EXPECT_FALSE(boite);
}

TEST_F(ViewerContraintesMDP, UnMotDePasseRecevableNeMontreRien) {
    bool resultat = false;
    EXPECT_FALSE(AvecBoite(
        [&] {
            resultat = TUtilitaireMotDePasseFrame::VerifContraintesMessageVX(
                8, kToutesOptions, u"Ab1!efgh", {}, false, false);
        },
        [](TVXBoiteDeDialogueGenerale&) {}));
    EXPECT_TRUE(resultat);
}

TEST_F(ViewerContraintesMDP, UnRefusOuvreLaBoiteALaLargeurFinale) {
    bool resultat = true;
    String titre, html;
    int largeurVue = 0, largeurContenu = 0, hauteurVue = 0, hauteurDocument = 0;
    int droiteVue = 0, largeurClient = 0;
    const bool boite = AvecBoite(
        [&] {
            resultat = TUtilitaireMotDePasseFrame::VerifContraintesMessageVX(
                8, kToutesOptions, u"abc", {u"martin"}, false, false);
        },
        [&](TVXBoiteDeDialogueGenerale& ABoite) {
            titre = ABoite.Caption();
            auto* vue = dynamic_cast<TViewerContraintesMDP*>(ABoite.Controle());
            ASSERT_NE(vue, nullptr);
            EXPECT_EQ(vue->Name(), u"LViewerMdp");
            html = vue->Document().HTMLString();
            largeurVue = vue->Width();
            hauteurVue = vue->Height();
            droiteVue = vue->Left() + vue->Width();
            largeurContenu = ABoite.TailleContenu().X;
            largeurClient = ABoite.ClientWidth();
            hauteurDocument = vue->CalculerTailleDocument(vue->Width()).Bottom;
            Capturer(ABoite, "ReglesMotDePasseRefus");
        });
    EXPECT_TRUE(boite);
    EXPECT_FALSE(resultat);
    EXPECT_EQ(titre, u"Modification impossible");
    EXPECT_EQ(html, kDebut + LigneMarquee(false, u"contenir au moins 8 caractères") +
                        LigneMarquee(false, u"contenir au moins un caractère numérique") +
                        LigneMarquee(true, u"contenir au moins une lettre") +
                        LigneMarquee(false,
                                     u"contenir au moins un caractère spécial "
                                     u"\r\n(ni lettre, ni chiffre)") +
                        LigneMarquee(false, u"mélanger des minuscules et des majuscules") +
                        LigneMarquee(true, u"être différent du nom et de l'identifiant") +
                        u"</table>");
    // Laid out at the box's final width (at least the boxes' minimum),
    // its height that of the text at that width, inside the box.
    EXPECT_GE(largeurContenu, 450);
    EXPECT_EQ(largeurVue, largeurContenu);
    EXPECT_EQ(hauteurVue, hauteurDocument);
    EXPECT_LE(droiteVue, largeurClient);
}

}  // namespace
}  // namespace vx::tests
