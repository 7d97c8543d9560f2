#include "ui/icones/InfoChar.h"

namespace vx {

TypeInfoChar TypeInfoChar::CreateBasic(TypeCodeChar ACode, TColor ACouleur, TypeOrnafontState AEtat,
                                       TypeOrnafontRatio ARatio) {
    TypeInfoChar info;
    info.FCodeChar = ACode;
    info.FontColor = ACouleur;
    info.BkgColor = clNone;
    info.PictoState = AEtat;
    info.FSuperposition = fsNone;
    info.FRatio = ARatio;
    return info;
}

TypeInfoChar TypeInfoChar::CreateBaseString(StringView AChaine, TColor ACouleur,
                                            TypeOrnafontState AEtat) {
    TypeInfoChar info = CreateBasic(0, ACouleur, AEtat, rNormal);
    if (!AChaine.empty()) info.FOrnaString = String(AChaine);
    return info;
}

TypeInfoChar TypeInfoChar::CreateFull(TypeCodeChar ACode, TypeOrnafontSuperposition ASuperposition,
                                      TVerticalAlignment AAlignementBadge,
                                      TypeOrnafontColor ACouleurSuperposition,
                                      TypeOrnafontState AEtat) {
    TypeInfoChar info = CreateBasic(ACode, clNone, AEtat, rNormal);
    info.FSuperposition = ASuperposition;
    info.SuperposClr = ACouleurSuperposition;
    info.FSupVAlign = AAlignementBadge;
    return info;
}

TypeInfoChar TypeInfoChar::CreateFullSupText(TypeCodeChar ACode, StringView ATexteBadge,
                                             TVerticalAlignment AAlignementBadge,
                                             TypeOrnafontColor ACouleurSuperposition,
                                             TypeOrnafontState AEtat) {
    TypeInfoChar info = CreateBasic(ACode, clNone, AEtat, rNormal);
    info.FSuperpositionText = String(ATexteBadge);
    info.SuperposClr = ACouleurSuperposition;
    info.FSupVAlign = AAlignementBadge;
    return info;
}

TypeInfoChar TypeInfoChar::Empty() {
    return CreateBasic(0, clNone, efsNormal, rNormal);
}

void TypeInfoChar::Reset() {
    *this = TypeInfoChar();
}

bool TypeInfoChar::Initialized() const {
    return FCodeChar != 0 || !FOrnaString.empty();
}

String TypeInfoChar::CharsString() const {
    if (!FOrnaString.empty()) return FOrnaString;
    return String(1, FCodeChar);
}

bool TypeInfoChar::UpdateSuperposition(TypeOrnafontSuperposition ASuperposition,
                                       TypeOrnafontColor ACouleur, TVerticalAlignment AAlignement) {
    if (ASuperposition == FSuperposition && AAlignement == FSupVAlign &&
        (ACouleur == fcNone || ACouleur == SuperposClr))
        return false;
    FSuperposition = ASuperposition;
    FSupVAlign = AAlignement;
    if (ACouleur != fcNone) SuperposClr = ACouleur;
    return true;
}

bool operator==(const TypeInfoChar& A, const TypeInfoChar& B) {
    return A.FCodeChar == B.FCodeChar && A.FSuperposition == B.FSuperposition &&
           A.FSupVAlign == B.FSupVAlign && A.FSuperpositionText == B.FSuperpositionText &&
           A.FOrnaString == B.FOrnaString && A.FontColor == B.FontColor &&
           A.SuperposClr == B.SuperposClr && A.PictoState == B.PictoState;
}

}  // namespace vx
