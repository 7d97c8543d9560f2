// The support request dialog, offscreen: its texts, panels and boxes, the
// checks "Envoyer" runs (and the other closes never run), the support
// address changed by a Shift and Ctrl double-click, and its pictures at 96
// and 192 DPI.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <fstream>

#include "application/fenetres/ChoixFichier.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/registre/ObjRegistre.h"
#include "mail/ecrans/FicheChangementAdresseContact.h"
#include "support/dialogue/FicheCourrierAssistance.h"
#include "support/dialogue/FicheCourrierParamAvances.h"
#include "support/tests/CourrierAssistanceEssai.h"
#include "support/tests/PieceAccesInerteEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/controls/telephones/VXTelephones.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/interfaces/IVXForm.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Police.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Memo.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

std::string U8(const String& ATexte) {
    return Utf16VersUtf8(ATexte);
}

// Shift and Ctrl as the test says.
class TClavierEssai : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    // Both keys answer from plain fields, which a test changes between two clicks without any real
    // keyboard.
    bool ShiftEnfonce() override { return Shift; }
    bool ControleEnfonce() override { return Ctrl; }
    bool Shift = false, Ctrl = false;
};

// Notes each simple message with its title.
class TMessagesTitres : public TMessagesNotes {
public:
    int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                        TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons, TControl* AC,
                        bool A1, bool A2, std::uint8_t A3, std::uint8_t A4) override {
        // The title is noted first, then the call goes on to the base class, whose answer is
        // returned unchanged. Tests compare titles and texts separately, so both lists are cleared
        // together.
        Titres.push_back(U8(ATitre));
        return TMessagesNotes::AfficherMessage(AAfficher, AMessage, ATitre, AType, ABoutons, AC, A1,
                                               A2, A3, A4);
    }
    std::vector<std::string> Titres;
};

class FicheCourrierAssistance : public TestCourrierAssistance {
protected:
    // Installs the replacements before the request is created: a connection check that counts its
    // calls, the keyboard, and a message stack that notes messages. Remplir then gives the request
    // a full set of fields, so each test spoils just what it is about.
    FicheCourrierAssistance() {
        TCourrierAssistance::DefinirTestAccesInternet([this](ISessionsClientsHttp*, IAttente*) {
            ++Verifications;
            return ConnexionOk;
        });
        EtatClavier::Installer(Clavier);
        // The registered message stack is taken out first, so that the one noting messages takes
        // its place.
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(Pile.get()));
        Courrier = std::make_unique<TCourrierAssistanceUtile>(Information(), FSessions, FAttente,
                                                              nullptr, SME_ForcerEnvoiHttp);
        Courrier->Init();
        Remplir(*Courrier);
    }
    // Undoes the global settings while the fixture's members are still alive. The connection check
    // holds this object's address, and the message stack is registered by plain pointer, so
    // leaving either in place would reach into a destroyed fixture.
    ~FicheCourrierAssistance() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        EtatClavier::Installer(nullptr);
        TCourrierAssistance::DefinirTestAccesInternet(nullptr);
    }

    // Every dialog made here works on the same request, and its attachments are replaced at each
    // call. A dialog made earlier in the test therefore faces the new list, which matters when two
    // are compared.
    std::unique_ptr<TFicheEnvoiCourrierAssistance> Fiche(
        TypePiecesJointesCourrierAssistance APieces = {},
        TypeOptionBaseJointe AOption = objSansBaseJointe) {
        Courrier->SetPiecesJointes(std::move(APieces));
        std::unique_ptr<TFicheEnvoiCourrierAssistance> f(
            CreerVXForm<TFicheEnvoiCourrierAssistance>(nullptr));
        // The attachments are set before this call because it decides from them which panels and
        // boxes to show.
        f->Preparer(Courrier.get(), AOption);
        return f;
    }

    // Runs the steps, each in its own turn of the modal loop; a dialog still
    // open after them is closed by force and noted in ResteeOuverte.
    TModalResult PasAPas(TCustomForm& AFiche, std::vector<std::function<void()>> AEtapes) {
        // ShowModal blocks the caller, so the steps are chained timers that fire inside its loop.
        // A step is started after the one before it has returned, which lets a step open a modal
        // dialog of its own and finish with it first.
        ResteeOuverte = false;
        // Timers still pending once the dialog is gone do nothing.
        auto enCours = std::make_shared<bool>(true);
        // Shared, so the steps outlive this call for a timer that would still hold them.
        auto etapes = std::make_shared<std::vector<std::function<void()>>>(std::move(AEtapes));
        // The function holds a pointer to itself to schedule the next step. That circle would keep
        // it alive for good, so it is emptied after the modal loop.
        auto suivante = std::make_shared<std::function<void(std::size_t)>>();
        *suivante = [this, &AFiche, enCours, etapes, suivante](std::size_t AIndice) {
            QTimer::singleShot(20, [this, &AFiche, enCours, etapes, suivante, AIndice] {
                // The flag is read before anything else, because the dialog reference may be dead
                // by the time a late timer fires.
                if (!*enCours) return;
                if (AIndice < etapes->size()) {
                    (*etapes)[AIndice]();
                    (*suivante)(AIndice + 1);
                    return;
                }
                // After the last step the dialog has 300 ms to close by itself. One that refused
                // to close is thus told apart from one that is still closing.
                QTimer::singleShot(300, [this, &AFiche, enCours] {
                    if (!*enCours || !AFiche.Visible()) return;
                    ResteeOuverte = true;
                    // The forced close is set before the result, so the dialog's own checks do not
                    // hold it open and block the test.
                    if (auto* vx = dynamic_cast<IVXForm*>(&AFiche)) vx->SetFermetureForcee(true);
                    AFiche.SetModalResult(mrAbort);
                });
            });
        };
        (*suivante)(0);
        const TModalResult r = AFiche.ShowModal();
        *enCours = false;
        *suivante = nullptr;
        return r;
    }

    RefPtr<TClavierEssai> Clavier{Creer<TClavierEssai>()};
    RefPtr<TMessagesTitres> Notes{Creer<TMessagesTitres>()};
    // Declared after Notes because it is built from it: members are initialised in the order they
    // are declared.
    RefPtr<TPileGestionMessageSimple> Pile{Creer<TPileGestionMessageSimple>(Notes.get())};
    std::unique_ptr<TCourrierAssistanceUtile> Courrier;
    int Verifications = 0;
    bool ConnexionOk = true;
    bool ResteeOuverte = false;
};

// By default the attachment can be sent and is not chosen. The name also ends up in the box's
// caption, as in "libellé a.png".
RefPtr<IPieceJointeCourrierAssistance> Piece(const char16_t* ANom, bool ADisponible = true,
                                             bool ASelectionnee = false) {
    return RefPtr<IPieceJointeCourrierAssistance>(
        Creer<TPieceJointeEssai>(ANom, "x", ADisponible, ASelectionnee));
}

TEST_F(FicheCourrierAssistance, TitreJoursEtDeuxCasesPourTroisPieces) {
    // One attachment that is available and chosen, one that is not available, and a third beyond
    // the two boxes of the dialog.
    auto f = Fiche({Piece(u"a.png", true, true), Piece(u"b.xml", false), Piece(u"c.txt")});
    EXPECT_EQ(U8(f->Caption()), "Poser une question au service d'assistance");
    EXPECT_EQ(f->SpinJours->MinValue(), 1);
    EXPECT_EQ(f->SpinJours->MaxValue(), 10);
    EXPECT_EQ(f->SpinJours->Value(), 7);
    EXPECT_FALSE(f->PanelBase->Visible());
    EXPECT_FALSE(f->PanelAcces->Visible());
    ASSERT_TRUE(f->PanelPiecesJointes->Visible());
    EXPECT_EQ(U8(f->CasesPJ[0]->Caption()), "libellé a.png");
    EXPECT_TRUE(f->CasesPJ[0]->Enabled());
    EXPECT_TRUE(f->CasesPJ[0]->Checked());
    EXPECT_EQ(U8(f->CasesPJ[1]->Caption()), "libellé b.xml");
    // An attachment that is not available keeps its box, greyed and unchecked, and is not removed
    // from the panel.
    EXPECT_FALSE(f->CasesPJ[1]->Enabled());
    EXPECT_FALSE(f->CasesPJ[1]->Checked());
    // The third has no box: neither box leads to it.
    EXPECT_EQ(f->PieceJointeDeCase(0), Courrier->PiecesJointes()[0].get());
    EXPECT_EQ(f->PieceJointeDeCase(1), Courrier->PiecesJointes()[1].get());
    // A box's click is the attachment's choice.
    f->CasesPJ[0]->SetChecked(false);
    // The choice is written to the attachment at the click, without waiting for the dialog to be
    // sent.
    EXPECT_FALSE(Courrier->PiecesJointes()[0]->EstSelectionnee());

    // One attachment: the second box is hidden.
    auto une = Fiche({Piece(u"a.png")});
    EXPECT_TRUE(une->CasesPJ[0]->Visible());
    EXPECT_FALSE(une->CasesPJ[1]->Visible());
}

TEST_F(FicheCourrierAssistance, SansPieceJointeLaFenetreEstPlusCourteDuPanneau) {
    auto avec = Fiche({Piece(u"a.png")});
    auto sans = Fiche({});
    EXPECT_FALSE(sans->PanelPiecesJointes->Visible());
    // The dialog without attachments is shorter by exactly the height of the panel it hides, so no
    // blank band is left.
    EXPECT_EQ(avec->ClientHeight() - sans->ClientHeight(), avec->PanelPiecesJointes->Height());
    // Without this check two heights of 0 would satisfy the line above.
    EXPECT_GT(avec->PanelPiecesJointes->Height(), 0);
    // A database panel adds its own height.
    auto base = Fiche({}, objBaseJointeAChoisir);
    EXPECT_TRUE(base->PanelBase->Visible());
    EXPECT_EQ(base->ClientHeight() - sans->ClientHeight(), base->PanelBase->Height());
}

TEST_F(FicheCourrierAssistance, AnnulerOuFermerNeVerifieJamaisLaConnexion) {
    auto f = Fiche();
    // The same dialog is shown several times in this test, and PasAPas resets ResteeOuverte each
    // time.
    EXPECT_EQ(PasAPas(*f, {[&] { f->BoutonAnnuler->Click(); }}), mrCancel);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(PasAPas(*f, {[&] { f->Close(); }}), mrCancel);
    EXPECT_FALSE(ResteeOuverte);
    // Read after both closes, so it covers the button and the window's own close together.
    EXPECT_EQ(Verifications, 0);
    // "Envoyer" checks it, and a failure keeps the dialog open.
    ConnexionOk = false;
    PasAPas(*f, {[&] { f->BoutonEnvoyer->Click(); }});
    EXPECT_TRUE(ResteeOuverte);
    EXPECT_EQ(Verifications, 1);
    // The failed check leaves no simple message, so the dialog that stayed open is the only sign
    // the test can see here.
    EXPECT_TRUE(Notes->Textes.empty());
}

TEST_F(FicheCourrierAssistance, LesRefusDEnvoiEtLeFocus) {
    // One refusal: the change that spoils a valid dialog, the message it must bring, and the field
    // that must get the focus.
    struct Cas {
        const char* Nom;
        std::function<void(TFicheEnvoiCourrierAssistance&)> Changer;
        const char* Message;
        std::function<TWinControl*(TFicheEnvoiCourrierAssistance&)> Focus;
    };
    // Each case spoils one field and leaves the others valid, so the message can come from that
    // field alone. The description holds two spaces, which count as empty.
    const std::vector<Cas> cas = {
        {"adresse mal formee", [](auto& F) { F.EditEmail->SetText(u"anne@"); },
         "Le format de votre adresse e-mail est incorrect.", [](auto& F) { return F.EditEmail; }},
        {"description vide", [](auto& F) { F.MemoDescription->SetText(u"  "); },
         "Un des champs obligatoires n'est pas rempli.", [](auto& F) { return F.MemoDescription; }},
        {"nom vide", [](auto& F) { F.EditNom->SetText(u""); },
         "Un des champs obligatoires n'est pas rempli.", [](auto& F) { return F.EditNom; }},
    };
    for (const Cas& k : cas) {
        Notes->Textes.clear();
        Notes->Titres.clear();
        // The request is shared by all cases and a dialog may have written a spoiled field into
        // it. Refilling it before the next dialog is made keeps one case from causing the refusal
        // of the next.
        Remplir(*Courrier);
        auto f = Fiche();
        TWinControl* focus = nullptr;
        // Three steps, so that the focus is read in a later turn than the click, while the dialog
        // is still open.
        PasAPas(*f, {[&] { k.Changer(*f); }, [&] { f->BoutonEnvoyer->Click(); },
                     [&] { focus = f->ActiveControl(); }});
        EXPECT_TRUE(ResteeOuverte) << k.Nom;
        // An assertion, since the first message and title are read right after it.
        ASSERT_EQ(Notes->Textes.size(), 1u) << k.Nom;
        EXPECT_EQ(Notes->Textes[0], k.Message) << k.Nom;
        EXPECT_EQ(Notes->Titres[0], "Envoi impossible !") << k.Nom;
        EXPECT_EQ(focus, k.Focus(*f)) << k.Nom;
    }
}

TEST_F(FicheCourrierAssistance, EnvoyerRecueilleLesChamps) {
    auto f = Fiche({Piece(u"a.png")});
    const TModalResult r = PasAPas(*f, {[&] {
                                            f->EditObjet->SetText(u" Démarrage ");
                                            f->EditTechnicien->SetText(u"Paul");
                                            f->MemoDescription->SetText(u"Ligne 1\r\nLigne 2");
                                            f->CasesPJ[0]->SetChecked(true);
                                        },
                                        [&] { f->BoutonEnvoyer->Click(); }});
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(Verifications, 1);
    EXPECT_TRUE(Notes->Textes.empty());
    // The spaces typed around the subject are removed, while the description below keeps its line
    // break as typed.
    EXPECT_EQ(U8(Courrier->ObjetDemande()), "Démarrage");
    EXPECT_EQ(U8(Courrier->NomContact()), "Paul");
    EXPECT_EQ(U8(Courrier->Description()), "Ligne 1\r\nLigne 2");
    // Name and telephone were not touched in the dialog: they come through from what Remplir put
    // in the request.
    EXPECT_EQ(U8(Courrier->NomExpediteur()), "Anne Martin");
    EXPECT_EQ(Courrier->Telephone().Numero(), u"0123456789");
    EXPECT_TRUE(Courrier->PiecesJointes()[0]->EstSelectionnee());
}

TEST_F(FicheCourrierAssistance, ShiftCtrlDoubleClicChangeLAdresseDuSupport) {
    auto f = Fiche();
    std::string avant, apres;
    // Set by the timer of the second step if a dialog opens there; it must still be false at the
    // end.
    bool ouverteSansTouches = false;
    PasAPas(*f, {[&] { avant = U8(f->LabelDestinataire->Caption()); },
                 [&] {
                     // Without both keys nothing opens (a dialog that
                     // did would be noted and closed).
                     Clavier->Shift = true;
                     // Armed before the double-click, because a dialog opening there would block
                     // in its own loop and only a timer could close it. When none opens, the timer
                     // fires 5 ms later and finds nothing, before the next step starts at 20 ms.
                     QTimer::singleShot(5, [&] {
                         for (QWidget* w : QApplication::topLevelWidgets())
                             if (auto* d = dynamic_cast<TFicheChangementAdresseContact*>(
                                     TWinControl::ControleDeWidget(w));
                                 d && w->isVisible()) {
                                 ouverteSansTouches = true;
                                 d->SetFermetureForcee(true);
                                 d->SetModalResult(mrCancel);
                             }
                     });
                     f->LabelDestinataire->OnDblClick(f->LabelDestinataire);
                 },
                 [&] {
                     // Shift is still down from the step before, so both keys are now held.
                     Clavier->Ctrl = true;
                     // Armed before the double-click for the same reason, with 50 ms for the
                     // dialog to show. It goes through the top-level windows to find it, as the
                     // test holds no pointer to it.
                     QTimer::singleShot(50, [&] {
                         for (QWidget* w : QApplication::topLevelWidgets()) {
                             auto* d = dynamic_cast<TFicheChangementAdresseContact*>(
                                 TWinControl::ControleDeWidget(w));
                             if (!d || !w->isVisible()) continue;
                             d->zurEmailContact->SetText(u"nouvelle@exemple.fr");
                             // Called by the test so that the dialog takes the new text into
                             // account before its button is clicked.
                             d->zurEmailContact->OnChange(d->zurEmailContact);
                             d->btnOk->Click();
                         }
                     });
                     f->LabelDestinataire->OnDblClick(f->LabelDestinataire);
                     // The double-click has returned, so the address dialog is closed and the
                     // caption is the updated one.
                     apres = U8(f->LabelDestinataire->Caption());
                 },
                 [&] { f->BoutonAnnuler->Click(); }});
    EXPECT_FALSE(ouverteSansTouches);
    EXPECT_EQ(avant, "A support@exemple.fr");
    EXPECT_EQ(apres, "A nouvelle@exemple.fr");
    EXPECT_EQ(U8(Courrier->EMailContact()), "nouvelle@exemple.fr");
}

// The picture for review (the showcase draws it at 96 and 192 DPI).
TEST_F(FicheCourrierAssistance, Image) {
    auto f = Fiche({Piece(u"a.png", true, true), Piece(u"b.xml", false)});
    f->Show();
    Pomper();
    f->EditObjet->SetFocus();
    const QImage image = Capturer(*f, "courrier-assistance");
    // The captured picture covers the full width of the dialog.
    EXPECT_EQ(image.width(), f->Width());
    EXPECT_TRUE(f->LabelDestinataire->Visible());
    EXPECT_EQ(U8(f->LabelReference->Caption()), "De référence client 1234");
    f->Hide();
}

TEST_F(FicheCourrierAssistance, LesParametresAvancesSeulementAuChoix) {
    auto f = Fiche();
    // The fixture's request forces sending by HTTP, so there is no choice to offer and the button
    // is hidden.
    EXPECT_FALSE(f->BoutonParametresAvances->Visible());
    auto choix = std::make_unique<TCourrierAssistanceUtile>(Information(), FSessions, FAttente,
                                                            nullptr, SME_PermettreChoix);
    choix->Init();
    std::unique_ptr<TFicheEnvoiCourrierAssistance> g(
        CreerVXForm<TFicheEnvoiCourrierAssistance>(nullptr));
    g->Preparer(choix.get(), objSansBaseJointe);
    EXPECT_TRUE(g->BoutonParametresAvances->Visible());

    // Opens on the method in force; "Valider" stores the choice, "Annuler"
    // nothing.
    const auto editer = [&](bool AValider, bool ASmtp) {
        std::unique_ptr<TFicheCourrierParamAvances> d(
            CreerVXForm<TFicheCourrierParamAvances>(nullptr));
        d->SetCourrier(choix.get());
        const bool ouvertSurSmtp = d->RadioSmtp->Checked();
        // Exactly one of the two methods is checked at opening.
        EXPECT_NE(d->RadioHttp->Checked(), ouvertSurSmtp);
        PasAPas(*d, {[&] { (ASmtp ? d->RadioSmtp : d->RadioHttp)->SetChecked(true); },
                     [&] { (AValider ? d->BoutonValider : d->BoutonAnnuler)->Click(); }});
        EXPECT_FALSE(ResteeOuverte);
        return ouvertSurSmtp;
    };
    // The three calls follow on from each other. The first opens on HTTP and stores SMTP; the
    // second opens on SMTP, picks HTTP and cancels, so SMTP stays; the third opens on SMTP and
    // stores HTTP.
    EXPECT_FALSE(editer(true, true));
    EXPECT_EQ(choix->MethodeEnvoiStockee(), TCourrierAssistance::me_Smtp);
    // The registry holds the method by its name, not by its number.
    EXPECT_EQ(
        U8(ObjRegistre::TRegistre().LireUserClef(choix->ClefRegistre(), u"MethodeEnvoiCourrier")),
        "me_Smtp");
    EXPECT_TRUE(editer(false, false));
    EXPECT_EQ(choix->MethodeEnvoiStockee(), TCourrierAssistance::me_Smtp);
    EXPECT_TRUE(editer(true, false));
    EXPECT_EQ(choix->MethodeEnvoiStockee(), TCourrierAssistance::me_Http);
}

// A provider whose archive is a few known bytes.
class TFournisseurSimple : public Implements<TObjetInterfacable, IInfoBasePourEnvoiAssistance> {
public:
    bool EstBaseDisponible() override { return false; }
    String GetCheminBase() override { return Chemin; }
    TypeVersion GetVersionBaseDonnees() override { return {}; }
    String GetNomEtablissement() override { return u""; }
    String GetRneEtablissement() override { return u""; }
    String GetTypeDeVersion() override { return u""; }
    String GetNumeroClient() override { return u"1234"; }
    bool EstVersionHebergee() override { return false; }
    bool CopierBaseEnMemoire(std::int32_t, const String&, Octets&) override { return false; }
    bool CompresserBase(std::int32_t ANbJours, const String&, const String&, bool,
                        Octets& AOctets) override {
        // Noted before the possible failure, so a test can read the number of days asked for in
        // either case.
        Jours = ANbJours;
        if (Echec) return false;
        // Five bytes, which the sending test expects to find unchanged on the server as "PKzip".
        AOctets = {'P', 'K', 'z', 'i', 'p'};
        return true;
    }
    void GetParametresRechercheBase(String&, String&, String&) override {}
    String Chemin;
    bool Echec = false;
    std::int32_t Jours = 0;
};

// Answers the path it is given, noting what it was asked.
class TChoixFichierEssai : public Implements<TObjetInterfacable, IChoixFichier> {
public:
    bool ChoisirFichierAOuvrir(const String&, const String& AFiltre, String& AChemin) override {
        // The incoming path is noted before it is replaced, since it tells in which folder the
        // dialog would have opened.
        Demandes.push_back({U8(AFiltre), U8(AChemin)});
        // An empty answer stands for a user who cancels, and leaves the path as it was.
        if (Reponse.empty()) return false;
        AChemin = Reponse;
        return true;
    }
    std::vector<std::pair<std::string, std::string>> Demandes;
    String Reponse;
};

TEST_F(FicheCourrierAssistance, LeFichierDeLaBaseChoisiOuSaisi) {
    const fs::path base = FDossier.Chemin() / "ma base.xyz";
    std::ofstream(base) << "base";
    const auto choix = RefPtr<TChoixFichierEssai>(Creer<TChoixFichierEssai>());
    ReglerEchange(&DefinirChoixFichier, RefPtr<IChoixFichier>(choix.get()));
    Courrier->FFiltreRecherche = u"Bases (*.xyz)|*.xyz";
    Courrier->FEmplacementBaseParDefaut = Utf8VersUtf16(FDossier.Chemin().string());
    // Emptied before the dialog is made, so its field starts without a name and the default folder
    // is used.
    Courrier->FNomBase.clear();
    auto f = Fiche({}, objBaseJointeAChoisir);
    f->Show();
    Pomper();
    // Nothing typed: the dialog opens in the provider's folder.
    choix->Reponse = Utf8VersUtf16(base.string());
    f->BoutonParcourir->Click();
    ASSERT_EQ(choix->Demandes.size(), 1u);
    EXPECT_EQ(choix->Demandes[0].first, "Bases (*.xyz)|*.xyz");
    // Joining an empty name to a path adds the trailing separator, so the chooser is expected to
    // receive a folder and not a file name.
    EXPECT_EQ(choix->Demandes[0].second, (FDossier.Chemin() / "").string());
    EXPECT_EQ(U8(f->EditFichierBase->Text()), base.string());
    // The chosen path goes both to the field and to the request, and the box for the base can then
    // be used.
    EXPECT_EQ(U8(Courrier->FNomBase), base.string());
    EXPECT_TRUE(f->CaseBase->Enabled());

    // A name typed that names no file is pointed out when the field is left
    // for another field, not for "Parcourir..." nor "Annuler".
    f->EditFichierBase->SetText(u"/nulle/part.xyz");
    // The active control plays the part of the control that receives the focus. Leaving the field
    // is simulated by setting it and then calling the exit handler by hand.
    f->SetActiveControl(f->BoutonParcourir);
    f->EditFichierBase->OnExit(f->EditFichierBase);
    f->SetActiveControl(f->BoutonAnnuler);
    f->EditFichierBase->OnExit(f->EditFichierBase);
    EXPECT_TRUE(Notes->Textes.empty());
    // Another field this time, so the same wrong name brings the message.
    f->SetActiveControl(f->EditNom);
    f->EditFichierBase->OnExit(f->EditFichierBase);
    EXPECT_EQ(Notes->Textes,
              std::vector<std::string>{"Vérifier le nom et le chemin d'accès de la base."});
    EXPECT_EQ(Notes->Titres, std::vector<std::string>{"Base de données inexistante !"});
    // The name that leads to no file was not stored: the request keeps the one chosen before.
    EXPECT_EQ(U8(Courrier->FNomBase), base.string());
    // An empty name is kept.
    f->EditFichierBase->SetText(u" ");
    f->EditFichierBase->OnExit(f->EditFichierBase);
    // A lone space is reduced to nothing and accepted as "no base", with no second message.
    EXPECT_TRUE(Courrier->FNomBase.empty());
    EXPECT_EQ(Notes->Textes.size(), 1u);
    f->Hide();
}

class TFichesNotees : public Implements<TObjetInterfacable, IMonsieurFiche> {
public:
    // Notes which help sheet was asked for and reports success without showing anything.
    int Afficher(const String& AIdentifiant) override {
        Affichees.push_back(U8(AIdentifiant));
        return 1;
    }
    String GetTitre(const String&) override { return u""; }
    int EditerTexteAide(const String&) override { return 0; }
    String GetTitreTexteAide(const String&) override { return u""; }
    std::vector<std::string> Affichees;
};

TEST_F(FicheCourrierAssistance, LeBadgeEtLaFicheDInformationDeLaBase) {
    // With the base taken from memory the panel is shown, but the field and the button for
    // choosing a file are of no use.
    auto f = Fiche({}, objBaseJointeEnMemoire);
    EXPECT_EQ(U8(f->LabelRgpd->Caption()), "#RGPD");
    EXPECT_EQ(f->LabelRgpd->Color(), TColor{kCouleurBadgeRgpd});
    EXPECT_EQ(f->LabelRgpd->Font().Color(), clWhite);
    EXPECT_EQ(f->LabelRgpd->Font().Size(), 12);
    EXPECT_TRUE(f->LabelRgpd->Font().Style().Contient(fsBold));
    // From memory: no file to choose.
    EXPECT_FALSE(f->BoutonParcourir->Visible());
    EXPECT_FALSE(f->EditFichierBase->Enabled());
    // No help-sheet service: nothing happens.
    f->BoutonFicheInfo->Click();
    const auto fiches = RefPtr<TFichesNotees>(Creer<TFichesNotees>());
    TSingletonDictionnaireExtensions::AjouterExtensions({IMonsieurFiche::IID},
                                                        static_cast<IMonsieurFiche*>(fiches.get()));
    f->BoutonFicheInfo->Click();
    // Removed before the checks, because the service is registered by plain pointer and the object
    // belongs to this test.
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    // One entry: the click made before the service was registered left no trace.
    EXPECT_EQ(fiches->Affichees, std::vector<std::string>{"MFicheEnvoiBaseAssistance"});
    f->Show();
    Pomper();
    Capturer(*f, "courrier-assistance-base");
    f->Hide();
}

TEST_F(FicheCourrierAssistance, RevoquerSeulementQuandDesAccesExistent) {
    // Without the pair of functions that manages accesses, there is nothing to revoke and the
    // button stays hidden.
    EXPECT_FALSE(Fiche()->BoutonRevoquer->Visible());
    int listes = 0;
    bool existent = false;
    // The first function tells whether accesses exist, the second shows their list. Both refer to
    // local variables, so the test can change the answer between two dialogs.
    const TypeAccesTemporairesAssistance acces{[&] { return existent; },
                                               [&](TComponent*) { ++listes; }};
    auto aucun = std::unique_ptr<TFicheEnvoiCourrierAssistance>(
        CreerVXForm<TFicheEnvoiCourrierAssistance>(nullptr));
    aucun->Preparer(Courrier.get(), objSansBaseJointe, acces);
    EXPECT_FALSE(aucun->BoutonRevoquer->Visible());
    // Changed after the first dialog was prepared; a second one is made because the button's
    // visibility is checked as Preparer leaves it.
    existent = true;
    auto f = std::unique_ptr<TFicheEnvoiCourrierAssistance>(
        CreerVXForm<TFicheEnvoiCourrierAssistance>(nullptr));
    f->Preparer(Courrier.get(), objSansBaseJointe, acces);
    EXPECT_TRUE(f->BoutonRevoquer->Visible());
    EXPECT_EQ(U8(f->BoutonRevoquer->Caption()), "Révoquer des accès temporaires");
    f->BoutonRevoquer->Click();
    EXPECT_EQ(listes, 1);
    // The dialog stays: the list is a dialog of its own.
    EXPECT_EQ(f->ModalResult(), mrNone);
}

TEST_F(FicheCourrierAssistance, LesChampsQuittesSontEcrits) {
    auto f = Fiche();
    f->Show();
    Pomper();
    f->EditNom->SetText(u" Paul Durand ");
    // The exit handler is called by hand, and what it writes to the request is checked below, with
    // the outer spaces gone.
    f->EditNom->OnExit(f->EditNom);
    f->EditObjet->SetText(u"Objet");
    f->EditObjet->OnExit(f->EditObjet);
    f->Telephones->SetNumero(TGTMobile, u"0612345678");
    // Announces the change with the number as displayed. The request and the registry both end up
    // with the digits alone, "0612345678".
    f->Telephones->NumeroDuGenreChanged(TGTMobile, u"06 12 34 56 78");
    EXPECT_EQ(U8(Courrier->NomExpediteur()), "Paul Durand");
    EXPECT_EQ(U8(Courrier->ObjetDemande()), "Objet");
    EXPECT_EQ(Courrier->Portable().Numero(), u"0612345678");
    // Stored for the next request.
    EXPECT_EQ(U8(ObjRegistre::TRegistre().LireUserClef(Courrier->ClefRegistre(), u"Portable")),
              "0612345678");
    f->Hide();
}

// An access attachment noting what the dialog tells it.
class TPieceAccesEssai : public Implements<TObjetInterfacable, IPieceJointeInfosAccesBaseClient> {
public:
    // Chosen and available whatever the dialog does, so the access panel is shown and the calls
    // noted depend on nothing else.
    bool EstSelectionnee() override { return true; }
    void SetSelectionnee(bool) override {}
    bool EstDisponible() override { return true; }
    // Answering false is what keeps the access out of the attachment boxes.
    bool EstPieceJointeSimple() override { return false; }
    String GetLibelle() override { return u"accès"; }
    String GetNomFichier() override { return u"Acces.xml"; }
    bool EcrireDansFlux(TStream&) override { return false; }
    // Each setter adds one line to the same list, so tests can check the order of the calls as
    // well as their values.
    void SetNomDemandeur(const String& A) override { Appels.push_back("nom " + U8(A)); }
    void SetDescription(const String& A) override { Appels.push_back("description " + U8(A)); }
    void SetNbJours(std::int32_t A) override { Appels.push_back("jours " + std::to_string(A)); }
    void AutoriserAccesEnTantQueMoiMeme() override { Appels.push_back("moi oui"); }
    void RefuserAccesEnTantQueMoiMeme() override { Appels.push_back("moi non"); }
    void AutoriserAccesAutresPersonnes() override {
        Appels.push_back("autres oui");
        // The state is kept besides being noted, because the dialog can ask for it back through
        // AvecAutresPersonnes.
        Autres = true;
    }
    void RefuserAccesAutresPersonnes() override {
        Appels.push_back("autres non");
        Autres = false;
    }
    bool AvecAutresPersonnes() override { return Autres; }
    std::vector<std::string> Appels;
    bool Autres = false;
};

TEST_F(FicheCourrierAssistance, LAccesTemporaireEtLAttestation) {
    const auto acces = RefPtr<TPieceAccesEssai>(Creer<TPieceAccesEssai>());
    auto sans = Fiche({Piece(u"a.png")});
    auto f = Fiche({acces, Piece(u"a.png")});
    ASSERT_TRUE(f->PanelAcces->Visible());
    // Both dialogs have the attachment "a.png", so the access panel is all that sets their heights
    // apart.
    EXPECT_EQ(f->ClientHeight() - sans->ClientHeight(), f->PanelAcces->Height());
    // The access is no box; the simple attachment takes the first.
    EXPECT_EQ(U8(f->CasesPJ[0]->Caption()), "libellé a.png");
    EXPECT_FALSE(f->CasesPJ[1]->Visible());
    EXPECT_TRUE(f->CaseMoiMeme->Checked());
    // Opening the dialog already tells the attachment the default state: 7 days, and access for
    // oneself.
    EXPECT_EQ(acces->Appels, (std::vector<std::string>{"jours 7", "moi oui"}));
    // Emptied so that the list below starts with what the user changes.
    acces->Appels.clear();

    TWinControl* focus = nullptr;
    PasAPas(*f, {[&] {
                     f->SpinJours->SetValue(3);
                     f->CaseAutreUtilisateur->SetChecked(true);
                 },
                 [&] { f->BoutonEnvoyer->Click(); }, [&] { focus = f->ActiveControl(); }});
    // Giving access to others requires the attestation box, so the send is refused and the focus
    // goes to that box.
    EXPECT_TRUE(ResteeOuverte);
    EXPECT_EQ(focus, f->CaseAttestation);
    EXPECT_TRUE(f->CaseAttestation->Enabled());
    EXPECT_EQ(Notes->Textes,
              std::vector<std::string>{"Un des champs obligatoires n'est pas rempli."});
    // Later calls are allowed for; the first two must be the changes made by the user, in the
    // order they were made.
    ASSERT_GE(acces->Appels.size(), 2u);
    EXPECT_EQ(acces->Appels[0], "jours 3");
    EXPECT_EQ(acces->Appels[1], "autres oui");

    acces->Appels.clear();
    const TModalResult r = PasAPas(
        *f, {[&] { f->CaseAttestation->SetChecked(true); }, [&] { f->BoutonEnvoyer->Click(); }});
    EXPECT_EQ(r, mrOk);
    // The accepted send tells the name and the description, and nothing more: the days and the
    // persons were told at the moment they changed.
    EXPECT_EQ(acces->Appels, (std::vector<std::string>{"nom Anne Martin",
                                                       "description Le serveur ne démarre plus."}));
}

// Each way of showing the base has its caption in its own panel, the
// explanation in italics within the brackets, laid out whole in the room
// it is given and clear of the controls around it.
TEST_F(FicheCourrierAssistance, ChaqueChoixDeLaBaseASaLegende) {
    const auto acces = RefPtr<TPieceAccesEssai>(Creer<TPieceAccesEssai>());
    auto f = Fiche({acces}, objBaseJointeEnMemoire);
    f->Show();
    Pomper();
    // One caption with its panel and the controls just above and below it. No control below is
    // given for the copy of the base, and the panel's bottom is then the limit.
    struct Cas {
        TVXHTMLViewer* Legende;
        TVXSkinPanel* Panel;
        TControl* Dessus;
        TControl* Dessous;
        const char* Texte;
        const char* Explication;
    };
    const Cas cas[] = {
        {f->LegendeCopieBase, f->PanelBase, f->EditFichierBase, nullptr,
         "J'envoie une copie de ma base en pièce jointe",
         "Au delà du délai choisi, la base deviendra illisible"},
        {f->LegendeAccesTemporaire, f->PanelAcces, f->SpinJours, f->CaseMoiMeme,
         "Je donne un accès temporaire à la base en service",
         "Au delà du délai choisi, l'accès ne fonctionnera plus"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        ASSERT_NE(c.Legende, nullptr);
        EXPECT_EQ(c.Legende->Parent(), c.Panel);
        EXPECT_TRUE(c.Panel->Visible());
        EXPECT_TRUE(c.Legende->Visible());
        // The document without its tags must read as one sentence followed by the explanation in
        // brackets.
        EXPECT_EQ(U8(c.Legende->Document().ToPlainText(u"")),
                  std::string(c.Texte) + " (" + c.Explication + ")");
        const std::string source = U8(c.Legende->Document().HTMLString());
        // The opening bracket is before the italics and the closing one inside them, so the exact
        // source is searched for.
        EXPECT_NE(source.find(std::string(" (<i>") + c.Explication + ")</i>"), std::string::npos)
            << source;
        // Whole: the text's height at the caption's width fits in it.
        const TRect taille = c.Legende->CalculerTailleDocument(c.Legende->ClientWidth());
        // An empty layout would pass the height check below, so it is ruled out first.
        EXPECT_GT(taille.Bottom, 0);
        EXPECT_LE(taille.Bottom - taille.Top, c.Legende->ClientHeight());
        EXPECT_LE(c.Legende->Left() + c.Legende->Width(), c.Panel->ClientWidth());
        // Top and bottom edges are compared within the same panel, which is the parent checked
        // above.
        EXPECT_GE(c.Legende->Top(), c.Dessus->Top() + c.Dessus->Height());
        if (c.Dessous) {
            EXPECT_LE(c.Legende->Top() + c.Legende->Height(), c.Dessous->Top());
        }
        EXPECT_LE(c.Legende->Top() + c.Legende->Height(), c.Panel->ClientHeight());
    }
    Capturer(*f, "courrier-assistance-legendes");
    f->Hide();
}

// At twice the resolution the controls of the base and access panels
// still sit side by side, none over another.
TEST_F(FicheCourrierAssistance, A192PppLesPanneauxDeLaBaseSansChevauchement) {
    const auto acces = RefPtr<TPieceAccesEssai>(Creer<TPieceAccesEssai>());
    auto f = Fiche({acces}, objBaseJointeEnMemoire);
    // 192 over 96 doubles every size. It is done before the dialog is shown, so the layout tested
    // is the one first displayed.
    static_cast<TWinControl*>(f.get())->ChangeScale(192, 96);
    f->Show();
    Pomper();
    for (TVXSkinPanel* panel : {f->PanelBase, f->PanelAcces}) {
        // Hidden controls may lie under others without harm, so they are left out of the
        // comparison.
        std::vector<TControl*> visibles;
        for (int i = 0; i < panel->ControlCount(); ++i)
            if (panel->Controls(i)->Visible()) visibles.push_back(panel->Controls(i));
        // Makes sure there are enough controls for the pairs below to mean something.
        ASSERT_GE(visibles.size(), 3u);
        for (std::size_t i = 0; i < visibles.size(); ++i) {
            const TControl* a = visibles[i];
            EXPECT_GE(a->Left(), 0) << U8(a->Name());
            EXPECT_LE(a->Left() + a->Width(), panel->ClientWidth()) << U8(a->Name());
            // Starting after i compares each pair once and no control with itself.
            for (std::size_t j = i + 1; j < visibles.size(); ++j) {
                const TControl* b = visibles[j];
                // Two rectangles overlap when each starts before the other ends, in both
                // directions. The comparisons are strict, so touching is allowed: with one control
                // from 0 to 50 and the next starting at 50, 50 < 50 is false.
                const bool chevauche =
                    a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() &&
                    a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
                EXPECT_FALSE(chevauche) << U8(a->Name()) << " / " << U8(b->Name());
            }
        }
    }
    Capturer(*f, "courrier-assistance-legendes-192");
    f->Hide();
}

// An access attachment that lets the user choose the persons.
class TPieceAccesSelecteurEssai : public TPieceAccesInerte<ISelecteurUtilisateur> {
public:
    TPieceAccesSelecteurEssai() : TPieceAccesInerte(u"accès", u"Acces.xml") {}
    // Keeps what the dialog hands over without filling it. The pointers are borrowed: the controls
    // belong to the dialog.
    void InitialiserSelection(TVXPopupMenu* AMenu, TVXFlowPanel* APersonnes,
                              TVXCheckBox* AMoiMeme) override {
        Menu = AMenu;
        Personnes = APersonnes;
        MoiMeme = AMoiMeme;
    }
    TVXPopupMenu* Menu = nullptr;
    TVXFlowPanel* Personnes = nullptr;
    TVXCheckBox* MoiMeme = nullptr;
};

TEST_F(FicheCourrierAssistance, LeSelecteurRemplitLeChoixDesPersonnes) {
    const auto acces = RefPtr<TPieceAccesSelecteurEssai>(Creer<TPieceAccesSelecteurEssai>());
    // The cast names the interface under which the attachment joins the list, as the class also
    // serves as a user selector.
    auto f = Fiche({static_cast<IPieceJointeInfosAccesBaseClient*>(acces.get())});
    EXPECT_EQ(acces->Menu, f->MenuPersonnes.get());
    EXPECT_EQ(acces->Personnes, f->PanelPersonnes);
    EXPECT_EQ(acces->MoiMeme, f->CaseMoiMeme);
    // An access alone is no box: no attachments panel.
    EXPECT_FALSE(f->PanelPiecesJointes->Visible());
    // The choice of persons and the attestation follow the box "other user": greyed at first,
    // enabled when it is checked, greyed again when it is cleared.
    EXPECT_FALSE(f->BoutonChoixPersonnes->Enabled());
    f->CaseAutreUtilisateur->SetChecked(true);
    EXPECT_TRUE(f->BoutonChoixPersonnes->Enabled());
    EXPECT_TRUE(f->CaseAttestation->Enabled());
    f->CaseAutreUtilisateur->SetChecked(false);
    EXPECT_FALSE(f->BoutonChoixPersonnes->Enabled());
    EXPECT_FALSE(f->CaseAttestation->Enabled());
    f->Show();
    Pomper();
    Capturer(*f, "courrier-assistance-acces");
    f->Hide();
}

class LancementCourrierAssistance : public FicheCourrierAssistance {
protected:
    // Runs the launcher, AEtape given its dialog once it shows.
    bool Lancer(RefPtr<IInfoBasePourEnvoiAssistance> AFournisseur, TypeOptionBaseJointe AOption,
                std::function<void(TFicheEnvoiCourrierAssistance&)> AEtape) {
        // Cleared once the launcher has returned, so a timer that fires later does not look for a
        // dialog any more.
        auto enCours = std::make_shared<bool>(true);
        // It reschedules itself every 20 ms, and so holds a pointer to itself; emptying it at the
        // end breaks that circle.
        auto chercher = std::make_shared<std::function<void()>>();
        *chercher = [enCours, chercher, AEtape] {
            QTimer::singleShot(20, [enCours, chercher, AEtape] {
                if (!*enCours) return;
                // The launcher creates its own dialog and gives no pointer to it, so it is looked
                // for among the visible top-level windows.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<TFicheEnvoiCourrierAssistance*>(
                            TWinControl::ControleDeWidget(w));
                        f && w->isVisible()) {
                        // Called one time: the search returns here without scheduling itself
                        // again.
                        AEtape(*f);
                        return;
                    }
                (*chercher)();
            });
        };
        (*chercher)();
        // Blocks until the dialog is closed and the request is dealt with. It does not use the
        // fixture's Courrier, so a test that wants to send has to fill in the dialog itself.
        const bool r = LancerCourrierAssistance(Information(), FSessions, FAttente,
                                                std::move(AFournisseur), {}, AOption);
        *enCours = false;
        *chercher = nullptr;
        return r;
    }
};

TEST_F(LancementCourrierAssistance, LaBaseChoisieEstEnvoyeeEnZipPuisEffacee) {
    const fs::path base = FDossier.Chemin() / "ma base.xyz";
    std::ofstream(base) << "base";
    const auto fournisseur = RefPtr<TFournisseurSimple>(Creer<TFournisseurSimple>());
    fournisseur->Chemin = Utf8VersUtf16(base.string());
    std::string nomFichier;
    // The dialog is filled and sent in one step, and the base's path is read first to check that
    // it came from the provider.
    const bool envoye = Lancer(fournisseur, objBaseJointeAChoisir, [&](auto& F) {
        nomFichier = U8(F.EditFichierBase->Text());
        F.SpinJours->SetValue(4);
        F.EditEmail->SetText(u"anne.martin@ecole.fr");
        F.EditNom->SetText(u"Anne Martin");
        F.MemoDescription->SetText(u"Question");
        F.Telephones->SetNumero(TGTFixe, u"0123456789");
        F.BoutonEnvoyer->Click();
    });
    EXPECT_TRUE(envoye);
    EXPECT_EQ(nomFichier, base.string());
    // The value set in the dialog is the one given to the provider when it compresses the base.
    EXPECT_EQ(fournisseur->Jours, 4);
    // The archive takes the name of the base with the space turned into "_" and the extension into
    // ".zip": "ma base.xyz" becomes "ma_base.zip".
    EXPECT_EQ(FServeur.Recu("ma_base.zip"), "PKzip");
    // The working folder went with the request.
    bool reste = false;
    // Looks through every level, since the archive may lie in a subfolder. The iterator throws if
    // "dossiers" itself is missing, so that folder is expected to remain.
    for (const auto& e : fs::recursive_directory_iterator(FDossier.Chemin() / "dossiers"))
        if (e.path().filename() == "ma_base.zip") reste = true;
    EXPECT_FALSE(reste);
}

TEST_F(LancementCourrierAssistance, UnFournisseurEnEchecEnvoieQuandMemeSansLaBase) {
    const fs::path base = FDossier.Chemin() / "ma base.xyz";
    std::ofstream(base) << "base";
    const auto fournisseur = RefPtr<TFournisseurSimple>(Creer<TFournisseurSimple>());
    fournisseur->Chemin = Utf8VersUtf16(base.string());
    // The base file does exist, so the dialog accepts it and the failure comes later, from the
    // compression.
    fournisseur->Echec = true;
    const bool envoye = Lancer(fournisseur, objBaseJointeAChoisir, [&](auto& F) {
        F.EditEmail->SetText(u"anne.martin@ecole.fr");
        F.EditNom->SetText(u"Anne Martin");
        F.MemoDescription->SetText(u"Question");
        F.Telephones->SetNumero(TGTFixe, u"0123456789");
        F.BoutonEnvoyer->Click();
    });
    // The launcher reports a sent request although the base could not be added: no upload is made
    // and a single mail request reaches the server.
    EXPECT_TRUE(envoye);
    EXPECT_TRUE(FServeur.RequetesVers("/assistance/v1/Upload").empty());
    EXPECT_EQ(FServeur.RequetesVers("/assistance/v1/Mail").size(), 1u);
}

TEST_F(LancementCourrierAssistance, UneBaseAbsenteRetientLeDialogue) {
    const auto fournisseur = RefPtr<TFournisseurSimple>(Creer<TFournisseurSimple>());
    // The path lies in the test's folder but no such file is created, so the name is filled in and
    // leads nowhere.
    fournisseur->Chemin = Utf8VersUtf16((FDossier.Chemin() / "absente.xyz").string());
    TWinControl* focus = nullptr;
    TWinControl* attendu = nullptr;
    // Each click is seen by the dialog's loop before the next.
    const bool envoye = Lancer(fournisseur, objBaseJointeAChoisir, [&](auto& F) {
        // Copied as a pointer because the timers below fire after this function has returned. The
        // variables taken by reference belong to the test, which is still waiting in Lancer.
        TFicheEnvoiCourrierAssistance* f = &F;
        f->CaseBase->SetChecked(true);
        f->BoutonEnvoyer->Click();
        QTimer::singleShot(100, [&, f] {
            // Read before the second click, so it shows where the first refusal put the focus.
            focus = f->ActiveControl();
            attendu = f->EditFichierBase;
            f->EditFichierBase->SetText(u"");
            f->BoutonEnvoyer->Click();
            // Cancelling ends the modal wait, and the launcher then returns false.
            QTimer::singleShot(100, [f] { f->BoutonAnnuler->Click(); });
        });
    });
    EXPECT_FALSE(envoye);
    EXPECT_EQ(focus, attendu);
    // The order tells the two refusals apart: first a path that leads to no file, then a name left
    // empty.
    EXPECT_EQ(Notes->Textes,
              (std::vector<std::string>{
                  "La base de données n'existe pas ou le chemin d'accès n'est pas correct.",
                  "Vous devez renseigner le nom de la base de données."}));
    EXPECT_EQ(Notes->Titres,
              (std::vector<std::string>{"Envoi impossible !", "Envoi impossible !"}));
    // Both refusals come before anything is sent, so the server has received no request at all.
    EXPECT_TRUE(FServeur.Requetes().empty());
}

}  // namespace
}  // namespace vx::tests
