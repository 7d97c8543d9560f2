/*
 * Lets the user edit one typed value in a dialog and writes it back only when the entry is
 * accepted. Initialiser picks the editing control for the kind, loads the value into it and sizes
 * the frame; Lire later does the reverse from the same control, relying on the kind, names, offset
 * and size that Initialiser stored. CreerBoiteSaisieValeur wraps the frame in a box with Cancel
 * and OK, SaisirValeur shows it modally and calls Lire after OK, and SaisirValeurProp derives the
 * kind from the value's own type. The options registry reaches all this through a small adapter
 * class.
 */
#include "ui/forms/messagesskin/FrameDeSaisieDiverse.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/methodes/EncodageSetOf.h"
#include "serialisation/options/OptionsWrapper.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/calendrier/EditionDateCalendrier.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// The most the frame asks for in height; a longer list of check boxes is reached through the
// scroll box.
constexpr int kHauteurMax = 800;
constexpr int kMarge = 8;

// Gives a new field its name, parent and common place, hidden. The fields overlap at the same
// spot, which works because Initialiser shows one of them at most.
template <class T>
T* Placer(T* AControle, TWinControl* AParent, StringView ANom) {
    AControle->SetName(String(ANom));
    AControle->SetParent(AParent);
    AControle->SetBounds(kMarge, kMarge, 300, 22);
    AControle->SetVisible(false);
    return AControle;
}

// Turns the raw bytes of a set into a set of elements: element i is bit i % 8 of byte i / 8, so
// element 10 is bit 2 of byte 1. Elements past ATaille bytes are ignored.
TypeSetOfByte VersEnsemble(const TypeByteSet& AOctets, std::int32_t ATaille) {
    TypeSetOfByte e;
    // The clamp keeps the byte index inside the 32 bytes of the array: a size of 4 scans elements
    // 0 to 31, a negative size scans none.
    const int n = std::clamp(ATaille, 0, 32) * 8;
    for (int i = 0; i < n; ++i)
        if (AOctets[i / 8] & (1u << (i % 8))) e.Inclure(static_cast<std::uint8_t>(i));
    return e;
}

// Only the ATaille first bytes of a set are written, the others zeroed.
TypeValeurProp DepuisEnsemble(const TypeSetOfByte& AEnsemble, std::int32_t ATaille) {
    TypeValeurProp v;
    v.TypeProp = TypeTypeProp::tvSet;
    v.VSet = {};
    const int n = std::clamp(ATaille, 0, 32) * 8;
    for (int i = 0; i < n; ++i)
        if (AEnsemble.Contient(static_cast<std::uint8_t>(i)))
            v.VSet[i / 8] = static_cast<Octet>(v.VSet[i / 8] | (1u << (i % 8)));
    return v;
}

}  // namespace

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(TComponent* AOwner) : TVXSkinFrame(AOwner) {
    SetBounds(0, 0, 320, 120);
    FPanelScrollBox = new TVXSkinPanel(this);
    FPanelScrollBox->SetName(u"PanelScrollBox");
    FPanelScrollBox->SetParent(this);
    FPanelScrollBox->SetAlign(alClient);
    FScrollBoxSaisie = new TVXScrollBox(this);
    FScrollBoxSaisie->SetName(u"ScrollBoxSaisie");
    FScrollBoxSaisie->SetParent(FPanelScrollBox);
    FScrollBoxSaisie->SetAlign(alClient);
    FCombo = Placer(new TVXComboBox(this), FScrollBoxSaisie, u"ComboSaisie");
    FCombo->SetStyle(csDropDownList);
    FChaine = Placer(new TVXEdit(this), FScrollBoxSaisie, u"EditChaine");
    FNumerique = Placer(new TVXNumericEdit(this), FScrollBoxSaisie, u"EditNumerique");
    FDate = Placer(new TVXEditDateCalendar(this), FScrollBoxSaisie, u"EditDate");
    // Only the text and number fields answer Enter through this handler; the list and the date
    // field are not wired to it.
    auto entree = [this](TControl* s, WORD& k, TShiftState e) { Entree(s, k, e); };
    FChaine->OnKeyUp = entree;
    FNumerique->OnKeyUp = entree;
}

TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() = default;

// Enter clicks the OK button of the box around the frame, so it takes the same path as the mouse.
// Nothing happens when the frame is in no box or the box has no OK button.
void TFrameDeSaisieDiverse::Entree(TControl*, WORD& AKey, TShiftState) {
    if (AKey != VK_RETURN) return;
    if (auto* boite = TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(this))
        if (TVXButton* ok = boite->Bouton(VXBOK)) ok->Click();
}

// Prepares the frame for one value and may be called again for another: what the former call
// created or showed is removed first. The arguments are kept because Lire has to undo the same
// mapping from value to position.
void TFrameDeSaisieDiverse::Initialiser(TypeSaisieDiverse AGenre, const TypeValeurProp& AValeur,
                                        const std::vector<String>& ANoms, std::int32_t ADecalage,
                                        std::int32_t ATaille) {
    FGenre = AGenre;
    FNoms = ANoms;
    FDecalage = ADecalage;
    FTaille = ATaille;
    // The check boxes exist only for a set with names, so they are rebuilt on each call, while the
    // four fixed fields are merely hidden.
    for (TVXCheckBox* c : FCases) delete c;
    FCases.clear();
    for (TControl* c : {static_cast<TControl*>(FCombo), static_cast<TControl*>(FChaine),
                        static_cast<TControl*>(FNumerique), static_cast<TControl*>(FDate)})
        c->SetVisible(false);
    const bool avecNoms = !FNoms.empty();
    FFocus = nullptr;
    int hauteur = 0;
    // Shows the chosen field, makes it the one to focus and derives the frame's height from its
    // bottom edge: a field at top 8 and 22 high gives 8 + 22 + 8 = 38.
    auto montrer = [&](TControl* AControle) {
        AControle->SetVisible(true);
        FFocus = AControle;
        hauteur = AControle->Top() + AControle->Height() + kMarge;
    };
    // APosition is an index into FNoms, not the value. With an offset of 1, the Integer 2 selects
    // position 1, and Lire adds the offset back to get 2.
    auto liste = [&](int APosition) {
        FCombo->Clear();
        for (const String& n : FNoms) FCombo->Add(n);
        FCombo->SetItemIndex(APosition);
        montrer(FCombo);
    };
    // The same numeric field serves whole numbers and doubles, so its value type has to be set on
    // every call, or it would keep that of the previous value.
    auto entier = [&](double AValeur, TypeValueType AType) {
        FNumerique->SetValueType(AType);
        FNumerique->SetValueSansEvenement(AValeur);
        montrer(FNumerique);
    };
    auto texte = [&](String ATexte) {
        FChaine->SetText(std::move(ATexte));
        montrer(FChaine);
    };
    switch (AGenre) {
        case kSaisieInteger:
            if (avecNoms)
                liste(AValeur.VInteger - ADecalage);
            else
                entier(AValeur.VInteger, vtInteger);
            break;
        // A Cardinal's position in the list is the value itself; ADecalage is not applied here,
        // nor in Lire.
        case kSaisieCardinal:
            if (avecNoms)
                liste(static_cast<int>(AValeur.VCardinal));
            else
                entier(AValeur.VCardinal, vtInteger);
            break;
        // An Int64 goes through text because the numeric field is given a double, which cannot
        // hold every integer beyond 2^53 exactly.
        case kSaisieInt64:
            texte(IntToStr(AValeur.VInt64));
            break;
        case kSaisieDouble:
            entier(AValeur.VDouble, vtFloat);
            break;
        case kSaisieString:
            texte(AValeur.VersString());
            break;
        case kSaisieSet: {
            const TypeSetOfByte e = VersEnsemble(AValeur.VSet, ATaille);
            // Without names the whole set is edited as one line of text, and the break leaves the
            // switch before any check box is made.
            if (!avecNoms) {
                String s;
                TEncodageSetOf::EncoderSetOfEnCHaine(s, e);
                texte(s);
                break;
            }
            for (std::size_t i = 0; i < FNoms.size(); ++i) {
                auto* c = new TVXCheckBox(this);
                c->SetParent(FScrollBoxSaisie);
                c->SetCaption(FNoms[i]);
                c->SetAlign(alTop);
                c->SetAlignWithMargins(true);
                // The range is tested before the cast to a byte: with an offset of 250, position 6
                // is element 256, which the cast would turn into 0 and so show the state of
                // another element.
                const int element = static_cast<int>(i) + ADecalage;
                c->SetChecked(element >= 0 && element <= 255 &&
                              e.Contient(static_cast<std::uint8_t>(element)));
                FCases.push_back(c);
                // Each check box adds its own height plus 16 pixels for the space above and below
                // it.
                hauteur += c->Height() + 2 * kMarge;
            }
            if (!FCases.empty()) FFocus = FCases.front();
            break;
        }
        case kSaisieDate:
            FDate->SetDateSansEvenement(AValeur.VTDateTime);
            montrer(FDate);
            break;
        default:
            break;
    }
    // An unknown kind shows no field: the height asked is then 0 and ControleFocus returns null.
    SetHeight(std::min(kHauteurMax, hauteur));
}

// Reads the control that Initialiser showed. AValeur is assigned only once the entry has been
// converted, so each return of false leaves it as it was.
bool TFrameDeSaisieDiverse::Lire(TypeValeurProp& AValeur) const {
    const bool avecNoms = !FNoms.empty();
    switch (FGenre) {
        case kSaisieInteger: {
            // The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
            if (!avecNoms) {
                AValeur = TypeValeurProp::DepuisInteger(
                    static_cast<std::int32_t>(std::trunc(FNumerique->Value())));
                return true;
            }
            // Both tests are needed: with no selection the index is -1, and an offset of 1 would
            // make it 0, which passes for a valid value. A negative result is refused too, though
            // the numeric field accepts negative Integers.
            const int v = FCombo->ItemIndex() + FDecalage;
            if (FCombo->ItemIndex() < 0 || v < 0) return false;
            AValeur = TypeValeurProp::DepuisInteger(v);
            return true;
        }
        case kSaisieCardinal: {
            if (!avecNoms) {
                const double v = std::trunc(FNumerique->Value());
                // Tested after the truncation, so -0.5 reads as 0 while -1 is refused.
                if (v < 0) return false;
                AValeur = TypeValeurProp::DepuisCardinal(static_cast<std::uint32_t>(v));
                return true;
            }
            if (FCombo->ItemIndex() < 0) return false;
            AValeur =
                TypeValeurProp::DepuisCardinal(static_cast<std::uint32_t>(FCombo->ItemIndex()));
            return true;
        }
        case kSaisieInt64: {
            std::int64_t v = 0;
            if (!TryStrToInt64(FChaine->Text(), v)) return false;
            AValeur = TypeValeurProp::DepuisInt64(v);
            return true;
        }
        case kSaisieDouble:
            AValeur = TypeValeurProp::DepuisDouble(FNumerique->Value());
            return true;
        case kSaisieString:
            AValeur = TypeValeurProp::DepuisString(FChaine->Text());
            return true;
        case kSaisieSet: {
            // A set without a single byte can hold no element, so there is nothing to read.
            if (FTaille < 1) return false;
            TypeSetOfByte e;
            if (avecNoms) {
                // The loop mirrors the one in Initialiser: the position in FCases plus the offset
                // is the element, and positions outside 0 to 255 are skipped.
                for (std::size_t i = 0; i < FCases.size(); ++i) {
                    const int element = static_cast<int>(i) + FDecalage;
                    if (FCases[i]->Checked() && element >= 0 && element <= 255)
                        e.Inclure(static_cast<std::uint8_t>(element));
                }
            } else if (!TEncodageSetOf::DecoderChaineEnSetOf(FChaine->Text(), e)) {
                return false;
            }
            // Elements past FTaille bytes are dropped here: with a size of 1, a checked element 9
            // does not reach the value.
            AValeur = DepuisEnsemble(e, FTaille);
            return true;
        }
        case kSaisieDate:
            AValeur = TypeValeurProp::DepuisTDateTime(FDate->Date());
            return true;
        default:
            return false;
    }
}

TBoiteSaisieValeur CreerBoiteSaisieValeur(TComponent* AOwner, const TypeValeurProp& AValeur,
                                          StringView ACaption, TypeSaisieDiverse AGenre,
                                          const std::vector<String>& ANoms, std::int32_t ADecalage,
                                          std::int32_t ATaille) {
    // The frame is filled before the box is made, so the box receives it with its height already
    // set.
    auto* frame = new TFrameDeSaisieDiverse(nullptr);
    frame->Initialiser(AGenre, AValeur, ANoms, ADecalage, ATaille);
    auto* boite = CreerVXForm<TVXBoiteDeDialogueGenerale>(AOwner, TVXBDBoutons{VXBCancel, VXBOK},
                                                          ACaption, frame);
    frame->SetAlign(alClient);
    // The field takes the focus as the box comes up.
    if (auto* focus = dynamic_cast<TWinControl*>(frame->ControleFocus()))
        if (focus->Visible()) boite->SetActiveControl(focus);
    return {boite, frame};
}

bool SaisirValeur(TypeValeurProp& AValeur, StringView ACaption, TControl* ACentrerSur,
                  TypeSaisieDiverse AGenre, const std::vector<String>& ANoms,
                  std::int32_t ADecalage, std::int32_t ATaille) {
    // The box is owned by the main form but freed here, at the end of the call, whatever the
    // answer.
    const TBoiteSaisieValeur saisie = CreerBoiteSaisieValeur(FormePrincipale(), AValeur, ACaption,
                                                             AGenre, ANoms, ADecalage, ATaille);
    std::unique_ptr<TVXBoiteDeDialogueGenerale> boite(saisie.Boite);
    TFrameDeSaisieDiverse* frame = saisie.Frame;
    if (ACentrerSur) {
        // A position asked in code, and no centring on the owner when the
        // box shows, which would move it again.
        const TRect r = VXUtilitairesAffichage::GetRectEcran(ACentrerSur);
        // Centred on the control's screen rectangle: for one from 100 to 500 and a box 200 wide,
        // the left edge is 100 + (400 - 200) / 2 = 200.
        boite->SetPosition(poDesigned);
        boite->SetPositionEcran({r.Left + (r.Right - r.Left - boite->Width()) / 2,
                                 r.Top + (r.Bottom - r.Top - boite->Height()) / 2});
    }
    boite->Afficher(true);
    // Any answer other than OK leaves AValeur unchanged.
    if (TVXCustomBoiteDeDialogue::BoutonVersModalResult(boite->BoutonClique()) != mrOk)
        return false;
    // The frame is read while the box still exists, since it is freed with the box on return.
    return frame->Lire(AValeur);
}

bool SaisirValeurProp(TypeValeurProp& AProp, StringView ACaption, TControl* ACentrerSur,
                      const std::vector<String>& ANoms, std::int32_t ADecalage) {
    TypeSaisieDiverse genre;
    switch (AProp.TypeProp) {
        case TypeTypeProp::tvInteger:
            genre = kSaisieInteger;
            break;
        case TypeTypeProp::tvCardinal:
            genre = kSaisieCardinal;
            break;
        case TypeTypeProp::tvInt64:
            genre = kSaisieInt64;
            break;
        case TypeTypeProp::tvDouble:
            genre = kSaisieDouble;
            break;
        case TypeTypeProp::tvString:
            genre = kSaisieString;
            break;
        case TypeTypeProp::tvSet:
            genre = kSaisieSet;
            break;
        case TypeTypeProp::tvTDateTime:
            genre = kSaisieDate;
            break;
        default:
            return false;
    }
    // 32 bytes cover all 256 possible elements, so no element of a property's set is cut off.
    return SaisirValeur(AProp, ACaption, ACentrerSur, genre, ANoms, ADecalage, 32);
}

namespace {

// Adapter that lets the options code ask for an entry through an interface, without knowing the
// dialogs.
class TOptionSaisiesDiversesSkin : public Implements<TObjetInterfacable, IOptionSaisiesDiverses> {
public:
    bool SaisirValeur(TypeValeurProp& AValeur, const String& ACaption, TObject* AParent,
                      const TypeListe<String>& AListeEnum, std::int32_t AMinEnum) override {
        // A parent that is null or not a control becomes null here, and the box is then not
        // centred on anything.
        return SaisirValeurProp(AValeur, ACaption, dynamic_cast<TControl*>(AParent),
                                AListeEnum.Items(), AMinEnum);
    }
};

}  // namespace

void InscrireSaisiesDiverses(TOptionsWrapper& AOptions) {
    AOptions.SetOptionSaisiesDiverses(Creer<TOptionSaisiesDiversesSkin>());
}

}  // namespace vx
