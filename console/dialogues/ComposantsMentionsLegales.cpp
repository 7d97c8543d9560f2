/*
 * Holds the fixed table of third-party components for the legal notices and hands it out by
 * reference. Each row gives, in order, the component's name, its project link, the licence's label
 * and the link to the licence's text. The table is built at compile time and never changes, so
 * reading it needs no preparation.
 */
#include "console/dialogues/ComposantsMentionsLegales.h"

namespace vx {

namespace {

// Licence links used by several rows are named once here: changing kMit changes fourteen rows. The
// label beside a link is written by hand in each row and nothing checks that the two agree, so a
// component that changes licence needs both edited. A licence used by a single row, such as MPL
// 1.1, has its link written in the row itself.
constexpr char16_t kMit[] = u"https://opensource.org/license/mit";
constexpr char16_t kBsd[] = u"https://opensource.org/license/bsd-3-clause";
constexpr char16_t kApache[] = u"https://www.apache.org/licenses/LICENSE-2.0";
constexpr char16_t kMpl2[] = u"https://www.mozilla.org/MPL/2.0/";

// Shared by the first two rows, the binding and the framework it binds, which differ in licence.
constexpr char16_t kProjetCef[] = u"https://bitbucket.org/chromiumembedded/cef";

// Rows 1 and 26 are bindings written for our own development tools: their
// project link is the page of the project they bind.
constexpr std::array<TypeComposantMentionLegale, kNombreComposantsMentionsLegales> kComposants{{
    {u"Liaison du Chromium Embedded Framework pour nos outils de développement", kProjetCef,
     u"(Mozilla Public Licence 1.1)", u"https://www.mozilla.org/MPL/1.1/"},
    {u"Chromium Embedded Framework", kProjetCef, u"(New BSD License)", kBsd},
    {u"TinyMCE", u"https://www.tiny.cloud/", u"(GNU Lesser General Public License, version 2.1)",
     u"https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html"},
    {u"ICU", u"https://icu.unicode.org/", u"(Unicode license)",
     u"https://www.unicode.org/license.txt"},
    {u"jQuery", u"https://jquery.com/", u"(MIT license)", kMit},
    {u"jQuery QR Code", u"https://github.com/jeromeetienne/jquery-qrcode", u"(MIT license)", kMit},
    {u"Forge-JS", u"https://github.com/digitalbazaar/forge", u"(New BSD License)", kBsd},
    {u"Pako", u"https://github.com/nodeca/pako", u"(MIT license)", kMit},
    {u"Materialize CSS", u"https://materializecss.com/", u"(MIT license)", kMit},
    {u"Montserrat Font Project", u"https://github.com/JulietaUla/Montserrat",
     u"(SIL Openfontlicense1.1)", u"https://openfontlicense.org/"},
    {u"Es6-promise", u"https://github.com/stefanpenner/es6-promise", u"(MIT license)", kMit},
    {u"Katex", u"https://katex.org/", u"(MIT license)", kMit},
    {u"MathQuill", u"http://mathquill.com/", u"(Mozilla Public License v 2.0)", kMpl2},
    {u"Html2canvas", u"https://html2canvas.hertzen.com/", u"(MIT license)", kMit},
    {u"UPNG", u"https://github.com/photopea/UPNG.js", u"(MIT license)", kMit},
    {u"UZIP", u"https://github.com/photopea/UZIP.js", u"(MIT license)", kMit},
    {u"jsPDF", u"https://github.com/parallax/jsPDF", u"(MIT license)", kMit},
    {u"videojs", u"https://videojs.com/", u"(Apache License, Version 2.0)", kApache},
    {u"videojs-record", u"https://github.com/collab-project/videojs-record", u"(MIT Licence)",
     kMit},
    {u"sheetjs", u"https://sheetjs.com/", u"(Apache License, Version 2.0)", kApache},
    {u"Lottie-player", u"https://github.com/LottieFiles/lottie-player", u"(MIT Licence)", kMit},
    {u"qr-scanner", u"https://github.com/nimiq/qr-scanner", u"(MIT Licence)", kMit},
    {u"signature-pad", u"https://github.com/szimek/signature_pad", u"(MIT Licence)", kMit},
    {u"DOMPurify", u"https://github.com/cure53/DOMPurify", u"(Mozilla Public License, v. 2.0)",
     kMpl2},
    {u"vmsg", u"https://github.com/Kagami/vmsg", u"(CCO)",
     u"https://creativecommons.org/publicdomain/zero/1.0/"},
    {u"Générateur de QR codes ZXing porté pour nos outils de développement",
     u"https://github.com/zxing/zxing", u"(Apache License, Version 2.0)", kApache},
    {u"PEP", u"https://github.com/jquery/PEP", u"(JQUERY licence)",
     u"https://github.com/jquery/PEP/blob/main/LICENSE"},
}};

}  // namespace

// The array's size comes from kNombreComposantsMentionsLegales, which must follow the rows: one
// row too many does not compile, but one too few compiles and leaves an empty row at the end.
// Adding a component therefore means changing the constant too, and a row inserted before the last
// binding shifts the row numbers quoted above the table.
const std::array<TypeComposantMentionLegale, kNombreComposantsMentionsLegales>&
ComposantsMentionsLegales() {
    // The table has static storage, so the reference stays valid for the whole program and callers
    // need no copy.
    return kComposants;
}

}  // namespace vx
