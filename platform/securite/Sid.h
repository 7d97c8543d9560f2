#pragma once
// Security identifiers: who an access-control entry or an owner names.
// A SID is an identifier authority and up to 15 sub-authorities; its text is
// "S-1-<authority>-<sub>-<sub>...". The well-known accounts and groups used
// by security descriptors have two-letter aliases ("WD", "BU", "SY"...).
//
// Linux accounts are SIDs of the Unix authority 22: S-1-22-1-<uid> for a
// user, S-1-22-2-<gid> for a group, so that an owner or an entry can name
// any local account.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::plateforme {

struct Sid {
    std::uint64_t Autorite = 0;  // 48 bits
    std::vector<std::uint32_t> SousAutorites;

    bool operator==(const Sid&) const = default;
    // Bytes of its binary form: revision, count, 6-byte authority, then
    // 4 bytes a sub-authority.
    std::uint32_t Taille() const {
        return 8 + 4 * static_cast<std::uint32_t>(SousAutorites.size());
    }
};

inline constexpr std::size_t kSousAutoritesMax = 15;

// "S-1-..." (authority in decimal, or "0x" and hexadecimal digits) or a
// well-known alias; nothing when the text is neither.
std::optional<Sid> SidDepuisTexte(std::u16string_view ATexte);
// Always the "S-1-..." form (an authority from 2^32 up in twelve
// hexadecimal digits).
std::u16string SidEnTexte(const Sid& ASid);
// The alias when the SID has one, else the "S-1-..." form.
std::u16string SidEnSddl(const Sid& ASid);
// The SID of a two-letter alias, nothing for an unknown one.
std::optional<Sid> SidDAlias(std::u16string_view AAlias);

Sid SidToutLeMonde();               // WD, S-1-1-0
Sid SidCreateurProprietaire();      // CO, S-1-3-0
Sid SidCreateurGroupe();            // CG, S-1-3-1
Sid SidDroitsProprietaire();        // OW, S-1-3-4
Sid SidReseau();                    // NU, S-1-5-2
Sid SidInteractif();                // IU, S-1-5-4
Sid SidUtilisateursAuthentifies();  // AU, S-1-5-11
Sid SidSysteme();                   // SY, S-1-5-18
Sid SidAdministrateurs();           // BA, S-1-5-32-544
Sid SidUtilisateurs();              // BU, S-1-5-32-545

Sid SidUtilisateurUnix(std::uint32_t AUid);
Sid SidGroupeUnix(std::uint32_t AGid);
// The uid (gid) a Unix SID names; nothing for any other SID.
std::optional<std::uint32_t> UidDeSid(const Sid& ASid);
std::optional<std::uint32_t> GidDeSid(const Sid& ASid);

}  // namespace vx::plateforme
