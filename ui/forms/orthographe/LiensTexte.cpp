#include "ui/forms/orthographe/LiensTexte.h"

#include <string_view>

namespace vx {

namespace {

// What cannot be part of a link written in a sentence: blanks, line ends
// and the brackets and quotes put around one.
bool EstSeparateur(Char C) {
    if (C <= u' ' || C == 0x00A0 || C == 0x2028 || C == 0x2029 || C == 0x7F) return true;
    constexpr std::u16string_view kSeparateurs = u"<>\"'()[]{}«»";
    return kSeparateurs.find(C) != std::u16string_view::npos;
}

bool FinDePhrase(Char C) {
    constexpr std::u16string_view kPonctuation = u".,;:!?";
    return kPonctuation.find(C) != std::u16string_view::npos;
}

Char Minuscule(Char C) {
    return C >= u'A' && C <= u'Z' ? static_cast<Char>(C - u'A' + u'a') : C;
}

bool CommencePar(StringView ATexte, std::u16string_view APrefixe) {
    if (ATexte.size() < APrefixe.size()) return false;
    for (std::size_t i = 0; i < APrefixe.size(); ++i)
        if (Minuscule(ATexte[i]) != APrefixe[i]) return false;
    return true;
}

// A web link needs a host after "//"; a mail link a name and a domain
// around its "@".
bool LienValide(StringView ALien) {
    for (const std::u16string_view web : {u"http://", u"https://"}) {
        if (!CommencePar(ALien, web)) continue;
        const StringView reste = ALien.substr(web.size());
        return !reste.empty() && reste.front() != u'/' && reste.front() != u'@';
    }
    constexpr std::u16string_view kMail = u"mailto:";
    if (!CommencePar(ALien, kMail)) return false;
    const StringView adresse = ALien.substr(kMail.size());
    const std::size_t arobase = adresse.find(u'@');
    return arobase != StringView::npos && arobase > 0 && arobase + 1 < adresse.size();
}

}  // namespace

String LienEnPosition(StringView ATexte, int APosition) {
    if (APosition < 0 || static_cast<std::size_t>(APosition) >= ATexte.size()) return {};
    auto debut = static_cast<std::size_t>(APosition);
    if (EstSeparateur(ATexte[debut])) return {};
    while (debut > 0 && !EstSeparateur(ATexte[debut - 1])) --debut;
    std::size_t fin = static_cast<std::size_t>(APosition) + 1;
    while (fin < ATexte.size() && !EstSeparateur(ATexte[fin])) ++fin;
    // "voir https://exemple.fr." ends its sentence after the link.
    while (fin > debut && FinDePhrase(ATexte[fin - 1])) --fin;
    if (static_cast<std::size_t>(APosition) >= fin) return {};
    const StringView lien = ATexte.substr(debut, fin - debut);
    return LienValide(lien) ? String(lien) : String();
}

}  // namespace vx
