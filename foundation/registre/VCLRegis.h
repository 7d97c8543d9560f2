#pragma once
// TRegistre (VCLRegis): integer values read under one key of the machine's
// store (for example the trace levels under "Software\Velmont\Traces").
// Never raises: a failure gives the default and keeps an error message.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx::VCLRegis {

VX_RESOURCESTRING(VCLRegis_RS_OuvertureClefEchec_SD,
                  u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d");
VX_RESOURCESTRING(VCLRegis_RS_ClefIntrouvable_SS, u"Key \"%s\" not found in path \"%s\"");

// Registry views; the store has a single view, so they all read the same values.
enum TypeVueRegistre : int { vrDefaut = 0, vr32Bits = 1, vr64Bits = 2 };

class TRegistre : public TObject {
public:
    TRegistre() = default;
    explicit TRegistre(StringView ARacine) : FRacine(ARacine) {}

    // The key path under the machine's store.
    const String& GetRacine() const { return FRacine; }
    void SetRacine(StringView ARacine) { FRacine = String(ARacine); }

    // The 32-bit value ANom of the key Racine, or ADefaut when the key
    // cannot be opened ("Échec à l'ouverture de la clé de registre ...",
    // with the system's error code) or the value cannot be read in 4 bytes
    // ("Key ... not found in path ..."). The error is cleared first.
    std::int32_t LireEntier(StringView ANom, std::int32_t ADefaut, int AVue = vrDefaut);

    // True exactly when a message is kept.
    bool GetErreur() const { return FErreur; }
    const String& GetMessageErreur() const { return FMessageErreur; }

private:
    void Echec(String AMessage);

    String FRacine;
    bool FErreur = false;
    String FMessageErreur;
};

}  // namespace vx::VCLRegis
