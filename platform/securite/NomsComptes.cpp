/*
 * Translates between SIDs and account names, using a fixed table for the well-known SIDs and the
 * system's user and group databases for Unix ones. NomCompteDeSid tries the table first, then a
 * user, then a group; SidDeCompte goes the other way for users only.
 */
#include "platform/securite/NomsComptes.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "platform/securite/Comptes.h"

namespace vx::plateforme {

namespace {

struct CompteConnu {
    const char16_t* Sid;
    const char* Domaine;
    const char* Nom;
};

// Lookup compares text, so each SID here must be spelled exactly as SidEnTexte writes it.
constexpr CompteConnu kComptesConnus[] = {
    {u"S-1-1-0", "", "Tout le monde"},
    {u"S-1-3-0", "", "CREATEUR PROPRIETAIRE"},
    {u"S-1-3-1", "", "GROUPE CREATEUR"},
    {u"S-1-3-4", "", "DROITS DU PROPRIÉTAIRE"},
    {u"S-1-5-2", "AUTORITE NT", "RESEAU"},
    {u"S-1-5-4", "AUTORITE NT", "INTERACTIF"},
    {u"S-1-5-11", "AUTORITE NT", "Utilisateurs authentifiés"},
    {u"S-1-5-18", "AUTORITE NT", "Système"},
    {u"S-1-5-19", "AUTORITE NT", "SERVICE LOCAL"},
    {u"S-1-5-20", "AUTORITE NT", "SERVICE RÉSEAU"},
    {u"S-1-5-32-544", "BUILTIN", "Administrateurs"},
    {u"S-1-5-32-545", "BUILTIN", "Utilisateurs"},
    {u"S-1-5-32-546", "BUILTIN", "Invités"},
};

}  // namespace

bool NomCompteDeSid(const Sid& ASid, std::string& ADomaine, std::string& ANom) {
    const std::u16string texte = SidEnTexte(ASid);
    for (const CompteConnu& compte : kComptesConnus) {
        if (texte == compte.Sid) {
            ADomaine = compte.Domaine;
            ANom = compte.Nom;
            return true;
        }
    }
    std::string machine;
    // A missing machine name does not fail the lookup; the domain is then empty.
    if (!NomMachineCourte(machine)) machine.clear();
    // Backs the strings of the entry found, so names must be copied out before it goes.
    std::vector<char> tampon(16384);
    if (const auto uid = UidDeSid(ASid)) {
        passwd entree{};
        passwd* trouvee = nullptr;
        // These calls return 0 with a null result when the account does not exist, hence both
        // tests. The outputs are assigned only after them.
        if (::getpwuid_r(*uid, &entree, tampon.data(), tampon.size(), &trouvee) != 0 || !trouvee)
            return false;
        ADomaine = machine;
        ANom = trouvee->pw_name;
        return true;
    }
    if (const auto gid = GidDeSid(ASid)) {
        group entree{};
        group* trouvee = nullptr;
        if (::getgrgid_r(*gid, &entree, tampon.data(), tampon.size(), &trouvee) != 0 || !trouvee)
            return false;
        ADomaine = machine;
        ANom = trouvee->gr_name;
        return true;
    }
    return false;
}

std::optional<Sid> SidDeCompte(const std::string& ANom) {
    std::vector<char> tampon(16384);
    passwd entree{};
    passwd* trouvee = nullptr;
    if (ANom.empty() ||
        ::getpwnam_r(ANom.c_str(), &entree, tampon.data(), tampon.size(), &trouvee) != 0 ||
        !trouvee)
        return std::nullopt;
    // Only the uid is kept, so the result does not depend on the buffer.
    return SidUtilisateurUnix(trouvee->pw_uid);
}

}  // namespace vx::plateforme
