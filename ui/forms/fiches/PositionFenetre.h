#pragma once
// Where windows come back: the console's registry object and the
// application's key, and a window's placement saved and restored under it,
// in the current user's store.
//
// Key: "Software\Velmont\<application name>\<major.minor>\Windows", then
// "\" and each path part. Value name: the form's class name and a suffix.
// Data (text): "M;Top;Left;Bottom;Right", M 1 for a maximised window (the
// rectangle is then the restored one), 0 otherwise:
//
//   TFicheX closed maximised over (100, 50)-(900, 650)  →  "1;50;100;650;900"
//
// Reading splits on ";" exactly (spaces belong to the items) and wants five
// items: a Boolean (a number, non-zero meaning True, or True / False) and
// four integers; anything else counts as no placement, and the window is
// centred by its default. Before InitialiserRegistre nothing is saved or
// restored. UI thread only.

#include <optional>
#include <span>

#include "application/identite/I_InformationApplication.h"
#include "foundation/registre/ObjRegistre.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

struct TPositionFenetre {
    TRect Rect;
    bool Maximisee = false;
    // The monitor holding the rectangle's top-left corner (none: nullopt).
    std::optional<TMonitor> Moniteur;
};

// Default placements: 1 the form's own size, 2 four fifths of the work area.
inline constexpr std::uint8_t kModeTailleFiche = 1, kModeQuatreCinquiemes = 2;

// Makes the registry object and the application's key (the version cut to
// its first two numbers).
void InitialiserRegistre(IInformationApplication& AInformation);
// Frees the registry object: saving and restoring stop.
void FinaliserRegistre();
ObjRegistre::TRegistre* Registre();
// "Software\Velmont\<name>\<major.minor>\" (empty before InitialiserRegistre).
const String& ClefApplication();

// The key a placement goes under, for those path parts.
String ClefPositions(std::span<const String> AChemin);

void SauvegarderPosition(TCustomForm& AForm, std::span<const String> AChemin, StringView ASuffixe);
bool LirePosition(TCustomForm& AForm, std::span<const String> AChemin, StringView ASuffixe,
                  TPositionFenetre& APosition);
void RestaurerPosition(TCustomForm& AForm, std::span<const String> AChemin, StringView ASuffixe,
                       std::uint8_t AMode);
// The default rectangle on AMoniteur: the size AMode names, centred on the
// monitor; other modes leave ARect as it is.
void PositionParDefaut(TRect& ARect, const TMonitor& AMoniteur, const TCustomForm& AForm,
                       std::uint8_t AMode);

// The text of a placement, and its reading (nullopt when malformed).
String TextePosition(const TRect& ARect, bool AMaximisee);
std::optional<TPositionFenetre> AnalyserPosition(StringView ATexte);

}  // namespace vx
