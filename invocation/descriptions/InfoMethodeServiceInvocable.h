#pragma once
// The description of one method of an invocable service: its name, whether
// it is a function (its result is then parameter 0), its attribute flags,
// the layout of its arguments in a call frame and its parameters.
//
// The call frame follows the 64-bit calling convention of the reference
// platform (8-byte argument positions, the interface pointer first, four
// positions in registers with a home area); the layout travels in the
// version-1 form, so it is computed here even where no frame is built.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"

namespace vx {

// The call frame's fixed places, in bytes from its start: the result place
// (8 bytes) at 0, the interface pointer, then the arguments, one position
// of 8 bytes each or more. TaillePile counts from the interface pointer's
// place, so a frame takes kTramePlaceInterface + TaillePile bytes.
inline constexpr std::int32_t kTramePlaceResultat = 0;
inline constexpr std::int32_t kTramePlaceInterface = 24;
inline constexpr std::int32_t kTramePosition = 8;
inline constexpr std::int32_t kTramePlaceArguments = kTramePlaceInterface + kTramePosition;

VX_RESOURCESTRING(InfoMethodeServiceInvocable_RS_ParametreSansSerialisateur,
                  u"Le paramètre %s de la méthode %s n'a pas de sérialisateur.");

// The container reached by CheminParamUtilisateur reads the one reached by
// CheminParamUtilise. A path's first position selects a parameter, each
// following one a sub-container.
struct TypeInfoCouplageParametresServiceInvocable {
    std::vector<std::int32_t> CheminParamUtilisateur;
    std::vector<std::int32_t> CheminParamUtilise;

    void SerialiserTout(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
    void DeserialiserTout(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
    // Couples the two containers reached among the call's containers (one
    // per parameter).
    void CouplerConteneurs(const std::vector<TConteneurParametre*>& AConteneurs) const;
};
using TypeInfoCouplagesParametresServiceInvocable =
    std::vector<TypeInfoCouplageParametresServiceInvocable>;

class TInfoMethodeServiceInvocable
    : public Implements<TObjetSerialisable, IFSPourTrace, IFSSerialisationGeneriqueV1> {
    VX_CLASSE(TInfoMethodeServiceInvocable, TObjetSerialisable)

public:
    // Owned by its service description: never freed by its last release.
    TInfoMethodeServiceInvocable();

    String Nom;
    std::int32_t TaillePile = 0;
    bool AvecValeurRetour = false;
    std::int32_t AutorisationsSpeciales = 0;
    std::int32_t OffsetInterface = 0;
    std::uint8_t MasqueSse = 0;
    TypeListeInfoParametresServiceInvocable Parametres;
    TypeInfoCouplagesParametresServiceInvocable InfoCouplages;

    std::int32_t GetNombreParametres() const { return Parametres.Nombre(); }
    TInfoParametreServiceInvocable* GetParametre(std::int32_t AIndice) const {
        return Parametres.Get(AIndice);
    }
    std::int32_t AjouterParametres(std::int32_t ANombre) {
        return Parametres.CreerInfoParametres(ANombre);
    }
    bool ResultatEnRegistre() const;
    // Derives the modes in force and lays out the call frame. Every
    // parameter needs its serialiser (a parameter without one is refused).
    void CalculerPile();

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur,
                               TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

protected:
    ~TInfoMethodeServiceInvocable() override;
};

}  // namespace vx
