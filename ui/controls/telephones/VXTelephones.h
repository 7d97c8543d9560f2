#pragma once
// TVXTelephonesEdit: the editor of a contact's phone numbers, one line per
// kind of phone (landline, mobile, office, fax) under the caption
// "Téléphones"; only the kinds of GenreTelephones show.
//
// Values: the control stores each kind's prefix and number as digits only
// (TypeTelephone). SetNumero and SetIndicatif store a value and, when the
// digits changed, ask for a layout; the user's typing stores the digits
// without one. A number longer than a phone record takes is refused: the
// stored number stays, and the number field's hint tells why.
//
// Events: NumeroDuGenreChanged and IndicatifDuGenreChanged carry the kind
// and the field's text as typed (read GetNumero / GetIndicatif for the
// digits); they also come when a layout writes given values into the
// fields. AccepteSMSChanged comes only from a click in the mobile line's
// "SMS" box (GestionSMS on).
//
// Layout: all four lines live as long as the control; a layout, done at
// the next paint, shows the chosen lines in kind order under the caption
// and sizes the control to them by its Align: alNone both ways, alTop and
// alBottom the height, alLeft and alRight the width.
//
//   auto* tel = new TVXTelephonesEdit(fiche);
//   tel->SetParent(fiche);
//   tel->SetGestionSMS(true);
//   tel->NumeroDuGenreChanged = [&](TypeGenreTelephone G, const String&) {
//       contact.Telephone(G).SetNumero(tel->GetNumero(G));
//   };
//   tel->SetNumero(TGTMobile, contact.Telephone(TGTMobile).Numero());

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/values/Type_Telephone.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/telephones/PanelTelephoneEdition.h"

namespace vx {

class TVXLabel;

VX_RESOURCESTRING(VXTelephones_RS_Telephones, u"Téléphones");

using TypeGenresTelephones = EnsembleEnum<TypeGenreTelephone>;
inline constexpr int NombreGenresTelephone = TGTFax + 1;

using TProcedureNumeroDuGenreChanged =
    std::function<void(TypeGenreTelephone AGenre, const String& AValeur)>;
using TProcedureIndicatifDuGenreChanged =
    std::function<void(TypeGenreTelephone AGenre, const String& AValeur)>;
using TProcedureAccepteSMSChanged = std::function<void(bool AAccepteSMS)>;

class TVXTelephonesEdit : public TVXCustomSkinPanel {
public:
    explicit TVXTelephonesEdit(TComponent* AOwner);
    ~TVXTelephonesEdit() override;

    // The stored values of a kind, digits only.
    const String& GetNumero(TypeGenreTelephone AGenre) const;
    const String& GetIndicatif(TypeGenreTelephone AGenre) const;
    void SetNumero(TypeGenreTelephone AGenre, const String& AValeur);
    void SetIndicatif(TypeGenreTelephone AGenre, const String& AValeur);
    // Store the value when its digits differ from the stored ones; True
    // when they did. A number refused for its length stores nothing.
    bool ModifierNumero(TypeGenreTelephone AGenre, const String& AValeur);
    bool ModifierIndicatif(TypeGenreTelephone AGenre, const String& AValeur);

    TypeGenresTelephones GenreTelephones() const { return FGenreTelephones; }
    void SetGenreTelephones(TypeGenresTelephones AValeur);
    bool GestionSMS() const { return FGestionSMS; }
    void SetGestionSMS(bool AValeur);
    // The consent, changed only by a click in the box.
    bool AccepteSMS() const { return FAccepteSMS; }

    // A layout at the next paint.
    void DemanderMiseEnPage();
    bool MiseEnPageDemandee() const { return FMiseEnPageDemandee; }
    // The lines take the stored values, the chosen lines show in order.
    void MettreAJourLignes();

    TVXLabel* Libelle() const { return FLabel; }
    TPanelTelephoneEdition* Ligne(TypeGenreTelephone AGenre) const { return FLignes[AGenre].get(); }

    TProcedureNumeroDuGenreChanged NumeroDuGenreChanged;
    TProcedureIndicatifDuGenreChanged IndicatifDuGenreChanged;
    TProcedureAccepteSMSChanged AccepteSMSChanged;

    void ChangeScale(int AM, int AD) override;

protected:
    void Paint() override;

private:
    void LigneNumeroModifie(TPanelTelephoneEdition* ALigne);
    void LigneIndicatifModifie(TPanelTelephoneEdition* ALigne);
    void LigneAccepteSMSModifie(TPanelTelephoneEdition* ALigne);
    // The size the visible lines need, set by Align.
    void AjusterTailleControle();

    bool FGestionSMS = false;
    bool FAccepteSMS = false;
    TVXLabel* FLabel = nullptr;  // owned as a component of the control
    bool FMiseAJourEnCours = false;
    std::array<TypeTelephone, NombreGenresTelephone> FTelephones;
    bool FMiseEnPageDemandee = true;
    std::array<std::unique_ptr<TPanelTelephoneEdition>, NombreGenresTelephone> FLignes;
    TypeGenresTelephones FGenreTelephones{TGTFixe, TGTMobile, TGTBureau};
};

}  // namespace vx
