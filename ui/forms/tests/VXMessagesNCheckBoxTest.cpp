/*
 * Checks the message boxes that carry a message, a question, added boxes, radio buttons and
 * buttons, and one check box at the bottom. A test creates a box, fills it through its setters,
 * then reads the result back at one of three depths: the getters, the controls inside its frame,
 * or the HTML built for the viewer. Most tests never show the box, so text, layout and visibility
 * must already be up to date when a setter returns. The last two run or show a box, for the answer
 * it gives and for a picture of it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>
#include <vector>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/forms/tests/BoitesEssai.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"

namespace vx {
namespace {

using Confirmation = std::unique_ptr<TVXConfirmationNCheckBox>;

// The box is created with a null first argument and belongs to the returned pointer, which frees
// it at the end of the test. Yes and No are the buttons unless a test asks for others.
Confirmation CreerConfirmation(TVXBDBoutons ABoutons = {VXBYes, VXBNo}) {
    return Confirmation(CreerVXForm<TVXConfirmationNCheckBox>(nullptr, ABoutons));
}

// The text the viewer shows, as a copy of all of it gives it.
String TexteAffiche(TVXCustomNCheckBox& ANCheck) {
    TVXHTMLViewer* viewer = ANCheck.GetHtmlViewer();
    // GetSelectedText gives the selection alone, so everything has to be selected first. The
    // viewer is left with its whole text selected.
    viewer->SelectAll();
    return viewer->GetSelectedText();
}

class NCheckBox : public tests::BoitesEssai {};

// One row of the HTML test: five values to set, then the exact HTML expected from them. Nom labels
// a failure. DisplayHTML bears on TexteMessage alone; the titles and the question text are escaped
// whatever its value.
struct CasHtml {
    const char* Nom;
    const char16_t* TitreMessage;
    const char16_t* TexteMessage;
    bool DisplayHTML;
    const char16_t* TitreQuestion;
    const char16_t* TexteQuestion;
    const char16_t* Attendu;
};

// Non-empty parts come out in a fixed order, message title, message, question title, question,
// with one break between two neighbours and none at either end. Titles get the bold style, texts a
// plain div.
TEST_F(NCheckBox, LeMessageEstFaitDesPartiesNonVidesEchappeesSaufLeTexteEnHTML) {
    const std::vector<CasHtml> cas{
        {"rien", u"", u"", false, u"", u"", u""},
        {"texte seul", u"", u"a < b", false, u"", u"", u"<div>a &lt; b</div>"},
        {"texte en HTML", u"", u"a <b>gras</b>", true, u"", u"", u"<div>a <b>gras</b></div>"},
        {"titres échappés même en HTML", u"R&D", u"<i>x</i>", true, u"Q <1>", u"",
         u"<div style=\"font-weight: bold;\">R&amp;D</div><br /><div><i>x</i></div><br />"
         u"<div style=\"font-weight: bold;\">Q &lt;1&gt;</div>"},
        {"lignes", u"", u"un\r\ndeux\nt<r>ois", false, u"", u"",
         u"<div>un<br />deux<br />t&lt;r&gt;ois</div>"},
        {"question échappée en HTML", u"", u"", true, u"", u"<script>",
         u"<div>&lt;script&gt;</div>"},
        {"quatre parties", u"T", u"M", false, u"Q", u"R",
         u"<div style=\"font-weight: bold;\">T</div><br /><div>M</div><br />"
         u"<div style=\"font-weight: bold;\">Q</div><br /><div>R</div>"},
    };
    for (const CasHtml& c : cas) {
        SCOPED_TRACE(c.Nom);
        Confirmation boite = CreerConfirmation();
        // The setters are called through the interface, the way code that knows nothing of the
        // concrete box would call them.
        INCheckBoxable& n = *boite;
        n.SetDisplayHTML(c.DisplayHTML);
        n.SetTitreMessage(c.TitreMessage);
        n.SetTexteMessage(c.TexteMessage);
        n.SetTitreQuestion(c.TitreQuestion);
        n.SetTexteQuestion(c.TexteQuestion);
        EXPECT_EQ(boite->NCheckBox().Frame()->ConstruireHTML(), c.Attendu);
        // The getter returns the text as it was set, with its line ends and chevrons: escaping
        // happens while the HTML is built and must not be written back.
        EXPECT_EQ(n.GetTexteMessage(), c.TexteMessage);
    }
}

TEST_F(NCheckBox, UnTexteAvecUnChevronSAfficheTelQuelSaufEnHTML) {
    Confirmation brut = CreerConfirmation();
    brut->SetTexteMessage(u"a < b et <b>c</b>");
    EXPECT_EQ(TexteAffiche(brut->NCheckBox()), u"a < b et <b>c</b>");

    Confirmation html = CreerConfirmation();
    html->SetDisplayHTML(true);
    html->SetTexteMessage(u"a <b>c</b>");
    // Read as HTML, the b tags become formatting and leave the copied text, so "a <b>c</b>" is
    // copied as "a c".
    EXPECT_EQ(TexteAffiche(html->NCheckBox()), u"a c");
}

TEST_F(NCheckBox, LesTextesSontRognesEtUnTexteDeBasBlancCacheLaCaseDuBas) {
    Confirmation boite = CreerConfirmation();
    // This pointer is taken once and read after both text changes, so the box has to hide and show
    // the same control rather than replace it.
    TVXCheckBox* bas = boite->NCheckBox().Frame()->CheckBoxBas();
    boite->SetTexteCheckBoxBas(u"  Ne plus poser la question ");
    EXPECT_EQ(boite->GetTexteCheckBoxBas(), u"Ne plus poser la question");
    EXPECT_TRUE(bas->Visible());
    EXPECT_EQ(bas->Caption(), u"Ne plus poser la question");
    boite->SetCheckBoxBasChecked(true);
    EXPECT_TRUE(boite->GetCheckBoxBasChecked());
    boite->SetCheckBoxBasEnabled(false);
    EXPECT_FALSE(boite->GetCheckBoxBasEnabled());

    // Two spaces are trimmed to an empty text, and an empty text hides the box. This is the way to
    // take it away again.
    boite->SetTexteCheckBoxBas(u"  ");
    EXPECT_EQ(boite->GetTexteCheckBoxBas(), u"");
    EXPECT_FALSE(bas->Visible());
}

TEST_F(NCheckBox, SansTexteNiControleSeulsLesBoutonsRestent) {
    Confirmation boite = CreerConfirmation();
    // Setting a text and then clearing it tests the return to the hidden state, which a box that
    // never had a text would not show.
    boite->SetTexteMessage(u"x");
    boite->SetTexteMessage(u"");
    TFrameNCheckBox* cadre = boite->NCheckBox().Frame();
    EXPECT_FALSE(cadre->HTMLViewer()->Visible());
    EXPECT_FALSE(cadre->PanelCheckBox()->Visible());
    EXPECT_FALSE(cadre->CheckBoxBas()->Visible());
    EXPECT_EQ(boite->GetNbCheckBox(), 0);
    // An index past the last visible control gives an empty string rather than an error, here with
    // no control at all.
    EXPECT_EQ(boite->GetNomIemeCheckBoxVisible(0), u"");
    EXPECT_TRUE(boite->PanelBoutons()->Visible());
}

// The fourth argument is the position. The names go from a, to b a, to b a c: 0 inserts in front,
// and 99, beyond the end, appends. Elsewhere in these tests -1 appends too.
TEST_F(NCheckBox, UnControleAjouteEnPositionZeroPasseDevant) {
    Confirmation boite = CreerConfirmation();
    boite->AjouterUneCheckBox(u"Premier", 0, u"a", 0, false, {});
    boite->AjouterUneCheckBox(u"Second", 0, u"b", 0, false, {});
    boite->AjouterUneCheckBox(u"Troisième", 0, u"c", 99, false, {});
    EXPECT_EQ(boite->GetNbCheckBox(), 3);
    EXPECT_EQ(boite->GetNomIemeCheckBoxVisible(0), u"b");
    EXPECT_EQ(boite->GetNomIemeCheckBoxVisible(1), u"a");
    EXPECT_EQ(boite->GetNomIemeCheckBoxVisible(2), u"c");
    EXPECT_EQ(boite->GetNomIemeCheckBoxVisible(5), u"");
    // Shown in that order, top to bottom.
    TFrameNCheckBox* cadre = boite->NCheckBox().Frame();
    const std::vector<TControl*> controles = cadre->Controles();
    ASSERT_EQ(controles.size(), 3u);
    EXPECT_EQ(controles[0]->Caption(), u"Second");
    EXPECT_LT(controles[0]->Top(), controles[1]->Top());
    EXPECT_LT(controles[1]->Top(), controles[2]->Top());
    // The panel ends exactly at the last control plus its bottom margin, so it has to be resized
    // whenever a control is added.
    EXPECT_EQ(cadre->PanelCheckBox()->Height(),
              controles[2]->Top() + controles[2]->Height() + controles[2]->Margins().Bottom);

    // A hidden control is not counted.
    controles[0]->Hide();
    // Indexes run over the visible controls alone: with b hidden, a moves from index 1 to index 0.
    EXPECT_EQ(boite->GetNbCheckBox(), 2);
    EXPECT_EQ(boite->GetNomIemeCheckBoxVisible(0), u"a");
}

TEST_F(NCheckBox, LesControlesSeTrouventParLeurNomOuLeurTexte) {
    Confirmation boite = CreerConfirmation();
    int clics = 0;
    // The name is left empty here, so the caption is what finds this box. The button below has a
    // name and is found by it.
    boite->AjouterUneCheckBox(u"Conserver les erreurs", 0, u"", -1, true,
                              [&](TControl*) { ++clics; });
    boite->AjouterUnBouton(u"Voir le détail", u"detail", -1, {});
    // Adding a box that starts checked must not call its handler; the later change made by code
    // does, once, which brings clics from 0 to 1.
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(boite->GetCheckBoxChecked(u"Conserver les erreurs"));
    // The lower-case c is deliberate in this lookup: the search ignores case.
    boite->SetCheckBoxChecked(u"conserver les erreurs", false);
    EXPECT_FALSE(boite->GetCheckBoxChecked(u"Conserver les erreurs"));
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(static_cast<bool>(boite->GetCheckBoxOnClick(u"Conserver les erreurs")));
    boite->SetCheckBoxOnClick(u"Conserver les erreurs", {});
    EXPECT_FALSE(static_cast<bool>(boite->GetCheckBoxOnClick(u"Conserver les erreurs")));

    // Enabled applies to every control, the state only to the boxes.
    boite->SetCheckBoxEnabled(u"detail", false);
    EXPECT_FALSE(boite->GetCheckBoxEnabled(u"detail"));
    EXPECT_TRUE(boite->GetCheckBoxEnabled(u"Conserver les erreurs"));
    // A control that is found but has no checked state raises EInvalidCast, unlike an unknown
    // name, which is ignored quietly.
    EXPECT_THROW(boite->GetCheckBoxChecked(u"detail"), EInvalidCast);
    EXPECT_THROW(boite->SetCheckBoxChecked(u"detail", true), EInvalidCast);
    EXPECT_THROW(boite->GetCheckBoxOnClick(u"detail"), EInvalidCast);

    // A name under which nothing was added reads nothing and changes nothing.
    EXPECT_FALSE(boite->GetCheckBoxChecked(u"inconnu"));
    EXPECT_FALSE(boite->GetCheckBoxEnabled(u"inconnu"));
    EXPECT_NO_THROW(boite->SetCheckBoxChecked(u"inconnu", true));
}

TEST_F(NCheckBox, UnBoutonRadioCocheDecocheLesAutres) {
    Confirmation boite = CreerConfirmation();
    boite->AjouterUnRadioButton(u"Tout le parc", 0, u"tout", -1, true, {});
    // Both are added as checked, and the last one wins: adding "poste" unchecks "tout".
    boite->AjouterUnRadioButton(u"Ce poste", 0, u"poste", -1, true, {});
    EXPECT_FALSE(boite->GetCheckBoxChecked(u"tout"));
    EXPECT_TRUE(boite->GetCheckBoxChecked(u"poste"));
    boite->SetCheckBoxChecked(u"tout", true);
    EXPECT_TRUE(boite->GetCheckBoxChecked(u"tout"));
    EXPECT_FALSE(boite->GetCheckBoxChecked(u"poste"));
}

TEST_F(NCheckBox, ChaqueNiveauDecaleDUneMargeEtUnBoutonGardeSaLargeurAGauche) {
    Confirmation boite = CreerConfirmation();
    boite->AjouterUneCheckBox(u"Niveau 0", 0, u"n0", -1, false, {});
    boite->AjouterUneCheckBox(u"Niveau 2", 2, u"n2", -1, false, {});
    boite->AjouterUnBouton(u"Options", u"options", -1, {});
    TFrameNCheckBox* cadre = boite->NCheckBox().Frame();
    const std::vector<TControl*> c = cadre->Controles();
    ASSERT_EQ(c.size(), 3u);
    // The step is read from a default TMargins instead of being written as a number, so the test
    // follows that default.
    const int marge = TMargins{}.Left;
    EXPECT_EQ(c[0]->Left(), 0);
    // The indent is the level times the margin, even though no control stands at level 1.
    EXPECT_EQ(c[1]->Left(), 2 * marge);
    auto* bouton = dynamic_cast<TButtonChoix*>(c[2]);
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->Left(), 0);
    // Check boxes may fill the panel, but a button keeps its natural width; the comparison with
    // half the panel shows that it was not stretched.
    EXPECT_EQ(bouton->Width(), bouton->LargeurNaturelle());
    EXPECT_LT(bouton->Width(), cadre->PanelCheckBox()->Width() / 2);
}

TEST_F(NCheckBox, LaBoiteGardeSonMinimumEtUnLongMessageDefileSousQuatreCentCinquantePixels) {
    Confirmation boite = CreerConfirmation();
    boite->SetTexteMessage(u"Court.");
    EXPECT_GE(boite->TailleContenu().X, 450);
    EXPECT_GE(boite->TailleContenu().Y, 80);

    String long_;
    // Eighty lines in at most 450 pixels would leave under 6 pixels a line, so the text cannot fit
    // and has to scroll.
    for (int i = 0; i < 80; ++i) long_ += u"Une ligne du journal des erreurs du serveur.\n";
    boite->SetTexteMessage(long_);
    TFrameNCheckBox* cadre = boite->NCheckBox().Frame();
    EXPECT_LE(cadre->Height(), 450);
    TVXHTMLViewer* viewer = cadre->HTMLViewer();
    EXPECT_LE(viewer->Height(), 450 - 6);
    // A range larger than the viewer's height means that the text is scrolled, not cut off.
    EXPECT_GT(viewer->VertScrollBar().Range(), viewer->Height());
}

TEST_F(NCheckBox, LEtatDUneCaseDuMessageSeLitParSonId) {
    Confirmation boite = CreerConfirmation();
    // Without HTML display the input tags would be escaped and shown as text, and there would be
    // no node to find.
    boite->SetDisplayHTML(true);
    boite->SetTexteMessage(
        u"<input type=\"checkbox\" id=\"c1\" checked> <input type=\"checkbox\" id=\"c2\">"
        u" <input type=\"text\" id=\"t\" value=\"x\">");
    EXPECT_TRUE(boite->NCheckBox().GetHtmlNodeChecked(u"c1"));
    EXPECT_FALSE(boite->NCheckBox().GetHtmlNodeChecked(u"c2"));
    // An element that is not a check box and an id that does not exist both read as false, so
    // false alone does not prove that a box is unchecked.
    EXPECT_FALSE(boite->NCheckBox().GetHtmlNodeChecked(u"t"));
    EXPECT_FALSE(boite->NCheckBox().GetHtmlNodeChecked(u"absent"));
}

TEST_F(NCheckBox, LesTroisBoitesOntLeurTitreEtLeursBoutons) {
    std::unique_ptr<TVXInformationNCheckBox> info(
        CreerVXForm<TVXInformationNCheckBox>(nullptr, TVXBDBoutons{VXBRappErr}));
    EXPECT_EQ(info->Caption(), u"Information - " + TitreApplication());
    // Only the report button was asked for: the information box adds Fermer by itself.
    EXPECT_EQ(info->Boutons(), (TVXBDBoutons{VXBRappErr, VXBFermer}));
    ASSERT_TRUE(info->Bouton(VXBRappErr) && info->Bouton(VXBFermer));
    EXPECT_EQ(info->Bouton(VXBRappErr)->Caption(), u"&Envoyer le rapport");
    EXPECT_EQ(info->Bouton(VXBFermer)->Caption(), u"&Fermer");
    EXPECT_NE(dynamic_cast<INCheckBoxable*>(info.get()), nullptr);

    Confirmation question = CreerConfirmation();
    EXPECT_EQ(question->Caption(), u"Confirmation - " + TitreApplication());

    std::unique_ptr<TVXSkinBoiteDeDialogueNCheckBox> generale(
        CreerVXForm<TVXSkinBoiteDeDialogueNCheckBox>(nullptr, TVXBDBoutons{VXBOK}, u"Export"));
    // The general box takes its caption as given, without the application's name, and adds no
    // button of its own.
    EXPECT_EQ(generale->Caption(), u"Export");
    EXPECT_EQ(generale->Boutons(), TVXBDBoutons{VXBOK});
    generale->SetTexteMessage(u"Terminé.");
    EXPECT_EQ(generale->Controle(), generale->NCheckBox().Frame());
}

// "Envoyer le rapport" and "Fermer" both answer mrOk: the clicked button
// tells them apart.
TEST_F(NCheckBox, DeuxBoutonsAuMemeResultatSeDistinguentParLeBoutonClique) {
    for (const TVXBDBouton clique : {VXBRappErr, VXBFermer}) {
        std::unique_ptr<TVXInformationNCheckBox> info(
            CreerVXForm<TVXInformationNCheckBox>(nullptr, TVXBDBoutons{VXBRappErr}));
        info->SetTexteMessage(u"Le serveur a refusé la connexion.");
        const TModalResult r =
            Pendant(*info, [clique](TVXCustomBoiteDeDialogue& B) { B.Bouton(clique)->Click(); });
        EXPECT_FALSE(ResteeOuverte);
        // The result is the same on both passes, so a caller that needs to know which button was
        // used has to read BoutonClique.
        EXPECT_EQ(r, mrOk);
        EXPECT_EQ(info->BoutonClique(), clique);
    }
}

// The showcase's box, saved for review as
// <build>/ui/forms/sorties/ConfirmationNCheckBox.png.
TEST_F(NCheckBox, LImageDUneConfirmationComplete) {
    // Without its fonts the picture would be worth nothing, so the test stops here if one fails to
    // load.
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    Confirmation boite = CreerConfirmation({VXBYes, VXBNo});
    boite->SetTitreMessage(u"Mise à jour des postes");
    boite->SetTexteMessage(u"La version 4.2 est prête à être déployée.\nChoisissez les postes.");
    boite->AjouterUneCheckBox(u"Redémarrer les postes après l'installation", 0, u"redemarrer", -1,
                              true, {});
    boite->AjouterUneCheckBox(u"Prévenir les utilisateurs connectés", 1, u"prevenir", -1, false,
                              {});
    boite->AjouterUnRadioButton(u"Tous les postes", 0, u"tous", -1, true, {});
    boite->AjouterUnRadioButton(u"Les postes sélectionnés", 0, u"selection", -1, false, {});
    boite->SetTexteCheckBoxBas(u"Ne plus poser la question");
    boite->Show();
    tests::Pomper();
    const QImage image = boite->Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // mkpath creates missing parent folders and accepts a folder that already exists, so the test
    // can be run again.
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/ConfirmationNCheckBox.png"));
    // Stacked inside the box: message, boxes, bottom box, then the buttons.
    TFrameNCheckBox* cadre = boite->NCheckBox().Frame();
    EXPECT_LT(cadre->HTMLViewer()->Top(), cadre->PanelCheckBox()->Top());
    EXPECT_LT(cadre->PanelCheckBox()->Top(), cadre->CheckBoxBas()->Top());
    // The bottom box's Top is relative to the frame, so the frame's own Top is added before
    // comparing it with the button row.
    EXPECT_LE(cadre->Top() + cadre->CheckBoxBas()->Top() + cadre->CheckBoxBas()->Height(),
              boite->PanelBoutons()->Top());
    // A bottom box of no height would pass the comparisons above without being laid out.
    EXPECT_GT(cadre->CheckBoxBas()->Height(), 0);
    boite->Hide();
}

}  // namespace
}  // namespace vx
