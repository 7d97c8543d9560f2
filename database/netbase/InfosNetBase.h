#pragma once
// What a database engine tells of itself to the items, tables, file object
// and formatters bound to it (IInfosNetBase), how the command emission is
// switched (IControleBase), the events it announces and its state bits.
//
// State bits are shared with every registered table: each change is passed
// to them (SurAjoutEtat / SurRetraitEtat) and the file object and
// formatters read them. Their numbers are part of the interface.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "serialisation/versions/Version.h"

namespace vx {

class TNetBase;

// The application's identity as the engine needs it: the version of the
// software that reads and writes bases.
class IInfosApplicationNetBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4C1E7A29-8B3D-4F60-A5D2-71E09C3B6F18}");
    virtual TypeVersion GetVersionLogiciel() = 0;
};

class IInfosNetBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9B2F6D14-3E7A-4C58-8D01-5A6E2F9C7B43}");

    virtual RefPtr<IInfosApplicationNetBase> GetInfosApplication() = 0;
    virtual std::uint8_t GetProduitEcrivain() = 0;
    virtual TypeVersion GetVersionInitiale() = 0;
    virtual TypeVersion GetVersion() = 0;
    virtual TypeVersion GetVersionLogiciel() = 0;
    virtual std::uint32_t GetEtats() = 0;
    virtual std::uint8_t GetOptions() = 0;
    virtual void AjouterEtat(std::uint32_t ABit) = 0;
    // False when the bit was not set.
    virtual bool RetirerEtat(std::uint32_t ABit) = 0;
    virtual std::int32_t GetGenreBase() = 0;
    virtual bool EstEnConversion() = 0;
    virtual bool GetBitEntete0() = 0;
    virtual bool GetBitEntete1() = 0;
    virtual void SetBitEntete0(bool AValeur) = 0;
    virtual void SetBitEntete1(bool AValeur) = 0;
};

class IControleBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E06A3B85-2C4F-4D97-B1E8-6F35A7D0C921}");

    virtual bool AUnDestinataireCommandes() = 0;
    virtual void DefinirDestinatairesCommandes(const RefPtr<IInterface>& ALocal,
                                               const RefPtr<IInterface>& ADiffusion) = 0;
    virtual bool EmissionCommandesActive() = 0;
    // AArgument is handed on to the write observer.
    virtual void SetEmissionCommandesActive(bool AValeur, std::int32_t AArgument) = 0;
};

// The events an engine announces; the values are part of the interface.
enum TypeEvenementNetBase : std::int32_t {
    evt_NomBaseChange = 0,
    evt_ChargementBaseChange = 1,
    evt_AvantLectureDonnees = 2,
    evt_FinLectureParametresBase = 3,
    evt_FinLectureDonnees = 4,
    evt_FinLectureBase = 5,
    evt_FinLectureParametresUtilisateurs = 6,
    evt_DebutEnregistrerSous = 7,
    evt_FinEnregistrerSous = 8,
    evt_DebutEnregistrerParametresUtilisateur = 9,
    evt_DebutEnregistrer = 10,
    evt_FinEnregistrer = 11,
    evt_AvantEcritureBase = 12,
    evt_AvantFermetureBase = 13,
    evt_ApresFermetureBase = 14,
    evt_DestructionBase = 15,
    evt_GestionProxiesSurOuvertureBase = 16,
    evt_ReussiteEcritureBase = 17,
    evt_EchecEcritureBase = 18,
    evt_ChangementIdentifiantBase = 19,
    evt_InitialisationParametresUtilisateurs = 20,
};

// The signature of the engine's subscribers.
using TEvenementNetBase = void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

// State bits of an engine (bit numbers).
namespace EtatNetBase {
inline constexpr std::uint32_t SansEmissionCommandes = 0;
inline constexpr std::uint32_t EcritureEnCours = 1;
inline constexpr std::uint32_t CreationEnCours = 2;
inline constexpr std::uint32_t LectureDebug = 3;
inline constexpr std::uint32_t EnvoiPartiel = 5;
inline constexpr std::uint32_t OuvertureBis = 6;
inline constexpr std::uint32_t LectureFlux = 7;
inline constexpr std::uint32_t LectureFluxComplet = 8;
inline constexpr std::uint32_t ConversionPhase2Active = 9;
inline constexpr std::uint32_t EcritureCopie = 10;
inline constexpr std::uint32_t LectureFichier = 11;
inline constexpr std::uint32_t EcritureFichier = 12;
inline constexpr std::uint32_t Chargee = 13;
inline constexpr std::uint32_t ContenuDifferentDuFichier = 14;
inline constexpr std::uint32_t LectureConversion16 = 16;
inline constexpr std::uint32_t ConversionPhase1_17 = 17;
inline constexpr std::uint32_t LectureConversion18 = 18;
inline constexpr std::uint32_t ConversionPhase1_19 = 19;
inline constexpr std::uint32_t ConversionPhase2 = 20;
inline constexpr std::uint32_t ConversionPhase1_21 = 21;
inline constexpr std::uint32_t EmissionDebloquee = 24;
}  // namespace EtatNetBase

}  // namespace vx
