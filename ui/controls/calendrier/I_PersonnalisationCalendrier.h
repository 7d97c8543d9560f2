#pragma once
// What the month calendar and the date edit share: the days of the week,
// how the month list is filled, the restrictions a caller puts on the days
// (IGestionCalendrier, implemented by both), and the optional
// personalisation that marks days and adjusts the look.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/core/DateTime.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Police.h"

namespace vx {

// Sunday first, as the locale numbers the days (1 = Sunday).
enum TbsDaysOfWeek : std::uint8_t { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
using TbsDaysOfWeeks = EnsembleEnum<TbsDaysOfWeek>;

// The month list: the months of the year shown, or every month from the
// lower to the upper bound with its year (then there is no year field).
enum TypeModeAffichageMois : std::uint8_t { MAM_AnneeCivile, MAM_TousEntreMinEtMax };

// How a marked day is drawn.
struct TypeStyleDateMarquees {
    TFontStyles Style{};
    TColor CouleurPolice = clNone;
    TColor CouleurCadre = clNone;
    std::uint16_t Bordure = 0;  // the cell's border width
};

// The style a personalisation starts from.
inline constexpr TypeStyleDateMarquees StyleDateMarqueesDefaut{
    {}, TColor(0x776E6B), TColor(0xC5C5C5), 1};

// Marked days by day (the integer part of the date).
using TypeDatesMarquees = std::map<TDateTime, TypeStyleDateMarquees>;

// The days a caller forbids. Implemented by controls, found on them with
// dynamic_cast as the other control interfaces are.
class IGestionCalendrier {
public:
    static constexpr TGUID IID = Guid("{8ED1C7BE-EA83-47CD-B60F-952B7C235967}");
    // True when the day was added.
    virtual bool ExclureDate(TDateTime ADate) = 0;
    // Every day from the integer part of ADebut up to AFin.
    virtual void ExclurePeriode(TDateTime ADebut, TDateTime AFin) = 0;
    virtual void ExclureDates(const std::vector<TDateTime>& ADates) = 0;
    // 0: no bound on that side.
    virtual void SetDateMin(TDateTime ADate) = 0;
    virtual void SetDateMax(TDateTime ADate) = 0;
    virtual void SetModeAffichageMois(TypeModeAffichageMois AMode) = 0;
    virtual void InterdireJourSemaine(TbsDaysOfWeek AJour) = 0;

protected:
    ~IGestionCalendrier() = default;
};

// A caller's way to mark days and adjust the calendar; the calendar only
// calls it when one is given.
class IPersonnalisationCalendrier : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1FA92DA2-BDFF-4448-9CE2-A1A3DE819E3C}");
    virtual void Initialiser(IGestionCalendrier* AGestion) = 0;
    // Fills ADates with the marked days of [ADebut, AFin].
    virtual void MarquerDates(TDateTime ADebut, TDateTime AFin, TypeDatesMarquees& ADates,
                              const TypeStyleDateMarquees& AStyleDefaut) = 0;
    virtual void Configurer(double& AFacteurLargeur, bool& AContourClair, bool& APasseGrise) = 0;

protected:
    ~IPersonnalisationCalendrier() = default;
};

// The control a pop-up calendar belongs to (the date edit): the calendar's
// header fields hand it Enter (close, accepting the day) and Escape (close
// without), and the pop-up closes through it.
class IProprietaireCalendrier {
public:
    virtual void FermerCalendrier(bool AAccepter) = 0;
    virtual void AnnulerCalendrier() = 0;

protected:
    ~IProprietaireCalendrier() = default;
};

}  // namespace vx
