#pragma once
// How the console reaches its data server, directly or through the
// controller, and the address and TCP port of each, kept in the section
// "PARAMETRESCONNEXIONCONTROLEUROUSERVEUR" of the console's settings file.
//
// Section (VERSION 1, replaced whole at every change), children in order:
//   CONNEXIONDIRECTEAUSERVEUR  "true" or "false"
//   ADRESSEIPCONTROLEUR        text
//   PORTCONTROLEUR             decimal
//   ADRESSEIPSERVEUR           text
//   PORTTCPSERVEUR             decimal
//
// Reading: without the section, the defaults given at creation become the
// values and are written at once. With it, each missing element leaves its
// field empty or 0, not the default; CONNEXIONDIRECTEAUSERVEUR is True when
// absent or exactly "true" (case counts). A port that is not a decimal
// number within 0..65535 reads 0 (never taken modulo 65536) and the section
// is kept as it is until the next change rewrites it.
//
// Every setter writes the file at once, and raises
// ParametresConnexion_RS_EcritureImpossible (EcritureParametresConnexion.h)
// when the file refuses the write; the value stays set, for the next write
// that succeeds. Reading's own write of the defaults is not checked: a
// console whose file cannot be written still starts on its defaults.
// Used on the main thread.

#include <cstdint>

#include "application/parametres/I_PersistanceParametresApplicatif.h"

namespace vx {

inline constexpr const char16_t* kSectionParametresConnexionControleurOuServeur =
    u"PARAMETRESCONNEXIONCONTROLEUROUSERVEUR";
// The controller client's initial TCP port, and the data server's.
inline constexpr std::uint16_t kPortTcpControleurParDefaut = 21200;
inline constexpr std::uint16_t kPortTcpServeurParDefaut = 21201;

struct TypeParametresConnexionControleurOuServeur {
    // True: straight to the data server; False: through the controller.
    bool ConnexionDirecteAuServeur = false;
    String AdresseIPControleur;
    std::uint16_t PortTCPControleur = 0;
    String AdresseIPServeur;
    std::uint16_t PortTCPServeur = 0;
    friend bool operator==(const TypeParametresConnexionControleurOuServeur&,
                           const TypeParametresConnexionControleurOuServeur&) = default;
};

// The controller entity's defaults: direct, no addresses, ports 21200 and
// 21201.
TypeParametresConnexionControleurOuServeur ParametresConnexionControleurOuServeurParDefaut();

class TStockageParametresConnexionControleurOuServeur {
public:
    // Keeps both, then reads the section (writing the defaults without it).
    TStockageParametresConnexionControleurOuServeur(
        IPersistanceParametresApplicatif* APersistanceApplicatif,
        const TypeParametresConnexionControleurOuServeur& AParametresDefaut);

    TStockageParametresConnexionControleurOuServeur(
        const TStockageParametresConnexionControleurOuServeur&) = delete;
    TStockageParametresConnexionControleurOuServeur& operator=(
        const TStockageParametresConnexionControleurOuServeur&) = delete;

    const TypeParametresConnexionControleurOuServeur& GetParametres() const { return FParametres; }
    const TypeParametresConnexionControleurOuServeur& GetParametresDefaut() const {
        return FParametresDefaut;
    }

    // The defaults become the values, then saved.
    void Initialiser();
    void Lire();

    // Each sets its field, then saves.
    void SetConnexionDirecteAuServeur(bool AValeur);
    void SetAdresseIPControleur(const String& AValeur);
    void SetPortTCPControleur(std::uint16_t AValeur);
    void SetAdresseIPServeur(const String& AValeur);
    void SetPortTCPServeur(std::uint16_t AValeur);

    // Writes the section into APersistance and that file to disk; the
    // answer of its EcrireFichier.
    bool EcrireDansPersistance(IPersistanceParametresApplicatif* APersistance);
    // The same on the store's own file.
    bool Enregistrer();

private:
    RefPtr<IPersistanceParametresApplicatif> FPersistanceApplicatif;
    TypeParametresConnexionControleurOuServeur FParametres;
    TypeParametresConnexionControleurOuServeur FParametresDefaut;
};

}  // namespace vx
