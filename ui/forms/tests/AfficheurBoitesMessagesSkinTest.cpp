/*
 * Checks the skinned message boxes end to end: a call of the message service shows a box, and a
 * zero-interval timer acting inside its modal loop reads the box and answers it. The fixture
 * registers the skin's displayer and puts the former one back at the end, so a test may swap
 * displayers freely. One table of styles gives the expected buttons, labels and Escape answer to
 * several tests. The remaining tests cover the way a request travels: to the skin, to the
 * displayer registered before it when called off the interface thread, or to no box at all.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "application/routines/RoutinesCommunes.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/Resultat.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/dialogues/AfficheurBoitesMessagesSkin.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/forms/tests/BoitesEssai.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"

namespace vx {
namespace {

// A style's buttons as the box shows them, left to right.
struct CasStyle {
    std::uint32_t Style;
    // Ids and Libelles run in parallel: entry i of one describes the same button as entry i of the
    // other, counted from the left.
    std::vector<std::int32_t> Ids;
    std::vector<const char16_t*> Libelles;
    // The identifier the call must return when Escape closes the box.
    std::int32_t Echap;
};

// Built at the first call and kept, so the returned reference stays valid for the whole run.
// Escape gives IDCANCEL where the style has it, else IDNO (MB_YESNO), and IDIGNORE for
// MB_ABORTRETRYIGNORE, which has neither; MB_OK has a single possible answer.
const std::vector<CasStyle>& CasStyles() {
    static const std::vector<CasStyle> cas{
        {MB_OK, {IDOK}, {u"OK"}, IDOK},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, {u"OK", u"Annuler"}, IDCANCEL},
        {MB_ABORTRETRYIGNORE,
         {IDABORT, IDRETRY, IDIGNORE},
         {u"&Abandonner", u"&Réessayer", u"&Ignorer"},
         IDIGNORE},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, {u"&Oui", u"&Non", u"Annuler"}, IDCANCEL},
        {MB_YESNO, {IDYES, IDNO}, {u"&Oui", u"&Non"}, IDNO},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, {u"&Réessayer", u"Annuler"}, IDCANCEL},
        {MB_CANCELTRYCONTINUE,
         {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
         {u"Annuler", u"&Recommencer", u"&Continuer"},
         IDCANCEL},
    };
    return cas;
}

// The box's buttons, left to right.
std::vector<TVXButton*> BoutonsDe(TVXCustomBoiteDeDialogue& ABoite) {
    std::vector<TVXButton*> boutons;
    // Walks the whole enumeration from VXBYes; a kind of button the box does not have comes back
    // null and is left out.
    for (int n = VXBYes; n < kNombreBoutonsDialogue; ++n)
        if (TVXButton* b = ABoite.Bouton(static_cast<TVXBDBouton>(n))) boutons.push_back(b);
    // Sorted by real position, not by enumeration, so that index i here can be compared with entry
    // i of a CasStyle.
    std::sort(boutons.begin(), boutons.end(),
              [](TVXButton* a, TVXButton* b) { return a->Left() < b->Left(); });
    return boutons;
}

// Boxes noted, without the options, answered OK.
class TBoitesSansOptions : public Implements<TObjetInterfacable, IAfficheurBoitesMessages> {
public:
    // Answers IDOK whatever the style. For an MB_YESNO request that is an answer no button could
    // give, which proves the call came through here.
    std::int32_t Afficher(const String&, const String& ATexte, std::uint32_t AStyle,
                          const TypeNomsBoutons&) override {
        Textes.push_back(ATexte);
        Styles.push_back(AStyle);
        return IDOK;
    }
    std::vector<String> Textes;
    std::vector<std::uint32_t> Styles;
};

class AfficheurBoites : public tests::BoitesEssai {
protected:
    // The displayer in place before is kept and put back by the destructor, so neither the skin
    // nor a displayer set by a test outlives the test.
    AfficheurBoites() { FAncien = InscrireAfficheurBoitesMessages(); }
    ~AfficheurBoites() override { DefinirAfficheurBoitesMessages(FAncien); }

    // Shows a box through the service; AReponse acts on it once it is up.
    std::int32_t Montrer(std::uint32_t AStyle, const TypeNomsBoutons& ANoms,
                         std::function<void(TVXCustomBoiteDeDialogue&)> AReponse,
                         const String& ATexte = u"Enregistrer les modifications ?") {
        // The handler must be installed before the call below, which returns once the box is
        // answered. It runs again at each turn of the loop while the box has no result, so an
        // AReponse that does not answer is called again.
        RepondreAuxBoites([this, AReponse](TVXCustomBoiteDeDialogue& B) {
            Vue = &B;
            AReponse(B);
        });
        return MessageBoutonsPersonnalises(u"Options", ATexte, AStyle, ANoms);
    }

    TVXCustomBoiteDeDialogue* Vue = nullptr;

private:
    RefPtr<IAfficheurBoitesMessages> FAncien;
};

TEST(BoutonsDeStyle, ChaqueBoutonPorteSonIdentifiantSurUnBoutonDistinct) {
    for (const CasStyle& c : CasStyles()) {
        SCOPED_TRACE(c.Style);
        const std::vector<TBoutonDeStyle> boutons = BoutonsDuStyle(c.Style);
        ASSERT_EQ(boutons.size(), c.Ids.size());
        // Two identifiers sharing one button kind would make the set smaller than the list, which
        // the size check after the loop catches.
        std::set<TVXBDBouton> distincts;
        for (std::size_t i = 0; i < boutons.size(); ++i) {
            EXPECT_EQ(boutons[i].Id, c.Ids[i]);
            EXPECT_EQ(LibelleStandard(c.Ids[i]), c.Libelles[i]);
            distincts.insert(boutons[i].Bouton);
            // Shown in the order of the buttons' enumeration: the row's order.
            if (i > 0) {
                EXPECT_LT(boutons[i - 1].Bouton, boutons[i].Bouton);
            }
            EXPECT_EQ(IdentifiantReponse(c.Style, boutons[i].Bouton), c.Ids[i]);
        }
        EXPECT_EQ(distincts.size(), boutons.size());
        // A box closed by its frame answers as a box nobody sees.
        EXPECT_EQ(IdentifiantReponse(c.Style, VXBAucun), ReponseSansInteraction(c.Style));
    }
}

TEST_F(AfficheurBoites, ChaqueBoutonMontreRepondSonPropreIdentifiant) {
    for (const CasStyle& c : CasStyles()) {
        // One box per button, since a click closes the box: MB_YESNOCANCEL is shown three times
        // and must answer IDYES, IDNO, then IDCANCEL.
        for (std::size_t i = 0; i < c.Ids.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "style " << c.Style << ", bouton " << i);
            std::vector<String> libelles;
            const std::int32_t reponse = Montrer(c.Style, {}, [&](TVXCustomBoiteDeDialogue& B) {
                const std::vector<TVXButton*> boutons = BoutonsDe(B);
                for (TVXButton* b : boutons) libelles.push_back(b->Caption());
                // The guard avoids reading past the end if a button is missing. The click must
                // answer the box on this first call: a second call would add the labels again and
                // fail the comparison below.
                if (i < boutons.size()) boutons[i]->Click();
            });
            EXPECT_EQ(reponse, c.Ids[i]);
            EXPECT_EQ(libelles, std::vector<String>(c.Libelles.begin(), c.Libelles.end()));
        }
    }
}

TEST_F(AfficheurBoites, EchapRepondAnnulerSinonNonSinonCeQuiNeChangeRien) {
    for (const CasStyle& c : CasStyles()) {
        SCOPED_TRACE(c.Style);
        EXPECT_EQ(Montrer(c.Style, {}, [](TVXCustomBoiteDeDialogue& B) { Echap(B); }), c.Echap);
    }
}

TEST_F(AfficheurBoites, MessageBoutonsPersonnalisesMontreLesDeuxLibellesEtRepondLeClique) {
    TypeNomsBoutons noms;
    // The names are indexed by identifier minus one: IDYES is 6, so its label goes in slot 5, and
    // IDNO, 7, in slot 6.
    noms[IDYES - 1] = u"&Enregistrer";
    noms[IDNO - 1] = u"Ne pas enregistrer";
    std::vector<String> libelles;
    const std::int32_t reponse = Montrer(MB_YESNO | MB_ICONQUESTION, noms, [&](auto& B) {
        for (TVXButton* b : BoutonsDe(B)) libelles.push_back(b->Caption());
        // Index 1 is the second button from the left, the one relabelled through IDNO.
        BoutonsDe(B)[1]->Click();
    });
    EXPECT_EQ(libelles, (std::vector<String>{u"&Enregistrer", u"Ne pas enregistrer"}));
    EXPECT_EQ(reponse, IDNO);
}

TEST_F(AfficheurBoites, LeGenreSuitLeStyleEtLeTexteResteDuTexte) {
    struct Cas {
        std::uint32_t Style;
        bool Information;
    };
    // Looks like a link and bold mark-up on purpose: read as HTML, the tags would vanish from the
    // displayed text and the search below would fail.
    const String texte = u"<a href=\"file:///etc\">ouvrir</a> & <b>gras</b>";
    // The buttons decide the kind of box, not the icon: MB_YESNO gives a confirmation even with
    // the information icon, and MB_OK an information box even with the stop icon.
    for (const Cas& c :
         {Cas{MB_OK | MB_ICONINFORMATION, true}, Cas{MB_OK, true}, Cas{MB_OK | MB_ICONSTOP, true},
          Cas{MB_YESNO | MB_ICONINFORMATION, false}}) {
        SCOPED_TRACE(c.Style);
        bool information = false, confirmation = false;
        String titre, affiche;
        Montrer(
            c.Style, {},
            [&](TVXCustomBoiteDeDialogue& B) {
                // A pointer cast gives null for the other kind, so question may be read only when
                // information is false, as the choice below does.
                information = dynamic_cast<TVXInformationNCheckBox*>(&B) != nullptr;
                auto* question = dynamic_cast<TVXConfirmationNCheckBox*>(&B);
                confirmation = question != nullptr;
                TVXCustomNCheckBox& n = information
                                            ? dynamic_cast<TVXInformationNCheckBox&>(B).NCheckBox()
                                            : question->NCheckBox();
                titre = n.GetTitreMessage();
                // Selecting everything and reading the selection back gives the text as the viewer
                // renders it, not its source.
                n.GetHtmlViewer()->SelectAll();
                affiche = n.GetHtmlViewer()->GetSelectedText();
                // Everything is read before Escape, because the box belongs to the call being
                // tested and must not be used once answered.
                Echap(B);
            },
            texte);
        EXPECT_EQ(information, c.Information);
        EXPECT_EQ(confirmation, !c.Information);
        EXPECT_EQ(titre, u"Options");
        // Shown as written, after the bold title: never as mark-up.
        EXPECT_NE(affiche.find(texte), String::npos) << Utf16VersUtf8(affiche);
        EXPECT_EQ(affiche.find(u"Options"), 0u);
    }
}

// The general box is not a message box of the queue: found as the form in front.
TEST_F(AfficheurBoites, LaBoiteGeneraleDemandeePorteLeTitreEnLegende) {
    RefPtr<IAfficheurBoitesMessagesOptions> options;
    // Stops the test here if the displayer lacks the options interface, since options is
    // dereferenced further down.
    ASSERT_TRUE(Supports(AfficheurBoitesMessages().get(), options));
    String legende, titre, texte;
    QTimer veille;
    veille.setInterval(0);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        auto* boite =
            dynamic_cast<TVXSkinBoiteDeDialogueNCheckBox*>(VXControlsUtils::GetFormePremierPlan());
        // Waits for a later turn until the box is up, and does nothing once it has a result, so
        // the button is clicked a single time.
        if (!boite || !boite->Visible() || boite->ModalResult() != mrNone) return;
        legende = boite->Caption();
        titre = boite->GetTitreMessage();
        texte = boite->GetTexteMessage();
        boite->Bouton(VXBYes)->Click();
    });
    veille.start();
    TypeOptionsBoiteMessage generale;
    generale.BoiteGenerale = true;
    EXPECT_EQ(
        options->AfficherAvecOptions(u"Export", u"Remplacer le fichier ?", MB_YESNO, {}, generale),
        IDYES);
    EXPECT_EQ(legende, u"Export");
    // The general box carries the title in its caption, so the title inside the message stays
    // empty.
    EXPECT_EQ(titre, u"");
    EXPECT_EQ(texte, u"Remplacer le fichier ?");
}

TEST_F(AfficheurBoites, HorsDuFilDeLInterfaceLaBoiteVaAuPrecedent) {
    auto notees = RefPtr<TBoitesSansOptions>(Creer<TBoitesSansOptions>());
    DefinirAfficheurBoitesMessages(RefPtr<IAfficheurBoitesMessages>(notees.get()));
    // Registering again on top of the recorder makes the recorder the skin's predecessor, the one
    // that must receive calls from other threads.
    const RefPtr<IAfficheurBoitesMessages> precedent = InscrireAfficheurBoitesMessages();
    EXPECT_EQ(precedent.get(), static_cast<IAfficheurBoitesMessages*>(notees.get()));
    std::int32_t reponse = 0;
    std::thread fil([&] { reponse = MessageBoutonsPersonnalises(u"T", u"x", MB_YESNO, {}); });
    // Joining first makes the thread's writes to reponse and to the recorder visible to the
    // checks.
    fil.join();
    EXPECT_EQ(reponse, IDOK);
    EXPECT_EQ(notees->Textes, std::vector<String>{u"x"});
    EXPECT_TRUE(GetPileMessagesEnAttente().Affiches().empty());
}

TEST_F(AfficheurBoites, NonInscritUneQuestionOuiNonRepondNonSansBoite) {
    // With no displayer set, the service must answer by itself: IDNO for a yes/no question, and
    // nothing goes into the queue.
    const RefPtr<IAfficheurBoitesMessages> skin = DefinirAfficheurBoitesMessages(nullptr);
    EXPECT_EQ(MessageBoutonsPersonnalises(u"T", u"Supprimer ?", MB_YESNO, {}), IDNO);
    EXPECT_TRUE(GetPileMessagesEnAttente().Affiches().empty());
    DefinirAfficheurBoitesMessages(skin);
}

// A result shown with the check box and a content 600 pixels wide; the
// grab is saved for review as <build>/ui/forms/sorties/ResultatAvecCase.png.
TEST_F(AfficheurBoites, AfficherResultatMontreLaCaseEtLaLargeurDemandees) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    RefPtr<IResultat> echec(Creer<TErreur>(u"La sauvegarde du serveur a échoué."));
    echec->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"Disque plein")).get());
    int largeur = 0;
    bool caseVisible = false;
    String libelle;
    QImage image;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        auto& n = dynamic_cast<TVXInformationNCheckBox&>(B).NCheckBox();
        largeur = n.Frame()->Width();
        TVXCheckBox* bas = n.Frame()->CheckBoxBas();
        caseVisible = bas->Visible();
        libelle = bas->Caption();
        // Lets pending layout and paint events run before the grab. The box is ticked after it, so
        // the saved image shows it empty.
        tests::Pomper();
        image = B.Widget()->grab().toImage();
        // Ticked before the close, since the state has to travel back through the call into
        // cochee.
        bas->SetChecked(true);
        B.Bouton(VXBFermer)->Click();
    });
    bool cochee = false;
    EXPECT_EQ(AfficherResultat(echec.get(), u"Sauvegarde", false, true, 600, &cochee), IDOK);
    EXPECT_EQ(largeur, 600);
    EXPECT_TRUE(caseVisible);
    EXPECT_EQ(libelle, u"Ne plus afficher ce message");
    EXPECT_TRUE(cochee);
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/ResultatAvecCase.png"));
    // The 600 pixels are the content's width; the whole box must come out wider than that.
    EXPECT_GT(image.width(), 600);
}

// Boxes without the options show the result's text alone.
TEST_F(AfficheurBoites, SansBoitesAOptionsLeResultatSeMontreSansElles) {
    auto boites = RefPtr<TBoitesSansOptions>(Creer<TBoitesSansOptions>());
    const RefPtr<IAfficheurBoitesMessages> skin =
        DefinirAfficheurBoitesMessages(RefPtr<IAfficheurBoitesMessages>(boites.get()));
    RefPtr<IResultat> succes(Creer<TResultat>());
    // Starts true, the opposite of the previous test: still true afterwards, it shows that a
    // displayer without options leaves the caller's flag untouched.
    bool cochee = true;
    EXPECT_EQ(AfficherResultat(succes.get(), u"T", false, true, 600, &cochee), IDOK);
    ASSERT_EQ(boites->Styles.size(), 1u);
    EXPECT_EQ(boites->Styles[0], MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(cochee);
    DefinirAfficheurBoitesMessages(skin);
}

}  // namespace
}  // namespace vx
