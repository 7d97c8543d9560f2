// The print panel's output group: where the printed list goes (printer,
// e-mail, PDF, iCal, postal mail) and the options of each output. Controls
// only: the host shows the chosen output's panel and reads the states.

#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "printing/imprimantes/ListeImprimantes.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/icones/InfoChar.h"
#include "ui/listviews/impression/ChainesImpressionListe.h"
#include "ui/listviews/impression/ConstructeursControles.h"
#include "ui/listviews/impression/VXSkinImprimanteListeDesign.h"

namespace vx {

using namespace ConstructionImpression;

namespace {

constexpr TypeCodeChar kGlypheOptionsAvancees = 0xF031;
// The padlock of the advanced protection buttons.
constexpr TypeCodeChar kGlypheProtection = 0xF023;
// Side in pixels of the square image buttons of this group. Controls placed after a button read
// its Width(), so they follow a change made here.
constexpr int kTailleBouton = 20;

// Adds the colon, with a space before it, to a loaded text that is used as a field title.
String AvecDeuxPoints(const String& ATexte) {
    return ATexte + u" :";
}

// Makes a toggle: a non-zero group index lets the button stay down, and allowing all up lets a
// second click release it. The bounds are set last, with X and Y as given, so any shift the
// builder made for a group box does not remain, and the size is fixed whatever the builder chose.
TVXFlatBoutonImage* BoutonOptionsAvancees(TComponent* AOwner, const String& ANom,
                                          TWinControl* AParent, TAlign AAlign, int X, int Y) {
    TVXFlatBoutonImage* b = BoutonImage(AOwner, ANom, AParent, AAlign, X, Y);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    const TypeInfoChar glyphe =
        TypeInfoChar::CreateBasic(kGlypheOptionsAvancees, clNone, efsNormal, rNormal);
    b->SetInfosCaracteres(glyphe, glyphe);
    b->SetBounds(X, Y, kTailleBouton, kTailleBouton);
    return b;
}

// Sized like BoutonOptionsAvancees but given no group index, so this function does not make it a
// toggle. The callers place the next control from its right edge or leave that to its alignment,
// so it must have its final size on return.
TVXFlatBoutonImage* BoutonProtection(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                                     TAlign AAlign, int X, int Y) {
    TVXFlatBoutonImage* b = BoutonImage(AOwner, ANom, AParent, AAlign, X, Y);
    b->SetInfoCaractere(TypeInfoChar::CreateBasic(kGlypheProtection, clNone, efsNormal, rNormal));
    b->SetBounds(X, Y, kTailleBouton, kTailleBouton);
    return b;
}

}  // namespace

// Builds the whole group from the outside in: the frame, the title row with the output choices,
// one panel for each output, then the contents. The order matters because each step uses controls
// of the previous one as parents. The other methods here use these controls without testing them,
// so this must run before them.
void TVXSkinImprimanteListeDesign::ConstruireSortie() {
    GBSortieImpression =
        GroupBox(this, u"GBSortieImpression", this, u"", alTop, {0, 0, 0, 120}, {0, 0, 0, 8});
    GBSortieImpression->SetPadding({3, 3, 3, 3});
    PanelTypeSortie = PanelTitre(this, u"PanelTypeSortie", GBSortieImpression, u"Type de sortie :",
                                 alTop, {0, 0, 0, 24}, {0, 0, 0, 0});
    PanelTypeSortie->SetAlignWithMargins(false);
    // The table pairs the address of each member with its name, caption and first visibility, so
    // one loop can create the radio button and store it. iCal and Maileva start hidden and stay so
    // until something shows them. The order of the table is the order in which the title panel
    // receives them.
    for (auto [pointeur, nom, texte, visible] :
         {std::tuple{&RBSortieImprimante, u"RBSortieImprimante", u"Imprimante", true},
          std::tuple{&RBSortieEmail, u"RBSortieEmail", u"Email", true},
          std::tuple{&RBSortiePDF, u"RBSortiePDF", u"PDF", true},
          std::tuple{&RBSortieIcal, u"RBSortieIcal", u"iCal", false},
          std::tuple{&RBSortieMaileva, u"RBSortieMaileva", u"Maileva", false}}) {
        *pointeur = Radio(this, nom, PanelTypeSortie, 0, 0, texte, visible);
        (*pointeur)->SetAutoSize(true);
        PanelTypeSortie->AjouterControle(*pointeur, 0, 5);
    }
    // The output panels share one parent and the client alignment without margins, so each is
    // given the same area, what the title row leaves free. They lie over each other, which is why
    // a single one is meant to be shown at a time.
    auto panneau = [this](const char16_t* ANom) {
        TVXSkinPanel* p =
            Panel(this, ANom, GBSortieImpression, u"", alClient, {0, 0, 0, 0}, {0, 0, 0, 0});
        p->SetAlignWithMargins(false);
        return p;
    };
    PanelImprimante = panneau(u"PanelImprimante");
    PanelEmail = panneau(u"PanelEmail");
    PanelPDF = panneau(u"PanelPDF");
    PanelIcal = panneau(u"PanelIcal");
    PanelMaileva = panneau(u"PanelMaileva");
    // These three fill panels created just above and would use unset parents if called earlier.
    // The iCal panel, with two boxes, is filled in place below.
    ConstruireSortieImprimante();
    ConstruireSortieEmail();
    ConstruireSortiePDF();
    IcalCBAvecDateDansNomFichier = Case(this, u"IcalCBAvecDateDansNomFichier", PanelIcal, 10, 5,
                                        u"Ajouter la date au nom de fichier");
    IcalCBOuvertureDossier = Case(this, u"IcalCBOuvertureDossier", PanelIcal, 10, 25,
                                  u"Ouvrir le dossier à l'issue de la génération");
    // Comes after ConstruireSortieImprimante because it writes into LabelImp2, which is created
    // there.
    LireNomImprimante();
}

// Lays out the printer panel in rows: name, format and copies, then the options. Several left
// edges are computed from the control before, so creation order is also layout order. The name
// label and the settings button get only a provisional place here; DisposerLigneImprimante
// finishes the first row once the panel has its width.
void TVXSkinImprimanteListeDesign::ConstruireSortieImprimante() {
    TVXSkinPanel* p = PanelImprimante;
    LabelImp1 = Label(this, u"LabelImp1", p, 10, 5, u"Nom : ");
    // The label must take the width of its caption before the next line reads it. Starting at 10
    // with a width of 35, it ends at 45, and LabelImp2 starts exactly there.
    LabelImp1->SetAutoSize(true);
    LabelImp2 = Label(this, u"LabelImp2", p, LabelImp1->Width() + 10, 5, u"");
    // The printer's name can be of any length, so the label does not follow it:
    // DisposerLigneImprimante gives it the width that is left.
    LabelImp2->SetAutoSize(false);
    LabelFormat = Label(this, u"LabelFormat", p, 10, 25, u"Format :");
    ELabelFormat = Combo(this, u"ELabelFormat", p, 60, 23, 185, true);
    // The rest of the row is chained to the format list: 60 + 185 + 30 puts this label at 275, the
    // copies list at 355 and the sorting box at 415. Widening the format list therefore moves them
    // all.
    LabelCopies = Label(this, u"LabelCopies", p, ELabelFormat->Left() + ELabelFormat->Width() + 30,
                        25, u"Nb. de copies :");
    // Not sorted, unlike the format list: sorting as text would put 10 before 2, and the position
    // in this list stands for the number of copies.
    ELabelCopies = Combo(this, u"ELabelCopies", p, LabelCopies->Left() + 80, 23, 50, false);
    CopiesTriees = Case(this, u"CopiesTriees", p, ELabelCopies->Left() + 60, 24, u"Copies triées");
    ImpressionNoirEtBlanc =
        Case(this, u"ImpressionNoirEtBlanc", p, 10, 46, u"Impression en noir et blanc");
    AdapterLisibiliteNoirEtBlanc =
        Case(this, u"AdapterLisibiliteNoirEtBlanc", p, 200, 46, u"Améliorer la lisibilité");
    CBUnDocumentParRessource =
        Case(this, u"CBUnDocumentParRessource", p, 10, 64, u"Un document par ressource");
    BoutonImprimante = BoutonImage(this, u"BoutonImprimante", p, alNone, 0, 4);
    // DisposerLigneImprimante reads these margins: 5 pixels between the name and the button, and 5
    // between the button and the panel's edge.
    BoutonImprimante->SetMargins({5, 0, 5, 0});
    BoutonImprimante->SetButtonStates(bs1Etat);
    BoutonImprimante->SetImageRessource(u"ImpParametres");
    BoutonImprimante->SetBounds(0, 4, kTailleBouton, kTailleBouton);
    BoutonImprimante->Hint = u"Configuration";
    BoutonImprimante->ShowHint = true;
}

// Builds the e-mail panel: attachments on the left, page format on the right. The format choices
// and the iCal choices have panels of their own, since radio buttons exclude their siblings: under
// one parent, choosing a time zone option would clear the paper size.
void TVXSkinImprimanteListeDesign::ConstruireSortieEmail() {
    TVXSkinPanel* p = PanelEmail;
    EmailLabelJoindre = Label(this, u"EmailLabelJoindre", p, 8, 6, u"Joindre");
    EmailCBAvecPDF = Case(this, u"EmailCBAvecPDF", p, 52, 4, u"*.pdf");
    EmailCBProtegerPDF = Case(this, u"EmailCBProtegerPDF", p, 110, 4, u"Protégé");
    // Auto-sizing has to come before the padlock is placed, because the padlock starts at this
    // box's right edge. With a box 60 wide, the padlock is at 170 and the printable box at 170 +
    // 20 + 8 = 198.
    EmailCBProtegerPDF->SetAutoSize(true);
    EmailBtnPDFProtegerAvance =
        BoutonProtection(this, u"EmailBtnPDFProtegerAvance", p, alNone,
                         EmailCBProtegerPDF->Left() + EmailCBProtegerPDF->Width(), 2);
    EmailCBPDFImprimable =
        Case(this, u"EmailCBPDFImprimable", p,
             EmailBtnPDFProtegerAvance->Left() + EmailBtnPDFProtegerAvance->Width() + 8, 4,
             u"Imprimable");
    EmailCBAvecMhtml = Case(this, u"EmailCBAvecMhtml", p, 52, 20, u"*.mhtml");
    // Same rule as for the protection box: the width must fit the caption before the options
    // button is placed 8 pixels after it.
    EmailCBAvecMhtml->SetAutoSize(true);
    EmailBtnPDFOptionsAvancees =
        BoutonOptionsAvancees(this, u"EmailBtnPDFOptionsAvancees", p, alNone,
                              EmailCBAvecMhtml->Left() + EmailCBAvecMhtml->Width() + 8, 20);
    EmailCBApercu = Case(this, u"EmailCBApercu", p, 8, 40, u"Aperçu (*.png) dans le corps du mail");
    // Indented under the preview box because it refines that choice;
    // SetAffichageEmailApercuDansLeCorpsDuMail shows or hides the two together.
    EmailCBAjusterDansEditeur =
        Case(this, u"EmailCBAjusterDansEditeur", p, 30, 57,
             u"Ajuster dans l'éditeur de mail du destinataire s'il le permet");
    EmailLabelFormat = Label(this, u"EmailLabelFormat", p, 345, 5, u"Format :");
    // The rectangle is given by its edges, hence the sums: left 350 plus width 185, top 20 plus
    // height 80. The controls inside are placed relative to this panel, not to the e-mail panel.
    EmailPanelTailleFormat = Panel(this, u"EmailPanelTailleFormat", p, u"", alNone,
                                   {350, 20, 350 + 185, 20 + 80}, {0, 0, 0, 0});
    TVXSkinPanel* f = EmailPanelTailleFormat;
    EmailPanelSeparateur =
        Panel(this, u"EmailPanelSeparateur", f, u"", alNone, {0, 0, 2, 25}, {0, 0, 0, 0});
    EmailPanelSeparateur->SetVisible(false);
    EmailRBA5 = Radio(this, u"EmailRBA5", f, 0, 0, u"A5");
    EmailRBA4 = Radio(this, u"EmailRBA4", f, 0, 20, u"A4");
    EmailRBA3 = Radio(this, u"EmailRBA3", f, 0, 40, u"A3");
    EmailRBPersonnalise = Radio(this, u"EmailRBPersonnalise", f, 42, 0, u"Personnalisé");
    EmailLabelL = Label(this, u"EmailLabelL", f, 55, 22, u"L :");
    EmailLabelH = Label(this, u"EmailLabelH", f, 55, 42, u"H :");
    EmailEditL = Edit(this, u"EmailEditL", f, 75, 20, 40);
    EmailEditH = Edit(this, u"EmailEditH", f, 75, 40, 40);
    EmailComboL = Combo(this, u"EmailComboL", f, 120, 20, 50, true);
    EmailComboH = Combo(this, u"EmailComboH", f, 120, 40, 50, true);
    // Shares the height of the preview box, 36 against 40, and starts hidden.
    EmailCBAvecIcal = Case(this, u"EmailCBAvecIcal", p, 52, 36, u"*.ics (iCal)");
    EmailCBAvecIcal->SetVisible(false);
    // Covers 240 to 510 across and 35 to 69 down, so it overlaps the format panel, which starts at
    // 350 and 20. It starts hidden; whoever shows it has to deal with that overlap.
    EmailPanelIcal =
        Panel(this, u"EmailPanelIcal", p, u"", alNone, {240, 35, 240 + 270, 35 + 34}, {0, 0, 0, 1});
    EmailPanelIcal->SetVisible(false);
    EmailRBIcalAvecFuseauHoraire =
        Radio(this, u"EmailRBIcalAvecFuseauHoraire", EmailPanelIcal, 0, 0,
              ChargerChaineRessource(ChainesImpressionVCL_RS_AvecFuseauHoraire));
    EmailRBIcalSansFuseauHoraire = Radio(this, u"EmailRBIcalSansFuseauHoraire", EmailPanelIcal, 0,
                                         16, u"Ne pas se référer au fuseau horaire");
}

// Builds the PDF panel by alignment rather than by fixed positions: the format panel takes 200
// pixels on the right, the options take what remains. The options are cut into three rows so that
// one can be hidden and the others move up. Inside a row the controls are aligned left and created
// at 0, so their order is settled later by DisposerInterieursSortie.
void TVXSkinImprimanteListeDesign::ConstruireSortiePDF() {
    PDFPanelFormat =
        Panel(this, u"PDFPanelFormat", PanelPDF, u"", alRight, {0, 0, 200, 0}, {0, 0, 0, 0});
    PDFPanelFormat->SetAlignWithMargins(false);
    PDFPanelOptions =
        Panel(this, u"PDFPanelOptions", PanelPDF, u"", alClient, {0, 0, 0, 0}, {0, 6, 0, 0});
    // A row spans its parent's width by its top alignment, so only the height is passed.
    auto ligne = [this](const char16_t* ANom, int AHauteur) {
        TVXSkinPanel* l =
            Panel(this, ANom, PDFPanelOptions, u"", alTop, {0, 0, 0, AHauteur}, {0, 0, 0, 0});
        l->SetAlignWithMargins(false);
        return l;
    };
    // Each row has its own parent so that hiding the first one frees its 18 pixels;
    // SetAffichagePDFUnDocumentParRessource relies on this.
    PDFPanelDocParRess = ligne(u"PDFPanelDocParRess", 18);
    PDFPanelProtectionsPDF = ligne(u"PDFPanelProtectionsPDF", 19);
    PDFPanelDossier = ligne(u"PDFPanelDossier", 18);
    PDFCBUnDocumentParRessource = Case(this, u"PDFCBUnDocumentParRessource", PDFPanelDocParRess, 0,
                                       0, u"Un document *.pdf par ressource", alLeft);
    PDFCBUnDocumentParRessource->SetAutoSize(true);
    PDFCBProtegerPDF =
        Case(this, u"PDFCBProtegerPDF", PDFPanelProtectionsPDF, 0, 0, u"Protégé", alLeft);
    PDFCBProtegerPDF->SetAutoSize(true);
    PDFBtnProtegerAvance =
        BoutonProtection(this, u"PDFBtnProtegerAvance", PDFPanelProtectionsPDF, alLeft, 0, 0);
    PDFBtnProtegerAvance->SetMargins({0, 0, 15, 0});
    // An aligned control ignores its margins unless this is on; without it the 15 pixels between
    // the padlock and the next box would be lost.
    PDFBtnProtegerAvance->SetAlignWithMargins(true);
    PDFCBPDFImprimable =
        Case(this, u"PDFCBPDFImprimable", PDFPanelProtectionsPDF, 0, 0, u"Imprimable", alLeft);
    PDFCBPDFImprimable->SetAutoSize(true);
    PDFBtnOptionsPDFAvancees = BoutonOptionsAvancees(this, u"PDFBtnOptionsPDFAvancees",
                                                     PDFPanelProtectionsPDF, alLeft, 0, 0);
    PDFCBOuvertureDossier = Case(this, u"PDFCBOuvertureDossier", PDFPanelDossier, 0, 0,
                                 u"Ouvrir le dossier à l'issue de la génération", alLeft);
    PDFCBOuvertureDossier->SetAutoSize(true);

    TVXSkinPanel* f = PDFPanelFormat;
    PDFLabelFormat = Label(this, u"PDFLabelFormat", f, 0, 5, u"Format :");
    PDFRBA5 = Radio(this, u"PDFRBA5", f, 5, 20, u"A5");
    PDFRBA4 = Radio(this, u"PDFRBA4", f, 5, 40, u"A4");
    PDFRBA3 = Radio(this, u"PDFRBA3", f, 5, 60, u"A3");
    PDFRBPersonnalise = Radio(this, u"PDFRBPersonnalise", f, 45, 20, u"Personnalisé");
    PDFLabelL = Label(this, u"PDFLabelL", f, 60, 42, u"L :");
    PDFLabelH = Label(this, u"PDFLabelH", f, 60, 60, u"H :");
    PDFEditL = Edit(this, u"PDFEditL", f, 80, 40, 40);
    PDFEditH = Edit(this, u"PDFEditH", f, 80, 60, 40);
    // The two unit lists are created sorted and empty; RemplirCombosUnites fills them together
    // with those of the e-mail panel.
    PDFComboL = Combo(this, u"PDFComboL", f, 125, 40, 50, true);
    PDFComboH = Combo(this, u"PDFComboH", f, 125, 60, 50, true);
}

// Puts the rows of the PDF options, then the controls of the protection row, back in reading
// order. Aligned siblings are ordered by their current position, and these were created at the
// same one, so the order has to be imposed. The other two rows hold a single box each and need
// nothing.
void TVXSkinImprimanteListeDesign::DisposerInterieursSortie() {
    // Without a window handle nothing is arranged, so the call is harmless early on but has to be
    // made again once the handle exists.
    if (!HandleAllocated()) return;
    VXControlsUtils::EmpilerControles(
        std::vector<TControl*>{PDFPanelDocParRess, PDFPanelProtectionsPDF, PDFPanelDossier});
    VXControlsUtils::EmpilerControles(std::vector<TControl*>{
        PDFCBProtegerPDF, PDFBtnProtegerAvance, PDFCBPDFImprimable, PDFBtnOptionsPDFAvancees});
}

// Gives the width and height lists of both outputs the same two units. Clearing first keeps a
// second call, for instance after a language change, from adding duplicates. No unit is selected
// here. As the lists are sorted, a unit's index depends on its text and not on the order of the
// two additions.
void TVXSkinImprimanteListeDesign::RemplirCombosUnites() {
    for (TVXComboBox* c : {EmailComboL, EmailComboH, PDFComboL, PDFComboH}) {
        c->Clear();
        c->Add(ChargerChaineRessource(VXSkinImprimanteListeDesign_RS_MM));
        c->Add(ChargerChaineRessource(VXSkinImprimanteListeDesign_RS_PX));
    }
}

// Offers 1 to 50 copies, with one copy selected. Index i stands for i + 1 copies, so index 0 is 1
// and index 49 is 50; ActualiserActivationsSortie depends on this offset.
void TVXSkinImprimanteListeDesign::RemplirCopies() {
    ELabelCopies->Clear();
    for (int i = 1; i <= 50; ++i) ELabelCopies->Add(IntToStr(i));
    ELabelCopies->SetItemIndex(0);
}

// Shows the current printer's name. The "none" text is loaded first and replaced only when a
// current printer is found, so no printer and a failed query end the same way, and a print service
// error does not stop the construction of the panel.
void TVXSkinImprimanteListeDesign::LireNomImprimante() {
    String nom = ChargerChaineRessource(ChainesImpressionVCL_RS_Aucune);
    try {
        if (const std::optional<TImprimante> courante = ListeImprimantes().Courante())
            nom = courante->Nom;
    } catch (const Exception&) {
        // The print service could not be asked: "Aucune", as with no printer.
    }
    LabelImp2->SetCaption(nom);
    // The label has a limited width, so the hint carries the full name for when it is cut.
    LabelImp2->Hint = nom;
    LabelImp2->ShowHint = true;
}

// Sets the first row from the panel's present width, so it must be called again when that width
// changes. For a panel of 600, a button of 20, margins of 5 and a name starting at 45, the button
// goes to 575 and the name is 525 wide, ending at 570, 5 pixels before the button.
void TVXSkinImprimanteListeDesign::DisposerLigneImprimante() {
    const TMargins& m = BoutonImprimante->Margins();
    BoutonImprimante->SetLeft(PanelImprimante->Width() - BoutonImprimante->Width() - m.Right);
    // In a narrow panel the subtraction goes below zero; the width then stops at 0.
    LabelImp2->SetWidth(std::max(0, PanelImprimante->Width() - LabelImp2->Left() -
                                        BoutonImprimante->Width() - m.Left - m.Right));
}

// Derives two enabled states from other controls, so it has to run after a change of the copies,
// of the black and white box or of the legibility box's visibility. It leaves the check marks
// alone: a disabled box can still be checked, and a reader of the states must take that into
// account.
void TVXSkinImprimanteListeDesign::ActualiserActivationsSortie() {
    // Sorting copies has a meaning from two copies on, which is index 1; an empty selection, index
    // -1, also disables it.
    CopiesTriees->SetEnabled(ELabelCopies->ItemIndex() > 0);
    AdapterLisibiliteNoirEtBlanc->SetEnabled(AdapterLisibiliteNoirEtBlanc->Visible() &&
                                             ImpressionNoirEtBlanc->Checked());
}

// The display options below keep no field of their own: the visibility of the control is the
// stored value, so showing or hiding it elsewhere changes the option too.
bool TVXSkinImprimanteListeDesign::AffichageUnDocumentParRessource() const {
    return CBUnDocumentParRessource->Visible();
}
void TVXSkinImprimanteListeDesign::SetAffichageUnDocumentParRessource(bool AValue) {
    CBUnDocumentParRessource->SetVisible(AValue);
}
bool TVXSkinImprimanteListeDesign::AffichagePDFUnDocumentParRessource() const {
    // The row answers for the option, not the box inside it; the setter gives both the same
    // visibility.
    return PDFPanelDocParRess->Visible();
}
void TVXSkinImprimanteListeDesign::SetAffichagePDFUnDocumentParRessource(bool AValue) {
    // Hiding the box alone would leave an empty 18-pixel strip above the protection row, so its
    // row goes with it.
    PDFPanelDocParRess->SetVisible(AValue);
    PDFCBUnDocumentParRessource->SetVisible(AValue);
    // A row shown again goes back to the top.
    DisposerInterieursSortie();
}
bool TVXSkinImprimanteListeDesign::AffichageEmailApercuDansLeCorpsDuMail() const {
    return EmailCBApercu->Visible();
}
void TVXSkinImprimanteListeDesign::SetAffichageEmailApercuDansLeCorpsDuMail(bool AValue) {
    EmailCBApercu->SetVisible(AValue);
    EmailCBAjusterDansEditeur->SetVisible(AValue);
}
bool TVXSkinImprimanteListeDesign::AffichageAdapterLisibiliteNoirEtBlanc() const {
    return AdapterLisibiliteNoirEtBlanc->Visible();
}
void TVXSkinImprimanteListeDesign::SetAffichageAdapterLisibiliteNoirEtBlanc(bool AValue) {
    AdapterLisibiliteNoirEtBlanc->SetVisible(AValue);
    // The legibility box is enabled only while visible, so its state is computed again as soon as
    // the visibility changes.
    ActualiserActivationsSortie();
}

// Replaces the captions set at construction by the texts loaded from the resources, so it can be
// called again when the language changes. Controls that exist for both e-mail and PDF are handled
// in pairs to keep their wording identical. It changes texts only: no control is moved, and no
// unit list is refilled.
void TVXSkinImprimanteListeDesign::ActualiserLibellesSortie() {
    auto texte = [](const ChaineRessource& R) { return ChargerChaineRessource(R); };
    PanelTypeSortie->SetCaption(AvecDeuxPoints(texte(ChainesImpressionVCL_RS_TypeDeSortie)));
    RBSortieImprimante->SetCaption(texte(ChainesImpressionVCL_RS_SortieImprimante));
    RBSortieEmail->SetCaption(texte(ChainesImpressionVCL_RS_SortieEmail));
    RBSortiePDF->SetCaption(texte(ChainesImpressionVCL_RS_SortiePdf));
    RBSortieIcal->SetCaption(texte(ChainesImpressionVCL_RS_SortieIcal));
    RBSortieMaileva->SetCaption(texte(ChainesImpressionVCL_RS_SortieMailEva));
    LabelImp1->SetCaption(AvecDeuxPoints(texte(ChainesImpressionVCL_RS_Nom)));
    // The name label holds a printer's name, not a translatable text, except when there is no
    // printer. It is therefore rewritten only when the count is 0 or the query fails; otherwise
    // the name set by LireNomImprimante stays.
    bool aucune = true;
    try {
        aucune = ListeImprimantes().Nombre() == 0;
    } catch (const Exception&) {
        aucune = true;
    }
    if (aucune) LabelImp2->SetCaption(texte(ChainesImpressionVCL_RS_Aucune));
    // Read back from the caption, so the hint agrees with it whether or not the label was just
    // rewritten.
    LabelImp2->Hint = LabelImp2->Caption();
    for (TVXLabel* l : {LabelFormat, EmailLabelFormat, PDFLabelFormat})
        l->SetCaption(AvecDeuxPoints(texte(ChainesImpressionVCL_RS_Format)));
    LabelCopies->SetCaption(texte(ChainesImpressionVCL_RS_NombreDeCopies));
    CopiesTriees->SetCaption(texte(ChainesImpressionVCL_RS_CopiesTriees));
    ImpressionNoirEtBlanc->SetCaption(texte(ChainesImpressionVCL_RS_ImpressionNoirEtBlanc));
    BoutonImprimante->Hint = texte(ChainesImpressionVCL_RS_Configuration);
    CBUnDocumentParRessource->SetCaption(texte(ChainesImpressionVCL_RS_UnDocParRessource));
    AdapterLisibiliteNoirEtBlanc->SetCaption(texte(ChainesImpressionVCL_RS_AdapterLisibilite));
    EmailLabelJoindre->SetCaption(texte(ChainesImpressionVCL_RS_Joindre));
    EmailCBAvecPDF->SetCaption(texte(ChainesImpressionVCL_RS_AvecPDF));
    EmailCBAvecMhtml->SetCaption(texte(ChainesImpressionVCL_RS_AvecMhtml));
    EmailCBAvecIcal->SetCaption(texte(ChainesImpressionVCL_RS_AvecICAL));
    for (TVXCheckBox* c : {EmailCBProtegerPDF, PDFCBProtegerPDF}) {
        c->SetCaption(texte(ChainesImpressionVCL_RS_ProtectionPDF));
        c->Hint = texte(ChainesImpressionVCL_RS_ProtectionPDFHint);
    }
    for (TVXCheckBox* c : {EmailCBPDFImprimable, PDFCBPDFImprimable}) {
        c->SetCaption(texte(ChainesImpressionVCL_RS_PDFImprimable));
        c->Hint = texte(ChainesImpressionVCL_RS_PDFImprimableHint);
    }
    EmailCBApercu->SetCaption(texte(ChainesImpressionVCL_RS_ApercuEmail));
    EmailCBAjusterDansEditeur->SetCaption(texte(ChainesImpressionVCL_RS_AjusterDansEditeur));
    for (TVXRadioButton* r : {EmailRBA5, PDFRBA5}) r->SetCaption(texte(ChainesImpressionVCL_RS_A5));
    for (TVXRadioButton* r : {EmailRBA4, PDFRBA4}) r->SetCaption(texte(ChainesImpressionVCL_RS_A4));
    for (TVXRadioButton* r : {EmailRBA3, PDFRBA3}) r->SetCaption(texte(ChainesImpressionVCL_RS_A3));
    for (TVXRadioButton* r : {EmailRBPersonnalise, PDFRBPersonnalise})
        r->SetCaption(texte(ChainesImpressionVCL_RS_Personnalise));
    for (TVXLabel* l : {EmailLabelL, PDFLabelL}) l->SetCaption(texte(ChainesImpressionVCL_RS_L));
    for (TVXLabel* l : {EmailLabelH, PDFLabelH}) l->SetCaption(texte(ChainesImpressionVCL_RS_H));
    EmailRBIcalAvecFuseauHoraire->SetCaption(texte(ChainesImpressionVCL_RS_AvecFuseauHoraire));
    EmailRBIcalSansFuseauHoraire->SetCaption(texte(ChainesImpressionVCL_RS_SansFuseauHoraire));
    PDFCBUnDocumentParRessource->SetCaption(texte(ChainesImpressionVCL_RS_UnDocPDFParRessource));
    // The PDF and iCal outputs each have their own box for opening the folder; they share this
    // text but not their checked state.
    for (TVXCheckBox* c : {PDFCBOuvertureDossier, IcalCBOuvertureDossier})
        c->SetCaption(texte(ChainesImpressionVCL_RS_OuvertureDossier));
    IcalCBAvecDateDansNomFichier->SetCaption(texte(ChainesImpressionVCL_RS_AjoutDateNomFichier));
}

}  // namespace vx
