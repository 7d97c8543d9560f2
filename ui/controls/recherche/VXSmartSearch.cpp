#include "ui/controls/recherche/VXSmartSearch.h"

#include <algorithm>
#include <utility>

#include "foundation/text/ChainesBase.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/recherche/VXListBoxForm.h"
#include "ui/controls/styles/CrochetsSaisies.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/window/Touches.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochet{u"TVXSmartSearch", kCrochetStyleEdition};

// Raises a flag for its own scope, put back however the scope ends.
class TDrapeauLeve {
public:
    explicit TDrapeauLeve(bool& ADrapeau)
        : FDrapeau(ADrapeau), FAvant(std::exchange(ADrapeau, true)) {}
    ~TDrapeauLeve() { FDrapeau = FAvant; }
    TDrapeauLeve(const TDrapeauLeve&) = delete;
    TDrapeauLeve& operator=(const TDrapeauLeve&) = delete;

private:
    bool& FDrapeau;
    bool FAvant;
};

}  // namespace

TVXSmartSearch::TVXSmartSearch(TComponent* AOwner) : TVXEdit(AOwner) {
    FListe = std::make_unique<TVXListBoxForm>(this, ComparerResultatsParDefaut);
    AppliquerBouton();
}

TVXSmartSearch::~TVXSmartSearch() {
    // The drop-down reads the edit while it goes: it goes first.
    FListe.reset();
}

HRESULT TVXSmartSearch::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IAccesSmartSearch::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IAccesSmartSearch*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// Items.

void TVXSmartSearch::DebutMajElements() {
    FListe->Items().OublierNormalises();
}

void TVXSmartSearch::ViderElements() {
    FListe->Items().Vider();
}

void TVXSmartSearch::FinMajElements() {
    FListe->Items().OublierNormalises();
}

void TVXSmartSearch::AjouterElement(const String& AString, TObject* AObject) {
    FListe->Items().Ajouter(AString, AObject);
}

// Searching.

void TVXSmartSearch::LancerRecherche() {
    if ((ComponentState() & csDesigning) == 0) {
        if (Parent()) HandleNeeded();
        if (HandleAllocated()) PostMessage(Handle(), WM_LANCER_RECHERCHE, 0, 0);
    }
    MettreAJourBouton();
}

void TVXSmartSearch::SurRecherche() {
    const String texte = Text();
    if (Trim(FDernierTexte).empty() && Trim(texte).empty() && !FAutoComplete) return;
    const int curseur = SelStart();
    FDernierTexte = texte;
    Declencher(OnUpdateValueNeeded, this, texte);
    FListe->Rechercher(Text());
    SetSel(curseur, 0);
    Declencher(OnSearchDone, this, Text(), std::as_const(*FListe).Results());
}

void TVXSmartSearch::Change() {
    if (!FChangementInterne)
        LancerRecherche();
    else
        MettreAJourBouton();
}

void TVXSmartSearch::SetTexteSansRecherche(const String& AText) {
    const TDrapeauLeve interne(FChangementInterne);
    SetText(AText);
}

// The drop-down.

bool TVXSmartSearch::ListeAffichee() const {
    return FListe->Visible();
}

void TVXSmartSearch::FermerListe(bool AValider) {
    if (!ListeAffichee()) return;
    FListe->MasquerListe();
    FListe->SetSourisDansListe(false);
    if (AValider) Valider();
}

void TVXSmartSearch::Valider() {
    if (!FAutoComplete) {
        PrendreSelection();
        return;
    }
    FListe->ListBox()->Clear();
    // The space makes a change, whose search starts from the whole text.
    if (!Text().empty()) SetText(Text() + u" ");
    CurseurALaFin();
}

void TVXSmartSearch::PrendreSelection() {
    TVXListBox* l = FListe->ListBox();
    const int i = l->ItemIndex();
    if (i < 0 || i >= l->Count()) {
        FTexteSelectionne.clear();
        FObjetSelectionne = nullptr;
    } else {
        if (!FAutoComplete) SetTexteSansRecherche(l->Item(i));
        FTexteSelectionne = Text();
        FObjetSelectionne = static_cast<TObject*>(l->Objet(i));
    }
    CurseurALaFin();
    Declencher(OnItemSelected, this);
}

void TVXSmartSearch::SurSelection(WPARAM APrise, LPARAM AIndex) {
    if (AIndex >= 0) {
        FListe->PlacerListe();
        if (FAutoComplete && APrise == 1) PrendreSelection();
    } else if (AIndex == -1) {
        if (FAutoComplete && APrise == 1) PrendreSelection();
    } else if (AIndex == -2) {
        int hauteurApercu = 0;
        Declencher(OnDropDownChange, this, String(), nullptr, nullptr, hauteurApercu);
        PrendreSelection();
    }
}

void TVXSmartSearch::DeplacerSelection(int AIndex) {
    FListe->PosterSelection(1, AIndex);
}

void TVXSmartSearch::CurseurALaFin() {
    SetSel(static_cast<int>(Text().size()), 0);
}

// Side button.

void TVXSmartSearch::SetDropDownItemHeight(int A) {
    FDropDownItemHeight = std::max(16, A);
}

void TVXSmartSearch::SetShowResetButton(bool A) {
    FShowResetButton = A;
    AppliquerBouton();
}

void TVXSmartSearch::SetAlwaysShowButton(bool A) {
    FAlwaysShowButton = A;
    AppliquerBouton();
}

void TVXSmartSearch::AppliquerBouton() {
    if (FShowResetButton)
        DefinirZoneInfo(String(1, kGlypheReinitialiser), clNone);
    else
        EffacerZoneInfo();
}

bool TVXSmartSearch::ActiverBouton() {
    return FShowResetButton && (FAlwaysShowButton || !Text().empty());
}

void TVXSmartSearch::MettreAJourBouton() {
    if (HandleAllocated()) VXComCtrls::RecalculerCadre(this);
}

void TVXSmartSearch::BoutonEnfonce() {
    // A hidden button takes no press.
    if (!ActiverBouton()) return;
    if (!TexteIndicatif().empty()) SetSel(0, 0);
    SetText(String());
    FDernierTexte.clear();
    FermerListe(false);
    if (!OnSearchDone) return;
    FListe->Results().Clear();
    FListe->ListBox()->Clear();
    Declencher(OnSearchDone, this, String(), std::as_const(*FListe).Results());
}

void TVXSmartSearch::RelachementZoneInfo() {
    TVXEdit::RelachementZoneInfo();
    Declencher(OnButtonUp, this);
}

// Keys and messages.

void TVXSmartSearch::KeyDown(WORD& AKey, TShiftState AShift) {
    const bool affichee = ListeAffichee();
    TVXListBox* l = FListe->ListBox();
    const int index = l->ItemIndex(), nombre = l->Count();
    switch (AKey) {
        case VK_RETURN:
            AKey = 0;
            if (affichee) FermerListe(true);
            return;
        case VK_ESCAPE:
            if (!affichee) break;
            AKey = 0;
            CurseurALaFin();
            FermerListe(false);
            return;
        case VK_PRIOR:
            AKey = 0;
            if (affichee && nombre > 0) DeplacerSelection(std::max(index - FMaxResults, 0));
            return;
        case VK_NEXT:
            AKey = 0;
            if (affichee && nombre > 0)
                DeplacerSelection(std::min(index + FMaxResults, nombre - 1));
            return;
        case VK_UP:
            AKey = 0;
            if (!affichee) return;
            if (index < 1)
                FermerListe(false);
            else
                DeplacerSelection(index - 1);
            return;
        case VK_DOWN:
            if (!FAcceptDropDown) break;
            AKey = 0;
            if (affichee) {
                if (index + 1 < nombre) DeplacerSelection(index + 1);
            } else if (nombre > 0) {
                FListe->AfficherListe();
            }
            return;
        default:
            break;
    }
    TVXEdit::KeyDown(AKey, AShift);
}

void TVXSmartSearch::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_LANCER_RECHERCHE:
            SurRecherche();
            return;
        case WM_SELECTION_EDITION:
            SurSelection(AMessage.WParam, AMessage.LParam);
            return;
        case WM_FOCUS_EDITION_PERDU:
            if (!FListe->Focused() && !FListe->SourisDansListe()) FermerListe(false);
            return;
        case WM_CONTEXTMENU:
            return;  // no context menu over the search
        case CM_TEXTCHANGED:
            Change();
            break;
        case WM_CANCELMODE:
        case CM_CANCELMODE:
            TVXEdit::Dispatch(AMessage);
            FermerListe(false);
            return;
        case WM_KILLFOCUS:
            TVXEdit::Dispatch(AMessage);
            if (HandleAllocated() && (ComponentState() & csDestroying) == 0)
                PostMessage(Handle(), WM_FOCUS_EDITION_PERDU, 0, 0);
            return;
        default:
            break;
    }
    TVXEdit::Dispatch(AMessage);
}

}  // namespace vx
