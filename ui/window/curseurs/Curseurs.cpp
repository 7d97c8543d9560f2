/*
 * Turns cursor numbers into Qt cursors and applies one of them to the whole application. Two
 * function-local statics hold the state: the table of pictures and the number of the screen
 * cursor. CurseurQt reads the table for the program's own numbers and a fixed mapping for the
 * others. Screen::SetCursor goes through it, and refilling an entry refreshes the screen cursor
 * when it shows that entry.
 */
#include "ui/window/curseurs/Curseurs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <array>
#include <optional>

#include "foundation/core/Exception.h"
#include "foundation/streams/RegistreRessources.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/ErreursGraphiques.h"

namespace vx {

VX_RESOURCESTRING(Curseurs_RS_IndexHorsTable_D,
                  u"Le curseur %0:d n'est pas une entrée de la table des curseurs (1 à 42).");

namespace {

// The cursor number is the index itself, so the array has 43 slots for entries 1 to 42. The
// clearing routine is registered once, on the first access, and Qt runs it when the application
// object is destroyed.
std::array<std::optional<QCursor>, kDernierCurseurPropre + 1>& Table() {
    static std::array<std::optional<QCursor>, kDernierCurseurPropre + 1> table;
    static const bool inscrit = [] {
        // The pictures must go while Qt is still there, not at the exit.
        qAddPostRoutine(&ViderCurseursPropres);
        return true;
    }();
    (void)inscrit;
    return table;
}

TCursor& CurseurEcran() {
    static TCursor curseur = crDefault;
    return curseur;
}

Qt::CursorShape Forme(TCursor ACurseur) {
    switch (ACurseur) {
        case crNone:
            return Qt::BlankCursor;
        case crCross:
            return Qt::CrossCursor;
        case crIBeam:
            return Qt::IBeamCursor;
        case crSizeNESW:
            return Qt::SizeBDiagCursor;
        case crSizeNS:
            return Qt::SizeVerCursor;
        case crSizeNWSE:
            return Qt::SizeFDiagCursor;
        case crSizeWE:
            return Qt::SizeHorCursor;
        case crUpArrow:
            return Qt::UpArrowCursor;
        case crHourGlass:
        case crSQLWait:
            return Qt::WaitCursor;
        case crDrag:
        case crMultiDrag:
            return Qt::DragCopyCursor;
        case crNoDrop:
        case crNo:
            return Qt::ForbiddenCursor;
        case crHSplit:
            return Qt::SplitHCursor;
        case crVSplit:
            return Qt::SplitVCursor;
        case crAppStart:
            return Qt::BusyCursor;
        case crHelp:
            return Qt::WhatsThisCursor;
        case crHandPoint:
            return Qt::PointingHandCursor;
        case crSizeAll:
            return Qt::SizeAllCursor;
        default:
            // Also the result for crDefault, crArrow and numbers with no case, such as -5.
            return Qt::ArrowCursor;
    }
}

}  // namespace

QCursor CurseurQt(TCursor ACurseur) {
    if (ACurseur >= kPremierCurseurPropre && ACurseur <= kDernierCurseurPropre) {
        const auto& propre = Table()[static_cast<std::size_t>(ACurseur)];
        return propre ? *propre : QCursor(Qt::ArrowCursor);
    }
    return QCursor(Forme(ACurseur));
}

void DefinirCurseurPropre(TCursor AIndex, const QImage& AImage, int AXPointe, int AYPointe) {
    if (AIndex < kPremierCurseurPropre || AIndex > kDernierCurseurPropre)
        throw ERangeError(Curseurs_RS_IndexHorsTable_D, {static_cast<int>(AIndex)});
    Table()[static_cast<std::size_t>(AIndex)] =
        QCursor(QPixmap::fromImage(AImage), AXPointe, AYPointe);
    // A screen cursor showing that entry shows the new picture.
    if (CurseurEcran() == AIndex && QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::changeOverrideCursor(CurseurQt(AIndex));
}

// A missing resource or an undecodable picture gives False and leaves the entry as it was. The
// index is checked last, outside the try, so with a valid picture a bad index still throws
// ERangeError.
bool ChargerCurseurPropre(TCursor AIndex, const char16_t* ANomRessource, int AXPointe,
                          int AYPointe) {
    TDonneesRessource donnees;
    if (!RegistreRessources::Trouver(RT_RCDATA, ANomRessource, donnees)) return false;
    QImage image;
    try {
        image = DecoderImage(donnees.Vue);
    } catch (const EInvalidGraphic&) {
        return false;
    }
    DefinirCurseurPropre(AIndex, image, AXPointe, AYPointe);
    return true;
}

void ViderCurseursPropres() {
    for (auto& entree : Table()) entree.reset();
}

namespace Screen {

void SetCursor(TCursor ACurseur) {
    TCursor& courant = CurseurEcran();
    if (ACurseur == courant) return;
    // Stored before Qt is called, and kept even if the entry is still empty: the arrow shows until
    // DefinirCurseurPropre fills it.
    courant = ACurseur;
    // Qt keeps a stack of override cursors; ours is a single value.
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    // With crDefault nothing is pushed, so the emptied stack lets each widget's cursor show again.
    if (ACurseur != crDefault) QGuiApplication::setOverrideCursor(CurseurQt(ACurseur));
}

TCursor GetCursor() {
    return CurseurEcran();
}

}  // namespace Screen

}  // namespace vx
