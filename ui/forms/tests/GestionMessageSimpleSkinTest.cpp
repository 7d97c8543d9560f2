/*
 * Checks the message boxes: which box and buttons a kind of message gets, which result a click
 * gives, how wide the box becomes, and how the HTML error box sizes itself. Calls that show a box
 * block until it closes, so the answer is prepared first, by Suivre through the handler's creation
 * hook or by a zero timer that looks for the front window. The layout tests create their box
 * directly and never run it as modal, which lets them measure it at several DPI values.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/dialogues/VXMessagesAvecDelai.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/forms/messagesskin/FrameAfficHtml.h"
#include "ui/forms/messagesskin/GestionMessageSimpleSkin.h"
#include "ui/forms/tests/BoitesEssai.h"
#include "ui/forms/tests/EcransFictifsEssai.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using B = TypeBoutonsMessageSimple;

// Each test gets its own handler, so a creation hook set by one test never reaches the next.
class MessagesSkin : public tests::BoitesEssai {
protected:
    // The 1 is the identifier that GetIdentifiant gives back.
    MessagesSkin() : Gestion(Creer<TGestionMessageSimpleSkin>(1)) {}

    // Each shown box: its picture saved under ANom, then AAction once the
    // loop runs.
    void Suivre(const char* ANom, std::function<void(TVXCustomBoiteDeDialogue&)> AAction) {
        // The hook is called with the box before its loop runs, too early to click, so the work is
        // queued for that loop. ABoite is held by reference, which is valid because the modal call
        // still keeps the box alive at that point; ANom and AAction are copied, since Suivre has
        // returned by then.
        Gestion->SetSurBoiteCreee([this, ANom, AAction](TVXCustomBoiteDeDialogue& ABoite) {
            Vue = &ABoite;
            QTimer::singleShot(0, [ANom, AAction, &ABoite] {
                const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
                QDir().mkpath(dossier);
                EXPECT_TRUE(ABoite.Widget()->grab().toImage().save(dossier + "/" + ANom + ".png"));
                AAction(ABoite);
            });
        });
    }

    RefPtr<TGestionMessageSimpleSkin> Gestion;
    TVXCustomBoiteDeDialogue* Vue = nullptr;
};

TEST_F(MessagesSkin, UnMessageNonAfficheRepondSansBoite) {
    // With the display argument false, creating a box at all is a failure.
    Gestion->SetSurBoiteCreee([](TVXCustomBoiteDeDialogue&) { ADD_FAILURE() << "box shown"; });
    // The answer depends on the kind and not on the buttons asked for: an error and a "fiche" give
    // OK although only Yes and No were requested, while the others give Yes, including kind 2.
    const struct {
        TypeMessageSimple Genre;
        int Attendu;
    } cas[] = {{tmsInformation, kResultatOui},
               {tmsConfirmation, kResultatOui},
               {2, kResultatOui},
               {tmsErreur, kResultatOk},
               {tmsFiche, kResultatOk},
               {tmsGenerale, kResultatOui}};
    for (const auto& c : cas)
        EXPECT_EQ(Gestion->AfficherMessage(false, u"t", u"T", c.Genre, B{bmsOui, bmsNon}, nullptr,
                                           true, true, 0, 0),
                  c.Attendu)
            << int(c.Genre);
    EXPECT_EQ(Gestion->GetIdentifiant(), 1);
}

TEST(BoutonsBoitePourMessage, SuitLaTableDesBoutons) {
    // OK stays an OK button only when Cancel is asked for as well. Alone, or beside Yes and No, it
    // becomes the Close button. The values 5 and 8 add no button, so that the last row ends with
    // an empty set.
    const struct {
        B Message;
        TVXBDBoutons Boite;
    } cas[] = {
        {B{bmsAnnuler, bmsOK}, TVXBDBoutons{VXBCancel, VXBOK}},
        {B{bmsOK}, TVXBDBoutons{VXBFermer}},
        {B{bmsOui, bmsNon, bmsOK}, TVXBDBoutons{VXBYes, VXBNo, VXBFermer}},
        {B{bmsReessayer, bmsAnnuler}, TVXBDBoutons{VXBRetry, VXBCancel}},
        {B{bmsOuiPourTous, bmsNonPourTous}, TVXBDBoutons{VXBYesToAll, VXBNoToAll}},
        {B{static_cast<TBoutonMessageSimple>(5), static_cast<TBoutonMessageSimple>(8)},
         TVXBDBoutons{}},
    };
    // The sets are compared through their bits, which also gives a readable number when a row
    // fails.
    for (const auto& c : cas)
        EXPECT_EQ(BoutonsBoitePourMessage(c.Message).Bits(), c.Boite.Bits()) << c.Message.Bits();
}

TEST(LargeurAjusteeMessage, LaPlusLargeDesLignesEtDuTitreGrasPlusTrente) {
    // Each text measures 10 px per character, 20 in bold.
    auto mesure = [](const String& s, bool gras) { return int(s.size()) * (gras ? 20 : 10); };
    // By the measure above these are 100 and 400 px wide. Adding 30 gives 130, raised to the
    // minimum of 300, and 430, which is kept as it is.
    const String cent(10, u'a'), quatreCents(40, u'a');
    EXPECT_EQ(LargeurAjusteeMessage(cent, u"", mesure), 300);
    EXPECT_EQ(LargeurAjusteeMessage(quatreCents, u"", mesure), 430);
    // A lone CR breaks the line as CR LF does. The widest of the three lines is still 400 px,
    // hence 430; any two of them taken as one would give more.
    EXPECT_EQ(LargeurAjusteeMessage(cent + u"\r\n" + quatreCents + u"\r" + cent, u"", mesure), 430);
    // CR LF is one break: no empty line, and no line glues two together.
    EXPECT_EQ(LargeurAjusteeMessage(String(20, u'a') + u"\n" + String(20, u'a'), u"", mesure), 300);
    // The bold title measures 25 × 20 = 500 px and wins over the 100 px text: 500 + 30 = 530.
    EXPECT_EQ(LargeurAjusteeMessage(cent, String(25, u't'), mesure), 530);
}

TEST_F(MessagesSkin, LaLargeurAjusteeVientDeLaPoliceDesMessages) {
    const String court = u"Court";
    const String long_(120, u'W');
    // Without a measure function the real font decides, and its widths vary between machines. Only
    // the minimum of 300 is an exact figure here; the other checks are comparisons.
    EXPECT_EQ(LargeurAjusteeMessage(court, u""), 300);
    const int large = LargeurAjusteeMessage(long_, u"");
    EXPECT_GT(large, 430);
    // The title alone widens the box too.
    EXPECT_GE(LargeurAjusteeMessage(u"", long_), large);
}

TEST_F(MessagesSkin, UneLigneLongueElargitLaBoite) {
    // Wider than the boxes' own 450 but within the 800-px test screen,
    // which caps any form.
    const String ligne(50, u'W');
    const int attendue = LargeurAjusteeMessage(ligne, u"Titre");
    // These two limits are what give the final comparison its meaning: below 480 the box's own
    // width could explain the result, and near 800 the screen would cut it. The width depends on
    // the font, so they are checked and not assumed.
    ASSERT_GT(attendue, 480);
    ASSERT_LT(attendue, 780);
    int largeur = 0;
    // Captured by reference, as AfficherMessage returns only after the box has closed. The width
    // starts at 0, so a box that was never shown fails the last check.
    Suivre("MessageLarge", [&](TVXCustomBoiteDeDialogue& ABoite) {
        largeur = ABoite.Width();
        ABoite.Bouton(VXBFermer)->Click();
    });
    Gestion->AfficherMessage(true, ligne, u"Titre", tmsInformation, B{bmsOK}, nullptr, true, true,
                             1, 0);
    EXPECT_EQ(largeur, attendue);
}

TEST_F(MessagesSkin, LaBoiteAjusteeGardeSonContenuDansLeCadre) {
    // A short text narrows the box below its default content width, a long
    // one widens it: either way the content must stay inside the frame.
    const String court = u"Les droits du groupe ont été mis à jour.";
    const String long_ =
        u"La connexion au serveur a été refusée : le certificat présenté a expiré.";
    // Both texts and both scales are mixed with one and two buttons, because the content and the
    // button row each have a right edge to respect.
    const struct {
        int Dpi;
        TypeMessageSimple Genre;
        TypeBoutonsMessageSimple Boutons;
        const String* Texte;
    } cas[] = {
        {96, tmsInformation, B{bmsOK}, &court},
        {96, tmsConfirmation, B{bmsOui, bmsNon}, &court},
        {96, tmsErreur, B{bmsOK}, &long_},
        {192, tmsInformation, B{bmsOK}, &court},
        {192, tmsConfirmation, B{bmsOui, bmsNon}, &long_},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Dpi << " dpi, kind " << int(c.Genre));
        // Set before the box is created, and confirmed below through CurrentPPI, so that the
        // layout is really made at this scale.
        Regler(&DefinirDpi, &DpiDefini, c.Dpi);
        std::unique_ptr<TVXCustomBoiteDeDialogue> boite(
            CreerBoiteMessageSimple(nullptr, *c.Texte, u"Titre", c.Genre, c.Boutons, true, 1, 0));
        // Creates the window without showing it, which is enough for the sizes and the picture
        // taken below.
        boite->HandleNeeded();
        ASSERT_EQ(boite->CurrentPPI(), c.Dpi);
        // The content's width is kept in 96-DPI pixels: one device pixel
        // may be lost to rounding once scaled.
        EXPECT_NEAR(boite->Width(), LargeurAjusteeMessage(*c.Texte, u"Titre"), c.Dpi == 96 ? 0 : 1);
        const int b = boite->BorderWidth();
        const TControl* contenu = boite->Controle();
        EXPECT_GE(contenu->Left(), b);
        // The right edge counts the content's margin too, and has to stop before the border.
        EXPECT_LE(contenu->Left() + contenu->Width() + contenu->Margins().Right,
                  boite->ClientWidth() - b);

        // Fitted to its longest line, the message does not wrap: laid out
        // at the viewer's width it is as tall as with all the room.
        auto* cadreMessage = dynamic_cast<TFrameNCheckBox*>(boite->Controle());
        // The cast also checks that the box holds the message frame, the one that gives access to
        // the viewer.
        ASSERT_NE(cadreMessage, nullptr);
        TVXHTMLViewer* viewer = cadreMessage->HTMLViewer();
        // At ten times the width nothing has a reason to wrap, so an equal height means that no
        // line was broken at the real width.
        EXPECT_EQ(viewer->CalculerTailleDocument(viewer->Width()).Hauteur(),
                  viewer->CalculerTailleDocument(10 * viewer->Width()).Hauteur());

        // The frame's colour on the right as on the left, beside the
        // content and beside the buttons.
        const QImage image = boite->Widget()->grab().toImage();
        // Column 1 lies in the left border and serves as the reference colour.
        const QRgb cadre = image.pixel(1, contenu->Top() + contenu->Height() / 2);
        // Just inside the content the colour must differ; if it were the same, finding the frame's
        // colour on the right would prove nothing.
        EXPECT_NE(cadre, image.pixel(b + 2, contenu->Top() + contenu->Height() / 2));
        const TControl* panel = boite->PanelBoutons();
        // Sampled near the top and at the middle of the content, then beside the buttons. Column
        // ClientWidth() - 2 mirrors column 1, since columns count from 0.
        for (const int y : {contenu->Top() + 2, contenu->Top() + contenu->Height() / 2,
                            panel->Top() + panel->Height() / 2})
            EXPECT_EQ(image.pixel(boite->ClientWidth() - 2, y), cadre) << "y " << y;
    }
}

TEST_F(MessagesSkin, UneConfirmationRendLeBoutonClique) {
    // The hook must be in place before AfficherMessage, which does not return until a button is
    // clicked.
    Suivre("MessageConfirmation",
           [](TVXCustomBoiteDeDialogue& ABoite) { ABoite.Bouton(VXBNo)->Click(); });
    const int r =
        Gestion->AfficherMessage(true, u"Supprimer la séance ?", u"Suppression", tmsConfirmation,
                                 B{bmsOui, bmsNon}, nullptr, true, true, 1, 0);
    EXPECT_EQ(r, kResultatNon);
}

TEST_F(MessagesSkin, GenresEtBoutonsDesBoitesSansControle) {
    // Information and error share one kind of box, with Close as its button and OK as its result,
    // even when Cancel was asked for. A "fiche" without a control falls back to the general box.
    const struct {
        TypeMessageSimple Genre;
        B Boutons;
        const char* Nom;
        bool Information, Confirmation, Generale;
        TVXBDBouton Clic;
        int Attendu;
    } cas[] = {
        {tmsInformation, B{bmsOK}, "MessageInformation", true, false, false, VXBFermer,
         kResultatOk},
        {tmsErreur, B{bmsAnnuler, bmsOK}, "MessageErreur", true, false, false, VXBFermer,
         kResultatOk},
        {tmsGenerale, B{bmsOui, bmsAnnuler}, "MessageGeneral", false, false, true, VXBCancel,
         kResultatAnnuler},
        {tmsFiche, B{bmsOK}, "MessageFicheSansControle", false, false, true, VXBFermer,
         kResultatOk},
    };
    for (const auto& c : cas) {
        bool info = false, conf = false, gen = false;
        TVXBDBoutons boutons;
        String titre;
        // The row is copied into the action while the results are written by reference to the
        // locals, which outlive the modal call.
        Suivre(c.Nom, [&, c](TVXCustomBoiteDeDialogue& ABoite) {
            info = dynamic_cast<TVXInformationNCheckBox*>(&ABoite) != nullptr;
            conf = dynamic_cast<TVXConfirmationNCheckBox*>(&ABoite) != nullptr;
            gen = dynamic_cast<TVXSkinBoiteDeDialogueNCheckBox*>(&ABoite) != nullptr;
            boutons = ABoite.Boutons();
            // A cast to a reference throws when it fails, so a box without this interface ends the
            // test instead of giving an empty title.
            titre = dynamic_cast<INCheckBoxable&>(ABoite).GetTitreMessage();
            ABoite.Bouton(c.Clic)->Click();
        });
        EXPECT_EQ(Gestion->AfficherMessage(true, u"Le texte", u"Le titre", c.Genre, c.Boutons,
                                           nullptr, false, true, 1, 0),
                  c.Attendu)
            << c.Nom;
        // The three flags are checked together, so a box that answered to two of the classes would
        // fail as well.
        EXPECT_EQ(info, c.Information) << c.Nom;
        EXPECT_EQ(conf, c.Confirmation) << c.Nom;
        EXPECT_EQ(gen, c.Generale) << c.Nom;
        // An information keeps its Close button whatever was asked.
        const TVXBDBoutons attendus =
            c.Information ? TVXBDBoutons{VXBFermer} : BoutonsBoitePourMessage(c.Boutons);
        EXPECT_EQ(boutons.Bits(), attendus.Bits()) << c.Nom;
        // The general box carries the title as its caption, not as a line.
        EXPECT_EQ(titre, c.Generale ? u"" : u"Le titre") << c.Nom;
    }
}

TEST_F(MessagesSkin, UneFicheAvecControleRendLeControleASonParent) {
    std::unique_ptr<TPanel> parent(new TPanel(nullptr));
    auto* contenu = new TPanel(parent.get());
    contenu->SetParent(parent.get());
    // The alignment is set before the control is lent to the box, because it has to be given back
    // along with the parent.
    contenu->SetAlign(alClient);
    contenu->SetBounds(0, 0, 200, 120);
    bool estFiche = false;
    TWinControl* parentPendant = nullptr;
    Suivre("MessageFicheAvecControle", [&](TVXCustomBoiteDeDialogue& ABoite) {
        estFiche = dynamic_cast<TVXMrFiche*>(&ABoite) != nullptr;
        parentPendant = contenu->Parent();
        // No button was asked for, so the box is closed directly.
        ABoite.Close();
    });
    Gestion->AfficherMessage(true, u"", u"Fiche", tmsFiche, B{}, contenu, false, true, 0, 0);
    // Also proves that the action ran; without it parentPendant would still be null and would pass
    // the next check for nothing.
    EXPECT_TRUE(estFiche);
    EXPECT_NE(parentPendant, parent.get());
    // After the call the control is back under its first parent and again fills it, so the box
    // took neither the panel nor its layout for good.
    EXPECT_EQ(contenu->Parent(), parent.get());
    EXPECT_EQ(contenu->Align(), alClient);
}

TEST_F(MessagesSkin, LaBoiteAvecDelaiSeFermeSeule) {
    std::uint32_t delai = 0;
    bool avecDelai = false;
    Suivre("MessageAvecDelai", [&](TVXCustomBoiteDeDialogue& ABoite) {
        auto* boite = dynamic_cast<TVXInformationNCheckBoxAvecDelai*>(&ABoite);
        avecDelai = boite != nullptr;
        // A box of another class would never close by itself: closing it here turns a wait without
        // end into a failed check.
        if (!boite) return ABoite.Close();
        delai = boite->GetDelai();
        // The test clock jumps past the 2000 ms delay and the check is called by hand, so nothing
        // really waits. No button is clicked, so the call returns only because the delay closes
        // the box.
        Horloge.Avancer(2500);
        boite->GestionDelai().Verifier();
    });
    Gestion->AfficherMessageAvecDelai(u"Enregistré.", u"Sauvegarde", 2000, tmsInformation, B{bmsOK},
                                      true, 1, 0);
    EXPECT_TRUE(avecDelai);
    EXPECT_EQ(delai, 2000u);
}

// Registered, the skinned handler is the one the plain calls reach.
TEST_F(MessagesSkin, InscritLesAppelsSimplesMontrentLaBoiteSkinee) {
    RefPtr<IPileGestionMessageSimple> avant;
    // The dictionary must hold no handler yet, otherwise the box seen later might come from an
    // earlier registration.
    ASSERT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(avant));
    // Replaces the fixture's handler by the registered one before Suivre is called, so that the
    // hook is set on the handler the plain call reaches.
    Gestion = InscrireGestionMessageSimpleSkin();
    bool confirmation = false;
    Suivre("MessageParLaPile", [&](TVXCustomBoiteDeDialogue& ABoite) {
        confirmation = dynamic_cast<TVXConfirmationNCheckBox*>(&ABoite) != nullptr;
        ABoite.Bouton(VXBYes)->Click();
    });
    const int r = I_MessageSimple::DemanderConfirmation(u"Continuer ?", u"Import", 0);
    // Removed again at once, because the dictionary is shared by the whole program and the check
    // at the start of this test needs it empty.
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_TRUE(confirmation);
    EXPECT_EQ(r, kResultatOui);
}

TEST_F(MessagesSkin, AfficherErreurHtmlMontreLesTroisTextes) {
    String explication, erreur;
    TVXBDBoutons boutons;
    // Starts from another style than the expected one, so that bsSizeable can only have been read
    // from the box.
    TFormBorderStyle bord = bsNone;
    bool viewerDansLeCadre = false;
    bool vue = false;
    // This call does not go through the handler, so there is no creation hook: the box is found as
    // the front window once its loop runs.
    QTimer::singleShot(0, [&] {
        auto* boite =
            dynamic_cast<TVXBoiteDeDialogueGenerale*>(VXControlsUtils::GetFormePremierPlan());
        ASSERT_NE(boite, nullptr);
        auto* cadre = dynamic_cast<TFrameAfficHtml*>(boite->Controle());
        ASSERT_NE(cadre, nullptr);
        vue = true;
        explication = cadre->ExplicationErreurComp()->Caption();
        erreur = cadre->MessageErreurComp()->Caption();
        viewerDansLeCadre =
            cadre->HTMLViewer()->Parent() == cadre && cadre->HTMLViewer()->Align() == alClient;
        boutons = boite->Boutons();
        bord = boite->BorderStyle;
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        EXPECT_TRUE(boite->Widget()->grab().toImage().save(dossier + "/ErreurHtml.png"));
        boite->Bouton(VXBFermer)->Click();
    });
    AfficherErreurHtml(u"Import", u"Le fichier n'a pas pu être lu.", u"accès refusé",
                       u"<p>Voir le <b>journal</b> du serveur.</p>");
    // Stops here if the action did not get as far as the frame, as the values below would then be
    // only their starting ones.
    ASSERT_TRUE(vue);
    EXPECT_EQ(explication, u"Le fichier n'a pas pu être lu.");
    // The text was passed as "accès refusé"; the box adds the "Erreur : " before it.
    EXPECT_EQ(erreur, u"Erreur : accès refusé");
    EXPECT_TRUE(viewerDansLeCadre);
    EXPECT_EQ(boutons.Bits(), TVXBDBoutons{VXBFermer}.Bits());
    EXPECT_EQ(bord, bsSizeable);
}

TEST_F(MessagesSkin, LaBoiteErreurHtmlAJusteLaTailleDeSesTextes) {
    const String court = u"<p>Voir le <b>journal</b> du serveur.</p>";
    String long_;
    for (int i = 0; i < 60; ++i) long_ += u"<p>Ligne du rapport</p>";
    // The short text is tried at both scales, and the sixty paragraphs are there to go past the
    // height limit.
    const struct {
        int Dpi;
        const String* Html;
        bool Plafonne;
    } cas[] = {{96, &court, false}, {192, &court, false}, {96, &long_, true}};
    // Room for the box at 192 DPI, which the default test screen would cut
    // (and give a scroll bar).
    tests::TEcransEssai ecrans;
    ecrans.Ajouter({0, 0, 2400, 1600}, {0, 0, 2400, 1560});
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Dpi << " dpi, capped " << c.Plafonne);
        Regler(&DefinirDpi, &DpiDefini, c.Dpi);
        std::unique_ptr<TVXBoiteDeDialogueGenerale> boite(CreerBoiteErreurHtml(
            nullptr, u"Publication", u"La publication n'a pas pu être envoyée au serveur web.",
            u"une erreur", *c.Html));
        // The window is created but not shown, so the sizes below are those settled before
        // display.
        boite->HandleNeeded();
        ASSERT_EQ(boite->CurrentPPI(), c.Dpi);
        auto* cadre = dynamic_cast<TFrameAfficHtml*>(boite->Controle());
        ASSERT_NE(cadre, nullptr);
        const TControl* explication = cadre->ExplicationErreurComp();
        const TControl* erreur = cadre->MessageErreurComp();
        TVXHTMLViewer* viewer = cadre->HTMLViewer();

        // Both lines fit the frame's width on one line: the short error
        // line is no taller than the longer explanation.
        EXPECT_GT(erreur->Width(), cadre->Width() / 2);
        // Keeps the next comparison from passing on two labels without any height.
        EXPECT_GT(explication->Height(), 0);
        EXPECT_EQ(erreur->Height(), explication->Height());
        // The HTML starts under the error line and is as tall as its
        // document, up to the frame's own height where it scrolls.
        EXPECT_EQ(viewer->Top(), erreur->Top() + erreur->Height() + erreur->Margins().Bottom);
        // Laid out at the viewer's own width, since the height of a text depends on where its
        // lines break.
        const int document = viewer->CalculerTailleDocument(viewer->Width()).Hauteur();
        // The difference between outer and client height is what the viewer's borders take. It has
        // to be added to the document's height to get the outer height expected below.
        const int bordsViewer = viewer->Height() - viewer->ClientHeight();
        if (c.Plafonne) {
            // The document is taller than what can be seen, and the frame stops at 300 px counted
            // at 96 DPI, scaled by ValeurSelonDPI.
            EXPECT_LT(viewer->ClientHeight(), document);
            EXPECT_EQ(cadre->Height(), VXDPI::ValeurSelonDPI(300));
        } else {
            EXPECT_EQ(viewer->Height(), document + bordsViewer);
        }
        // Shown, the box keeps that size, with nothing left blank between
        // the frame and the button row.
        const int hauteur = boite->Height();
        boite->Show();
        EXPECT_EQ(boite->Height(), hauteur);
        const TControl* panel = boite->PanelBoutons();
        // At most the frame's bottom margin plus the panel's top margin may lie between the two.
        EXPECT_LE(panel->Top() - (cadre->Top() + cadre->Height()),
                  cadre->Margins().Bottom + panel->Margins().Top);
        boite->Hide();
    }
}

}  // namespace
}  // namespace vx
