#pragma once
// The one way code asks or tells the user something: information,
// confirmation, error, or a message that closes itself after a delay. The
// plain functions find the handler stack registered in the dictionary of
// extensions and hand the message to the handler on top; a screen may push
// its own handler for a while.
//
// Messages are shown only from the main thread. When nothing can be shown
// (another thread, no stack registered, an empty stack) a confirmation
// answers "no" (mrCancel when it offers Cancel but no No) so that no caller
// acts without consent, the other messages answer mrYes (mrNone for the
// delayed form on an empty stack), and the message is written to the
// debugger's output.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TControl;

VX_RESOURCESTRING(I_MessageSimple_RS_MessageNonAffiche_SS,
                  u"Message non affiché (aucun gestionnaire disponible) : %s %s");

// The kind of a message; 2 has no name and is taken as tmsGenerale.
using TypeMessageSimple = std::uint8_t;
inline constexpr TypeMessageSimple tmsInformation = 0, tmsConfirmation = 1, tmsErreur = 3,
                                   tmsFiche = 4, tmsGenerale = 5;

// The buttons asked (bit 5 has no name; bits above 7 are ignored).
enum TBoutonMessageSimple : std::uint8_t {
    bmsOui = 0,
    bmsNon = 1,
    bmsAnnuler = 2,
    bmsOK = 3,
    bmsReessayer = 4,
    bmsOuiPourTous = 6,
    bmsNonPourTous = 7
};
using TypeBoutonsMessageSimple = EnsembleEnum<TBoutonMessageSimple>;

// Modal results of the message boxes.
inline constexpr int kResultatOk = 1, kResultatAnnuler = 2, kResultatOui = 6, kResultatNon = 7;

class IGestionMessageSimple : public IInterface {
public:
    static constexpr TGUID IID = Guid("{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}");

    // AControle: the box is built around it (nil: the standard boxes).
    // AEmpilage: 0 the box's choice, 1 shown at once, 2 may wait on the
    // pending-message stack. AOptions bit 0: the body is HTML.
    virtual int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                                TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                                TControl* AControle, bool AAjusterLargeur, bool ALiberer,
                                std::uint8_t AEmpilage, std::uint8_t AOptions) = 0;
    // ADelai: milliseconds after which the box closes by itself.
    virtual int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                                         TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                                         bool ALiberer, std::uint8_t AEmpilage,
                                         std::uint8_t AOptions) = 0;
    virtual int GetIdentifiant() = 0;

protected:
    ~IGestionMessageSimple() = default;
};

class IPileGestionMessageSimple : public IGestionMessageSimple {
public:
    using Ancetre = IGestionMessageSimple;
    static constexpr TGUID IID = Guid("{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}");

    virtual void Empiler(IGestionMessageSimple* AGestionnaire) = 0;
    virtual void Depiler() = 0;

protected:
    ~IPileGestionMessageSimple() = default;
};

namespace I_MessageSimple {

// The registered stack, on the main thread only; nil otherwise or when none
// is registered.
RefPtr<IGestionMessageSimple> GetGestionnaireMessageSimple();

int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                    TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons, TControl* AControle,
                    bool AAjusterLargeur, bool ALiberer, std::uint8_t AEmpilage,
                    std::uint8_t AOptions);
// Yes and No; callers compare the result with 6.
int DemanderConfirmation(const String& AMessage, const String& ATitre, std::uint8_t AOptions = 0);
int AfficherInformation(const String& AMessage, const String& ATitre, std::uint8_t AOptions = 0);
int AfficherErreur(const String& AMessage, std::uint8_t AOptions = 0);
int AfficherErreurAvecTitre(const String& AMessage, const String& ATitre,
                            std::uint8_t AOptions = 0);
int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                             TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                             bool ALiberer, std::uint8_t AEmpilage, std::uint8_t AOptions);

// What a message nobody saw answers: "no" for a question (Cancel when it
// offers Cancel but no No), else AParDefaut. The message is logged.
int ResultatNonAffiche(const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                       TypeBoutonsMessageSimple ABoutons, int AParDefaut);

}  // namespace I_MessageSimple

}  // namespace vx
