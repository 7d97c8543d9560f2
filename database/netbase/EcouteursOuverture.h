#pragma once
// Who takes part in the opening of a base, beside the engine: the listener
// of the open modes tried, the question asked after a writable opening
// (restore the file from a backup?), the backup recoverer, the post-read
// controllers, the observer of a read's result, the verification report
// and the corrector of known faults of older bases. All optional.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/progression/IProgression.h"
#include "invocation/erreurs/IResultat.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "serialisation/versions/Version.h"

namespace vx {

class TNetBase;
class IInfosApplicationNetBase;

class IEcouteurModesOuverture : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0C6D9E41-7B25-4A83-9F10-E2A54C8B3D67}");
    // After the mode succeeded.
    virtual void SurModeOuverture(TNetBase* ABase, TypeModeOuvertureFichier AMode) = 0;
    // After the mode failed; AModeSuivant is GOF_Aucun after the last mode.
    virtual void SurEchecModeOuverture(TNetBase* ABase, TypeModeOuvertureFichier AMode,
                                       TypeModeOuvertureFichier AModeSuivant,
                                       const String& AFichier) = 0;
};

class IDemandeRecuperation : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7F3A2B90-4C1E-4D56-8A0B-93E6D27C1F48}");
    // True: the file must be restored from a backup (AMessage says why).
    virtual bool DoitRecuperer(const String& AFichierNom, String& AMessage) = 0;
};

class IRecuperateurBackup : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B28E5D03-61A9-4F7C-A3D4-0E9C71B6F25A}");
    // True when the file named ANom was restored and may be read again.
    virtual bool Restaurer(const String& ANom, IInfosApplicationNetBase* AInfos,
                           std::uint8_t AProduit, const TypeVersion& AVersionFichier,
                           IProgression* AProgression) = 0;
};

class IControleurPostLecture : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4D91C7A8-2E36-4B05-B87F-6A13E0D9C542}");
    // Raises to refuse the base read.
    virtual void Controler(TNetBase* ABase) = 0;
};

// The report of the checks run at the end of a read (made by the
// personalisation, operation 11).
class IRapportVerificationNetBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{93B5E2C0-1F47-4A68-8D2E-C04A7F61B39D}");
    virtual bool ContientErreurs() = 0;
    // AOptions: the verification option bits.
    virtual RefPtr<IResultat> GetResultat(std::uint32_t AOptions) = 0;
};

// The corrector of known faults of older bases (personalisation, operation 5).
class ICorrecteurNetBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2A7C0E65-B9D4-4F13-85A6-D1F38E20C7B9}");
    // AVersionAnterieure: the base comes from an older version (or a debug read).
    virtual RefPtr<IResultat> Corriger(bool AVersionAnterieure) = 0;
};

}  // namespace vx
