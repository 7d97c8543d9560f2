#pragma once
// TFrameDeSaisieDiverse: the entry of one value of one of seven kinds in a
// message box, for the options editor and the developer tools:
//
//   TypeValeurProp v = TypeValeurProp::DepuisInteger(2);
//   if (SaisirValeur(v, u"Niveau", nullptr, kSaisieInteger, noms, 1, 4)) ...
//
// The kinds and what edits them: 0 Integer and 1 Cardinal (a list of the
// names when there are any, position 0 being ADecalage for an Integer,
// else an integer field), 2 Int64 (text), 3 Double (number field), 4
// string (text), 5 a set of ATaille bytes (a check box per name, element
// = position + ADecalage, else its text such as "[1..3,5]"), 6 a date.
// The value travels as a property value of the matching type (a set as
// tvSet).

#include <cstdint>
#include <vector>

#include "serialisation/proprietes/ValeurProp.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TVXBoiteDeDialogueGenerale;
class TVXScrollBox;
class TVXSkinPanel;
class TVXComboBox;
class TVXEdit;
class TVXNumericEdit;
class TVXEditDateCalendar;
class TVXCheckBox;
class TOptionsWrapper;

using TypeSaisieDiverse = std::uint8_t;
inline constexpr TypeSaisieDiverse kSaisieInteger = 0, kSaisieCardinal = 1, kSaisieInt64 = 2,
                                   kSaisieDouble = 3, kSaisieString = 4, kSaisieSet = 5,
                                   kSaisieDate = 6;

class TFrameDeSaisieDiverse : public TVXSkinFrame {
public:
    explicit TFrameDeSaisieDiverse(TComponent* AOwner);
    ~TFrameDeSaisieDiverse() override;

    void Initialiser(TypeSaisieDiverse AGenre, const TypeValeurProp& AValeur,
                     const std::vector<String>& ANoms, std::int32_t ADecalage,
                     std::int32_t ATaille);
    // False, AValeur untouched, when the entry cannot be read as its kind.
    bool Lire(TypeValeurProp& AValeur) const;

    TVXComboBox* ComboSaisie() const { return FCombo; }
    TVXEdit* EditChaine() const { return FChaine; }
    TVXNumericEdit* EditNumerique() const { return FNumerique; }
    TVXEditDateCalendar* EditDate() const { return FDate; }
    const std::vector<TVXCheckBox*>& CheckBoxes() const { return FCases; }
    TControl* ControleFocus() const { return FFocus; }

private:
    void Entree(TControl* ASender, WORD& AKey, TShiftState AShift);

    TypeSaisieDiverse FGenre = kSaisieInteger;
    std::vector<String> FNoms;
    std::int32_t FDecalage = 0;
    std::int32_t FTaille = 0;
    TControl* FFocus = nullptr;
    std::vector<TVXCheckBox*> FCases;
    TVXSkinPanel* FPanelScrollBox;
    TVXScrollBox* FScrollBoxSaisie;
    TVXComboBox* FCombo;
    TVXEdit* FChaine;
    TVXNumericEdit* FNumerique;
    TVXEditDateCalendar* FDate;
};

// The box with Cancel and OK that edits AValeur, owned by AOwner, not
// shown; Frame reads the entry once the box is answered.
struct TBoiteSaisieValeur {
    TVXBoiteDeDialogueGenerale* Boite;
    TFrameDeSaisieDiverse* Frame;
};
TBoiteSaisieValeur CreerBoiteSaisieValeur(TComponent* AOwner, const TypeValeurProp& AValeur,
                                          StringView ACaption, TypeSaisieDiverse AGenre,
                                          const std::vector<String>& ANoms, std::int32_t ADecalage,
                                          std::int32_t ATaille);
// Edits AValeur in a box with Cancel and OK; True when OK closed it and
// the entry was read (AValeur then holds it).
bool SaisirValeur(TypeValeurProp& AValeur, StringView ACaption, TControl* ACentrerSur,
                  TypeSaisieDiverse AGenre, const std::vector<String>& ANoms,
                  std::int32_t ADecalage, std::int32_t ATaille);
// The kind from the property's own type (a set of 32 bytes); False at once
// for a type that has no entry (Boolean, trees, blobs).
bool SaisirValeurProp(TypeValeurProp& AProp, StringView ACaption, TControl* ACentrerSur,
                      const std::vector<String>& ANoms, std::int32_t ADecalage);

// Gives the options registry (and each wrapper made after) this entry for
// the values it edits.
void InscrireSaisiesDiverses(TOptionsWrapper& AOptions);

}  // namespace vx
