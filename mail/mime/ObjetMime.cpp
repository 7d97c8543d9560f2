/*
 * Holds a tree of MIME entities and turns it into message text by recursion. Header lines gather
 * in FEntetes in the order they were added. EnChaine folds them, encodes them, then writes either
 * the body or the children, which it calls without extra headers and as inner entities.
 */
#include "mail/mime/ObjetMime.h"

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/text/ChainesBase.h"
#include "mail/mime/EncodageEnteteMime.h"
#include "serialisation/formatters/Base64Lignes.h"

namespace vx {

namespace {

constexpr StringView kCrLf = u"\r\n";

// Cuts after every "; " whose semicolon does not follow a blank (one at the
// very start always cuts); each continuation starts with a tab.
std::vector<String> Plier(StringView ALigne) {
    std::vector<String> lignes;
    String reste(ALigne);
    for (;;) {
        std::size_t coupe = String::npos;
        for (std::size_t i = 0; i + 1 < reste.size(); ++i)
            if (reste[i] == u';' && reste[i + 1] == u' ' && (i == 0 || reste[i - 1] != u' ')) {
                coupe = i;
                break;
            }
        if (coupe == String::npos) break;
        lignes.push_back(reste.substr(0, coupe + 1));
        // The blank after the semicolon gives way to the tab, so "a; b; c" yields "a;", "\tb;" and
        // "\tc". The rest gets at least one character shorter on each pass, which ends the loop.
        reste = u"\t" + reste.substr(coupe + 2);
    }
    lignes.push_back(std::move(reste));
    return lignes;
}

}  // namespace

TObjetMime::TObjetMime(StringView ATypeMedia, StringView ACodage) {
    FEntetes.push_back(u"Content-Type: " + String(ATypeMedia));
    if (!ACodage.empty()) FEntetes.push_back(u"Content-Transfer-Encoding: " + String(ACodage));
}

TObjetMime::~TObjetMime() {
    Vider();
}

void TObjetMime::AjouterEntete(StringView AEntete) {
    FEntetes.emplace_back(AEntete);
}

TObjetMime& TObjetMime::AjouterSection(StringView ATypeMedia, StringView ACodage) {
    // Children are held by pointer, so the reference returned here survives later growth of the
    // vector.
    FSections.push_back(std::make_unique<TObjetMime>(ATypeMedia, ACodage));
    return *FSections.back();
}

void TObjetMime::Vider() {
    FSections.clear();
}

TObjetMime& TObjetMime::Section(std::size_t AIndex) const {
    if (AIndex >= FSections.size()) LeverErreurEtendue();
    return *FSections[AIndex];
}

String TObjetMime::EnChaine(const std::vector<String>& AEntetesSuplementaires,
                            bool AConteneur) const {
    // The lone child replaces this entity entirely: the headers in this FEntetes are not written.
    if (FSections.size() == 1 && FReduireSiUneSeuleSection)
        return FSections.front()->EnChaine(AEntetesSuplementaires, AConteneur);

    String r;
    auto ecrireEntete = [&r](StringView AEntete) {
        for (const String& ligne : Plier(AEntete)) {
            // Folding comes before encoding because EncoderEntete turns CR and LF into blanks but
            // keeps the leading tab; the line end is therefore added afterwards.
            r += TEncodageEnteteMime::EncoderEntete(ligne, false);
            r += kCrLf;
        }
    };
    if (AConteneur) ecrireEntete(u"MIME-Version: 1.0");
    for (const String& e : FEntetes) ecrireEntete(e);
    for (const String& e : AEntetesSuplementaires) ecrireEntete(e);

    if (FSections.empty()) {
        r += kCrLf;
        r += Trim(FContenu);
        r += kCrLf;
        return r;
    }
    if (AConteneur) {
        r += kCrLf;
        r += kPreambule;
        r += kCrLf;
    }
    for (const auto& section : FSections) {
        // For an inner entity this CR LF is also the empty line closing its headers. Nothing here
        // adds FSeparateur to the Content-Type line, so the header text must carry the same
        // boundary.
        r += kCrLf;
        r += u"--" + FSeparateur + String(kCrLf);
        r += section->EnChaine({}, false);
    }
    r += kCrLf;
    r += u"--" + FSeparateur + u"--" + String(kCrLf);
    return r;
}

String TObjetMime::EncoderEnBase64(const Octets& AContenu) {
    return Base64Lignes::Encoder(AContenu.data(), AContenu.size());
}

}  // namespace vx
