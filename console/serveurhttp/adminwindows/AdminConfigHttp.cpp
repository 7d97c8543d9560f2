/*
 * Reads and changes the URL reservations and certificate bindings of an HTTP configuration store,
 * and prepares them for display. The constructor opens the store and Fermer, also called by the
 * destructor, ends it. Records use UTF-16 text and the store UTF-8, so each exchange of a whole
 * record goes through VersSysteme or DepuisSysteme. Listings ask for entries by rising index until
 * the store says there are no more, and bindings get their display fields as they are read. Store
 * failures are mostly raised as exceptions carrying the code and the text from TexteErreur.
 */
#include "console/serveurhttp/adminwindows/AdminConfigHttp.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/systeme/RestrictionsApiWindows.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Format.h"
#include "foundation/text/Hexa.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/octets/GrandBoutiste.h"
#include "platform/octets/Utf8.h"
#include "platform/securite/DescripteurSecurite.h"
#include "platform/securite/NomsComptes.h"
#include "platform/securite/Sddl.h"
#include "transport/certificats/Certificat.h"
#include "transport/tls/TestCertificatServeur.h"

namespace vx {

namespace pf = plateforme;

namespace {

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

std::string Utf8(const String& ATexte) {
    return pf::Utf16VersUtf8(ATexte);
}
String Utf16(const std::string& ATexte) {
    return pf::Utf8OuLatin1VersUtf16(ATexte);
}

// The port of a storage, read in the network's byte order.
std::uint16_t PortDe(const pf::AdresseSocket& AAdresse) {
    const int famille = AAdresse.ss_family;
    // Storage of another family has no port at this place, so 0 is returned without reading it.
    if (famille != AF_INET && famille != AF_INET6) return 0;
    // Read byte by byte, the result does not depend on the machine's own order: bytes 01 BB give
    // 256 + 187 = 443.
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&AAdresse);
    // sin_port and sin6_port sit at the same place, just after the family.
    return GrandBoutiste::Lire16(octets + offsetof(sockaddr_in, sin_port));
}

// Writes without looking at the family, so the caller must first make sure that the address is
// IPv4 or IPv6.
void FixerPort(pf::AdresseSocket& AAdresse, std::uint16_t APort) {
    auto* octets = reinterpret_cast<std::uint8_t*>(&AAdresse);
    GrandBoutiste::Ecrire16(octets + offsetof(sockaddr_in, sin_port), APort);
}

// Server names: "+" before every name, "*" after every name.
int RangNomServeur(const String& ANom) {
    if (ANom == u"+") return 0;
    if (ANom == u"*") return 2;
    return 1;
}

int Signe(int AValeur) {
    return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

}  // namespace

// --- records --------------------------------------------------------------

TypeReservationUrl TypeReservationUrl::Create(const String& APrefixeUrl, const String& ASddl) {
    TypeReservationUrl reservation;
    reservation.PrefixeUrl = APrefixeUrl;
    reservation.Sddl = ASddl;
    TypeUrlDecomposee decompose;
    // A prefix that cannot be split is still kept as text; its split fields stay at their
    // defaults, and it is by those that the sort places it.
    if (decompose.TrySetUrlComplete(APrefixeUrl)) reservation.PrefixeUrlDecompose = decompose;
    return reservation;
}

std::uint16_t TypeLiaisonCertificat::PortTcp() const {
    return PortDe(MasqueReseau);
}

String TypeLiaisonCertificat::EmpreinteEnTexte() const {
    return Hexa::OctetsEnHexa(Sha1Certificat.Valeur.data(),
                              static_cast<int>(Sha1Certificat.Valeur.size()), true);
}

// Derives the display fields from the raw ones, so it must run again after any change to the
// address, host, thumbprint or store name. It opens the certificate store at each call.
void TypeLiaisonCertificat::MajChampsCalcules() {
    const int famille = MasqueReseau.ss_family;
    // Other families get an empty text, which no port number equals when
    // VerifierLiaisonsCertificatsAveclePort compares.
    StrPortTcp =
        (famille == AF_INET || famille == AF_INET6) ? Utf16(std::to_string(PortTcp())) : String();
    if (!Hote.empty()) {
        StrHote = Hote;
    } else {
        // The port is zeroed on a copy, so that the text shows the address alone while the binding
        // keeps its real port for PortTcp.
        pf::AdresseSocket copie = MasqueReseau;
        if (famille == AF_INET || famille == AF_INET6) FixerPort(copie, 0);
        std::string texte;
        const bool converti = pf::AdresseSocketEnTexte(copie, pf::kLongueurAdresseSocket, texte);
        if (famille == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(copie);
            StrHote = v4.sin_addr.s_addr == 0 ? R(AdminConfigHttp_RS_HoteDefautIpV4)
                      : converti ? R(AdminConfigHttp_RS_MasqueIpV4) + u" " + Utf16(texte)
                                 : R(AdminConfigHttp_RS_MasqueInvalide);
        } else if (famille == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(copie);
            // The IPv6 counterpart of the zero test: all 16 bytes must be zero, which is the
            // address "::".
            static const std::uint8_t kZero[16] = {};
            StrHote = std::memcmp(&v6.sin6_addr, kZero, 16) == 0
                          ? R(AdminConfigHttp_RS_HoteDefautIpV6)
                      : converti ? R(AdminConfigHttp_RS_MasqueIpV6) + u" " + Utf16(texte)
                                 : R(AdminConfigHttp_RS_MasqueInvalide);
        } else {
            StrHote = R(AdminConfigHttp_RS_MasqueInvalide);
        }
    }
    // An empty store name stands for "MY"; VerifierLiaisonsCertificatsAveclePort applies the same
    // rule and must stay in step.
    const String magasin = NomMagasin.empty() ? String(u"MY") : NomMagasin;
    const RefPtr<IMagasinCertificats> store = OuvrirMagasinSysteme(magasin, true);
    const RefPtr<ICertificat> certificat = store->ParEmpreinteSha1(Sha1Certificat);
    // A missing certificate is not an error here: the field then holds a message with the
    // thumbprint, so the binding can still be listed.
    ObjetCertificat =
        certificat ? THlpCertificat::ObjetDeCertificat(certificat)
                   : Format(R(AdminConfigHttp_RS_CertificatIntrouvable), {EmpreinteEnTexte()});
}

int TComparateurReservationsUrl::Compare(const TypeReservationUrl& A, const TypeReservationUrl& B) {
    const TypeUrlDecomposee& a = A.PrefixeUrlDecompose;
    const TypeUrlDecomposee& b = B.PrefixeUrlDecompose;
    if (a.Https != b.Https) return a.Https ? -1 : 1;
    const int rangA = RangNomServeur(a.NomServeur);
    const int rangB = RangNomServeur(b.NomServeur);
    if (rangA != rangB) return rangA < rangB ? -1 : 1;
    // Only ordinary names need comparing: two names of rank 0 are both "+", and two of rank 2 are
    // both "*".
    if (rangA == 1) {
        if (const int c = ComparerSelonLocale(a.NomServeur, b.NomServeur); c != 0) return Signe(c);
    }
    // Compared as numbers, so 80 comes before 443; as text it would come after.
    if (a.PortTcp != b.PortTcp) return a.PortTcp < b.PortTcp ? -1 : 1;
    if (const int c = ComparerSelonLocale(a.ParamUrl, b.ParamUrl); c != 0) return Signe(c);
    return Signe(ComparerSelonLocale(a.ExtraInfo, b.ExtraInfo));
}

// --- the configuration ----------------------------------------------------

TAdminConfigHttp::TAdminConfigHttp(std::shared_ptr<pf::MagasinConfigHttpSys> AMagasin)
    : FMagasin(std::move(AMagasin)) {
    // A caller may pass its own store; a null one is replaced by the file-backed store, so
    // FMagasin is set from here on.
    if (!FMagasin) FMagasin = std::make_shared<pf::MagasinConfigHttpSysFichier>();
    const TypeRestrictionsApiWindows& restrictions = RestrictionsApiWindows();
    FSupporteSni = !restrictions.SansSupportSni;
    pf::ProtocolesIpActifs(FIpV4Actif, FIpV6Actif);
    // The store is not initialised in this case, and both listings return empty without asking it
    // anything.
    if (restrictions.SansSupportHttpApi) {
        FSansSupportHttpApi = true;
        return;
    }
    const std::uint32_t code = FMagasin->Initialiser();
    // A refusal is only recorded, so construction succeeds. Any other failure throws, and as the
    // object was never completed its destructor does not run.
    if (code == pf::ERROR_ACCESS_DENIED) {
        FAccesRefuse = true;
    } else if (code != pf::ERROR_SUCCESS) {
        throw Exception(AdminConfigHttp_RS_EchecConnexion, {code, TexteErreur(code)});
    } else {
        FInitialiseOk = true;
    }
}

TAdminConfigHttp::~TAdminConfigHttp() {
    try {
        Fermer();
    } catch (...) {
        // Raising from a destructor would end the program; the failure is
        // left in the traces, and callers who care call Fermer themselves.
        AbandonnerErreur(u"TAdminConfigHttp.Destroy");
    }
}

void TAdminConfigHttp::Fermer() {
    if (!FInitialiseOk) return;
    // Cleared before the call: if Terminer fails and this method throws, a later call, such as the
    // destructor's, does not end the store a second time.
    FInitialiseOk = false;
    const std::uint32_t code = FMagasin->Terminer();
    if (code != pf::ERROR_SUCCESS)
        throw Exception(AdminConfigHttp_RS_EchecDeconnexion, {code, TexteErreur(code)});
}

String TAdminConfigHttp::TexteErreur(std::uint32_t ACode) const {
    // A store whose file is unreadable says which file and why.
    if (!FMagasin->DetailDerniereErreur().empty()) return Utf16(FMagasin->DetailDerniereErreur());
    return TexteErreurSysteme(ACode);
}

std::vector<TypeReservationUrl> TAdminConfigHttp::ListerReservationsUrl() {
    std::vector<TypeReservationUrl> liste;
    if (FSansSupportHttpApi) return liste;
    // The index must rise by one from 0 with no gap, since the store gives one entry per index. An
    // error midway throws, and the entries already read are lost with the local list.
    for (std::uint32_t jeton = 0;; ++jeton) {
        pf::ReservationUrlHttpSys reservation;
        const std::uint32_t code = FMagasin->ReservationSuivante(jeton, reservation);
        if (code == pf::ERROR_NO_MORE_ITEMS) break;
        if (code != pf::ERROR_SUCCESS)
            throw Exception(AdminConfigHttp_RS_EchecInterrogation, {code, TexteErreur(code)});
        liste.push_back(DepuisSysteme(reservation));
    }
    return liste;
}

void TAdminConfigHttp::TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AListe) {
    // A stable sort leaves reservations that compare equal in the order the store listed them.
    std::stable_sort(AListe.begin(), AListe.end(), [](const auto& A, const auto& B) {
        return TComparateurReservationsUrl::Compare(A, B) < 0;
    });
}

namespace {

// The first occurrence of AAvant, letter case ignored, replaced.
String RemplacerPremier(const String& ATexte, StringView AAvant, StringView AApres) {
    // Folds only the letters A to Z, 'H' (72) becoming 'h' (104), which is enough for URL schemes.
    auto minuscule = [](Char c) { return (c >= u'A' && c <= u'Z') ? Char(c + 32) : c; };
    // Written as a sum because the sizes are unsigned: subtracting AAvant's size from that of a
    // shorter text would wrap round to a huge bound.
    for (std::size_t i = 0; i + AAvant.size() <= ATexte.size(); ++i) {
        bool egal = true;
        for (std::size_t j = 0; j < AAvant.size() && egal; ++j)
            egal = minuscule(ATexte[i + j]) == minuscule(AAvant[j]);
        if (egal) return ATexte.substr(0, i) + String(AApres) + ATexte.substr(i + AAvant.size());
    }
    // Returning the text unchanged is how CreerReservation learns that nothing was replaced.
    return ATexte;
}

}  // namespace

void TAdminConfigHttp::CreerReservation(const TypeReservationUrl& AReservation) {
    const std::uint32_t code = FMagasin->AjouterReservation(VersSysteme(AReservation));
    if (code == pf::ERROR_SUCCESS) return;
    // The store says only that something exists already. The lookups below find out which entry is
    // in the way, so that the message can name it.
    if (code == pf::ERROR_ALREADY_EXISTS) {
        String avecBarre = AReservation.PrefixeUrl;
        if (avecBarre.empty() || avecBarre.back() != u'/') avecBarre += u'/';
        if (PrefixeUrlDejaReserve(avecBarre))
            throw Exception(AdminConfigHttp_RS_PrefixeDejaReserve, {avecBarre});
        for (const auto& [avant, apres] :
             {std::pair<StringView, StringView>{u"http:", u"https:"}, {u"https:", u"http:"}}) {
            const String jumeau = RemplacerPremier(avecBarre, avant, apres);
            if (jumeau != avecBarre && PrefixeUrlDejaReserve(jumeau))
                throw Exception(AdminConfigHttp_RS_PrefixeConflit,
                                {AReservation.PrefixeUrl, jumeau});
        }
    }
    // Reached for any other code, and also when the entry already exists but neither lookup found
    // it.
    throw Exception(AdminConfigHttp_RS_EchecReservation,
                    {AReservation.PrefixeUrl, code, TexteErreur(code)});
}

void TAdminConfigHttp::SupprimerReservation(const TypeReservationUrl& AReservation) {
    // The prefix alone identifies the reservation; its Sddl is not passed.
    const std::uint32_t code = FMagasin->SupprimerReservation(Utf8(AReservation.PrefixeUrl));
    if (code != pf::ERROR_SUCCESS)
        throw Exception(AdminConfigHttp_RS_EchecSuppressionReservation,
                        {AReservation.PrefixeUrl, code, TexteErreur(code)});
}

// PrefixeUrl is the key on entry, and the whole record is overwritten when one is found. Otherwise
// it is left untouched, and false covers any failure of the store, not just an absent entry.
bool TAdminConfigHttp::ChercherReservationParPrefixe(TypeReservationUrl& AReservation) {
    pf::ReservationUrlHttpSys trouvee;
    if (FMagasin->ChercherReservation(Utf8(AReservation.PrefixeUrl), trouvee) != pf::ERROR_SUCCESS)
        return false;
    AReservation = DepuisSysteme(trouvee);
    return true;
}

bool TAdminConfigHttp::PrefixeUrlDejaReserve(const String& APrefixe) {
    TypeReservationUrl reservation;
    reservation.PrefixeUrl = APrefixe;
    return ChercherReservationParPrefixe(reservation);
}

namespace {

// One line per entry; false when an entry is not one the screens can tell.
bool LignesDroits(const pf::ListeAcces& ADacl, String& ATexte) {
    // On false ATexte may already hold lines for earlier entries, so the caller has to discard it.
    for (const pf::Ace& ace : ADacl.Entrees) {
        const bool autorise = ace.Type == pf::TypeAce::Autorise;
        if (!autorise && ace.Type != pf::TypeAce::Refuse) return false;
        const ChaineRessource* modele = nullptr;
        // The mask must equal one of these values exactly: an entry combining GENERIC_READ and
        // GENERIC_WRITE matches no case and ends the translation. The default returns, so modele
        // is set after the switch.
        switch (ace.Masque) {
            case pf::GENERIC_READ:
                modele =
                    autorise ? &AdminConfigHttp_RS_PeutLire : &AdminConfigHttp_RS_NePeutPasLire;
                break;
            case pf::GENERIC_WRITE:
                modele = autorise ? &AdminConfigHttp_RS_PeutDeleguer
                                  : &AdminConfigHttp_RS_NePeutPasDeleguer;
                break;
            case pf::GENERIC_EXECUTE:
                modele = autorise ? &AdminConfigHttp_RS_PeutEcouter
                                  : &AdminConfigHttp_RS_NePeutPasEcouter;
                break;
            case pf::GENERIC_ALL:
                modele = autorise ? &AdminConfigHttp_RS_PeutEcouterEtDeleguer
                                  : &AdminConfigHttp_RS_NiEcouterNiDeleguer;
                break;
            default:
                return false;
        }
        // An account whose name cannot be found is shown by its SID, and one without a domain by
        // its bare name.
        std::string domaine, nom;
        const String compte =
            pf::NomCompteDeSid(ace.Compte, domaine, nom)
                ? (domaine.empty() ? Utf16(nom) : Utf16(domaine) + u"\\" + Utf16(nom))
                : pf::SidEnTexte(ace.Compte);
        // The break goes before each line except the first, which relies on ATexte being empty on
        // entry.
        if (!ATexte.empty()) ATexte += u"\r\n";
        ATexte += Format(R(*modele), {compte});
    }
    return true;
}

}  // namespace

String TAdminConfigHttp::SddlEnClair(const String& ASddl, bool AInclureSddl) {
    String texte;
    pf::DescripteurSecurite descripteur;
    // A descriptor that cannot be parsed leaves the text empty instead of raising.
    if (pf::SddlVersDescripteur(ASddl, descripteur) == pf::ERROR_SUCCESS) {
        if (!descripteur.Dacl.Presente)
            texte = R(AdminConfigHttp_RS_AucunDroit);
        else if (descripteur.Dacl.Nulle)
            texte = R(AdminConfigHttp_RS_DroitsIllimites);
        else if (!LignesDroits(descripteur.Dacl, texte))
            texte.clear();
    }
    // Added whatever happened above, so rights that could not be put into words can still be read
    // in raw form.
    if (AInclureSddl) texte += u"\r\n\r\n" + Format(R(AdminConfigHttp_RS_Sddl), {ASddl});
    return texte;
}

// The texts keep the order and number of the reservations: the text at index i belongs to
// reservation i.
std::vector<String> TAdminConfigHttp::DroitsEnClair(
    const std::vector<TypeReservationUrl>& AReservations, bool AInclureSddl) {
    std::vector<String> textes;
    textes.reserve(AReservations.size());
    for (const TypeReservationUrl& reservation : AReservations)
        textes.push_back(SddlEnClair(reservation.Sddl, AInclureSddl));
    return textes;
}

// Appends to AListe without clearing it, which lets ListerLiaisonsCertificats gather both kinds in
// one list.
void TAdminConfigHttp::ListerLiaisonsDuGenre(std::uint32_t AGenre,
                                             std::vector<TypeLiaisonCertificat>& AListe) {
    for (std::uint32_t jeton = 0;; ++jeton) {
        pf::LiaisonCertificatHttpSys liaison;
        const std::uint32_t code = FMagasin->LiaisonSuivante(AGenre, jeton, liaison);
        if (code == pf::ERROR_NO_MORE_ITEMS) return;
        if (code != pf::ERROR_SUCCESS)
            throw Exception(AdminConfigHttp_RS_EchecInterrogation, {code, TexteErreur(code)});
        TypeLiaisonCertificat lue = DepuisSysteme(liaison);
        // The store holds none of the display fields, so they are computed before the record is
        // moved into the list.
        lue.MajChampsCalcules();
        AListe.push_back(std::move(lue));
    }
}

std::vector<TypeLiaisonCertificat> TAdminConfigHttp::ListerLiaisonsCertificats() {
    std::vector<TypeLiaisonCertificat> liste;
    if (FSansSupportHttpApi) return liste;
    // Host-name bindings are asked for only where SNI is supported, and they come before the
    // address bindings.
    if (FSupporteSni) ListerLiaisonsDuGenre(pf::HttpServiceConfigSslSniCertInfo, liste);
    ListerLiaisonsDuGenre(pf::HttpServiceConfigSSLCertInfo, liste);
    return liste;
}

void TAdminConfigHttp::CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
    // The host alone decides the kind: empty means a binding by address, anything else one by host
    // name.
    const std::uint32_t genre = ALiaison.Hote.empty() ? pf::HttpServiceConfigSSLCertInfo
                                                      : pf::HttpServiceConfigSslSniCertInfo;
    const std::uint32_t code = FMagasin->AjouterLiaison(genre, VersSysteme(ALiaison));
    if (code != pf::ERROR_SUCCESS)
        throw Exception(AdminConfigHttp_RS_EchecCreationLiaison,
                        {ALiaison.ObjetCertificat, code, TexteErreur(code)});
}

void TAdminConfigHttp::SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
    // Must choose the kind as CreerLiaisonCertificat does, or the deletion would look among the
    // wrong bindings.
    const std::uint32_t genre = ALiaison.Hote.empty() ? pf::HttpServiceConfigSSLCertInfo
                                                      : pf::HttpServiceConfigSslSniCertInfo;
    const std::uint32_t code = FMagasin->SupprimerLiaison(genre, VersSysteme(ALiaison));
    if (code != pf::ERROR_SUCCESS)
        throw Exception(AdminConfigHttp_RS_EchecSuppressionLiaison,
                        {ALiaison.ObjetCertificat, code, TexteErreur(code)});
}

// Succeeds only if at least one binding uses the port and the certificate of each such binding
// passes the test. It stops at the first that fails.
void TAdminConfigHttp::VerifierLiaisonsCertificatsAveclePort(std::uint16_t APortTcp) {
    const String port = Utf16(std::to_string(APortTcp));
    bool trouvee = false;
    for (const TypeLiaisonCertificat& liaison : ListerLiaisonsCertificats()) {
        // Both sides are decimal text made by the same conversion, so 443 matches "443" only.
        if (liaison.StrPortTcp != port) continue;
        trouvee = true;
        try {
            const String magasin = liaison.NomMagasin.empty() ? String(u"MY") : liaison.NomMagasin;
            // The certificate is fetched again by thumbprint, because the listed binding keeps
            // only its subject as text.
            const RefPtr<ICertificat> certificat =
                OuvrirMagasinSysteme(magasin, true)->ParEmpreinteSha1(liaison.Sha1Certificat);
            TesterCertificatServeur(certificat);
        } catch (const Exception& e) {
            // The cause is wrapped with the host and port, so the message tells which of several
            // bindings on the port is at fault.
            throw Exception(AdminConfigHttp_RS_LiaisonInvalide,
                            {liaison.StrHote, liaison.StrPortTcp, e.Message()});
        }
    }
    if (!trouvee)
        throw Exception(AdminConfigHttp_RS_AucuneLiaisonPort, {static_cast<int>(APortTcp)});
}

// --- conversions ----------------------------------------------------------

pf::ReservationUrlHttpSys TAdminConfigHttp::VersSysteme(const TypeReservationUrl& AReservation) {
    return {Utf8(AReservation.PrefixeUrl), Utf8(AReservation.Sddl)};
}

TypeReservationUrl TAdminConfigHttp::DepuisSysteme(const pf::ReservationUrlHttpSys& AReservation) {
    return TypeReservationUrl::Create(Utf16(AReservation.Prefixe), Utf16(AReservation.Sddl));
}

// Only the raw fields are passed on; the display texts are left out and computed anew when the
// binding is read back.
pf::LiaisonCertificatHttpSys TAdminConfigHttp::VersSysteme(const TypeLiaisonCertificat& ALiaison) {
    pf::LiaisonCertificatHttpSys liaison;
    liaison.Adresse = ALiaison.MasqueReseau;
    liaison.Hote = Utf8(ALiaison.Hote);
    // The thumbprint is copied byte for byte, so the destination array must be at least as long as
    // the source.
    std::copy(ALiaison.Sha1Certificat.Valeur.begin(), ALiaison.Sha1Certificat.Valeur.end(),
              liaison.Empreinte.begin());
    liaison.AppId = Utf8(GuidEnTexte(ALiaison.AppId));
    liaison.NomMagasin = Utf8(ALiaison.NomMagasin);
    return liaison;
}

TypeLiaisonCertificat TAdminConfigHttp::DepuisSysteme(
    const pf::LiaisonCertificatHttpSys& ALiaison) {
    TypeLiaisonCertificat liaison;
    // An IP binding keeps only its family's structure; a host-name binding
    // its whole storage.
    const int longueur = pf::LongueurAdresseFamille(ALiaison.Adresse.ss_family);
    // With neither a host nor a known address length, nothing is copied and MasqueReseau stays as
    // constructed.
    if (!ALiaison.Hote.empty())
        liaison.MasqueReseau = ALiaison.Adresse;
    else if (longueur > 0)
        std::memcpy(&liaison.MasqueReseau, &ALiaison.Adresse, static_cast<std::size_t>(longueur));
    liaison.Hote = Utf16(ALiaison.Hote);
    std::copy(ALiaison.Empreinte.begin(), ALiaison.Empreinte.end(),
              liaison.Sha1Certificat.Valeur.begin());
    TryTexteEnGuid(Utf16(ALiaison.AppId), liaison.AppId);
    liaison.NomMagasin = Utf16(ALiaison.NomMagasin);
    return liaison;
}

}  // namespace vx
