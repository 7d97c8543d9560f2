/*
 * Stores URL reservations and certificate bindings, either in memory or in an XML file, and offers
 * lookup, enumeration, addition and removal on them. The operations are written once, over two
 * primitives that each store supplies: Lire gives a copy of the whole content, and Modifier runs a
 * change on a copy and keeps it only if the change answers ERROR_SUCCESS. The file store adds a
 * lock file: readers share it when it exists, and a writer holds it alone from reading the old
 * content to replacing the file. What the reader of the XML accepts is deliberately narrow, and
 * the writer must produce every attribute that it demands.
 */
#include "platform/httpsys/ConfigurationHttpSys.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/octets/Utf8.h"
#include "platform/securite/Comptes.h"
#include "platform/securite/DescripteurSecurite.h"
#include "platform/securite/Sddl.h"

namespace vx::plateforme {

namespace {

constexpr char kRacine[] = "configurationhttpsys";
constexpr char kNomFichier[] = "configuration.xml";
// Opened only to be locked; the settings themselves stay in the file named above.
constexpr char kNomVerrou[] = "configuration.verrou";

char MinusculeAscii(char C) {
    // Only A to Z change ('A' is 65, 'a' is 97). The bytes of a UTF-8 sequence are all above 127
    // and pass untouched, so accented letters compare with their case.
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C + 32) : C;
}

bool MemeTexteAscii(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (MinusculeAscii(A[i]) != MinusculeAscii(B[i])) return false;
    return true;
}

bool CommencePar(std::string_view ATexte, std::string_view ADebut) {
    return ATexte.size() >= ADebut.size() &&
           MemeTexteAscii(ATexte.substr(0, ADebut.size()), ADebut);
}

std::string AvecBarreFinale(std::string_view APrefixe) {
    std::string resultat(APrefixe);
    if (resultat.empty() || resultat.back() != '/') resultat += '/';
    return resultat;
}

bool EstUtf8Valide(std::string_view ATexte) {
    return Utf8VersUtf16(ATexte).has_value();
}

bool SddlValide(const std::string& ASddl) {
    const auto texte = Utf8VersUtf16(ASddl);
    DescripteurSecurite descripteur;
    // The descriptor is built only to prove that the text parses, then dropped; what gets stored
    // is the text. The order of the tests keeps an absent conversion from being dereferenced.
    return texte && !texte->empty() && SddlVersDescripteur(*texte, descripteur) == ERROR_SUCCESS;
}

bool ReservationValide(const ReservationUrlHttpSys& AReservation) {
    return !ClefReservation(AReservation.Prefixe).empty() && SddlValide(AReservation.Sddl) &&
           EstUtf8Valide(AReservation.Prefixe);
}

std::uint16_t PortDe(const AdresseSocket& AAdresse) {
    // The port is held in network byte order in both structures. Any other family answers 0, which
    // LiaisonValide refuses as a port.
    if (AAdresse.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(AAdresse).sin_port);
    if (AAdresse.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(AAdresse).sin6_port);
    return 0;
}

void FixerPort(AdresseSocket& AAdresse, std::uint16_t APort) {
    if (AAdresse.ss_family == AF_INET)
        reinterpret_cast<sockaddr_in&>(AAdresse).sin_port = htons(APort);
    else if (AAdresse.ss_family == AF_INET6)
        reinterpret_cast<sockaddr_in6&>(AAdresse).sin6_port = htons(APort);
}

// The address bytes of the family's structure, port included, so that two
// keys compare whatever the rest of the storage holds.
bool MemeAdresse(const AdresseSocket& A, const AdresseSocket& B) {
    if (A.ss_family != B.ss_family) return false;
    // A family without a known length equals nothing, not even itself, so memcmp is never given an
    // unusable size.
    const int longueur = LongueurAdresseFamille(A.ss_family);
    return longueur > 0 && std::memcmp(&A, &B, static_cast<std::size_t>(longueur)) == 0;
}

bool AppIdValide(std::string_view AAppId) {
    // Braces around 36 characters, as in {00112233-4455-6677-8899-AABBCCDDEEFF}. Counting the
    // brace as 0, the dashes fall at 9, 14, 19 and 24. Lower-case digits are refused, so an
    // identifier has a single spelling in the store.
    if (AAppId.size() != 38 || AAppId.front() != '{' || AAppId.back() != '}') return false;
    for (std::size_t i = 1; i < 37; ++i) {
        const char c = AAppId[i];
        const bool tiret = i == 9 || i == 14 || i == 19 || i == 24;
        if (tiret ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// Applied both to bindings read from the file and to those a caller adds. Passing it also means
// that ListeDuGenre has a list for the kind, which AjouterLiaison relies on when it dereferences
// the result.
bool LiaisonValide(std::uint32_t AGenre, const LiaisonCertificatHttpSys& ALiaison) {
    if (AGenre != HttpServiceConfigSSLCertInfo && AGenre != HttpServiceConfigSslSniCertInfo)
        return false;
    if (ALiaison.Adresse.ss_family != AF_INET && ALiaison.Adresse.ss_family != AF_INET6)
        return false;
    if (PortDe(ALiaison.Adresse) == 0 || !AppIdValide(ALiaison.AppId)) return false;
    if (!EstUtf8Valide(ALiaison.Hote) || !EstUtf8Valide(ALiaison.NomMagasin)) return false;
    // The host is what tells the two kinds apart: a binding by name must have one, a binding by
    // address must not.
    return AGenre == HttpServiceConfigSslSniCertInfo ? !ALiaison.Hote.empty()
                                                     : ALiaison.Hote.empty();
}

bool MemeClefLiaison(std::uint32_t AGenre, const LiaisonCertificatHttpSys& A,
                     const LiaisonCertificatHttpSys& B) {
    // For a binding by name the address plays no part beyond its port: the same host on port 443
    // under an IPv4 and an IPv6 address is one key. Hosts compare without ASCII case.
    if (AGenre == HttpServiceConfigSslSniCertInfo)
        return PortDe(A.Adresse) == PortDe(B.Adresse) && MemeTexteAscii(A.Hote, B.Hote);
    return MemeAdresse(A.Adresse, B.Adresse);
}

std::vector<LiaisonCertificatHttpSys>* ListeDuGenre(ContenuConfigHttpSys& AContenu,
                                                    std::uint32_t AGenre) {
    // The pointer aims into AContenu and must not outlive it. Null means a kind that has no list
    // here, and callers either test for it or have checked the kind first.
    if (AGenre == HttpServiceConfigSSLCertInfo) return &AContenu.LiaisonsIp;
    if (AGenre == HttpServiceConfigSslSniCertInfo) return &AContenu.LiaisonsSni;
    return nullptr;
}

// --- the file's text form ---------------------------------------------------

constexpr char kChiffres[] = "0123456789ABCDEF";

std::string EmpreinteEnTexte(const std::array<std::uint8_t, 20>& AEmpreinte) {
    std::string texte;
    for (const std::uint8_t octet : AEmpreinte) {
        // High half first: 0xA5 gives 10 then 5, so "A5".
        texte += kChiffres[octet / 16];
        texte += kChiffres[octet % 16];
    }
    return texte;
}

int ValeurChiffre(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

bool TexteEnEmpreinte(std::string_view ATexte, std::array<std::uint8_t, 20>& AEmpreinte) {
    // Exactly two digits for each of the 20 bytes. A bad digit further on leaves AEmpreinte partly
    // filled, so its content counts only when the answer is true.
    if (ATexte.size() != 40) return false;
    for (std::size_t i = 0; i < 20; ++i) {
        const int fort = ValeurChiffre(ATexte[2 * i]);
        const int faible = ValeurChiffre(ATexte[2 * i + 1]);
        if (fort < 0 || faible < 0) return false;
        AEmpreinte[i] = static_cast<std::uint8_t>(fort * 16 + faible);
    }
    return true;
}

struct LibererDocument {
    // Freeing the document frees the nodes attached to it, which is why no node is released on its
    // own in the code below.
    void operator()(xmlDoc* ADocument) const { xmlFreeDoc(ADocument); }
};
using Document = std::unique_ptr<xmlDoc, LibererDocument>;

const char* Texte(const xmlChar* ATexte) {
    return reinterpret_cast<const char*>(ATexte);
}
const xmlChar* Xml(const char* ATexte) {
    return reinterpret_cast<const xmlChar*>(ATexte);
}

// The attributes of an element, each allowed once and only those listed.
bool LireAttributs(xmlNode* AElement, const std::set<std::string>& APermis,
                   std::vector<std::pair<std::string, std::string>>& AValeurs,
                   std::string& ARaison) {
    std::set<std::string> vus;
    for (xmlAttr* attribut = AElement->properties; attribut; attribut = attribut->next) {
        const std::string nom = Texte(attribut->name);
        // A name enters vus only once it has proved to be permitted, so the loop at the end needs
        // only to look for missing ones. Refusing unknown attributes matters because each change
        // rewrites the file from the parsed content: one that was skipped here would silently
        // vanish.
        if (attribut->ns || !APermis.count(nom) || !vus.insert(nom).second) {
            ARaison = "attribut inattendu \"" + nom + "\" de <" + Texte(AElement->name) + ">";
            return false;
        }
        // The string is allocated by libxml2 and must be freed here. It can be null for an empty
        // value, such as the host of a binding by address.
        xmlChar* valeur = xmlNodeListGetString(AElement->doc, attribut->children, 1);
        AValeurs.emplace_back(nom, valeur ? Texte(valeur) : "");
        xmlFree(valeur);
    }
    for (const std::string& nom : APermis) {
        if (!vus.count(nom)) {
            ARaison = "attribut \"" + nom + "\" absent de <" + Texte(AElement->name) + ">";
            return false;
        }
    }
    return true;
}

std::string Valeur(const std::vector<std::pair<std::string, std::string>>& AValeurs,
                   const char* ANom) {
    // A missing name and an empty value look the same here. After a successful LireAttributs each
    // permitted name is present, so empty then means written as empty.
    for (const auto& [nom, valeur] : AValeurs)
        if (nom == ANom) return valeur;
    return {};
}

bool LireNombre(const std::string& ATexte, unsigned long AMaximum, unsigned long& AValeur) {
    // Signs, blanks and anything beyond ten digits are refused before stoul sees the text, as it
    // would skip leading blanks and throw on overflow; ten digits fit a 64-bit unsigned long.
    if (ATexte.empty() || ATexte.size() > 10 ||
        !std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    AValeur = std::stoul(ATexte);
    // A leading zero is refused, "0" alone is not: "443" passes, "0443" does not. AValeur may have
    // been set even when the answer is false.
    return AValeur <= AMaximum && !(ATexte.size() > 1 && ATexte[0] == '0');
}

bool LireLiaison(xmlNode* AElement, ContenuConfigHttpSys& AContenu, std::string& ARaison) {
    std::vector<std::pair<std::string, std::string>> valeurs;
    if (!LireAttributs(
            AElement,
            {"genre", "famille", "adresse", "port", "hote", "empreinte", "appid", "magasin"},
            valeurs, ARaison))
        return false;
    unsigned long genre = 0, famille = 0, port = 0;
    LiaisonCertificatHttpSys liaison;
    int longueur = 0;
    // The chain stops at the first failure, and its order counts: the family must be known before
    // the address is parsed under it. The address must come out with port 0, since the port has
    // its own attribute and is put in afterwards.
    const bool lu = LireNombre(Valeur(valeurs, "genre"), 5, genre) &&
                    LireNombre(Valeur(valeurs, "famille"), 23, famille) &&
                    (famille == kFamilleHttpIpV4 || famille == kFamilleHttpIpV6) &&
                    LireNombre(Valeur(valeurs, "port"), 65535, port) &&
                    TexteEnAdresseSocket(famille == kFamilleHttpIpV4 ? AF_INET : AF_INET6,
                                         Valeur(valeurs, "adresse"), liaison.Adresse, longueur) &&
                    PortDe(liaison.Adresse) == 0 &&
                    TexteEnEmpreinte(Valeur(valeurs, "empreinte"), liaison.Empreinte);
    if (!lu) {
        ARaison = "liaison illisible";
        return false;
    }
    // Must come before LiaisonValide, which refuses port 0, and before the search for duplicates,
    // which compares ports.
    FixerPort(liaison.Adresse, static_cast<std::uint16_t>(port));
    liaison.Hote = Valeur(valeurs, "hote");
    liaison.AppId = Valeur(valeurs, "appid");
    liaison.NomMagasin = Valeur(valeurs, "magasin");
    // The number read may be in range and still name no kind kept here; the null list then rejects
    // the binding.
    std::vector<LiaisonCertificatHttpSys>* liste = ListeDuGenre(AContenu, genre);
    if (!liste || !LiaisonValide(genre, liaison)) {
        ARaison = "liaison illisible";
        return false;
    }
    // Duplicates are looked for within one kind only, so a binding by name and one by address may
    // share a port. Two entries with the same key would make lookups and removals depend on their
    // order.
    for (const LiaisonCertificatHttpSys& autre : *liste) {
        if (MemeClefLiaison(genre, autre, liaison)) {
            ARaison = "liaison en double";
            return false;
        }
    }
    liste->push_back(std::move(liaison));
    return true;
}

bool LireReservation(xmlNode* AElement, ContenuConfigHttpSys& AContenu, std::string& ARaison) {
    std::vector<std::pair<std::string, std::string>> valeurs;
    if (!LireAttributs(AElement, {"prefixe", "sddl"}, valeurs, ARaison)) return false;
    ReservationUrlHttpSys reservation{Valeur(valeurs, "prefixe"), Valeur(valeurs, "sddl")};
    // ReservationValide goes first: it refuses an empty prefix, on which back() would be
    // undefined. The final slash is required because AjouterReservation always stores it and
    // SupprimerReservation searches with it.
    if (!ReservationValide(reservation) || reservation.Prefixe.back() != '/') {
        ARaison = "réservation illisible : " + reservation.Prefixe;
        return false;
    }
    const std::string clef = ClefReservation(reservation.Prefixe);
    for (const ReservationUrlHttpSys& autre : AContenu.Reservations) {
        if (ClefReservation(autre.Prefixe) == clef) {
            ARaison = "réservation en double : " + reservation.Prefixe;
            return false;
        }
    }
    AContenu.Reservations.push_back(std::move(reservation));
    return true;
}

std::string AdresseSansPort(const AdresseSocket& AAdresse) {
    // Works on a copy with the port cleared, because LireLiaison rejects an address attribute that
    // carries one.
    AdresseSocket copie = AAdresse;
    FixerPort(copie, 0);
    std::string texte;
    AdresseSocketEnTexte(copie, kLongueurAdresseSocket, texte);
    return texte;
}

void EcrireLiaison(xmlNode* ARacine, std::uint32_t AGenre, const LiaisonCertificatHttpSys& A) {
    xmlNode* element = xmlNewChild(ARacine, nullptr, Xml("liaison"), nullptr);
    const std::string famille =
        std::to_string(A.Adresse.ss_family == AF_INET ? kFamilleHttpIpV4 : kFamilleHttpIpV6);
    // All eight attributes are written even when empty, since LireAttributs fails on an absent
    // one. xmlNewProp copies its value, so the temporary strings need to last only for the call.
    xmlNewProp(element, Xml("genre"), Xml(std::to_string(AGenre).c_str()));
    xmlNewProp(element, Xml("famille"), Xml(famille.c_str()));
    xmlNewProp(element, Xml("adresse"), Xml(AdresseSansPort(A.Adresse).c_str()));
    xmlNewProp(element, Xml("port"), Xml(std::to_string(PortDe(A.Adresse)).c_str()));
    xmlNewProp(element, Xml("hote"), Xml(A.Hote.c_str()));
    xmlNewProp(element, Xml("empreinte"), Xml(EmpreinteEnTexte(A.Empreinte).c_str()));
    xmlNewProp(element, Xml("appid"), Xml(A.AppId.c_str()));
    xmlNewProp(element, Xml("magasin"), Xml(A.NomMagasin.c_str()));
}

// --- the file store's folder ------------------------------------------------

std::mutex gMutexDossier;
// Guarded by gMutexDossier. Empty means that no folder was set and that DossierConfigHttpSys must
// look further.
std::string gDossier;

// A lock held on the store's lock file for the life of the object.
class Verrou {
public:
    Verrou(const std::string& AChemin, bool AExclusif, bool ACreer) {
        // Without ACreer the file is opened for reading only and never created, so a process that
        // may only read the folder can still take a shared lock. O_CLOEXEC keeps the descriptor,
        // and the lock with it, out of programs started by exec.
        FDescripteur =
            ::open(AChemin.c_str(), (ACreer ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC, 0644);
        if (FDescripteur < 0) {
            FCode = CodeDepuisErrno(errno);
            return;
        }
        // flock waits without a time limit until the lock is free. A signal may interrupt the
        // wait, which is then simply resumed.
        while (::flock(FDescripteur, AExclusif ? LOCK_EX : LOCK_SH) != 0) {
            if (errno != EINTR) {
                FCode = CodeDepuisErrno(errno);
                return;
            }
        }
    }
    ~Verrou() {
        // Closing also gives up the lock, so no separate unlock is needed. It also covers an
        // object whose flock failed after a successful open.
        if (FDescripteur >= 0) ::close(FDescripteur);
    }
    // A copy would close the same descriptor a second time, by then perhaps another file's.
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    // 0 when held; 2 when the lock file does not exist yet (nothing stored).
    CodeErreur Code() const { return FCode; }

private:
    int FDescripteur = -1;
    CodeErreur FCode = ERROR_SUCCESS;
};

CodeErreur CreerDossiers(const std::string& ADossier) {
    std::string chemin;
    std::size_t position = 0;
    while (position != std::string::npos) {
        // Searching from position + 1 steps over the leading slash. For "/var/lib/x" the rounds
        // make "/var", "/var/lib" and, once find gives npos, the whole path. An empty path makes
        // nothing.
        position = ADossier.find('/', position + 1);
        chemin = ADossier.substr(0, position);
        if (chemin.empty()) continue;
        // EEXIST is the normal case for the upper folders, and also covers another process
        // creating the same one at the same moment.
        if (::mkdir(chemin.c_str(), 0755) != 0 && errno != EEXIST) return CodeDepuisErrno(errno);
    }
    return ERROR_SUCCESS;
}

}  // namespace

std::string ClefReservation(std::string_view APrefixe) {
    std::string_view reste;
    if (CommencePar(APrefixe, "http://"))
        reste = APrefixe.substr(7);
    else if (CommencePar(APrefixe, "https://"))
        reste = APrefixe.substr(8);
    else
        return {};
    if (reste.empty() || reste.front() == '/') return {};
    std::string clef = AvecBarreFinale(reste);
    std::transform(clef.begin(), clef.end(), clef.begin(), MinusculeAscii);
    return clef;
}

bool LireConfigHttpSys(std::string_view ATexte, ContenuConfigHttpSys& AContenu,
                       std::string& ARaison) {
    // The limit of 67108864 bytes also keeps the size within the int that xmlReadMemory takes.
    if (ATexte.size() > 64 * 1024 * 1024) {
        ARaison = "fichier trop grand";
        return false;
    }
    // No network, no entity substitution, no DTD loading: the file is data.
    Document document(xmlReadMemory(
        ATexte.data(), static_cast<int>(ATexte.size()), nullptr, "UTF-8",
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS));
    if (!document) {
        // The parser options silence printing only; the last error is still recorded and is read
        // here for its message, whose final line end is trimmed.
        const xmlError* erreur = xmlGetLastError();
        ARaison = erreur && erreur->message ? erreur->message : "XML mal formé";
        while (!ARaison.empty() && (ARaison.back() == '\n' || ARaison.back() == ' '))
            ARaison.pop_back();
        return false;
    }
    // The declaration is a child of the document, beside the root, so this level is the one to
    // search. Refusing it means that a file cannot declare entities of its own.
    for (xmlNode* noeud = document->children; noeud; noeud = noeud->next) {
        if (noeud->type == XML_DTD_NODE) {
            ARaison = "déclaration de type de document refusée";
            return false;
        }
    }
    xmlNode* racine = xmlDocGetRootElement(document.get());
    if (!racine || racine->ns || std::strcmp(Texte(racine->name), kRacine) != 0) {
        ARaison = std::string("élément racine autre que <") + kRacine + ">";
        return false;
    }
    std::vector<std::pair<std::string, std::string>> attributs;
    if (!LireAttributs(racine, {"version"}, attributs, ARaison)) return false;
    if (Valeur(attributs, "version") != "1") {
        ARaison = "version inconnue : " + Valeur(attributs, "version");
        return false;
    }
    // Filled apart from the caller's object, so a file that turns out bad halfway leaves AContenu
    // as it was.
    ContenuConfigHttpSys contenu;
    for (xmlNode* noeud = racine->children; noeud; noeud = noeud->next) {
        // Comments are accepted but not kept: the next change rewrites the file without them.
        if (noeud->type == XML_COMMENT_NODE) continue;
        // The indentation between elements was already removed by XML_PARSE_NOBLANKS; any other
        // text is an error. Entries carry everything in attributes, so one that has children is
        // refused too.
        if (noeud->type != XML_ELEMENT_NODE || noeud->ns || noeud->children) {
            ARaison = "contenu inattendu dans <" + std::string(kRacine) + ">";
            return false;
        }
        const std::string nom = Texte(noeud->name);
        // For an unknown element the comma expression sets the reason and then yields false, so
        // all three branches fail through the same test.
        const bool lu = nom == "reservation" ? LireReservation(noeud, contenu, ARaison)
                        : nom == "liaison"   ? LireLiaison(noeud, contenu, ARaison)
                                             : (ARaison = "élément inconnu <" + nom + ">", false);
        if (!lu) return false;
    }
    AContenu = std::move(contenu);
    return true;
}

std::string EcrireConfigHttpSys(const ContenuConfigHttpSys& AContenu) {
    Document document(xmlNewDoc(Xml("1.0")));
    xmlNode* racine = xmlNewNode(nullptr, Xml(kRacine));
    // From here the document owns the root and everything added under it.
    xmlDocSetRootElement(document.get(), racine);
    xmlNewProp(racine, Xml("version"), Xml("1"));
    // Each list is written in its own order, so positions used as enumeration tokens keep their
    // meaning after a save and a reload.
    for (const ReservationUrlHttpSys& reservation : AContenu.Reservations) {
        xmlNode* element = xmlNewChild(racine, nullptr, Xml("reservation"), nullptr);
        xmlNewProp(element, Xml("prefixe"), Xml(reservation.Prefixe.c_str()));
        xmlNewProp(element, Xml("sddl"), Xml(reservation.Sddl.c_str()));
    }
    for (const LiaisonCertificatHttpSys& liaison : AContenu.LiaisonsSni)
        EcrireLiaison(racine, HttpServiceConfigSslSniCertInfo, liaison);
    for (const LiaisonCertificatHttpSys& liaison : AContenu.LiaisonsIp)
        EcrireLiaison(racine, HttpServiceConfigSSLCertInfo, liaison);
    xmlChar* tampon = nullptr;
    int taille = 0;
    xmlDocDumpFormatMemoryEnc(document.get(), &tampon, &taille, "UTF-8", 1);
    // The dump is in a buffer allocated by libxml2, copied here before being freed. A null buffer
    // gives an empty string.
    std::string texte(tampon ? Texte(tampon) : "", static_cast<std::size_t>(taille));
    xmlFree(tampon);
    return texte;
}

// --- operations -----------------------------------------------------------

CodeErreur MagasinConfigHttpSys::ReservationSuivante(std::uint32_t AJeton,
                                                     ReservationUrlHttpSys& AReservation) {
    // Dropped at the start of each operation, so that an explanation left by an earlier failure is
    // not read as belonging to this one.
    FDetail.clear();
    ContenuConfigHttpSys contenu;
    if (const CodeErreur code = Lire(contenu); code != ERROR_SUCCESS) return code;
    // The token is a position from 0: with two reservations, 0 and 1 succeed and 2 ends the
    // enumeration. The store is read anew at each call, so a removal between two calls shifts the
    // entries after it.
    if (AJeton >= contenu.Reservations.size()) return ERROR_NO_MORE_ITEMS;
    AReservation = contenu.Reservations[AJeton];
    return ERROR_SUCCESS;
}

CodeErreur MagasinConfigHttpSys::ChercherReservation(std::string_view APrefixe,
                                                     ReservationUrlHttpSys& AReservation) {
    FDetail.clear();
    ContenuConfigHttpSys contenu;
    if (const CodeErreur code = Lire(contenu); code != ERROR_SUCCESS) return code;
    for (const ReservationUrlHttpSys& reservation : contenu.Reservations) {
        if (MemeTexteAscii(reservation.Prefixe, APrefixe)) {
            AReservation = reservation;
            return ERROR_SUCCESS;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

CodeErreur MagasinConfigHttpSys::AjouterReservation(const ReservationUrlHttpSys& AReservation) {
    FDetail.clear();
    if (!ReservationValide(AReservation)) return ERROR_INVALID_PARAMETER;
    // The search for a duplicate and the addition run inside one Modifier call, on the same
    // content; done as a separate Lire then a change, another writer could add the same key in
    // between.
    return Modifier([&](ContenuConfigHttpSys& AContenu) {
        const std::string clef = ClefReservation(AReservation.Prefixe);
        for (const ReservationUrlHttpSys& autre : AContenu.Reservations)
            if (ClefReservation(autre.Prefixe) == clef) return ERROR_ALREADY_EXISTS;
        AContenu.Reservations.push_back({AvecBarreFinale(AReservation.Prefixe), AReservation.Sddl});
        return ERROR_SUCCESS;
    });
}

CodeErreur MagasinConfigHttpSys::SupprimerReservation(std::string_view APrefixe) {
    FDetail.clear();
    return Modifier([&](ContenuConfigHttpSys& AContenu) {
        auto& liste = AContenu.Reservations;
        const auto trouvee = std::find_if(liste.begin(), liste.end(), [&](const auto& AAutre) {
            return MemeTexteAscii(AAutre.Prefixe, AvecBarreFinale(APrefixe));
        });
        if (trouvee == liste.end()) return ERROR_FILE_NOT_FOUND;
        liste.erase(trouvee);
        return ERROR_SUCCESS;
    });
}

CodeErreur MagasinConfigHttpSys::LiaisonSuivante(std::uint32_t AGenre, std::uint32_t AJeton,
                                                 LiaisonCertificatHttpSys& ALiaison) {
    FDetail.clear();
    ContenuConfigHttpSys contenu;
    // An unknown kind is reported before the store is read, even if reading would fail. The list
    // is fetched again after Lire, which replaces the content.
    if (!ListeDuGenre(contenu, AGenre)) return ERROR_INVALID_PARAMETER;
    if (const CodeErreur code = Lire(contenu); code != ERROR_SUCCESS) return code;
    const auto& liste = *ListeDuGenre(contenu, AGenre);
    if (AJeton >= liste.size()) return ERROR_NO_MORE_ITEMS;
    ALiaison = liste[AJeton];
    return ERROR_SUCCESS;
}

CodeErreur MagasinConfigHttpSys::AjouterLiaison(std::uint32_t AGenre,
                                                const LiaisonCertificatHttpSys& ALiaison) {
    FDetail.clear();
    if (!LiaisonValide(AGenre, ALiaison)) return ERROR_INVALID_PARAMETER;
    return Modifier([&](ContenuConfigHttpSys& AContenu) {
        // Dereferenced without a test because LiaisonValide has already refused kinds that have no
        // list.
        auto& liste = *ListeDuGenre(AContenu, AGenre);
        for (const LiaisonCertificatHttpSys& autre : liste)
            if (MemeClefLiaison(AGenre, autre, ALiaison)) return ERROR_ALREADY_EXISTS;
        LiaisonCertificatHttpSys copie = ALiaison;
        // Only the family's structure is part of the binding.
        AdresseSocket adresse{};
        std::memcpy(&adresse, &ALiaison.Adresse,
                    static_cast<std::size_t>(LongueurAdresseFamille(ALiaison.Adresse.ss_family)));
        copie.Adresse = adresse;
        liste.push_back(std::move(copie));
        return ERROR_SUCCESS;
    });
}

CodeErreur MagasinConfigHttpSys::SupprimerLiaison(std::uint32_t AGenre,
                                                  const LiaisonCertificatHttpSys& ALiaison) {
    FDetail.clear();
    // Only the kind is checked, as it decides the list. The rest of ALiaison serves as a key:
    // address and port, or port and host; its fingerprint, application identifier and store name
    // are not looked at.
    if (AGenre != HttpServiceConfigSSLCertInfo && AGenre != HttpServiceConfigSslSniCertInfo)
        return ERROR_INVALID_PARAMETER;
    return Modifier([&](ContenuConfigHttpSys& AContenu) {
        auto& liste = *ListeDuGenre(AContenu, AGenre);
        const auto trouvee = std::find_if(liste.begin(), liste.end(), [&](const auto& AAutre) {
            return MemeClefLiaison(AGenre, AAutre, ALiaison);
        });
        if (trouvee == liste.end()) return ERROR_FILE_NOT_FOUND;
        liste.erase(trouvee);
        return ERROR_SUCCESS;
    });
}

// --- in memory ------------------------------------------------------------

CodeErreur MagasinConfigHttpSysMemoire::Lire(ContenuConfigHttpSys& AContenu) {
    AContenu = FContenu;
    return ERROR_SUCCESS;
}

CodeErreur MagasinConfigHttpSysMemoire::Modifier(const Modification& AModification) {
    if (!FAdministrateur) return ERROR_ACCESS_DENIED;
    // The change works on a copy, so one that answers an error after touching it leaves FContenu
    // intact.
    ContenuConfigHttpSys copie = FContenu;
    const CodeErreur code = AModification(copie);
    if (code == ERROR_SUCCESS) FContenu = std::move(copie);
    return code;
}

// --- in a file --------------------------------------------------------------

std::string DossierConfigHttpSys() {
    {
        // A folder set by the program comes before the environment variable, which comes before
        // the fixed default. The string is copied while the lock is held.
        std::lock_guard<std::mutex> verrou(gMutexDossier);
        if (!gDossier.empty()) return gDossier;
    }
    // A variable that is set but empty counts as not set.
    if (const char* variable = std::getenv("VELMONT_CONFIG_HTTPSYS"); variable && *variable)
        return variable;
    return "/var/lib/velmont/httpsys";
}

void DefinirDossierConfigHttpSys(const std::string& ADossier) {
    std::lock_guard<std::mutex> verrou(gMutexDossier);
    // An empty string undoes the setting and brings back the environment variable or the default.
    gDossier = ADossier;
}

MagasinConfigHttpSysFichier::MagasinConfigHttpSysFichier(std::string ADossier,
                                                         std::function<bool()> AEstAdministrateur)
    : FDossier(std::move(ADossier)), FEstAdministrateur(std::move(AEstAdministrateur)) {
    while (FDossier.size() > 1 && FDossier.back() == '/') FDossier.pop_back();
    // An empty function is replaced by a check of the process's account, where a check that fails
    // counts as not being an administrator.
    if (!FEstAdministrateur) {
        FEstAdministrateur = [] {
            bool administrateur = false;
            return EstAdministrateur(administrateur) == ERROR_SUCCESS && administrateur;
        };
    }
}

std::string MagasinConfigHttpSysFichier::Fichier() const {
    return FDossier + "/" + kNomFichier;
}

CodeErreur MagasinConfigHttpSysFichier::Initialiser() {
    struct stat etat {};
    if (::stat(FDossier.c_str(), &etat) != 0) return ERROR_SUCCESS;  // nothing stored yet
    // Reading the files needs the folder to be searchable as well as readable. access tests with
    // the real user, not the effective one.
    if (::access(FDossier.c_str(), R_OK | X_OK) != 0) return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

CodeErreur MagasinConfigHttpSysFichier::LireFichier(ContenuConfigHttpSys& AContenu) {
    std::ifstream flux(Fichier(), std::ios::binary);
    if (!flux) {
        // The stream carries no error code, so errno from the failed open is used and nothing may
        // run in between. No file at all means an empty store, whereas a file that exists but is
        // empty has no root element and ends as ERROR_FILE_CORRUPT.
        if (errno == ENOENT) {
            AContenu = {};
            return ERROR_SUCCESS;
        }
        return CodeDepuisErrno(errno);
    }
    std::ostringstream texte;
    texte << flux.rdbuf();
    if (flux.bad()) return ERROR_READ_FAULT;
    std::string raison;
    if (!LireConfigHttpSys(texte.str(), AContenu, raison)) {
        // The code alone cannot say what is wrong with the file; the path and the parser's reason
        // go with it in FDetail.
        FDetail = "Le fichier " + Fichier() + " est illisible : " + raison;
        return ERROR_FILE_CORRUPT;
    }
    return ERROR_SUCCESS;
}

CodeErreur MagasinConfigHttpSysFichier::Lire(ContenuConfigHttpSys& AContenu) {
    // A shared lock lets readers work side by side and makes them wait for a writer. It must stay
    // alive until LireFichier has returned, hence a named object.
    Verrou verrou(FDossier + "/" + kNomVerrou, false, false);
    // No lock file: no process of ours ever changed the store, but a file
    // put there by other means is still what the machine holds.
    if (verrou.Code() == ERROR_FILE_NOT_FOUND || verrou.Code() == ERROR_PATH_NOT_FOUND)
        return LireFichier(AContenu);
    if (verrou.Code() != ERROR_SUCCESS) return verrou.Code();
    return LireFichier(AContenu);
}

CodeErreur MagasinConfigHttpSysFichier::Modifier(const Modification& AModification) {
    // Rights are checked before anything is created, so a refused caller leaves no folder or lock
    // file behind.
    if (!FEstAdministrateur()) return ERROR_ACCESS_DENIED;
    if (const CodeErreur code = CreerDossiers(FDossier); code != ERROR_SUCCESS) return code;
    // The folders must exist first, as the lock file lives in them. Taking the exclusive lock
    // before reading is what prevents lost changes: two writers who both read the old content
    // would each save without the other's entry.
    Verrou verrou(FDossier + "/" + kNomVerrou, true, true);
    if (verrou.Code() != ERROR_SUCCESS) return verrou.Code();
    ContenuConfigHttpSys contenu;
    // A corrupt file stops the change here; carrying on with an empty content would overwrite all
    // that the file held.
    if (const CodeErreur code = LireFichier(contenu); code != ERROR_SUCCESS) return code;
    if (const CodeErreur code = AModification(contenu); code != ERROR_SUCCESS) return code;
    const std::string texte = EcrireConfigHttpSys(contenu);
    if (!EcrireFichierAtomique(Fichier(), texte.data(), texte.size(), 0644)) {
        const CodeErreur code = DerniereErreur();
        // A failed write must not be reported as success, so a last error of 0 is turned into
        // ERROR_WRITE_FAULT.
        return code != ERROR_SUCCESS ? code : ERROR_WRITE_FAULT;
    }
    return ERROR_SUCCESS;
}

void ProtocolesIpActifs(bool& AIpV4, bool& AIpV6) {
    for (const int famille : {AF_INET, AF_INET6}) {
        // Creating a socket is the whole test: nothing is bound or connected, and the descriptor
        // is closed at once. Any failure to create it gives false for that family, and both
        // results are always set.
        const int descripteur = ::socket(famille, SOCK_STREAM | SOCK_CLOEXEC, 0);
        (famille == AF_INET ? AIpV4 : AIpV6) = descripteur >= 0;
        if (descripteur >= 0) ::close(descripteur);
    }
}

}  // namespace vx::plateforme
