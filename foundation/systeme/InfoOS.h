#pragma once
// A description of the running system for error reports and user agents.
//
// Version: the kernel's release as three numbers ("6.1.0");
// ServicePack: the distribution's name (at most 128 characters);
// ProductType: the kernel's name ("Linux");
// ProcesseurArchitecture: "PROCESSOR_ARCHITECTURE_INTEL", "..._IA64",
// "..._AMD64", or the architecture's number in 8 hexadecimal digits
// ("0000000C" for 64-bit ARM, "0000FFFF" for one without a number);
// InformationsComplementaires: the text of the platform restrictions.

#include <string>

#include "foundation/core/Types.h"
#include "platform/systeme/InfoSysteme.h"

namespace vx {

struct TypeInfoOS {
    String Version;
    String ServicePack;
    String ProductType;
    String ProcesseurArchitecture;
    String InformationsComplementaires;

    // "Version=V;ServicePack=S;Type=T;ArchitectureProcesseur=A", then
    // ";RestrictionsApiWindows=I" when I is not empty.
    String EnChaine() const;
};

// A copy of the process-wide description, filled on the first call; empty
// when the kernel does not describe itself.
TypeInfoOS InfoOS();
String TexteInfoOS();

// The description made from what the kernel and the distribution say.
TypeInfoOS InfoOSDepuis(const plateforme::IdentiteNoyau& ANoyau, const std::string& ADistribution,
                        StringView AInformationsComplementaires);

}  // namespace vx
