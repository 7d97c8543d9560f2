/*
 * Reads and writes text and images on the clipboard that Qt provides. Each operation fetches that
 * clipboard anew; without a Qt GUI application, reads come back empty or false and writes do
 * nothing.
 */
#include "ui/window/pressepapiers/PressePapiers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QString>

#include "ui/window/Bitmap.h"
#include "ui/window/DecodageImage.h"

namespace vx {

namespace {

// Null before the GUI application exists and after it is gone, so callers must test the result.
QClipboard* PressePapiersQt() {
    return qGuiApp != nullptr ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

String TClipboard::AsText() const {
    QClipboard* pp = PressePapiersQt();
    // The mode names the global clipboard, not the mouse selection that some platforms keep beside
    // it.
    return pp ? pp->text(QClipboard::Clipboard).toStdU16String() : String();
}

void TClipboard::SetAsText(const String& ATexte) {
    QClipboard* pp = PressePapiersQt();
    if (!pp) return;
    if (ATexte.empty())
        pp->clear(QClipboard::Clipboard);
    else
        pp->setText(QString::fromStdU16String(ATexte), QClipboard::Clipboard);
}

bool TClipboard::HasFormat(std::uint16_t AFormat) const {
    QClipboard* pp = PressePapiersQt();
    if (!pp) return false;
    const QMimeData* donnees = pp->mimeData(QClipboard::Clipboard);
    if (!donnees) return false;
    // Both text formats get one answer, since Qt hands text over as Unicode whichever is asked; a
    // format not listed here counts as absent.
    switch (AFormat) {
        case CF_TEXT:
        case CF_UNICODETEXT:
            return donnees->hasText();
        case CF_BITMAP:
            return donnees->hasImage();
        default:
            return false;
    }
}

void TClipboard::Clear() {
    if (QClipboard* pp = PressePapiersQt()) pp->clear(QClipboard::Clipboard);
}

void TClipboard::Assign(const TBitmap& ABitmap) {
    if (QClipboard* pp = PressePapiersQt())
        pp->setImage(ABitmap.ImageDessinee(), QClipboard::Clipboard);
}

bool TClipboard::LireImage(TBitmap& ABitmap) const {
    QClipboard* pp = PressePapiersQt();
    if (!pp || !HasFormat(CF_BITMAP)) return false;
    // Another program's image: the same bounds as any image from outside.
    const QImage image = pp->image(QClipboard::Clipboard);
    // The sides are widened before they are multiplied: 65536 x 65536 gives 4294967296, which a
    // 32-bit int cannot hold.
    if (image.isNull() || image.width() > kCoteMaxBitmap || image.height() > kCoteMaxBitmap ||
        static_cast<std::int64_t>(image.width()) * image.height() > PixelsMaxImage())
        return false;
    ABitmap.Assign(image);
    return true;
}

TClipboard& Clipboard() {
    static TClipboard pressePapiers;
    return pressePapiers;
}

}  // namespace vx
