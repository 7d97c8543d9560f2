#pragma once
// The security-descriptor string language, both ways.
//
//   descriptor := { part }          parts in any order, each at most once,
//                                   blanks allowed between tokens
//   part       := "O:" sid | "G:" sid | "D:" list | "S:" list
//   list       := { "P" | "AR" | "AI" } [ "NO_ACCESS_CONTROL" | { entry } ]
//   entry      := "(" type ";" flags ";" rights ";" ";" ";" sid ")"
//   type       := "A" | "D" | "AU" | "AL" | "ML"
//   flags      := { "OI" | "CI" | "NP" | "IO" | "ID" | "SA" | "FA" }
//   rights     := "0x" hexadecimal | decimal | { two-letter right }
//   sid        := two-letter alias | "S-1-..."
//
// Object entries (the two GUID fields), conditional entries and
// domain-relative aliases belong to directory services and are refused.

#include <string>
#include <string_view>

#include "platform/erreurs/CodesErreur.h"
#include "platform/securite/DescripteurSecurite.h"

namespace vx::plateforme {

// ERROR_SUCCESS and the descriptor, or ERROR_INVALID_PARAMETER for a text
// that is not a descriptor (the descriptor is then left as it was).
CodeErreur SddlVersDescripteur(std::u16string_view ATexte, DescripteurSecurite& ADescripteur);

// The text of the parts that AInformations names (OWNER_, GROUP_, DACL_,
// SACL_ and LABEL_SECURITY_INFORMATION), in the order O, G, D, S. Rights
// are written as one whole-mask name (FA, FR, FW, FX, KA, KR, KW) when one
// fits, else as two-letter rights from the lowest bit up (so full generic
// execute and write read "GXGW"), else as "0x" and lower-case hexadecimal.
std::u16string DescripteurVersSddl(const DescripteurSecurite& ADescripteur,
                                   std::uint32_t AInformations);

}  // namespace vx::plateforme
