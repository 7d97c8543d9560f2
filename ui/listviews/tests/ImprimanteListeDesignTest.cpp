/*
 * Checks the print panel of a list: its controls and captions, its pictures, the rules that show
 * or enable its parts, and the questions its transfer list asks. Apart from the test of the host
 * form, panels come from the fixture's Panneau, which reads the printer list from a test print
 * server, parents the panel and calls Loaded last. A queue therefore has to be added to the server
 * before the panel is built, and settings that loading uses go through the callback. The printer
 * list is global state, set for a panel and cleared when the fixture ends. The last test also
 * writes pictures of the panel to disk.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "printing/imprimantes/ListeImprimantes.h"
#include "testing/PompeQt.h"
#include "testing/ServeurImpressionEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/listviews/impression/VXSkinFormImpression.h"
#include "ui/listviews/impression/VXSkinImprimanteListeDesign.h"
#include "ui/listviews/impression/VXSkinListeParametrable.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/window/controles/Onglets.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {
namespace {

using TPanneau = TVXSkinImprimanteListeDesign;

// Keeps the display order, so comparing with an expected vector checks the count and the order of
// the entries too.
std::vector<String> Elements(const TVXComboBox* ACombo) {
    std::vector<String> r;
    for (int i = 0; i < ACombo->Count(); ++i) r.push_back(ACombo->Item(i));
    return r;
}

// Tries each control type in turn and returns the caption of the first that matches. Any other
// type, or a null pointer, gives "?", which no expected caption equals, so the comparison in the
// table test fails visibly.
String Libelle(TComponent* AControle) {
    if (auto* l = dynamic_cast<TVXLabel*>(AControle)) return l->Caption();
    if (auto* c = dynamic_cast<TVXCustomCheckBox*>(AControle)) return c->Caption();
    if (auto* r = dynamic_cast<TVXRadioButton*>(AControle)) return r->Caption();
    if (auto* g = dynamic_cast<TVXCustomGroupBox*>(AControle)) return g->Caption();
    if (auto* b = dynamic_cast<TVXButton*>(AControle)) return b->Caption();
    if (auto* t = dynamic_cast<TVXPanelTitre*>(AControle)) return t->Caption();
    if (auto* o = dynamic_cast<TTabSheet*>(AControle)) return o->Caption();
    return u"?";
}

// A panel on a form, parented and loaded as its host does, with the
// printer list read from the print server of the test (no queue unless
// the test adds one before).
class ImprimanteListeDesign : public ::testing::Test {
protected:
    ImprimanteListeDesign() : Forme(tests::OuvrirFormeEssai(96, {0, 0, 760, 700})) {}
    // The form is closed before the global printer list is cleared, so the list is still set while
    // the panel's form goes. Clearing it keeps one test's printers out of the next.
    ~ImprimanteListeDesign() override {
        tests::FermerFormeEssai(Forme);
        DefinirListeImprimantes(nullptr);
    }
    // Builds a loaded panel. The callback runs once the panel has its bounds and parent but before
    // Loaded, the moment to set what loading reads, such as the limits of the font sizes. The form
    // is given as owner, and callers normally leave the panel to it.
    TPanneau* Panneau(const std::function<void(TPanneau&)>& AAvantChargement = {}) {
        // Read again on each call, so a queue added between two calls appears in the second panel,
        // and a server stopped beforehand is seen as stopped.
        DefinirListeImprimantes(ChargerImprimantesSysteme());
        auto* p = new TPanneau(Forme.get());
        p->SetBounds(0, 0, 740, 680);
        p->SetParent(Forme.get());
        if (AAvantChargement) AAvantChargement(*p);
        p->Loaded();
        return p;
    }

    // Declared before Forme, so it is built first and destroyed last. in_place starts the server
    // at once, and the optional lets a test stop it early with reset().
    std::optional<tests::TServeurImpressionEssai> Serveur{std::in_place};
    std::unique_ptr<TForm> Forme;
};

// Looks up each control by name, then checks its owner, its direct parent and its caption. The
// owner is the panel itself however deeply the control is nested, which is why one FindComponent
// on the panel reaches them all.
TEST_F(ImprimanteListeDesign, ChaqueControlePorteSonNomSonParentEtSonLibelle) {
    TPanneau* p = Panneau();
    // A null Parent means that the parent is not checked, as for GBRessAImprimer.
    struct Cas {
        const char16_t* Nom;
        const char16_t* Parent;
        const char16_t* Libelle;
    };
    // Captions are compared exactly. The spaces around group titles such as " Police " belong to
    // the expected text.
    const std::vector<Cas> cas = {
        {u"GBRessAImprimer", nullptr, u" Données à imprimer "},
        {u"RBSelection", u"PanelRessAImprimer", u"Sélection"},
        {u"RBExtraction", u"PanelRessAImprimer", u"Extraction"},
        {u"RBTout", u"PanelRessAImprimer", u"Tout"},
        {u"LabelTitreDetailRessources", u"PanelDetailRessAImprimer", u"Détail :"},
        {u"TabMiseEnPage", u"PageControle", u"Mise en page"},
        {u"TabContenu", u"PageControle", u"Contenu"},
        {u"TabOptions", u"PageControle", u"Options"},
        {u"TabAutresOptions", u"PageControle", u"Autres options"},
        {u"TabParametreEmail", u"PageControle", u"Paramètres e-mail"},
        {u"GBPolice", u"CadreMMP", u" Police "},
        {u"GBOrientation", u"CadreMMP", u" Orientation "},
        {u"GBMarges", u"CadreMMP", u" Marges (cm) "},
        {u"GBTitrePage", u"TabMiseEnPage", u" En-tête et pied de page "},
        {u"TailleFont", u"GBPolice", u"Taille standard"},
        {u"Portrait", u"GBOrientation", u"Portrait"},
        {u"Paysage", u"GBOrientation", u"Paysage"},
        {u"Haut", u"GBMarges", u"Haut :"},
        {u"Bas", u"GBMarges", u"Bas :"},
        {u"Gauche", u"GBMarges", u"Gauche :"},
        {u"Droite", u"GBMarges", u"Droite :"},
        {u"ImpressionEntete", u"PanelEntete", u"En-tête :"},
        {u"ImpressionTitreDePage", u"PanelTitrePage", u"Titre de page :"},
        {u"ImpressionPiedDePage", u"PanelPiedDePage", u"Pied de page :"},
        {u"ImpressionDateEtHeure", u"PanelEntete", u"Date et heure"},
        {u"ImpressionNumeroPage", u"PanelEntete", u"Numéro de page"},
        {u"ImpressionNomEtablissement", u"PanelEntete", u"Nom de l'établissement"},
        {u"AvecNomBase", u"PanelEntete", u"Nom de base"},
        {u"FLblChoixEnteteEtab", u"PanelTitrePage", u"Choix en-tête"},
        {u"FLblChoixPied", u"PanelPiedDePage", u"Choix pied de page"},
        {u"GBContenu", u"TabContenu", u" Personnalisation des colonnes "},
        {u"BoutonPrint", u"PanelBoutons", u"Imprimer"},
        {u"BoutonPreview", u"PanelBoutons", u"Aperçu"},
        {u"BoutonQuitter", u"PanelBoutons", u"Fermer"},
        {u"BoutonFormatImpression", u"PanelBoutons", u"Gestion des paramètres d'impression"},
        // The output group.
        {u"PanelTypeSortie", u"GBSortieImpression", u"Type de sortie :"},
        {u"RBSortieImprimante", u"PanelTypeSortie", u"Imprimante"},
        {u"RBSortieEmail", u"PanelTypeSortie", u"E-mail"},
        {u"RBSortiePDF", u"PanelTypeSortie", u"PDF"},
        {u"RBSortieIcal", u"PanelTypeSortie", u"iCal"},
        {u"RBSortieMaileva", u"PanelTypeSortie", u"Maileva"},
        {u"LabelImp1", u"PanelImprimante", u"Nom :"},
        {u"LabelFormat", u"PanelImprimante", u"Format :"},
        {u"LabelCopies", u"PanelImprimante", u"Nb. de copies :"},
        {u"CopiesTriees", u"PanelImprimante", u"Copies triées"},
        {u"ImpressionNoirEtBlanc", u"PanelImprimante", u"Impression en noir et blanc"},
        {u"AdapterLisibiliteNoirEtBlanc", u"PanelImprimante", u"Améliorer la lisibilité"},
        {u"CBUnDocumentParRessource", u"PanelImprimante", u"Un document par ressource"},
        {u"EmailLabelJoindre", u"PanelEmail", u"Joindre"},
        {u"EmailCBAvecPDF", u"PanelEmail", u"*.pdf"},
        {u"EmailCBAvecMhtml", u"PanelEmail", u"*.mhtml"},
        {u"EmailCBAvecIcal", u"PanelEmail", u"*.ics (iCal)"},
        {u"EmailCBProtegerPDF", u"PanelEmail", u"Protégé"},
        {u"PDFCBProtegerPDF", u"PDFPanelProtectionsPDF", u"Protégé"},
        {u"EmailCBPDFImprimable", u"PanelEmail", u"Imprimable"},
        {u"PDFCBPDFImprimable", u"PDFPanelProtectionsPDF", u"Imprimable"},
        {u"EmailCBApercu", u"PanelEmail", u"Aperçu (*.png) dans le corps du mail"},
        {u"EmailCBAjusterDansEditeur", u"PanelEmail",
         u"Ajuster dans l'éditeur de mail du destinataire s'il le permet"},
        {u"EmailLabelFormat", u"PanelEmail", u"Format :"},
        {u"PDFLabelFormat", u"PDFPanelFormat", u"Format :"},
        {u"EmailRBA5", u"EmailPanelTailleFormat", u"A5"},
        {u"EmailRBA4", u"EmailPanelTailleFormat", u"A4"},
        {u"EmailRBA3", u"EmailPanelTailleFormat", u"A3"},
        {u"EmailRBPersonnalise", u"EmailPanelTailleFormat", u"Personnalisé"},
        {u"PDFRBA5", u"PDFPanelFormat", u"A5"},
        {u"PDFRBPersonnalise", u"PDFPanelFormat", u"Personnalisé"},
        {u"EmailLabelL", u"EmailPanelTailleFormat", u"L :"},
        {u"PDFLabelH", u"PDFPanelFormat", u"H :"},
        {u"EmailRBIcalAvecFuseauHoraire", u"EmailPanelIcal",
         u"Utiliser le fuseau horaire des paramètres système"},
        {u"EmailRBIcalSansFuseauHoraire", u"EmailPanelIcal",
         u"Ne pas se référer au fuseau horaire"},
        {u"PDFCBUnDocumentParRessource", u"PDFPanelDocParRess", u"Un document *.pdf par ressource"},
        {u"PDFCBOuvertureDossier", u"PDFPanelDossier",
         u"Ouvrir le dossier à l'issue de la génération"},
        {u"IcalCBOuvertureDossier", u"PanelIcal", u"Ouvrir le dossier à l'issue de la génération"},
        {u"IcalCBAvecDateDansNomFichier", u"PanelIcal", u"Ajouter la date au nom du fichier"},
    };
    // The lookups and casts use ASSERT because the lines after them dereference the result; a
    // missing control ends the test there. The owner, the parent's name and the caption use
    // EXPECT, so a wrong one is reported with the control's name and the loop continues.
    for (const Cas& c : cas) {
        TComponent* controle = p->FindComponent(c.Nom);
        ASSERT_NE(controle, nullptr) << Utf16VersUtf8(c.Nom);
        EXPECT_EQ(controle->Owner(), p) << Utf16VersUtf8(c.Nom);
        auto* ctrl = dynamic_cast<TControl*>(controle);
        ASSERT_NE(ctrl, nullptr);
        if (c.Parent) {
            ASSERT_NE(ctrl->Parent(), nullptr) << Utf16VersUtf8(c.Nom);
            EXPECT_EQ(ctrl->Parent()->Name(), c.Parent) << Utf16VersUtf8(c.Nom);
        }
        EXPECT_EQ(Libelle(controle), c.Libelle) << Utf16VersUtf8(c.Nom);
    }
}

// Checks the resources in three ways: by name in the registry, through the image controls that
// should hold them, and by the pixels really drawn for the printer button.
TEST_F(ImprimanteListeDesign, LesImagesEtLeCurseurViennentDesRessources) {
    TPanneau* p = Panneau();
    for (const char16_t* nom :
         {u"ImpPortrait", u"ImpPaysage", u"ImpParametres", u"CurseurDoubleClic"}) {
        TDonneesRessource donnees;
        EXPECT_TRUE(RegistreRessources::Trouver(RT_RCDATA, nom, donnees)) << Utf16VersUtf8(nom);
    }
    ASSERT_NE(p->ImagePortrait->Picture(), nullptr);
    EXPECT_EQ(p->ImagePortrait->Width(), 16);
    ASSERT_NE(p->ImagePaysage->Picture(), nullptr);
    // The printer button shows its picture: the printer's green light.
    for (TVXSkinPanel* sortie : {p->PanelEmail, p->PanelPDF, p->PanelIcal, p->PanelMaileva})
        sortie->SetVisible(false);
    // The form has to be shown and its pending events handled before the grab, so that layout and
    // painting have taken place.
    Forme->Show();
    tests::Pomper();
    TControl* b = p->BoutonImprimante;
    // The button's Left and Top are relative to its parent, while the grab is relative to the
    // form's widget. The point goes through screen coordinates to get from one to the other,
    // whatever panels lie between them.
    const TPoint o = b->Parent()->ClientToScreen({b->Left(), b->Top()});
    const QPoint q = Forme->Widget()->mapFromGlobal(QPoint(o.X, o.Y));
    const QImage image = Forme->Widget()->grab(QRect(q, QSize(b->Width(), b->Height()))).toImage();
    // One pixel of exactly this colour is enough. The test does not depend on where the picture
    // sits in the button or on its other colours.
    bool vert = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            vert = vert || image.pixelColor(x, y) == QColor(0x1B, 0x94, 0x65);
    EXPECT_TRUE(vert);
    // The cursor's picture decodes into the program's table (a spare entry:
    // the organiser keeps its own).
    EXPECT_TRUE(ChargerCurseurPropre(kDernierCurseurPropre, u"CurseurDoubleClic", 0, 0));
}

// With no queue on the server the name and its hint both read "Aucune", and the font combo is
// empty, hence index -1.
TEST_F(ImprimanteListeDesign, SansFileLImprimanteEstAucuneEtLesPolicesVides) {
    TPanneau* p = Panneau();
    EXPECT_EQ(p->LabelImp2->Caption(), u"Aucune");
    EXPECT_EQ(p->LabelImp2->Hint, u"Aucune");
    EXPECT_EQ(p->EFont->Count(), 0);
    EXPECT_EQ(p->EFont->ItemIndex(), -1);
}

// The queue is added before Panneau because that call reads the printer list.
TEST_F(ImprimanteListeDesign, AvecUneFileSonNomEtLesPolicesDuSysteme) {
    Serveur->AjouterFile("Secretariat", 300, true);
    TPanneau* p = Panneau();
    EXPECT_EQ(p->LabelImp2->Caption(), u"Secretariat");
    EXPECT_EQ(p->LabelImp2->Hint, u"Secretariat");
    ASSERT_GT(p->EFont->Count(), 0);
    // The installed fonts differ between machines, so the expected index is computed: Arial where
    // the combo has it, otherwise the first font.
    const int arial = p->EFont->IndexOf(u"Arial");
    EXPECT_EQ(p->EFont->ItemIndex(), arial >= 0 ? arial : 0);
}

// The queue is registered and the server stopped before the panel is built. Loading must neither
// throw nor show the lost queue; the result is the same name as without a queue.
TEST_F(ImprimanteListeDesign, ServeurArreteLeNomRetombeSurAucune) {
    Serveur->AjouterFile("Secretariat", 300, true);
    Serveur.reset();
    TPanneau* p = nullptr;
    EXPECT_NO_THROW(p = Panneau());
    EXPECT_EQ(p->LabelImp2->Caption(), u"Aucune");
}

// Covers two activation rules. Sorting copies needs more than one copy, and the legibility option
// needs to be shown and to have black and white ticked.
TEST_F(ImprimanteListeDesign, CopiesEtReglesDActivation) {
    TPanneau* p = Panneau();
    std::vector<String> attendues;
    // The entries are the numbers 1 to 50 as text, so index i means i + 1 copies: index 0 is a
    // single copy, index 1 is two.
    for (int i = 1; i <= 50; ++i) attendues.push_back(IntToStr(i));
    EXPECT_EQ(Elements(p->ELabelCopies), attendues);
    EXPECT_EQ(p->ELabelCopies->ItemIndex(), 0);
    EXPECT_FALSE(p->CopiesTriees->Enabled());
    p->ELabelCopies->SetItemIndex(1);
    // The rules are applied by this call, made by hand after the index has been changed.
    p->ActualiserActivationsSortie();
    EXPECT_TRUE(p->CopiesTriees->Enabled());

    // Shown but black and white unticked, then ticked; hidden: disabled.
    p->SetAffichageAdapterLisibiliteNoirEtBlanc(true);
    EXPECT_FALSE(p->AdapterLisibiliteNoirEtBlanc->Enabled());
    p->ImpressionNoirEtBlanc->SetChecked(true);
    // Called again with the same value so that the enabled state is worked out anew, now that
    // black and white is ticked.
    p->SetAffichageAdapterLisibiliteNoirEtBlanc(true);
    EXPECT_TRUE(p->AdapterLisibiliteNoirEtBlanc->Enabled());
    p->SetAffichageAdapterLisibiliteNoirEtBlanc(false);
    EXPECT_FALSE(p->AdapterLisibiliteNoirEtBlanc->Enabled());
}

// The panel is taken off its form and put back twice. If changing the parent added the units
// again, the combos would hold more than two entries, which the exact comparison would show.
TEST_F(ImprimanteListeDesign, LesCombosDUnitesNeTiennentQueMmEtPx) {
    TPanneau* p = Panneau();
    const std::vector<String> unites{u"mm", u"px"};
    for (int fois = 0; fois < 2; ++fois) {
        p->SetParent(nullptr);
        p->SetParent(Forme.get());
        for (TVXComboBox* c : {p->EmailComboL, p->EmailComboH, p->PDFComboL, p->PDFComboH})
            EXPECT_EQ(Elements(c), unites) << Utf16VersUtf8(c->Name());
    }
}

// The last two types are hidden by default although their buttons exist: the caption table above
// finds them by name.
TEST_F(ImprimanteListeDesign, LesTypesDeSortieOffertsEtCaches) {
    TPanneau* p = Panneau();
    EXPECT_TRUE(p->RBSortieImprimante->Visible());
    EXPECT_TRUE(p->RBSortieEmail->Visible());
    EXPECT_TRUE(p->RBSortiePDF->Visible());
    EXPECT_FALSE(p->RBSortieIcal->Visible());
    EXPECT_FALSE(p->RBSortieMaileva->Visible());
}

// The combo holds each whole size from the minimum to the maximum, both included: 1 to 40 gives 40
// entries, 10 to 12 gives 3, 3 to 9 gives 7. Size 8 is chosen when it is in the range; for 10 to
// 12 the choice is 10, the lowest.
TEST_F(ImprimanteListeDesign, TaillesDePolice) {
    struct Cas {
        int Min, Max;
        std::size_t Nombre;
        const char16_t* Choisie;
    };
    for (const Cas& c : std::vector<Cas>{{1, 40, 40, u"8"}, {10, 12, 3, u"10"}, {3, 9, 7, u"8"}}) {
        // The limits are set in the callback, before Loaded. Capturing c by reference is fine
        // because Panneau runs the callback before it returns.
        TPanneau* p = Panneau([&](TPanneau& AP) {
            AP.SetTailleFontMin(c.Min);
            AP.SetTailleFontMax(c.Max);
            if (c.Max == 40) {
                // 40 cannot be set again: the initial maximum stays.
                AP.SetTailleFontMax(40);
            }
        });
        EXPECT_EQ(Elements(p->ETailleFont).size(), c.Nombre) << c.Min;
        // Fatal, since Item is then called with this index and -1 would be no entry.
        ASSERT_GE(p->ETailleFont->ItemIndex(), 0);
        EXPECT_EQ(p->ETailleFont->Item(p->ETailleFont->ItemIndex()), c.Choisie) << c.Min;
    }
    // The setters keep the minimum at or below the maximum. With a maximum of 12, asking for a
    // minimum of 20 gives 12. Asking afterwards for a maximum of 40 or a minimum of 0 changes
    // nothing, so both limits stay at 12.
    TPanneau* p = Panneau();
    p->SetTailleFontMax(12);
    p->SetTailleFontMin(20);
    EXPECT_EQ(p->TailleFontMin(), 12);
    p->SetTailleFontMax(40);
    EXPECT_EQ(p->TailleFontMax(), 12);
    p->SetTailleFontMin(0);
    EXPECT_EQ(p->TailleFontMin(), 12);
}

// SetBoutonsVisible replaces the whole choice and does not add to it. An empty set hides the
// button bar itself; naming a single button brings the bar back with that button and hides the
// three others.
TEST_F(ImprimanteListeDesign, BoutonsVisibles) {
    TPanneau* p = Panneau();
    EXPECT_TRUE(p->BoutonPrint->Visible());
    EXPECT_FALSE(p->BoutonFormatImpression->Visible());
    p->SetBoutonsVisible({});
    EXPECT_FALSE(p->PanelBoutons->Visible());
    p->SetBoutonsVisible({TPanneau::TypeBouton::BoutonFormatImpression});
    EXPECT_TRUE(p->PanelBoutons->Visible());
    EXPECT_TRUE(p->BoutonFormatImpression->Visible());
    EXPECT_FALSE(p->BoutonPrint->Visible());
    EXPECT_FALSE(p->BoutonPreview->Visible());
    EXPECT_FALSE(p->BoutonQuitter->Visible());
}

// A group box disappears only when the last of its choices is withdrawn. The test removes two of
// three and expects the box to remain, then removes the third. This is done once for the header,
// title and footer, and once for orientation, margins and font.
TEST_F(ImprimanteListeDesign, LesGroupesSuiventCeQuiEstOffert) {
    TPanneau* p = Panneau();
    p->SetAvecChoixInfosPageEntete(false);
    p->SetAvecChoixInfosPageTitreDePage(false);
    EXPECT_TRUE(p->GBTitrePage->Visible());
    p->SetAvecChoixInfosPagePiedDePage(false);
    EXPECT_FALSE(p->GBTitrePage->Visible());

    p->SetAvecChoixOrientation(false);
    p->SetAvecChoixMarges(false);
    EXPECT_TRUE(p->CadreMMP->Visible());
    p->SetAvecChoixPolice(false);
    EXPECT_FALSE(p->CadreMMP->Visible());
    // Checked after the font choice has been withdrawn: no gap is left to the left of the
    // orientation group.
    EXPECT_EQ(p->GBOrientation->Margins().Left, 0);
}

// A column manager that answers every question of the transfer list.
class TGestionnaireEssai : public Implements<TObjetInterfacable, IGestionnaireColonnes> {
public:
    // Journal of the questions and notices received, in order. The drag texts and the first three
    // methods leave no trace here, so an expected list does not mention them.
    std::vector<std::string> Appels;
    void ActualiserPointeurInfosColonne() override {}
    void ColonneDeplacee() override {}
    void TrierColonnes(TypeTrisChanges) override {}
    // Refuses, as do the two other questions that return a bool. Without a manager the answer is
    // true, so a false proves that the manager was asked.
    bool AutoriserBoutonBas() override {
        Appels.push_back("Bas");
        return false;
    }
    bool AutoriserBoutonHaut() override {
        Appels.push_back("Haut");
        return false;
    }
    void ListeChange() override { Appels.push_back("Liste"); }
    bool RequetePassage(std::uint32_t AElement) override {
        Appels.push_back("Passage " + std::to_string(AElement));
        return false;
    }
    // The component is ignored; only the two numbers are noted, in the order received.
    void DeplacerElement(TComponent*, std::uint32_t AInf, std::uint32_t ASup) override {
        Appels.push_back("Deplacer " + std::to_string(AInf) + " " + std::to_string(ASup));
    }
    String InfoDragDestination(TComponent*, std::int32_t, std::int32_t) override {
        return u"destination";
    }
    String InfoDragOrigine(TComponent*, std::int32_t, std::int32_t) override { return u"origine"; }
};

// Calls the transfer list's events directly and checks who answers: nobody at first, then the
// manager, then the panel's own events, which take precedence over the manager.
TEST_F(ImprimanteListeDesign, LesQuestionsDuTransfertVontAuxEvenementsPuisAuGestionnaire) {
    TPanneau* p = Panneau();
    TVXSkinTransfert& t = *p->ZurSelection;
    // Nobody to ask: everything allowed, empty drag texts.
    EXPECT_TRUE(t.SurRequetePassage(&t, 4, TypeRequete{}));
    EXPECT_TRUE(t.SurAutoriserBoutonBas(&t));
    EXPECT_TRUE(t.SurAutoriserBoutonHaut(&t));
    EXPECT_EQ(t.SurInfoDragOrigine(&t, 0, 1), u"");

    // The test keeps its own reference to the manager so that it can read and clear the journal
    // after handing it to the panel.
    RefPtr<TGestionnaireEssai> g(Creer<TGestionnaireEssai>());
    p->SetGestionnaire(g);
    EXPECT_FALSE(t.SurRequetePassage(&t, 4, TypeRequete{}));
    EXPECT_FALSE(t.SurAutoriserBoutonBas(&t));
    EXPECT_FALSE(t.SurAutoriserBoutonHaut(&t));
    t.OnListeChange(&t);
    // OnMoveItem() returns the handler, which is then called with the two positions; the other
    // events are members called directly.
    t.OnMoveItem()(&t, 2, 3);
    EXPECT_EQ(t.SurInfoDragDestination(&t, 0, 1), u"destination");
    EXPECT_EQ(t.SurInfoDragOrigine(&t, 0, 1), u"origine");
    // Five entries in the order of the calls above. The two drag texts were checked by their
    // return values and are not in the journal.
    EXPECT_EQ(g->Appels,
              (std::vector<std::string>{"Passage 4", "Bas", "Haut", "Liste", "Deplacer 2 3"}));

    // The panel's own events come first.
    g->Appels.clear();
    std::vector<std::string> evenements;
    // The handler receives the panel as sender and the transfer list as second argument. It
    // answers true where the manager would answer false, so the result shows which of them was
    // heard.
    p->OnZurSelectionSurRequetePassage = [&](TComponent* S, TVXSkinTransfert* AT,
                                             std::uint32_t AElement) {
        EXPECT_EQ(S, p);
        EXPECT_EQ(AT, &t);
        evenements.push_back("Passage " + std::to_string(AElement));
        return true;
    };
    p->OnZurSelectionListeChange = [&](TComponent*, TVXSkinTransfert*) {
        evenements.push_back("Liste");
    };
    EXPECT_TRUE(t.SurRequetePassage(&t, 7, TypeRequete{}));
    t.OnListeChange(&t);
    EXPECT_EQ(evenements, (std::vector<std::string>{"Passage 7", "Liste"}));
    // An event that is set replaces the manager altogether: the manager is not even informed.
    EXPECT_TRUE(g->Appels.empty());
}

// Checks that the host form takes the height the panel asks for. It uses the print form itself and
// not the fixture's form, so it has to load the printer list on its own; the fixture's destructor
// still clears it.
TEST_F(ImprimanteListeDesign, LaFicheHoteEpouseLaHauteurNaturelle) {
    DefinirListeImprimantes(ChargerImprimantesSysteme());
    // A local object, so it goes at the end of the test body, before the fixture clears the
    // printer list.
    TVXSkinFormImpression forme(nullptr, u"Liste", nullptr);
    forme.SetBounds(0, 0, 760, 300);
    auto* p = new TPanneau(&forme);
    p->SetParent(&forme);
    // The top of 10 matters: the form must later be as high as this offset plus the panel's
    // natural height. The height of 200 is only a starting value.
    p->SetBounds(0, 10, 740, 200);
    p->SetContenu_Affichage(true);
    // The organiser is attached before Loaded, so it is already in place when the panel loads and
    // when its height is measured.
    auto* organiseur = new TVXSkinListeParametrable(p);
    organiseur->LargeurImprimableMM = 190;
    p->SetListeParametrable(organiseur);
    p->Loaded();
    forme.Show();
    tests::Pomper();
    const std::int32_t ideale = p->GetHauteurIdeale();
    EXPECT_GT(ideale, 0);
    // The client height changes from its starting value to the offset plus the natural height: a
    // panel asking for 500 would give 510. The panel then fills the client area, as the check on
    // Align shows.
    forme.DemanderAjustement();
    EXPECT_EQ(forme.ClientHeight(), 10 + ideale);
    EXPECT_EQ(p->Align(), alClient);
    // The organiser counts: without it the natural height is smaller by
    // its height.
    const int hauteurOrganiseur = organiseur->Height();
    // Its height was read while it was still visible. Hiding it must reduce the natural height by
    // exactly that amount.
    organiseur->SetVisible(false);
    EXPECT_EQ(p->GetHauteurIdeale(), ideale - hauteurOrganiseur);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// Pictures for review: the panel on each of its tabs, with and without a
// print queue.
TEST_F(ImprimanteListeDesign, ImagesDesOngletsAvecEtSansFile) {
    // QStringLiteral needs a string literal, so the output folder has to be a macro set at build
    // time and not a variable.
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Creates missing parent folders too, and does no harm when the folder already exists.
    QDir().mkpath(dossier);
    // The round without a queue has to come first: a queue added to the server stays there for the
    // rest of the test.
    for (const bool avecFile : {false, true}) {
        if (avecFile) Serveur->AjouterFile("Secretariat", 300, true);
        // The content tab is enabled before loading, so that it can be shown as the second
        // picture.
        TPanneau* p = Panneau([](TPanneau& AP) { AP.SetContenu_Affichage(true); });
        Forme->Show();
        tests::Pomper();
        // The host shows the chosen output's panel only.
        for (TVXSkinPanel* sortie : {p->PanelEmail, p->PanelPDF, p->PanelIcal, p->PanelMaileva})
            sortie->SetVisible(false);
        p->RBSortieImprimante->SetChecked(true);
        tests::Pomper();
        // Indexes 0 and 1 are pictured, for each of the two rounds. That makes four files, from
        // impression-liste-0-sans-file.png to impression-liste-1-file.png.
        for (int onglet = 0; onglet < 2; ++onglet) {
            p->PageControle->SetActivePageIndex(onglet);
            // Lets the page change be laid out and painted before the grab; the picture could
            // otherwise still show the previous tab.
            tests::Pomper();
            const QImage image = Forme->Widget()->grab().toImage();
            // save returns false when the file cannot be written, so an unusable folder fails the
            // test. What the picture shows is not compared with anything.
            EXPECT_TRUE(image.save(dossier + QStringLiteral("/impression-liste-%1-%2.png")
                                                 .arg(onglet)
                                                 .arg(avecFile ? "file" : "sans-file")));
        }
        // Both rounds use the same form. Without this the first panel would remain on it beneath
        // the second one, at the same place.
        delete p;
    }
}

}  // namespace
}  // namespace vx
