/*
 * Builds the description of the running system from three inputs: the kernel's identity, the
 * distribution's name and the text of the platform restrictions. The conversion works on whatever
 * it is given, so it can be run on any kernel's strings. The variant without arguments gathers the
 * real inputs once and hands out copies of the stored result, from which the one-line text is
 * made.
 */
#include "foundation/systeme/InfoOS.h"

#include "foundation/systeme/RestrictionsApiWindows.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

constexpr std::size_t kLongueurServicePackMax = 128;

// The first three numbers of a release ("6.1.0-28-amd64" gives 6.1.0); a
// missing number is 0.
String VersionDeRelease(const std::string& ARelease) {
    std::uint64_t nombres[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t debut = pos;
        std::uint64_t n = 0;
        // The bound is tested before each digit, so a number stays below 1000000000. If digits
        // remain after that, the next character is not a dot and the parse ends there.
        while (pos < ARelease.size() && ARelease[pos] >= '0' && ARelease[pos] <= '9' &&
               n < 100000000)
            n = n * 10 + static_cast<std::uint64_t>(ARelease[pos++] - '0');
        if (pos == debut) break;
        nombres[i] = n;
        if (pos >= ARelease.size() || ARelease[pos] != '.') break;
        ++pos;
    }
    return UIntToStr(nombres[0]) + u"." + UIntToStr(nombres[1]) + u"." + UIntToStr(nombres[2]);
}

String Architecture(const std::string& AMachine) {
    std::uint32_t numero = 0xFFFF;
    if (AMachine == "x86_64" || AMachine == "amd64") return u"PROCESSOR_ARCHITECTURE_AMD64";
    if (AMachine == "ia64") return u"PROCESSOR_ARCHITECTURE_IA64";
    if (AMachine.size() == 4 && AMachine[0] == 'i' && AMachine[1] >= '3' && AMachine[1] <= '6' &&
        AMachine.ends_with("86"))
        return u"PROCESSOR_ARCHITECTURE_INTEL";
    // "arm64" has to be tested before the "arm" prefix, which it also matches: it would otherwise
    // give 00000005 instead of 0000000C.
    if (AMachine == "aarch64" || AMachine == "arm64")
        numero = 12;
    else if (AMachine.starts_with("arm"))
        numero = 5;
    return IntToHex(numero, 8);
}

}  // namespace

String TypeInfoOS::EnChaine() const {
    String t = u"Version=" + Version + u";ServicePack=" + ServicePack + u";Type=" + ProductType +
               u";ArchitectureProcesseur=" + ProcesseurArchitecture;
    if (!InformationsComplementaires.empty())
        t += u";RestrictionsApiWindows=" + InformationsComplementaires;
    return t;
}

TypeInfoOS InfoOSDepuis(const plateforme::IdentiteNoyau& ANoyau, const std::string& ADistribution,
                        StringView AInformationsComplementaires) {
    TypeInfoOS i;
    i.Version = VersionDeRelease(ANoyau.Version);
    // The cut comes after the conversion, so the limit counts UTF-16 units, not UTF-8 bytes.
    i.ServicePack = Utf8VersUtf16(ADistribution).substr(0, kLongueurServicePackMax);
    i.ProductType = Utf8VersUtf16(ANoyau.Systeme);
    i.ProcesseurArchitecture = Architecture(ANoyau.Machine);
    i.InformationsComplementaires = String(AInformationsComplementaires);
    return i;
}

TypeInfoOS InfoOS() {
    // The first result is kept for the life of the process, even the empty one of a failed read.
    // Restrictions replaced after the first call do not show here.
    static const TypeInfoOS info = [] {
        plateforme::IdentiteNoyau noyau;
        if (!plateforme::LireIdentiteNoyau(noyau)) return TypeInfoOS{};
        return InfoOSDepuis(noyau, plateforme::NomDistribution(),
                            RestrictionsApiWindows().InformationsComplementairesUserAgent);
    }();
    return info;
}

String TexteInfoOS() {
    return InfoOS().EnChaine();
}

}  // namespace vx
