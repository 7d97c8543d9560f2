#pragma once
// The ICU entry points that the collation uses, as a table: the program's
// own are those of the ICU it links; tests wrap them to count or fail calls.

#include <unicode/uclean.h>
#include <unicode/ucol.h>

namespace vx {

struct TFonctionsIcu {
    void (*u_init)(UErrorCode* AStatut);
    void (*u_cleanup)();
    UCollator* (*ucol_open)(const char* ALocale, UErrorCode* AStatut);
    void (*ucol_close)(UCollator* ACollationneur);
    UCollationResult (*ucol_strcoll)(const UCollator* ACollationneur, const UChar* A,
                                     int32_t ALongueurA, const UChar* B, int32_t ALongueurB);
    void (*ucol_setAttribute)(UCollator* ACollationneur, UColAttribute AAttribut,
                              UColAttributeValue AValeur, UErrorCode* AStatut);
    // Sort keys (the indexes' keys of texts); tables that do not wrap it
    // keep the linked one.
    int32_t (*ucol_getSortKey)(const UCollator* ACollationneur, const UChar* ATexte,
                               int32_t ALongueur, uint8_t* ACle,
                               int32_t ATailleCle) = &::ucol_getSortKey;
};

// The linked ICU.
inline const TFonctionsIcu& FonctionsIcuLiees() {
    static constexpr TFonctionsIcu f{&::u_init,         &::u_cleanup,    &::ucol_open,
                                     &::ucol_close,     &::ucol_strcoll, &::ucol_setAttribute,
                                     &::ucol_getSortKey};
    return f;
}

}  // namespace vx
