#pragma once
// TypeInfoChar: what the console shows as a small picture drawn from its
// icon font: one glyph (or a few characters), its colour and background,
// and an optional badge (a second, half-size glyph or a short text in a
// corner of the glyph's box) with its colour and state. Buttons, labels,
// lists, menus and the HTML engine pass these descriptors to the glyph
// routines; comparing two tells whether a control must repaint.

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Couleurs.h"

namespace vx {

// A UTF-16 code unit of the icon font; glyphs are above $E000, 0 is none.
using TypeCodeChar = char16_t;

// Badge kinds; the ordinals are stored and printed by name: keep the order.
enum TypeOrnafontSuperposition : std::uint8_t {
    fsNone,
    fsCheckNone,
    fsCheckPartial,
    fsCheckAll,
    fsDelete,
    fsLock,
    fsUnlock,
    fsAsterisk,
    fsQuestion,
    fsExclamation,
    fsExclamationRond,
    fsInformation,
    fsMail,
    fsPJ,
    fsIndividu,
    fsNet,
    fsPastille,
    fsNePasDeranger,
    fsCircle,
    fsAjouter,
    fsLien,
    fsEtoile,
    fsRepeat,
    fsRefresh,
    fsResizeV,
    fsResizeH,
    fsArrowLeft,
    fsArrowRight,
    fsArrowUp,
    fsArrowDown,
    fsConfig,
    fsVS,
    fsHeure,
    fsParam,
    fsAbsent,
    fsEntreprise,
    fsReply,
    fsEditer,
    fsLoupe,
    fsEleve,
    fsSablier,
    fsAlternance,
    fsPourCent,
    fsListe,
    fsCloche,
    fsLaurier,
    fsPremierSecours,
    fsSensInterdit,
    fsFicheTVide,
    fsFicheTPleine,
    fsMegaphone,
    fsJeuExterieur,
    fsBulleVide,
    fsDeploye,
    fsReploye,
    fsPartage,
};
inline constexpr int NombreSuperpositions = fsPartage + 1;

// Badge colours, taken from the window's colour set when drawn.
enum TypeOrnafontColor : std::uint8_t {
    fcNone,
    fcRed,
    fcGreen,
    fcBlue,
    fcLightBlue,
    fcOrange,
    fcGrayed,
    fcBaseColor,
};

enum TypeOrnafontState : std::uint8_t { efsNormal, efsDisabled, efsDown };

// Size class of a glyph, read by the controls that size their glyphs by it.
enum TypeOrnafontRatio : std::uint8_t { rGrand, rNormal, rMoyen, rPetit };

struct TypeInfoChar {
    // A value-initialised descriptor is the cleared record: every field
    // zero, both colours black.
    static TypeInfoChar CreateBasic(TypeCodeChar ACode, TColor ACouleur, TypeOrnafontState AEtat,
                                    TypeOrnafontRatio ARatio);
    // Several characters drawn as the main glyph (icon characters or a
    // short text); an empty string leaves no glyph.
    static TypeInfoChar CreateBaseString(StringView AChaine, TColor ACouleur,
                                         TypeOrnafontState AEtat);
    static TypeInfoChar CreateFull(TypeCodeChar ACode, TypeOrnafontSuperposition ASuperposition,
                                   TVerticalAlignment AAlignementBadge,
                                   TypeOrnafontColor ACouleurSuperposition,
                                   TypeOrnafontState AEtat);
    // A text badge: it replaces the badge glyph (the kind stays fsNone).
    static TypeInfoChar CreateFullSupText(TypeCodeChar ACode, StringView ATexteBadge,
                                          TVerticalAlignment AAlignementBadge,
                                          TypeOrnafontColor ACouleurSuperposition,
                                          TypeOrnafontState AEtat);
    static TypeInfoChar Empty();

    // Back to the cleared record.
    void Reset();
    // Whether the descriptor names something to draw.
    bool Initialized() const;
    // The characters to draw: the string when there is one, else the code.
    String CharsString() const;
    // Changes the badge; False, and nothing changed, when the kind and the
    // alignment are the same and the colour is fcNone or the same.
    bool UpdateSuperposition(TypeOrnafontSuperposition ASuperposition, TypeOrnafontColor ACouleur,
                             TVerticalAlignment AAlignement);

    TypeCodeChar CodeChar() const { return FCodeChar; }
    TypeOrnafontSuperposition Superposition() const { return FSuperposition; }
    TVerticalAlignment SupVAlign() const { return FSupVAlign; }
    const String& SuperpositionText() const { return FSuperpositionText; }
    const String& OrnaString() const { return FOrnaString; }
    TypeOrnafontRatio Ratio() const { return FRatio; }

    // Equal when they draw alike: the ratio, the background and the hint
    // are not compared.
    friend bool operator==(const TypeInfoChar& A, const TypeInfoChar& B);

    TColor FontColor;                        // clNone: the canvas's font colour
    TColor BkgColor;                         // clNone: no background
    TypeOrnafontColor SuperposClr = fcNone;  // used when the kind has no colour
    TypeOrnafontState PictoState = efsNormal;
    String HintCommentaire;

private:
    TypeCodeChar FCodeChar = 0;
    TypeOrnafontSuperposition FSuperposition = fsNone;
    TVerticalAlignment FSupVAlign = vaTop;
    String FSuperpositionText;
    String FOrnaString;
    TypeOrnafontRatio FRatio = rGrand;
};

}  // namespace vx
