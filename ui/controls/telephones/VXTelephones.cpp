/*
 * Edits a set of phone numbers, one line per kind, with the stored numbers kept apart from the
 * lines that show them. Changes made by code update the store and request a layout, which the next
 * Paint carries out by refreshing the lines and then sizing the control. Typing goes the other
 * way: a line's event updates the store without a layout, then the owner is told.
 */
#include "ui/controls/telephones/VXTelephones.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/objects/GardeSortie.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/dpi/ValeursDpi.h"

namespace vx {

TVXTelephonesEdit::TVXTelephonesEdit(TComponent* AOwner) : TVXCustomSkinPanel(AOwner) {
    SetGestionActivation(true);
    for (TypeTelephone& telephone : FTelephones) telephone = TypeTelephone();
    DemanderMiseEnPage();

    FLabel = new TVXLabel(this);
    FLabel->SetParent(this);
    FLabel->SetCaption(ChargerChaineRessource(VXTelephones_RS_Telephones));
    FLabel->SetAlign(alTop);
    FLabel->SetAutoSize(true);

    // The loop index is the kind's value, so FLignes and FTelephones are indexed alike.
    for (int i = 0; i < NombreGenresTelephone; ++i) {
        const auto genre = static_cast<TypeGenreTelephone>(i);
        // The list owns the line; the control is only its parent.
        auto ligne = std::make_unique<TPanelTelephoneEdition>(nullptr, genre);
        ligne->SetNumero(GetNumero(genre));
        ligne->SetIndicatif(GetIndicatif(genre));
        ligne->OnNumeroChanged = [this](TControl* L) {
            LigneNumeroModifie(static_cast<TPanelTelephoneEdition*>(L));
        };
        ligne->OnIndicatifChanged = [this](TControl* L) {
            LigneIndicatifModifie(static_cast<TPanelTelephoneEdition*>(L));
        };
        ligne->SetGestionSMS(genre == TGTMobile && FGestionSMS);
        if (genre == TGTMobile) {
            ligne->SetAccepteSMS(FAccepteSMS);
            ligne->OnAccepteSMSChanged = [this](TControl* L) {
                LigneAccepteSMSModifie(static_cast<TPanelTelephoneEdition*>(L));
            };
        }
        ligne->SetAlign(alTop);
        ligne->SetAlignWithMargins(true);
        ligne->SetMargins({0, 0, 0, 1});
        ligne->SetParent(this);
        // Until this move the slot is null, while the line's handlers are already attached; code
        // reached from them must therefore accept a missing line, as ModifierNumero does.
        FLignes[i] = std::move(ligne);
    }
    // The caption stays above the lines.
    FLabel->SetTop(0);
}

// The lines go first, while the control is still whole.
TVXTelephonesEdit::~TVXTelephonesEdit() {
    for (auto& ligne : FLignes) ligne.reset();
}

const String& TVXTelephonesEdit::GetNumero(TypeGenreTelephone AGenre) const {
    return FTelephones[AGenre].Numero();
}

const String& TVXTelephonesEdit::GetIndicatif(TypeGenreTelephone AGenre) const {
    return FTelephones[AGenre].Indicatif();
}

// A refused number gives false here too: no layout is requested and no conversion error reaches
// the caller, only the line's hint tells of it.
void TVXTelephonesEdit::SetNumero(TypeGenreTelephone AGenre, const String& AValeur) {
    if (ModifierNumero(AGenre, AValeur)) DemanderMiseEnPage();
}

void TVXTelephonesEdit::SetIndicatif(TypeGenreTelephone AGenre, const String& AValeur) {
    if (ModifierIndicatif(AGenre, AValeur)) DemanderMiseEnPage();
}

// Returns true only when a new number was stored.
bool TVXTelephonesEdit::ModifierNumero(TypeGenreTelephone AGenre, const String& AValeur) {
    TPanelTelephoneEdition* ligne = FLignes[AGenre].get();
    // The comparison is made on the reduced value, so text differing only in what ChiffresSeuls
    // drops is no change. The hint is still cleared, since the field may be coming back from a
    // refused number to the stored one.
    if (Type_Telephone::ChiffresSeuls(AValeur) == FTelephones[AGenre].Numero()) {
        if (ligne) ligne->SignalerNumeroRefuse(String());
        return false;
    }
    try {
        FTelephones[AGenre].SetNumero(AValeur);
    } catch (const EConvertError& e) {
        // Cutting digits would store another, plausible number: the stored
        // one stays and the user is told at the field.
        if (ligne) ligne->SignalerNumeroRefuse(e.Message());
        return false;
    }
    if (ligne) ligne->SignalerNumeroRefuse(String());
    return true;
}

bool TVXTelephonesEdit::ModifierIndicatif(TypeGenreTelephone AGenre, const String& AValeur) {
    if (Type_Telephone::ChiffresSeuls(AValeur) == FTelephones[AGenre].Indicatif()) return false;
    FTelephones[AGenre].SetIndicatif(AValeur);
    return true;
}

void TVXTelephonesEdit::SetGenreTelephones(TypeGenresTelephones AValeur) {
    if (AValeur == FGenreTelephones) return;
    FGenreTelephones = AValeur;
    DemanderMiseEnPage();
}

void TVXTelephonesEdit::SetGestionSMS(bool AValeur) {
    if (AValeur == FGestionSMS) return;
    FGestionSMS = AValeur;
    DemanderMiseEnPage();
}

// Several changes before a paint share one layout. Without a handle, or while hidden, only the
// flag is set and the work waits for the first Paint.
void TVXTelephonesEdit::DemanderMiseEnPage() {
    FMiseEnPageDemandee = true;
    if (HandleAllocated() && Visible()) Invalidate();
}

void TVXTelephonesEdit::MettreAJourLignes() {
    // Owner handlers can run during the loop and lead back here. The nested call returns before
    // the guard below exists, so it neither clears the outer call's flag nor turns alignment on
    // too early.
    if (FMiseAJourEnCours) return;
    FMiseAJourEnCours = true;
    // The lines' setters call the owner's handlers: one that fails must not
    // leave the alignment off nor the next update refused.
    DisableAlign();
    TGardeSortie fin([this] {
        FMiseAJourEnCours = false;
        EnableAlign();
    });
    // Top-aligned controls keep their order of position: aligned once all
    // tops are set in kind order, the lines stay in that order.
    int y = FLabel->Height();
    for (int i = 0; i < NombreGenresTelephone; ++i) {
        TPanelTelephoneEdition& ligne = *FLignes[i];
        const TypeGenreTelephone genre = ligne.Genre();
        ligne.SetNumero(GetNumero(genre));
        ligne.SetIndicatif(GetIndicatif(genre));
        const bool visible = FGenreTelephones.Contient(genre);
        // Hidden lines receive the stored values as well, so they are up to date when their kind
        // is shown again.
        ligne.SetVisible(visible);
        // Each refreshes the line, which writes the stored digits into its
        // fields; the line shows the box only when it is the mobile one.
        ligne.SetGestionSMS(FGestionSMS);
        ligne.SetAccepteSMS(FAccepteSMS);
        if (visible) {
            if (EtatContient(csDesigning))
                ligne.SetHeight(VXDPI::LargeurStandardSelonDPIDonne(ligne.CurrentPPI()));
            ligne.SetTop(y);
            y += ligne.Height();
        } else if (EtatContient(csDesigning)) {
            ligne.SetHeight(0);
        }
    }
}

void TVXTelephonesEdit::AjusterTailleControle() {
    int hauteur = FLabel->Height();
    int largeur = 0;
    for (const auto& ligne : FLignes) {
        if (!ligne->Visible()) continue;
        // Margins are added here because alignment leaves room for them: a caption of 15 and two
        // lines of 20 with a bottom margin of 1 give 15 + 21 + 21 = 57.
        hauteur += ligne->Height() + ligne->Margins().Top + ligne->Margins().Bottom;
        largeur = std::max(largeur, ligne->LargeurNecessaire());
    }
    // With no visible line the caption's width is used, so the control does not shrink to nothing.
    if (largeur == 0) largeur = FLabel->Width();
    // Only the dimensions that the parent's alignment leaves free are changed: both for alNone,
    // the height for top or bottom, the width for left or right, and neither for the other
    // alignments.
    switch (Align()) {
        case alNone:
            SetBounds(Left(), Top(), largeur, hauteur);
            break;
        case alTop:
        case alBottom:
            SetBounds(Left(), Top(), Width(), hauteur);
            break;
        case alLeft:
        case alRight:
            SetBounds(Left(), Top(), largeur, Height());
            break;
        default:
            break;
    }
}

void TVXTelephonesEdit::ChangeScale(int AM, int AD) {
    TVXCustomSkinPanel::ChangeScale(AM, AD);
    MettreAJourLignes();
}

void TVXTelephonesEdit::Paint() {
    TVXCustomSkinPanel::Paint();
    if (!FMiseEnPageDemandee) return;
    // Lowered before the work, so that a request made by a handler during the layout stays
    // recorded for a later Paint.
    FMiseEnPageDemandee = false;
    MettreAJourLignes();
    AjusterTailleControle();
}

void TVXTelephonesEdit::LigneNumeroModifie(TPanelTelephoneEdition* ALigne) {
    // Typing stores the digits without a layout: the field already shows them.
    ModifierNumero(ALigne->Genre(), ALigne->GetNumero());
    // The owner gets the line's own text, even when ModifierNumero refused it and the store kept
    // the previous number.
    if (NumeroDuGenreChanged) NumeroDuGenreChanged(ALigne->Genre(), ALigne->GetNumero());
}

void TVXTelephonesEdit::LigneIndicatifModifie(TPanelTelephoneEdition* ALigne) {
    // The result is ignored because the field already shows what was typed; the owner is told even
    // when the stored prefix did not change.
    ModifierIndicatif(ALigne->Genre(), ALigne->GetIndicatif());
    if (IndicatifDuGenreChanged) IndicatifDuGenreChanged(ALigne->Genre(), ALigne->GetIndicatif());
}

void TVXTelephonesEdit::LigneAccepteSMSModifie(TPanelTelephoneEdition* ALigne) {
    // Stored before the event, so a layout that the handler triggers writes the new consent to the
    // lines and not the old one.
    FAccepteSMS = ALigne->GetAccepteSMS();
    if (AccepteSMSChanged) AccepteSMSChanged(FAccepteSMS);
}

}  // namespace vx
