#pragma once
// TAdminConfigHttp: the machine's HTTP server configuration as the
// Windows-administration window shows it: URL reservations with their rights
// in clear, certificate bindings with their display texts, and the check
// that an HTTPS port has a usable certificate. Over the configuration store
// of the platform layer (platform/httpsys/ConfigurationHttpSys.h); every
// failure of the store is an Exception whose message carries the store's
// code in eight hexadecimal digits and the system's text for it.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "platform/httpsys/ConfigurationHttpSys.h"
#include "platform/reseau/AdressesSocket.h"
#include "transport/hachage/Hachage.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

VX_RESOURCESTRING(AdminConfigHttp_RS_EchecConnexion,
                  u"La connexion au service de configuration du serveur HTTP a échoué (0x%0:.8x) : "
                  u"%1:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_EchecDeconnexion,
                  u"La déconnexion du service de configuration du serveur HTTP a échoué "
                  u"(0x%0:.8x) : %1:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_EchecInterrogation,
                  u"L'interrogation du service de configuration du serveur HTTP a échoué "
                  u"(0x%0:.8x) : %1:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_PrefixeDejaReserve, u"Le préfixe d'URL %s est déjà réservé.");
VX_RESOURCESTRING(AdminConfigHttp_RS_PrefixeConflit,
                  u"Le prefixe d'URL %0:s ne peut pas être réservé car le préfixe %1:s est déjà "
                  u"réservé.");
VX_RESOURCESTRING(AdminConfigHttp_RS_EchecReservation,
                  u"La réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_EchecSuppressionReservation,
                  u"La suppression de la réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : "
                  u"%2:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_EchecCreationLiaison,
                  u"La création de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_EchecSuppressionLiaison,
                  u"La suppression de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : "
                  u"%2:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_HoteDefautIpV4, u"Hôte par défaut pour IP v4");
VX_RESOURCESTRING(AdminConfigHttp_RS_HoteDefautIpV6, u"Hôte par défaut pour IP v6");
VX_RESOURCESTRING(AdminConfigHttp_RS_MasqueIpV4, u"Masque réseau IP v4 :");
VX_RESOURCESTRING(AdminConfigHttp_RS_MasqueIpV6, u"Masque réseau IP v6 :");
VX_RESOURCESTRING(AdminConfigHttp_RS_Masque, u"Masque réseau :");
VX_RESOURCESTRING(AdminConfigHttp_RS_MasqueInvalide, u"Masque réseau invalide");
VX_RESOURCESTRING(AdminConfigHttp_RS_CertificatIntrouvable, u"Certificat introuvable %s");
VX_RESOURCESTRING(AdminConfigHttp_RS_AucunDroit, u"Aucun droit");
VX_RESOURCESTRING(AdminConfigHttp_RS_DroitsIllimites, u"Droits illimités");
VX_RESOURCESTRING(AdminConfigHttp_RS_PeutLire, u"%s peut lire");
VX_RESOURCESTRING(AdminConfigHttp_RS_NePeutPasLire, u"%s ne peut pas lire");
VX_RESOURCESTRING(AdminConfigHttp_RS_PeutDeleguer, u"%s peut déléguer");
VX_RESOURCESTRING(AdminConfigHttp_RS_NePeutPasDeleguer, u"%s ne peut pas déléguer");
VX_RESOURCESTRING(AdminConfigHttp_RS_PeutEcouter, u"%s peut écouter");
VX_RESOURCESTRING(AdminConfigHttp_RS_NePeutPasEcouter, u"%s ne peut pas écouter");
VX_RESOURCESTRING(AdminConfigHttp_RS_PeutEcouterEtDeleguer, u"%s peut écouter et déléguer");
VX_RESOURCESTRING(AdminConfigHttp_RS_NiEcouterNiDeleguer, u"%s ne peut ni écouter, ni déléguer");
VX_RESOURCESTRING(AdminConfigHttp_RS_Sddl, u"SDDL : %s");
VX_RESOURCESTRING(AdminConfigHttp_RS_LiaisonInvalide,
                  u"La liaison pour %0:s:%1:s est invalide : %2:s");
VX_RESOURCESTRING(AdminConfigHttp_RS_AucuneLiaisonPort,
                  u"Aucune liaison avec un certificat n'a été définie pour le port %d.");

struct TypeReservationUrl {
    String PrefixeUrl;
    String Sddl;
    // All fields empty or zero when the prefix cannot be split.
    TypeUrlDecomposee PrefixeUrlDecompose;

    static TypeReservationUrl Create(const String& APrefixeUrl, const String& ASddl);
};

struct TypeLiaisonCertificat {
    // The system's family (AF_INET, AF_INET6) and the port; 0.0.0.0 or ::
    // for every address of the family.
    plateforme::AdresseSocket MasqueReseau{};
    String Hote;  // SNI bindings only
    TypeEmpreinteSha1 Sha1Certificat{};
    TGUID AppId{};
    String NomMagasin;  // empty: "MY"
    // Display texts (MajChampsCalcules).
    String StrHote;
    String StrPortTcp;
    String ObjetCertificat;

    std::uint16_t PortTcp() const;
    // The thumbprint in 40 upper-case hexadecimal digits.
    String EmpreinteEnTexte() const;
    // Raises the certificate store's message when its store cannot be opened.
    void MajChampsCalcules();
};

// The order the window shows reservations in: HTTPS first; server "+" first,
// then names in the user's locale, then "*"; port; path; extra part.
class TComparateurReservationsUrl {
public:
    static int Compare(const TypeReservationUrl& A, const TypeReservationUrl& B);
};

class TAdminConfigHttp {
public:
    // The machine's file store when AMagasin is empty.
    explicit TAdminConfigHttp(std::shared_ptr<plateforme::MagasinConfigHttpSys> AMagasin = nullptr);
    // Ends the use without raising: a failure is only traced.
    ~TAdminConfigHttp();
    TAdminConfigHttp(const TAdminConfigHttp&) = delete;
    TAdminConfigHttp& operator=(const TAdminConfigHttp&) = delete;

    // Ends the use of the configuration now; raises
    // AdminConfigHttp_RS_EchecDeconnexion on failure. Idempotent.
    void Fermer();

    bool SupporteSni() const { return FSupporteSni; }
    bool IpV4Actif() const { return FIpV4Actif; }
    bool IpV6Actif() const { return FIpV6Actif; }
    bool AccesRefuse() const { return FAccesRefuse; }
    bool SansSupportHttpApi() const { return FSansSupportHttpApi; }

    std::vector<TypeReservationUrl> ListerReservationsUrl();
    static void TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AListe);
    void CreerReservation(const TypeReservationUrl& AReservation);
    void SupprimerReservation(const TypeReservationUrl& AReservation);
    bool ChercherReservationParPrefixe(TypeReservationUrl& AReservation);
    bool PrefixeUrlDejaReserve(const String& APrefixe);

    static String SddlEnClair(const String& ASddl, bool AInclureSddl);
    static std::vector<String> DroitsEnClair(const std::vector<TypeReservationUrl>& AReservations,
                                             bool AInclureSddl);

    std::vector<TypeLiaisonCertificat> ListerLiaisonsCertificats();
    void CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
    void SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
    void VerifierLiaisonsCertificatsAveclePort(std::uint16_t APortTcp);

    // The records of the store, both ways.
    static plateforme::ReservationUrlHttpSys VersSysteme(const TypeReservationUrl& AReservation);
    static TypeReservationUrl DepuisSysteme(const plateforme::ReservationUrlHttpSys& AReservation);
    static plateforme::LiaisonCertificatHttpSys VersSysteme(const TypeLiaisonCertificat& ALiaison);
    static TypeLiaisonCertificat DepuisSysteme(
        const plateforme::LiaisonCertificatHttpSys& ALiaison);

private:
    String TexteErreur(std::uint32_t ACode) const;
    void ListerLiaisonsDuGenre(std::uint32_t AGenre, std::vector<TypeLiaisonCertificat>& AListe);

    std::shared_ptr<plateforme::MagasinConfigHttpSys> FMagasin;
    bool FInitialiseOk = false;
    bool FSupporteSni = false;
    bool FIpV4Actif = false;
    bool FIpV6Actif = false;
    bool FAccesRefuse = false;
    bool FSansSupportHttpApi = false;
};

}  // namespace vx
