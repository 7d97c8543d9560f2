#pragma once
// The machine's HTTP server configuration: URL reservations (which accounts
// may listen on a URL prefix) and certificate bindings (which certificate
// serves HTTPS on an address and port, or on a host name and port). The
// administration screens list, add and remove these entries with the
// configuration kinds and result codes the HTTP server API uses:
//
//   kind 1  certificate binding by IP address and port
//   kind 2  URL reservation
//   kind 5  certificate binding by host name (SNI) and port
//
//   0 done, 5 access denied (changes need an administrator), 87 a malformed
//   record, 183 the key exists already, 2 no such key, 259 no more items
//   (end of a listing), 1392 the store's file is unreadable.
//
// Keys, as the server compares them: a reservation by its prefix without
// its scheme, ASCII case ignored, a trailing "/" implied ("http://+:80/x"
// and "https://+:80/x/" are the same key); an IP binding by family, address
// and port; an SNI binding by host name (ASCII case ignored) and port.
//
// Two stores: one in memory (tests), one kept in a file of a machine-wide
// folder, so that every process of the machine sees the same entries:
//
//   <folder>/configuration.xml   the entries (XML, below), replaced whole
//   <folder>/configuration.verrou  the lock file (flock: shared to read,
//                                  exclusive to change)
//
//   <configurationhttpsys version="1">
//     <reservation prefixe="http://+:80/" sddl="D:(A;;GX;;;BU)"/>
//     <liaison genre="1" famille="2" adresse="0.0.0.0" port="443" hote=""
//              empreinte="<40 hex>" appid="{GUID}" magasin="MY"/>
//   </configurationhttpsys>
//
// Families are written with the server API's numbers (2 IPv4, 23 IPv6),
// whatever the system's own values are. A file that is cut short, holds an
// element or attribute not listed here, or a record that is not valid, is
// refused whole: nothing is read from it and it is never rewritten.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/erreurs/CodesErreur.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx::plateforme {

inline constexpr std::uint32_t HttpServiceConfigSSLCertInfo = 1;
inline constexpr std::uint32_t HttpServiceConfigUrlAclInfo = 2;
inline constexpr std::uint32_t HttpServiceConfigSslSniCertInfo = 5;

// Families as the server API numbers them.
inline constexpr std::uint16_t kFamilleHttpIpV4 = 2;
inline constexpr std::uint16_t kFamilleHttpIpV6 = 23;

struct ReservationUrlHttpSys {
    std::string Prefixe;  // UTF-8
    std::string Sddl;
    bool operator==(const ReservationUrlHttpSys&) const = default;
};

struct LiaisonCertificatHttpSys {
    AdresseSocket Adresse{};  // the system's family (AF_INET, AF_INET6) and the port
    std::string Hote;         // SNI bindings only
    std::array<std::uint8_t, 20> Empreinte{};
    std::string AppId;       // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case
    std::string NomMagasin;  // empty: "MY"
};

struct ContenuConfigHttpSys {
    std::vector<ReservationUrlHttpSys> Reservations;
    std::vector<LiaisonCertificatHttpSys> LiaisonsIp;
    std::vector<LiaisonCertificatHttpSys> LiaisonsSni;
};

// The file's text form. Lire: false and the reason when the text is not a
// store (AContenu is then left as it was).
bool LireConfigHttpSys(std::string_view ATexte, ContenuConfigHttpSys& AContenu,
                       std::string& ARaison);
std::string EcrireConfigHttpSys(const ContenuConfigHttpSys& AContenu);

// The key of a reservation's prefix; empty when the prefix is not an
// "http://" or "https://" prefix with something after the scheme.
std::string ClefReservation(std::string_view APrefixe);

class MagasinConfigHttpSys {
public:
    virtual ~MagasinConfigHttpSys() = default;

    // 0, or 5 when the process may not even read the configuration.
    virtual CodeErreur Initialiser() = 0;
    // Ends the use begun by Initialiser; 0 when done.
    virtual CodeErreur Terminer() { return ERROR_SUCCESS; }

    // The entry of rank AJeton (from 0) in the order they were added; 259
    // past the last one.
    CodeErreur ReservationSuivante(std::uint32_t AJeton, ReservationUrlHttpSys& AReservation);
    // The reservation of exactly that prefix (ASCII case ignored); 2 when none.
    CodeErreur ChercherReservation(std::string_view APrefixe, ReservationUrlHttpSys& AReservation);
    // A prefix without its trailing "/" is stored with it.
    CodeErreur AjouterReservation(const ReservationUrlHttpSys& AReservation);
    CodeErreur SupprimerReservation(std::string_view APrefixe);

    // AGenre: 1 or 5 (87 otherwise).
    CodeErreur LiaisonSuivante(std::uint32_t AGenre, std::uint32_t AJeton,
                               LiaisonCertificatHttpSys& ALiaison);
    CodeErreur AjouterLiaison(std::uint32_t AGenre, const LiaisonCertificatHttpSys& ALiaison);
    CodeErreur SupprimerLiaison(std::uint32_t AGenre, const LiaisonCertificatHttpSys& ALiaison);

    // What the last failure's code does not say (the file and what is wrong
    // with it); empty after a success.
    const std::string& DetailDerniereErreur() const { return FDetail; }

protected:
    using Modification = std::function<CodeErreur(ContenuConfigHttpSys&)>;
    virtual CodeErreur Lire(ContenuConfigHttpSys& AContenu) = 0;
    // Applies the change under the store's lock and keeps the result when
    // the change answers 0.
    virtual CodeErreur Modifier(const Modification& AModification) = 0;

    std::string FDetail;
};

class MagasinConfigHttpSysMemoire : public MagasinConfigHttpSys {
public:
    CodeErreur Initialiser() override { return ERROR_SUCCESS; }
    // Whether changes are allowed (true by default).
    void DefinirAdministrateur(bool AAdministrateur) { FAdministrateur = AAdministrateur; }
    const ContenuConfigHttpSys& Contenu() const { return FContenu; }

protected:
    CodeErreur Lire(ContenuConfigHttpSys& AContenu) override;
    CodeErreur Modifier(const Modification& AModification) override;

private:
    bool FAdministrateur = true;
    ContenuConfigHttpSys FContenu;
};

// The machine's folder of the file store: set here, else
// $VELMONT_CONFIG_HTTPSYS, else /var/lib/velmont/httpsys.
std::string DossierConfigHttpSys();
void DefinirDossierConfigHttpSys(const std::string& ADossier);

class MagasinConfigHttpSysFichier final : public MagasinConfigHttpSys {
public:
    // AEstAdministrateur: whether the process may change the store
    // (EstAdministrateur of Comptes.h when empty).
    explicit MagasinConfigHttpSysFichier(std::string ADossier = DossierConfigHttpSys(),
                                         std::function<bool()> AEstAdministrateur = {});
    CodeErreur Initialiser() override;
    std::string Fichier() const;

protected:
    CodeErreur Lire(ContenuConfigHttpSys& AContenu) override;
    CodeErreur Modifier(const Modification& AModification) override;

private:
    CodeErreur LireFichier(ContenuConfigHttpSys& AContenu);
    std::string FDossier;
    std::function<bool()> FEstAdministrateur;
};

// Whether the machine can make IPv4 and IPv6 sockets.
void ProtocolesIpActifs(bool& AIpV4, bool& AIpV6);

}  // namespace vx::plateforme
