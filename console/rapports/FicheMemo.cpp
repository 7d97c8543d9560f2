/*
 * Builds the dialog, fills it, shows it modally and hands the text back. SaisirMemo drives the
 * order: creation lays out the components and their captions, Preparer sets the content, the
 * observer runs, then ShowModal decides whether the text is read back. Preparer ends with
 * DefinirAide, which fits the bottom panel to the help line and widens the form if needed.
 * CanResize later holds the user to the same minimum width, both taking it from LargeurMinimale.
 */
#include "console/rapports/FicheMemo.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/window/Dpi.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurClient = 480, kHauteurClient = 260;
constexpr int kMarge = 6, kHauteurTitre = 20, kEcartBoutons = 6;
// What the editor keeps when the dialog is made smaller.
constexpr int kHauteurMinMemo = 60;

// Empty at start, in which case SaisirMemo goes straight to ShowModal.
ObservateurFicheMemo GObservateur;

}  // namespace

TFicheMemo::TFicheMemo(TComponent* AOwner) : TVXSkinForm(AOwner, 1) {
    CreerComposants();
    FormCreate();
}

TFicheMemo::~TFicheMemo() = default;

int TFicheMemo::Echelle(int APixels) const {
    // 6 px at 96 DPI gives 9 at 144. Sizes worked out after construction go through here;
    // CreerComposants passes its raw 96 DPI figures.
    return MulDiv(APixels, CurrentPPI(), 96);
}

void TFicheMemo::CreerComposants() {
    SetName(u"FicheMemo");
    SetClientSize(kLargeurClient, kHauteurClient);
    SetPosition(poDesigned);
    SetResizeable(true);
    SetMaximiser(false);
    KeyPreview = true;
    SetPadding({kMarge, kMarge, kMarge, kMarge});

    auto placer = [](TControl* C, const char16_t* ANom, TWinControl* AParent, TAlign AAlign) {
        C->SetName(ANom);
        C->SetParent(AParent);
        C->SetAlign(AAlign);
    };

    PanelBas = new TVXSkinPanel(this);
    // The height is set before placer aligns the panel: a bottom-aligned control keeps its height
    // and takes its width from the parent.
    PanelBas->SetHeight(32);
    placer(PanelBas, u"PanelBas", this, alBottom);
    PanelBoutons = new TVXSkinPanel(PanelBas);
    PanelBoutons->SetWidth(160);
    placer(PanelBoutons, u"PanelBoutons", PanelBas, alRight);
    // Right-aligned row: Valider at the right edge, Annuler left of it.
    BtnValider = new TVXButton(PanelBoutons);
    placer(BtnValider, u"BtnValider", PanelBoutons, alNone);
    BtnValider->SetBounds(160 - 69, kMarge, 69, 22);
    BtnValider->SetGroupeAlignementIndex(1);
    BtnValider->ModalResult = mrOk;
    BtnAnnule = new TVXButton(PanelBoutons);
    placer(BtnAnnule, u"BtnAnnule", PanelBoutons, alNone);
    // Left is 160 - 138 - 6 = 16, so the button covers 16 to 85 and leaves 6 px before BtnValider
    // at 91. Both positions count on the panel width of 160 set above.
    BtnAnnule->SetBounds(160 - 2 * 69 - kEcartBoutons, kMarge, 69, 22);
    BtnAnnule->SetGroupeAlignementIndex(1);
    BtnAnnule->ModalResult = mrCancel;
    BtnAnnule->Cancel = true;
    LabelRetourALaLigne = new TVXLabel(PanelBas);
    placer(LabelRetourALaLigne, u"LabelRetourALaLigne", PanelBas, alNone);
    LabelRetourALaLigne->SetBounds(0, kMarge, 10, 10);

    PanelTitreEtMemo = new TVXSkinPanel(this);
    placer(PanelTitreEtMemo, u"PanelTitreEtMemo", this, alClient);
    PanelTitre = new TVXSkinPanel(PanelTitreEtMemo);
    PanelTitre->SetHeight(kHauteurTitre);
    placer(PanelTitre, u"PanelTitre", PanelTitreEtMemo, alTop);
    LabelMemo = new TVXLabel(PanelTitre);
    LabelMemo->SetAutoSize(false);
    LabelMemo->SetLayout(tlCenter);
    placer(LabelMemo, u"LabelMemo", PanelTitre, alClient);
    MemoTexte = new TVXSpellRichEdit(PanelTitreEtMemo);
    placer(MemoTexte, u"MemoTexte", PanelTitreEtMemo, alClient);
    MemoTexte->OnKeyDown = [this](TControl* S, WORD& K, TShiftState E) {
        MemoTexteKeyDown(S, K, E);
    };
}

void TFicheMemo::FormCreate() {
    BtnValider->SetCaption(ChargerChaineRessource(FicheMemo_RS_Valider));
    BtnAnnule->SetCaption(ChargerChaineRessource(FicheMemo_RS_Annuler));
    // Provisional caption: DefinirAide replaces it once the help text is known.
    LabelRetourALaLigne->SetCaption(ChargerChaineRessource(FicheMemo_RS_RetourALaLigne));
    EntreeInsereLigne = false;
}

void TFicheMemo::Preparer(const String& ATitre, const String& ALibelle, int AGauche, int AHaut,
                          int ALongueurMax, const String& ATexte, bool AModifiable,
                          const String& AAide, bool AEntreeInsereLigne) {
    // One non-zero coordinate is enough: (0, 50) is a real position, while (0, 0) leaves FPosition
    // as it was.
    if (AGauche != 0 || AHaut != 0) DefinirPosition({AGauche, AHaut});
    MemoTexte->SetEnabled(AModifiable);
    BtnValider->SetEnabled(AModifiable);
    SetCaption(ATitre);
    LabelMemo->SetCaption(ALibelle);
    // A negative limit becomes 0, which means no limit.
    MemoTexte->SetMaxLength(std::max(ALongueurMax, 0));
    MemoTexte->ChargerTexte(ATexte);
    MemoTexte->SetSelStart(MemoTexte->TextLength());
    // Must come before DefinirAide, which reads it to decide whether to add the line-break hint.
    EntreeInsereLigne = AEntreeInsereLigne;
    DefinirAide(AAide);
}

void TFicheMemo::DefinirAide(const String& AAide) {
    String texte = AAide;
    if (!EntreeInsereLigne) {
        if (!texte.empty()) texte += u"\r\n";
        texte += ChargerChaineRessource(FicheMemo_RS_RetourALaLigne);
    }
    TFont& police = LabelRetourALaLigne->Font();
    // The style depends on AAide alone, so a hint added after a help text is in italics too. It is
    // set through a reference to the font, hence FontChanged before the measuring below.
    police.SetStyle(AAide.empty() ? TFontStyles{} : TFontStyles{fsItalic});
    LabelRetourALaLigne->FontChanged();
    LabelRetourALaLigne->SetCaption(texte);
    LabelRetourALaLigne->SetVisible(!texte.empty());
    // The panel holds the taller of the help line and the buttons.
    TRect besoin;
    LabelRetourALaLigne->CalculerTaille(besoin, 0, true);
    LabelRetourALaLigne->SetBounds(0, Echelle(kMarge), besoin.Largeur(), besoin.Hauteur());
    const int hauteurBoutons = BtnValider->Top() + BtnValider->Height();
    const int hauteurAide = texte.empty() ? 0 : LabelRetourALaLigne->Top() + besoin.Hauteur();
    // With the buttons ending at 6 + 22 = 28, a help text 40 px high gives 6 + 40 = 46 and the
    // panel takes 46; without help it takes 28.
    PanelBas->SetHeight(std::max(hauteurBoutons, hauteurAide));
    // Only ever widens. At 96 DPI a 400 px help line needs 400 + 6 + 160 + 12 = 578, so a client
    // width of 480 grows to 578; a 200 px one needs 378 and changes nothing.
    const int largeur = LargeurMinimale() + Padding().Left + Padding().Right;
    if (ClientWidth() < largeur) SetClientSize(largeur, ClientHeight());
}

// Reads the label's visibility and width, so DefinirAide sets both before calling it. A hidden
// label counts for 0 whatever its width.
int TFicheMemo::LargeurMinimale() {
    const int aide = LabelRetourALaLigne->Visible() ? LabelRetourALaLigne->Width() : 0;
    return aide + Echelle(kMarge) + PanelBoutons->Width();
}

void TFicheMemo::DoShow() {
    TVXSkinForm::DoShow();
    // Without a caption the title row is hidden, leaving its height to the editor.
    PanelTitre->SetVisible(!LabelMemo->Caption().empty());
    // The editor's window is made with the form: a caret set before it
    // was lost with it.
    MemoTexte->SetSelStart(MemoTexte->TextLength());
    if (MemoTexte->Enabled())
        SetActiveControl(MemoTexte);
    else
        SetActiveControl(BtnAnnule);
}

void TFicheMemo::PositionnerSelonProprietaire() {
    if (!PlacerA(FPosition)) CentrerSurProprietaire(nullptr);
}

// MemoTexte is still null while CreerComposants sets the first client size, hence the test on it.
bool TFicheMemo::CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    // Only the user's resizing is bounded: while the dialog is laid out,
    // before it shows, the editor has no height yet.
    if (MemoTexte && Visible()) {
        // Height less the editor's is all that surrounds the editor: a 300 px form with a 190 px
        // editor may shrink to 110 + 60 = 170.
        const int minHauteur = Height() - MemoTexte->Height() + Echelle(kHauteurMinMemo);
        ANouvelleHauteur = std::max(ANouvelleHauteur, minHauteur);
        const int minLargeur =
            Width() - ClientWidth() + Padding().Left + Padding().Right + LargeurMinimale();
        ANouvelleLargeur = std::max(ANouvelleLargeur, minLargeur);
    }
    return TVXSkinForm::CanResize(ANouvelleLargeur, ANouvelleHauteur);
}

void TFicheMemo::MemoTexteKeyDown(TControl*, WORD& AKey, TShiftState AShift) {
    if (AKey != VK_RETURN || (AShift & ssShift) != 0 || EntreeInsereLigne) return;
    // Cleared even when BtnValider is disabled, so that Enter adds no line break. Only Shift is
    // tested above: Ctrl+Enter validates as well.
    AKey = 0;
    // Read-only, the dialog is only left through "Annuler".
    if (BtnValider->Enabled()) BtnValider->Click();
}

bool SaisirMemo(const String& ATitre, const String& ALibelle, int AGauche, int AHaut,
                int ALongueurMax, String& ATexte, bool AModifiable, const String& AAide,
                bool AEntreeInsereLigne) {
    std::unique_ptr<TFicheMemo> fiche(CreerVXForm<TFicheMemo>(FichePrincipale()));
    fiche->Preparer(ATitre, ALibelle, AGauche, AHaut, ALongueurMax, ATexte, AModifiable, AAide,
                    AEntreeInsereLigne);
    // Called through a copy, so an observer may replace itself with DefinirObservateurFicheMemo
    // while it is running.
    if (const auto observateur = GObservateur) observateur(*fiche);
    if (fiche->ShowModal() != mrOk) return false;
    ATexte = fiche->MemoTexte->GetTexte();
    return true;
}

ObservateurFicheMemo DefinirObservateurFicheMemo(ObservateurFicheMemo AObservateur) {
    return std::exchange(GObservateur, std::move(AObservateur));
}

}  // namespace vx
