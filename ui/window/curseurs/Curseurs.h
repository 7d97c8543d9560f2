#pragma once
// Mouse cursors: the standard ones by their negative numbers, the
// program's own in the table's entries 1 to 42 (25 is the click cursor),
// and the cursor of the whole screen (an hourglass during long work),
// which overrides every window's: the last one set wins, there is no stack.
// On the main thread only.

#include <QCursor>
#include <QImage>
#include <cstdint>

namespace vx {

using TCursor = std::int16_t;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

inline constexpr TCursor kPremierCurseurPropre = 1;
inline constexpr TCursor kDernierCurseurPropre = 42;
// The program's click cursor.
inline constexpr TCursor crCurseurClic = 25;

// The Qt cursor drawn for a cursor number; an entry of the program's table
// that was never filled, or an unknown number, is the arrow.
QCursor CurseurQt(TCursor ACurseur);

// Fills an entry of the program's table (1 to 42; ERangeError otherwise).
void DefinirCurseurPropre(TCursor AIndex, const QImage& AImage, int AXPointe, int AYPointe);
// From a registered resource holding a picture (PNG); False when there is
// no such resource or it is not a picture.
bool ChargerCurseurPropre(TCursor AIndex, const char16_t* ANomRessource, int AXPointe,
                          int AYPointe);
// Empties the program's table (tests).
void ViderCurseursPropres();

namespace Screen {

// The cursor of the whole screen; crDefault gives each window its own back.
void SetCursor(TCursor ACurseur);
TCursor GetCursor();

}  // namespace Screen

}  // namespace vx
