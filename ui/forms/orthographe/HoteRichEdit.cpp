#include "ui/forms/orthographe/HoteRichEdit.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/window/Souris.h"

namespace vx {

THoteRichEdit::THoteRichEdit(TVXSpellRichEdit* AEditeur, QWidget* AParent)
    : THoteControle(AEditeur, AParent) {
    // Qt lays the scroll bars out over the whole height, bands included:
    // they are put back beside the text each time Qt places them.
    for (QScrollBar* barre : {verticalScrollBar(), horizontalScrollBar()})
        if (QWidget* boite = barre->parentWidget(); boite && boite != this)
            boite->installEventFilter(this);
}

bool THoteRichEdit::eventFilter(QObject* AObjet, QEvent* E) {
    if ((E->type() == QEvent::Move || E->type() == QEvent::Resize || E->type() == QEvent::Show) &&
        !FPlacementBarres)
        PlacerBarres();
    return QTextEdit::eventFilter(AObjet, E);
}

void THoteRichEdit::PlacerBarres() {
    FPlacementBarres = true;
    const QRect vue = viewport()->geometry();
    if (QWidget* b = verticalScrollBar()->parentWidget(); b && b != this) {
        const QRect g(vue.right() + 1, vue.top(), b->width(), vue.height());
        if (b->geometry() != g) b->setGeometry(g);
    }
    if (QWidget* b = horizontalScrollBar()->parentWidget(); b && b != this) {
        const QRect g(vue.left(), vue.bottom() + 1, vue.width(), b->height());
        if (b->geometry() != g) b->setGeometry(g);
    }
    FPlacementBarres = false;
}

TVXSpellRichEdit* THoteRichEdit::Editeur() const {
    return static_cast<TVXSpellRichEdit*>(Controle());
}

void THoteRichEdit::DefinirMarges(const TRect& ACadre, int AMargeTexte) {
    const QMargins marges(ACadre.Left, ACadre.Top, ACadre.Right, ACadre.Bottom);
    if (viewportMargins() != marges) setViewportMargins(marges);
    // The document's margin is not an edit: neither undo step nor change.
    if (document()->documentMargin() != AMargeTexte) document()->setDocumentMargin(AMargeTexte);
}

bool THoteRichEdit::event(QEvent* E) {
    // The mouse on the frame (the bands, the border) comes to this widget,
    // on the text to its viewport. Qt's scroll area leaves the first to the
    // parent window: it is the control's, as frame messages.
    const QEvent::Type type = E->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(E);
        if (!viewport()->geometry().contains(m->position().toPoint())) {
            if (TVXSpellRichEdit* editeur = Editeur())
                Application().Proteger([&] {
                    if (type == QEvent::MouseButtonRelease)
                        SourisRelachee(*editeur, m);
                    else if (type == QEvent::MouseMove)
                        SourisDeplacee(*editeur, m);
                    else
                        SourisEnfoncee(*editeur, m);
                });
            // Nothing of this window may be touched now: the control may
            // have gone with it.
            E->accept();
            return true;
        }
    }
    const bool r = THoteControle::event(E);
    // The scroll area paints its own frame area (the viewport margins)
    // here, not through paintEvent: the control's frame goes over it.
    if (E->type() == QEvent::Paint) {
        if (TVXSpellRichEdit* editeur = Editeur()) {
            Application().Proteger([&] {
                const TRect& c = editeur->Cadre();
                if (c == TRect{}) return;
                editeur->PeindreSurface();
                QPainter peintre(this);
                const QRect client(c.Left, c.Top, editeur->ClientWidth(), editeur->ClientHeight());
                editeur->PresenterSurface(peintre, static_cast<QPaintEvent*>(E)->region() - client);
            });
        }
    }
    return r;
}

void THoteRichEdit::mousePressEvent(QMouseEvent* E) {
    THoteControle::mousePressEvent(E);
    // Qt's edit ignores the right button, and an ignored press goes on to
    // the parent window, which would take the mouse: the release, and the
    // context menu with it, would never come back to the editor.
    E->accept();
}

void THoteRichEdit::mouseReleaseEvent(QMouseEvent* E) {
    THoteControle::mouseReleaseEvent(E);
    E->accept();
}

bool THoteRichEdit::canInsertFromMimeData(const QMimeData* ASource) const {
    return ASource && ASource->hasText();
}

void THoteRichEdit::insertFromMimeData(const QMimeData* ASource) {
    // Only plain text comes in, through the editor's filter (its length
    // limit); never formatting.
    TVXSpellRichEdit* editeur = Editeur();
    if (!editeur || !ASource || !ASource->hasText()) return;
    const String texte = ASource->text().toStdU16String();
    Application().Proteger([&] { editeur->CollerTexte(texte); });
}

void THoteRichEdit::dragEnterEvent(QDragEnterEvent* E) {
    E->ignore();
}

void THoteRichEdit::dragMoveEvent(QDragMoveEvent* E) {
    E->ignore();
}

void THoteRichEdit::dropEvent(QDropEvent* E) {
    E->ignore();
}

}  // namespace vx
