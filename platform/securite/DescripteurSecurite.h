#pragma once
// A security descriptor: an owner, a group, a discretionary access-control
// list (who may do what) and a system list (auditing and integrity labels).
// This is the model the SDDL texts are read into and written from; the
// POSIX layer (DroitsPosix.h) turns it into owners and file modes.
//
// A list is absent (no "D:" part: the creator's default rights apply), null
// ("NO_ACCESS_CONTROL": no access control at all) or a list of entries,
// possibly empty (nobody but the owner's implicit rights).

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/securite/Sid.h"

namespace vx::plateforme {

// Entry types, with their numbers in the binary form.
enum class TypeAce : std::uint8_t {
    Autorise = 0,                 // "A"
    Refuse = 1,                   // "D"
    Audit = 2,                    // "AU"
    Alarme = 3,                   // "AL"
    EtiquetteObligatoire = 0x11,  // "ML"
};

// Entry flags.
inline constexpr std::uint8_t OBJECT_INHERIT_ACE = 0x01;          // "OI"
inline constexpr std::uint8_t CONTAINER_INHERIT_ACE = 0x02;       // "CI"
inline constexpr std::uint8_t NO_PROPAGATE_INHERIT_ACE = 0x04;    // "NP"
inline constexpr std::uint8_t INHERIT_ONLY_ACE = 0x08;            // "IO"
inline constexpr std::uint8_t INHERITED_ACE = 0x10;               // "ID"
inline constexpr std::uint8_t SUCCESSFUL_ACCESS_ACE_FLAG = 0x40;  // "SA"
inline constexpr std::uint8_t FAILED_ACCESS_ACE_FLAG = 0x80;      // "FA"

// Access masks.
inline constexpr std::uint32_t GENERIC_READ = 0x80000000;
inline constexpr std::uint32_t GENERIC_WRITE = 0x40000000;
inline constexpr std::uint32_t GENERIC_EXECUTE = 0x20000000;
inline constexpr std::uint32_t GENERIC_ALL = 0x10000000;
inline constexpr std::uint32_t DELETE_ = 0x00010000;
inline constexpr std::uint32_t READ_CONTROL = 0x00020000;
inline constexpr std::uint32_t WRITE_DAC = 0x00040000;
inline constexpr std::uint32_t WRITE_OWNER = 0x00080000;
inline constexpr std::uint32_t SYNCHRONIZE = 0x00100000;
inline constexpr std::uint32_t FILE_READ_DATA = 0x0001;
inline constexpr std::uint32_t FILE_WRITE_DATA = 0x0002;
inline constexpr std::uint32_t FILE_APPEND_DATA = 0x0004;
inline constexpr std::uint32_t FILE_EXECUTE = 0x0020;
inline constexpr std::uint32_t FILE_ALL_ACCESS = 0x001F01FF;
inline constexpr std::uint32_t FILE_GENERIC_READ = 0x00120089;
inline constexpr std::uint32_t FILE_GENERIC_WRITE = 0x00120116;
inline constexpr std::uint32_t FILE_GENERIC_EXECUTE = 0x001200A0;

// Which parts of a descriptor an operation reads or writes.
inline constexpr std::uint32_t OWNER_SECURITY_INFORMATION = 0x01;
inline constexpr std::uint32_t GROUP_SECURITY_INFORMATION = 0x02;
inline constexpr std::uint32_t DACL_SECURITY_INFORMATION = 0x04;
inline constexpr std::uint32_t SACL_SECURITY_INFORMATION = 0x08;
inline constexpr std::uint32_t LABEL_SECURITY_INFORMATION = 0x10;

// Control bits of the binary form.
inline constexpr std::uint16_t SE_DACL_PRESENT = 0x0004;
inline constexpr std::uint16_t SE_SACL_PRESENT = 0x0010;
inline constexpr std::uint16_t SE_DACL_AUTO_INHERIT_REQ = 0x0100;
inline constexpr std::uint16_t SE_SACL_AUTO_INHERIT_REQ = 0x0200;
inline constexpr std::uint16_t SE_DACL_AUTO_INHERITED = 0x0400;
inline constexpr std::uint16_t SE_SACL_AUTO_INHERITED = 0x0800;
inline constexpr std::uint16_t SE_DACL_PROTECTED = 0x1000;
inline constexpr std::uint16_t SE_SACL_PROTECTED = 0x2000;
inline constexpr std::uint16_t SE_SELF_RELATIVE = 0x8000;

struct Ace {
    TypeAce Type = TypeAce::Autorise;
    std::uint8_t Drapeaux = 0;
    std::uint32_t Masque = 0;
    Sid Compte;

    bool operator==(const Ace&) const = default;
    // Header (4), mask (4), then the SID.
    std::uint32_t Taille() const { return 8 + Compte.Taille(); }
};

struct ListeAcces {
    bool Presente = false;
    bool Nulle = false;               // present without a list: no access control
    bool Protegee = false;            // "P": entries of the parent are not inherited
    bool HeritageAutoRequis = false;  // "AR"
    bool HeritageAuto = false;        // "AI"
    std::vector<Ace> Entrees;

    bool operator==(const ListeAcces&) const = default;
    // Header (8) and the entries; 0 when absent or null.
    std::uint32_t Taille() const;
};

struct DescripteurSecurite {
    std::optional<Sid> Proprietaire;
    std::optional<Sid> Groupe;
    ListeAcces Dacl;
    ListeAcces Sacl;

    bool operator==(const DescripteurSecurite&) const = default;
    // The control word of the binary form (self-relative).
    std::uint16_t Controle() const;
    // Bytes of the self-relative binary form: a 20-byte header, then the
    // owner, the group and both lists.
    std::uint32_t TailleAutoRelative() const;
};

// A descriptor that grants everything: its list is present and null.
DescripteurSecurite DescripteurSansControleAcces();

}  // namespace vx::plateforme
