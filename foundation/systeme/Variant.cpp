/*
 * Turns a variant into text by visiting it with one overload per alternative; null alone returns
 * an error without touching the caller's string.
 */
#include "foundation/systeme/Variant.h"

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/TexteReel.h"

namespace vx {

HRESULT VariantEnTexte(const TVariant& AValeur, String& ATexte) {
    struct Visiteur {
        String& Texte;
        HRESULT operator()(std::monostate) const { return Texte.clear(), S_OK; }
        HRESULT operator()(TVariantNull) const { return DISP_E_TYPEMISMATCH; }
        // Without its own overload a bool would be promoted to std::int32_t and true would read
        // "1". The comma assigns first, then yields S_OK.
        HRESULT operator()(bool b) const { return Texte = b ? u"-1" : u"0", S_OK; }
        HRESULT operator()(std::int32_t v) const { return Texte = IntToStr(v), S_OK; }
        HRESULT operator()(std::int64_t v) const { return Texte = IntToStr(v), S_OK; }
        HRESULT operator()(std::uint32_t v) const { return Texte = UIntToStr(v), S_OK; }
        HRESULT operator()(std::uint64_t v) const { return Texte = UIntToStr(v), S_OK; }
        HRESULT operator()(double v) const { return Texte = FloatToStr(v), S_OK; }
        HRESULT operator()(const String& s) const { return Texte = s, S_OK; }
    };
    return std::visit(Visiteur{ATexte}, AValeur);
}

}  // namespace vx
