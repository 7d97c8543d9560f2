#pragma once
// Where the SMTP connection and the sender accounts are kept: a strategy
// reads and writes one record. The store (StockageParametresInternet.h)
// holds one of each; two families exist, the settings file
// (StrategiesParametresSMTPXCFG.h) and the registry
// (StrategiesParametresSMTPRegistre.h).
//
// Lire never raises: whatever cannot be read gives the defaults, not
// confirmed. Ecrire raises when the record cannot be stored.

#include "foundation/core/Interface.h"
#include "mail/parametres/ParametresInternet.h"

namespace vx {

class IStrategieConfigSmtp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5561D608-289D-4256-887F-B3E94DF970DE}");
    virtual TypeConfigSmtp Lire() = 0;
    virtual void Ecrire(const TypeConfigSmtp& AConfig) = 0;

protected:
    ~IStrategieConfigSmtp() = default;
};

class IStrategieComptesExpediteur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B9F4AF6A-ADEF-4E60-9D8F-17664A1ED5DD}");
    virtual TypeComptesExpediteur Lire() = 0;
    // Only the first identity is stored (the default one for none).
    virtual void Ecrire(const TypeComptesExpediteur& AComptes) = 0;

protected:
    ~IStrategieComptesExpediteur() = default;
};

// A time-out that was never set (missing, or 0) would make every exchange
// give up after a second of silence: such a value reads as the default.
inline std::int64_t TimeOutLu(std::int64_t ALu) {
    return ALu > 0 ? ALu : kConfigSmtpParDefaut.TimeOut;
}

// The accounts record a strategy gives for the one identity it read.
TypeComptesExpediteur ComptesDeLIdentite(const TypeInfoExpediteurSmtp& AInfo);
// The identity a strategy writes: the first one, or the default.
const TypeInfoExpediteurSmtp& IdentiteAEcrire(const TypeComptesExpediteur& AComptes);
// The ciphered empty login that compares exactly (case counts).
TypeLoginChiffre LoginExact(StringView AClair);

}  // namespace vx
