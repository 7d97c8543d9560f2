/*
 * Keeps a one-line edit control and the QLineEdit that shows it in step. Properties are stored in
 * the control and pushed to the native edit when there is one; creating the window replays them.
 * Text set while the native edit exists goes through it and returns by textChanged to the caption,
 * which is the lasting copy; without it the caption is set directly. The host widget turns Qt's
 * paint, mouse, key and focus events into calls on the control, and looks the control up again
 * after handlers that may have detached it.
 */
#include "ui/window/controles/Edition.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QValidator>
#include <algorithm>

#include "foundation/text/ParametresFormat.h"
#include "ui/window/CanvasQt.h"
#include "ui/window/Souris.h"
#include "ui/window/Touches.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

namespace {

// Object name by which AppliquerMasque finds the mask styles it installed earlier among the edit's
// children.
const QString kNomStyleMasque = QStringLiteral("TStyleMasque");

// The application's style, with the edit's own password character.
class TStyleMasque : public QProxyStyle {
public:
    explicit TStyleMasque(Char ACaractere) : FCaractere(ACaractere) {}
    int styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                  QStyleHintReturn* ARetour) const override {
        // QLineEdit asks its style for the mask character through this hint; every other hint goes
        // on to the proxied style.
        if (AHint == SH_LineEdit_PasswordCharacter) return FCaractere;
        return QProxyStyle::styleHint(AHint, AOption, AWidget, ARetour);
    }

private:
    Char FCaractere;
};

// At most ALongueur code units (0: no limit), never half a surrogate pair.
String Couper(String ATexte, int ALongueur) {
    if (ALongueur <= 0 || static_cast<int>(ATexte.size()) <= ALongueur) return ATexte;
    std::size_t n = static_cast<std::size_t>(ALongueur);
    // A high surrogate in the last kept place would lose its partner, so it goes too: "ab" plus a
    // pair is 4 units, and a limit of 3 keeps only "ab". A limit of 1 on a lone pair gives an
    // empty text.
    if (ATexte[n - 1] >= 0xD800 && ATexte[n - 1] <= 0xDBFF) --n;
    ATexte.resize(n);
    return ATexte;
}

// Maps every change of the native edit's text to its case before the edit
// takes it, so the change and its caret are one step for the undo history.
class TValidateurCasse : public QValidator {
public:
    TValidateurCasse(TEditCharCase ACasse, QLineEdit* ALigne)
        : QValidator(ALigne), FCasse(ACasse), FLigne(ALigne) {}
    TEditCharCase Casse() const { return FCasse; }

    // Never refuses a change: it answers Acceptable each time and does its work by rewriting
    // ATexte and APosition, which QLineEdit then takes over.
    State validate(QString& ATexte, int& APosition) const override {
        const String avant = ATexte.toStdU16String();
        String apres = Couper(TexteSelonCasse(avant, FCasse), FLigne->maxLength());
        if (apres == avant) return Acceptable;
        // The caret stays after what was before it, mapped the same way.
        const auto n = static_cast<std::size_t>(std::clamp<qsizetype>(APosition, 0, ATexte.size()));
        // Mapping the part before the caret gives its new length: "aß" with the caret at 2 becomes
        // "ASS" with the caret at 3. If maxLength is 2, the text is cut to "AS" and the caret held
        // at 2.
        const String devant = TexteSelonCasse(StringView(avant).substr(0, n), FCasse);
        APosition = static_cast<int>(std::min(devant.size(), apres.size()));
        ATexte = QString::fromStdU16String(apres);
        return Acceptable;
    }

private:
    TEditCharCase FCasse;
    QLineEdit* FLigne;
};

}  // namespace

String TexteSelonCasse(StringView ATexte, TEditCharCase ACasse) {
    if (ACasse == ecNormal || ATexte.empty()) return String(ATexte);
    icu::UnicodeString copie(ATexte.data(), static_cast<int32_t>(ATexte.size()));
    // The locale matters for some letters: in Turkish, a small i becomes a dotted capital.
    const icu::Locale locale(ParametresFormat().Locale.c_str());
    if (ACasse == ecUpperCase)
        copie.toUpper(locale);
    else
        copie.toLower(locale);
    // The ICU buffer need not end in a null, so the length is passed with it.
    return String(reinterpret_cast<const char16_t*>(copie.getBuffer()),
                  static_cast<std::size_t>(copie.length()));
}

void AppliquerCasseSaisie(QLineEdit& ALigne, TEditCharCase ACasse) {
    // Null when there is no validator or one of another type; such a validator is replaced but not
    // deleted here.
    const auto* ancien = dynamic_cast<const TValidateurCasse*>(ALigne.validator());
    if (ancien && ancien->Casse() == ACasse) return;
    ALigne.setValidator(ACasse == ecNormal ? nullptr : new TValidateurCasse(ACasse, &ALigne));
    // setValidator does not take ownership. The former validator is deleted once the edit no
    // longer refers to it, instead of staying among its children until the edit goes.
    delete ancien;
}

// The native edit of a TEdit: the frame painted from the control's image
// over Qt's picture, presses in the frame kept from the native edit.
class THoteEdition : public THoteControle<QLineEdit> {
public:
    THoteEdition(TEdit* AEdition, QWidget* AParent) : THoteControle(AEdition, AParent) {}

protected:
    void paintEvent(QPaintEvent* E) override {
        // Qt's picture comes first, then the frame over it, then the control's own painting on
        // top.
        THoteControle::paintEvent(E);
        auto* edition = static_cast<TEdit*>(Controle());
        if (!edition) return;
        Application().Proteger([&] {
            const TRect& c = edition->Cadre();
            const QRect client(c.Left, c.Top, edition->ClientWidth(), edition->ClientHeight());
            if (c != TRect{}) {
                edition->PeindreSurface();
                // This painter must end with the block: Qt allows one active painter on a widget,
                // and the canvas below draws on the same one.
                QPainter peintre(this);
                // Taking the client rectangle out of the region leaves the frame strip, so the
                // text Qt has just drawn is not covered.
                edition->PresenterSurface(peintre, E->region() - client);
            }
            TCanvasQt canvas(this);
            // Moves the origin to the client corner, so PeindreSurNatif can draw from (0, 0)
            // whatever the frame's width.
            canvas.Peintre().translate(c.Left, c.Top);
            canvas.SetClipRect({0, 0, client.width(), client.height()});
            edition->PeindreSurNatif(canvas);
        });
    }
    void mousePressEvent(QMouseEvent* E) override {
        if (DansCadre(E)) {
            PourControle([&](TWinControl& c) { SourisEnfoncee(c, E); });
            return;
        }
        THoteControle::mousePressEvent(E);
    }
    void mouseReleaseEvent(QMouseEvent* E) override {
        if (DansCadre(E)) {
            PourControle([&](TWinControl& c) { SourisRelachee(c, E); });
            return;
        }
        THoteControle::mouseReleaseEvent(E);
    }
    // Qt drops the selection when the focus goes (not for a window
    // deactivated): it is kept, and only its showing depends on the focus.
    void focusInEvent(QFocusEvent* E) override {
        THoteControle::focusInEvent(E);
        SelectionSelonFocus();
    }
    void focusOutEvent(QFocusEvent* E) override {
        // Read before the base handler runs, because that handler may clear the selection.
        const int debut = selectionStart(), longueur = selectionLength();
        const bool aGauche = hasSelectedText() && cursorPosition() == debut;
        THoteControle::focusOutEvent(E);
        if (longueur > 0 && !hasSelectedText() && Controle()) {
            // A negative length leaves the caret at the left end. For a selection from 2 to 5 with
            // the caret at 2, the call is setSelection(5, -3), so a later Shift+arrow extends from
            // the same side as before.
            if (aGauche)
                setSelection(debut + longueur, -longueur);
            else
                setSelection(debut, longueur);
        }
        SelectionSelonFocus();
    }
    void keyPressEvent(QKeyEvent* E) override {
        PourControle([&](TWinControl& c) {
            c.ToucheEnfoncee(E, [&](QKeyEvent* K) {
                // The native step, run if and when ToucheEnfoncee calls it, with the event K it
                // passes on. It goes to QLineEdit directly, past the host's base class.
                QLineEdit::keyPressEvent(K);
                auto* edition = static_cast<TEdit*>(Controle());
                // The key may have changed the text and so run handlers; the control is looked up
                // afresh in case one of them detached it.
                if (!edition) return;
                const WORD touche =
                    ToucheVirtuelle(K->key(), (K->modifiers() & Qt::KeypadModifier) != 0);
                edition->ApresToucheNative(
                    touche, EtatTouches(static_cast<int>(K->modifiers()),
                                        static_cast<int>(QGuiApplication::mouseButtons())));
            });
        });
    }
    // The second press of a quick double click comes from Qt as a double
    // click: the control hears it as a press (the mouse layer finds double
    // clicks itself), and the word under it is selected here rather than by
    // Qt's handling, which would also start a triple click of its own on
    // another clock than the control's.
    void mouseDoubleClickEvent(QMouseEvent* E) override {
        PourControle([&](TWinControl& c) { SourisEnfoncee(c, E); });
        // The press handler has run by now and may have detached the control. Only a left double
        // click in the text selects a word.
        if (!Controle() || DansCadre(E) || E->button() != Qt::LeftButton) return;
        SelectionnerMot(cursorPositionAt(E->position().toPoint()));
    }

private:
    void SelectionSelonFocus() {
        if (auto* edition = static_cast<TEdit*>(Controle())) edition->AppliquerSelectionCachee();
    }
    // The run of letters and digits (or else of other characters) at APosition.
    void SelectionnerMot(int APosition) {
        // In "foo, bar", position 1 selects "foo", and position 3 selects the comma and the space
        // after it.
        const QString t = text();
        if (t.isEmpty()) return;
        const int n = static_cast<int>(t.size());
        // A position at the end of the text has no character, so the last one is used: 8 in "foo,
        // bar" selects "bar".
        int p = std::clamp(APosition, 0, n - 1);
        if (APosition == n) p = n - 1;
        const auto mot = [](QChar C) { return C.isLetterOrNumber() || C == u'_'; };
        const bool genre = mot(t[p]);
        int debut = p, fin = p + 1;
        while (debut > 0 && mot(t[debut - 1]) == genre) --debut;
        while (fin < n && mot(t[fin]) == genre) ++fin;
        setSelection(debut, fin - debut);
    }
    bool DansCadre(const QMouseEvent* E) const {
        const TWinControl* c = Controle();
        if (!c) return false;
        const TRect& cadre = c->Cadre();
        const QPoint p = E->position().toPoint();
        // The frame is whatever lies outside the client rectangle, so a position beyond the
        // widget's edges counts as frame too.
        return !QRect(cadre.Left, cadre.Top, c->ClientWidth(), c->ClientHeight()).contains(p);
    }
    template <class F>
    void PourControle(F&& AAction) {
        if (TWinControl* c = Controle()) Application().Proteger([&] { AAction(*c); });
    }
};

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

QLineEdit* TEdit::Ligne() const {
    // Null until the window exists, which is why callers test the result. The cast is unchecked:
    // the widget has to be a QLineEdit, also in a derived class that creates its own.
    return static_cast<QLineEdit*>(Widget());
}

QWidget* TEdit::CreerWidget(QWidget* AParent) {
    auto* ligne = new THoteEdition(this, AParent);
    ligne->setFocusPolicy(Qt::StrongFocus);
    ligne->setFrame(false);
    // Set before the text, which QLineEdit cuts to the limit in force; 32767 stands in for no
    // limit.
    ligne->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
    ligne->setText(QString::fromStdU16String(Caption()));
    AppliquerCasseSaisie(*ligne, FCharCase);
    ligne->setReadOnly(FReadOnly);
    ligne->setPlaceholderText(QString::fromStdU16String(FTextHint));
    // Connected after the first setText, so filling the new edit from the caption does not write
    // the caption back. With ligne as context, the connection ends with the widget.
    QObject::connect(ligne, &QLineEdit::textChanged, ligne, [this, ligne](const QString& ATexte) {
        // A widget already detached from this control must no longer change its caption.
        if (ligne->Controle() != this) return;
        Application().Proteger([&] { SetCaption(ATexte.toStdU16String()); });
    });
    return ligne;
}

void TEdit::CreateWnd() {
    TWinControl::CreateWnd();
    // These settings act through Ligne(), which is null until the base class has created the
    // widget.
    SetAlignementTexte(FAlignementTexte);
    AppliquerMarges();
    AppliquerMasque();
    AppliquerSelectionCachee();
}

void TEdit::SetCharCase(TEditCharCase A) {
    if (A == FCharCase) return;
    FCharCase = A;
    if (QLineEdit* l = Ligne()) AppliquerCasseSaisie(*l, A);
    // Runs the present text through the new case. Going back to ecNormal keeps the letters as they
    // are, since the former case is not stored.
    SetText(Text());
}

void TEdit::SetHideSelection(bool A) {
    if (A == FHideSelection) return;
    FHideSelection = A;
    AppliquerSelectionCachee();
}

void TEdit::AppliquerSelectionCachee() {
    QLineEdit* l = Ligne();
    if (!l) return;
    // The native edit paints its selection whatever the focus: hidden, the
    // selection is painted in the edit's own colours.
    const bool cachee = FHideSelection && !l->hasFocus();
    // A default-constructed palette is the application's. The shown colours come from it, because
    // the edit's own highlight entries may still hold the hidden ones.
    const QPalette application;
    QPalette p = l->palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(groupe, QPalette::Highlight,
                   cachee ? p.color(groupe, QPalette::Base)
                          : application.color(groupe, QPalette::Highlight));
        p.setColor(groupe, QPalette::HighlightedText,
                   cachee ? p.color(groupe, QPalette::Text)
                          : application.color(groupe, QPalette::HighlightedText));
    }
    // Called on each focus change, so an unchanged palette is not set again.
    if (p != l->palette()) l->setPalette(p);
}

void TEdit::SetPasswordChar(Char A) {
    if (A == FPasswordChar) return;
    FPasswordChar = A;
    AppliquerMasque();
}

void TEdit::AppliquerMasque() {
    QLineEdit* l = Ligne();
    if (!l) return;
    // The style of the former character goes once the new one is in place.
    const auto anciens = l->findChildren<QProxyStyle*>(kNomStyleMasque, Qt::FindDirectChildrenOnly);
    if (FPasswordChar == 0) {
        l->setEchoMode(QLineEdit::Normal);
        l->setStyle(nullptr);  // the application's again
    } else {
        auto* style = new TStyleMasque(FPasswordChar);
        style->setObjectName(kNomStyleMasque);
        // setStyle does not take ownership, so the edit is made the parent and frees the style
        // when it is destroyed.
        style->setParent(l);
        l->setStyle(style);
        l->setEchoMode(QLineEdit::Password);
    }
    // Deleted last, when the edit has already moved to another style.
    qDeleteAll(anciens);
    l->update();
}

void TEdit::BoundsChanged() {
    TWinControl::BoundsChanged();
    // The margins are read from Cadre(), so the base class has to handle the new bounds first.
    AppliquerMarges();
}

void TEdit::RecalculerCadre() {
    TWinControl::RecalculerCadre();
    AppliquerMarges();
}

void TEdit::AppliquerMarges() {
    QLineEdit* l = Ligne();
    if (!l) return;
    const TRect& c = Cadre();
    // Cadre() holds the widths of the four sides, not corner positions, so its Right and Bottom
    // serve directly as margins.
    const QMargins marges(c.Left, c.Top, c.Right, c.Bottom);
    if (l->textMargins() != marges) l->setTextMargins(marges);
}

String TEdit::Text() const {
    return Caption();
}

void TEdit::SetText(String ATexte) {
    // Mapped here too, as the validator exists only with the native edit. Upper case can lengthen
    // the text: "straße" with a limit of 6 becomes "STRASSE" and is cut to "STRASS".
    if (FCharCase != ecNormal) ATexte = Couper(TexteSelonCasse(ATexte, FCharCase), FMaxLength);
    if (QLineEdit* l = Ligne()) {
        l->setText(QString::fromStdU16String(ATexte));  // comes back through textChanged
        return;
    }
    SetCaption(std::move(ATexte));
}

void TEdit::SetMaxLength(int ALongueur) {
    FMaxLength = ALongueur;
    // A lower limit makes QLineEdit truncate its text, and the shorter text reaches the caption
    // through textChanged.
    if (QLineEdit* l = Ligne()) l->setMaxLength(ALongueur > 0 ? ALongueur : 32767);
}

void TEdit::SetReadOnly(bool A) {
    FReadOnly = A;
    if (QLineEdit* l = Ligne()) l->setReadOnly(A);
}

void TEdit::SetBorderStyle(TFormBorderStyle A) {
    // Every style but bsNone is folded into bsSingle before the comparison, so asking for another
    // form style on a bordered edit changes nothing.
    const TFormBorderStyle style = A == bsNone ? bsNone : bsSingle;
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    RecalculerCadre();
}

void TEdit::SetTextHint(String A) {
    FTextHint = std::move(A);
    if (QLineEdit* l = Ligne()) l->setPlaceholderText(QString::fromStdU16String(FTextHint));
}

void TEdit::SetAlignementTexte(int A) {
    // Stored even without a window; CreateWnd passes it back through this setter. Values other
    // than 1 and 2 align left.
    FAlignementTexte = A;
    QLineEdit* l = Ligne();
    if (!l) return;
    const Qt::Alignment horizontal = A == 1   ? Qt::AlignRight
                                     : A == 2 ? Qt::AlignHCenter
                                              : Qt::AlignLeft;
    l->setAlignment(horizontal | Qt::AlignVCenter);
}

int TEdit::SelStart() const {
    const QLineEdit* l = Ligne();
    if (!l) return 0;
    // With a selection the caret may be at either end, so the start comes from the selection
    // itself.
    return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
}

int TEdit::SelLength() const {
    const QLineEdit* l = Ligne();
    return l ? l->selectionLength() : 0;
}

void TEdit::SetSel(int AStart, int ALength) {
    // Without a native edit the request is dropped, not kept for later.
    if (QLineEdit* l = Ligne()) l->setSelection(AStart, ALength);
}

void TEdit::SelectAll() {
    if (QLineEdit* l = Ligne()) l->selectAll();
}

void TEdit::Dispatch(TMessage& AMessage) {
    // A case that returns ends the message here; one that breaks goes on to OnChange, the base
    // class and the focus notice below.
    switch (AMessage.Msg) {
        case WM_NCCALCSIZE:
            if (FBorderStyle == bsSingle) {
                // LParam must point to the window rectangle, which is shrunk in place. The max
                // calls keep it from turning inside out: a width of 3 gives left 2 and right 2, an
                // empty client area.
                auto* r = reinterpret_cast<TRect*>(AMessage.LParam);
                *r = {r->Left + 2, r->Top + 2, std::max(r->Left + 2, r->Right - 2),
                      std::max(r->Top + 2, r->Bottom - 2)};
            }
            AMessage.Result = 0;
            return;
        case WM_NCPAINT: {
            TCanvas& canvas = SurfaceFenetre().Canvas();
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = Color();
            // Fills the whole image, though paintEvent shows only the part outside the client
            // area.
            canvas.FillRect({0, 0, Width(), Height()});
            if (FBorderStyle == bsSingle) {
                canvas.Brush.Color = CouleurBordure();
                canvas.FrameRect({0, 0, Width(), Height()});
            }
            return;
        }
        case WM_SETCURSOR:
            // The arrow over the frame (a side zone), the I-beam over the text.
            if (LoWord(AMessage.LParam) != HTCLIENT && Widget()) {
                Widget()->setCursor(Qt::ArrowCursor);
                AMessage.Result = 1;
                return;
            }
            break;
        case EM_SETSEL: {
            const int debut = static_cast<int>(AMessage.WParam);
            // Going through the signed type keeps -1 negative, which the test below reads as the
            // end of the text.
            const int fin = static_cast<int>(static_cast<std::intptr_t>(AMessage.LParam));
            const int longueur = static_cast<int>(Text().size());
            const int a = std::clamp(debut, 0, longueur);
            const int b = fin < 0 ? longueur : std::clamp(fin, a, longueur);
            // In a 5-unit text, start 1 and end -1 give SetSel(1, 4). An end before the start is
            // raised to it, as with 4 and 2, and the length is then 0.
            SetSel(a, b - a);
            return;
        }
        default:
            break;
    }
    // OnChange runs before the base class handles the message.
    if (AMessage.Msg == CM_TEXTCHANGED) Declencher(OnChange, this);
    TWinControl::Dispatch(AMessage);
    // A new colour or font gives the native edit a new palette.
    if (AMessage.Msg == CM_COLORCHANGED || AMessage.Msg == CM_FONTCHANGED)
        AppliquerSelectionCachee();
    if (AMessage.Msg == WM_KILLFOCUS) {
        // The parent hears that the edit was left (a form validating a field
        // on exit); not while either of them is going away.
        TWinControl* parent = Parent();
        // Tested after the base dispatch, on the state it leaves. The identifier sent is 0, so the
        // parent tells which edit was left by the handle in LParam.
        if (parent && HandleAllocated() && !EtatContient(csDestroying) &&
            !parent->EtatContient(csDestroying))
            parent->Perform(WM_COMMAND, MakeWParam(0, EN_KILLFOCUS), static_cast<LPARAM>(Handle()));
    }
}

}  // namespace vx
