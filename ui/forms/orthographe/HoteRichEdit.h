#pragma once
// The native edit of a TVXSpellRichEdit: Qt's text edit whose viewport
// leaves the editor's frame area (caption band, counter band, border) to
// the control, which paints it on its window image shown over Qt's
// picture. Pastes go through the editor's filter (plain text only), drops
// are refused; the editor opens its own context menu from WM_CONTEXTMENU
// (the window layer keeps Qt's away).

#include <QTextEdit>

#include "foundation/core/Rect.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

class TVXSpellRichEdit;

class THoteRichEdit : public THoteControle<QTextEdit> {
public:
    THoteRichEdit(TVXSpellRichEdit* AEditeur, QWidget* AParent);

    // The viewport inside the frame ACadre; the text AMargeTexte pixels
    // from its edges.
    void DefinirMarges(const TRect& ACadre, int AMargeTexte);

protected:
    bool event(QEvent* E) override;
    bool eventFilter(QObject* AObjet, QEvent* E) override;
    bool canInsertFromMimeData(const QMimeData* ASource) const override;
    void insertFromMimeData(const QMimeData* ASource) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void dragEnterEvent(QDragEnterEvent* E) override;
    void dragMoveEvent(QDragMoveEvent* E) override;
    void dropEvent(QDropEvent* E) override;

private:
    TVXSpellRichEdit* Editeur() const;
    // The scroll bars beside the viewport, inside the frame.
    void PlacerBarres();

    bool FPlacementBarres = false;
};

}  // namespace vx
