#include "ui/forms/sourcehtml/MemoHtmlDebug.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/Touches.h"

namespace vx {

namespace {

// The document's characters A to B (A counted from 1, as the colouring
// counts them), clamped to the text, as a selection.
QTextCursor CurseurPlage(QPlainTextEdit& AEdition, int A, int B) {
    QTextCursor c(AEdition.document());
    const int fin = AEdition.document()->characterCount() - 1;
    c.setPosition(std::clamp(std::max(0, A - 1), 0, fin));
    c.setPosition(std::clamp(B, 0, fin), QTextCursor::KeepAnchor);
    return c;
}

// The pause after the last typed character before its line is coloured.
constexpr int kDelaiCouleurMs = 200;

QString Q(StringView A) {
    return QString(reinterpret_cast<const QChar*>(A.data()), static_cast<qsizetype>(A.size()));
}
String S(const QString& A) {
    return A.toStdU16String();
}

bool EstDelimiteur(Char C) {
    static constexpr StringView kDelimiteurs = u"\n\r \"#(),/:;<>[]{}";
    return kDelimiteurs.find(C) != StringView::npos;
}

int EspacesEnTete(StringView L) {
    int n = 0;
    while (n < static_cast<int>(L.size()) && L[static_cast<std::size_t>(n)] == u' ') ++n;
    return n;
}

// 1-based position of AChar in ALine from AFrom (1-based), 0 when absent.
int PositionDe(StringView ALine, Char AChar, int AFrom) {
    if (AFrom < 1) AFrom = 1;
    if (AFrom > static_cast<int>(ALine.size())) return 0;
    const auto p = ALine.find(AChar, static_cast<std::size_t>(AFrom - 1));
    return p == StringView::npos ? 0 : static_cast<int>(p) + 1;
}

String Remplacer(StringView ATexte, StringView ADe, StringView APar) {
    String r;
    std::size_t i = 0;
    while (true) {
        const auto p = ATexte.find(ADe, i);
        if (p == StringView::npos) break;
        r.append(ATexte.substr(i, p - i));
        r.append(APar);
        i = p + ADe.size();
    }
    r.append(ATexte.substr(i));
    return r;
}

// Trimmed of spaces, with runs of spaces inside collapsed to one.
String Compacter(StringView L) {
    String r;
    bool espace = false;
    for (Char c : L) {
        if (c == u' ') {
            espace = true;
            continue;
        }
        if (espace && !r.empty()) r += u' ';
        espace = false;
        r += c;
    }
    return r;
}

template <std::size_t N>
void Ajouter(std::vector<String>& AVers, const TableNoms<N>& ATable) {
    for (StringView mot : ATable) AVers.emplace_back(mot);
}

}  // namespace

const std::vector<String>& VocabulaireMemoHtml() {
    static const std::vector<String> vocabulaire = [] {
        std::vector<String> v;
        Ajouter(v, NomsBlocsHtml);
        Ajouter(v, NomsInLinesHtml);
        Ajouter(v, NomsProprietesCss);
        Ajouter(v, NomsAttributsHtml);
        Ajouter(v, PrefixesDonneesImage);
        Ajouter(v, MotsTextDecoration);
        Ajouter(v, MotsFontStyle);
        Ajouter(v, MotsFontSize);
        Ajouter(v, MotsFontWeight);
        Ajouter(v, MotsOlType);
        Ajouter(v, MotsUlType);
        Ajouter(v, MotsInputType);
        Ajouter(v, MotsTextAlign);
        Ajouter(v, MotsVerticalAlign);
        Ajouter(v, MotsOverflow);
        Ajouter(v, MotsTextOverflow);
        Ajouter(v, MotsWhiteSpace);
        return v;
    }();
    return vocabulaire;
}

String ReindenterHtml(StringView ATexte) {
    String t;
    for (Char c : ATexte)
        if (c != u'\t') t += c;
    t = Remplacer(t, u">", u">\r\n");
    t = Remplacer(t, u"</", u"\r\n</");
    // The "<" of a "</" gets a second line break: the empty line it
    // leaves goes with the other empty lines.
    const String u = Remplacer(t, u"<", u"\r\n<");
    std::vector<String> lignes;
    std::size_t debut = 0;
    while (debut <= u.size()) {
        auto fin = u.find(u'\n', debut);
        if (fin == String::npos) fin = u.size();
        String l = u.substr(debut, fin - debut);
        if (!l.empty() && l.back() == u'\r') l.pop_back();
        l = Compacter(l);
        if (!l.empty()) lignes.push_back(std::move(l));
        debut = fin + 1;
    }
    int niveau = 0;
    String r;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const String& l = lignes[i];
        int retrait = 2 * niveau;
        if (l.size() > 1 && l[0] == u'<') {
            if (l[1] == u'/') {
                retrait = std::max(0, 2 * niveau - 2);
                --niveau;
            } else if (l[l.size() - 2] != u'/') {
                ++niveau;
            }
        }
        if (i > 0) r += u"\r\n";
        r.append(static_cast<std::size_t>(std::max(0, retrait)), u' ');
        r += l;
    }
    return r;
}

String TexteEnCode(StringView ATexte) {
    auto rogner = [](String A) {
        const auto d = A.find_first_not_of(u" \t");
        if (d == String::npos) return String();
        const auto f = A.find_last_not_of(u" \t");
        return A.substr(d, f - d + 1);
    };
    String r;
    if (!ATexte.empty()) {
        std::size_t debut = 0;
        bool premiere = true;
        while (debut <= ATexte.size()) {
            auto fin = ATexte.find(u'\n', debut);
            if (fin == StringView::npos) fin = ATexte.size();
            String l(ATexte.substr(debut, fin - debut));
            if (!l.empty() && l.back() == u'\r') l.pop_back();
            if (premiere)
                r = u"  " + rogner(Format(u"'%s'", {l}));
            else
                r += u"\r\n" + rogner(Format(u"+ '%s'", {l}));
            premiere = false;
            debut = fin + 1;
        }
    }
    r += u";";
    return r;
}

TSuggestListBoxHTMLMemoDebug::TSuggestListBoxHTMLMemoDebug(TComponent* AOwner,
                                                           TVXHTMLMemoDebug* AMemo)
    : TSuggestListBox(AOwner), FMemoDebug(AMemo) {}

void TSuggestListBoxHTMLMemoDebug::ValiderSuggestion() {
    if (ItemIndex() < 0) {
        SetVisible(false);
        return;
    }
    FMemoDebug->AcceptSuggestion(Item(ItemIndex()));
}

TVXHTMLMemoDebug::TVXHTMLMemoDebug(TComponent* AOwner) : TMemo(AOwner) {
    Font().SetName(u"Courier New");
    Font().SetSize(9);
    SetWantTabs(false);
    SetScrollBars(ssBoth);
    SetWordWrap(false);
    FSuggestBox = new TSuggestListBoxHTMLMemoDebug(this, this);
}

TVXHTMLMemoDebug::~TVXHTMLMemoDebug() {
    StopColorTimer();
}

QPlainTextEdit* TVXHTMLMemoDebug::Edition() const {
    return static_cast<QPlainTextEdit*>(Widget());
}

String TVXHTMLMemoDebug::Ligne(int AY) const {
    const QPlainTextEdit* e = Edition();
    if (!e) return {};
    const QTextBlock b = e->document()->findBlockByNumber(AY);
    return b.isValid() ? S(b.text()) : String();
}

int TVXHTMLMemoDebug::LineOffsetDe(int AY) const {
    const QPlainTextEdit* e = Edition();
    if (!e) return 0;
    const QTextBlock b = e->document()->findBlockByNumber(AY);
    return b.isValid() ? b.position() : 0;
}

int TVXHTMLMemoDebug::CaretX() const {
    const QPlainTextEdit* e = Edition();
    return e ? e->textCursor().positionInBlock() : 0;
}

int TVXHTMLMemoDebug::CaretY() const {
    const QPlainTextEdit* e = Edition();
    return e ? e->textCursor().blockNumber() : 0;
}

void TVXHTMLMemoDebug::SetCaret(int AIndex) {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    QTextCursor c = e->textCursor();
    c.setPosition(std::clamp(AIndex, 0, e->document()->characterCount() - 1));
    e->setTextCursor(c);
}

int TVXHTMLMemoDebug::LineOffset() const {
    return LineOffsetDe(CaretY());
}

String TVXHTMLMemoDebug::GetCaretLine() const {
    return Ligne(CaretY());
}

void TVXHTMLMemoDebug::RemplacerLigne(int AY, StringView ATexte) {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    const QTextBlock b = e->document()->findBlockByNumber(AY);
    if (!b.isValid()) return;
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(Q(ATexte));
}

void TVXHTMLMemoDebug::FillSuggestions() {
    if (FSuggestions.empty()) FSuggestions = VocabulaireMemoHtml();
}

bool TVXHTMLMemoDebug::BoiteVisible() const {
    return FSuggestBox->Visible();
}

String TVXHTMLMemoDebug::GetWordAtCaret() {
    const String l = GetCaretLine();
    const int x = CaretX();
    const int n = static_cast<int>(l.size());
    if (l.empty() || n < x) {
        FSuggestBox->Masquer();
        return {};
    }
    FWordStart = 0;
    FWordEnd = n;
    for (int i = x; i >= 1; --i)
        if (EstDelimiteur(l[static_cast<std::size_t>(i - 1)])) {
            FWordStart = i + 1;
            break;
        }
    for (int j = std::max(1, x); j <= n; ++j)
        if (EstDelimiteur(l[static_cast<std::size_t>(j - 1)])) {
            FWordEnd = j - 1;
            break;
        }
    // A word starting the line has no delimiter before it: it starts at 1.
    const int debut = std::max(1, FWordStart);
    if (FWordStart >= 0 && FWordEnd >= debut)
        return l.substr(static_cast<std::size_t>(debut - 1),
                        static_cast<std::size_t>(FWordEnd - debut + 1));
    return {};
}

void TVXHTMLMemoDebug::UpdateSuggestions() {
    const String w = GetWordAtCaret();
    if (w.empty()) {
        FSuggestBox->Masquer();
        return;
    }
    const String l = GetCaretLine();
    if (l.empty()) return;
    bool dansBalise = false;
    for (int i = std::min(CaretX(), static_cast<int>(l.size())); i >= 1; --i) {
        const Char c = l[static_cast<std::size_t>(i - 1)];
        if (c == u'>') break;
        if (c == u'<') {
            dansBalise = true;
            break;
        }
    }
    if (!dansBalise) return;
    FillSuggestions();
    std::vector<TTexteObjet> items;
    for (const String& mot : FSuggestions)
        if (mot.size() >= w.size() && mot.compare(0, w.size(), w) == 0)
            items.push_back(TTexteObjet{mot, nullptr});
    FSuggestBox->SetItems(std::move(items));
    if (FSuggestBox->Count() == 0) {
        FSuggestBox->Masquer();
        FSuggestBox->SetVisible(false);
        return;
    }
    QPlainTextEdit* e = Edition();
    const QFontMetrics m(e ? e->font() : QFont());
    const int cx = std::max(1, m.horizontalAdvance(QLatin1Char('0')));
    const int cy = std::max(1, m.height());
    QPoint p;
    if (e) {
        QTextCursor c(e->document());
        c.setPosition(LineOffset() + CaretX());
        p = e->cursorRect(c).topLeft();
    }
    const int hauteur = 6 * cy;
    p.setY(p.y() + cy + hauteur > Height() ? p.y() - cy : p.y() + cy);
    if (e) p = e->viewport()->mapToGlobal(p);
    FSuggestBox->SetBounds(p.x(), p.y(), 30 * cx, hauteur);
    FSuggestBox->SetItemIndex(0);
    FSuggestBox->SetVisible(true);
    FSuggestBox->HandleNeeded();
    FSuggestBox->AfficherSansActiver();
}

void TVXHTMLMemoDebug::AcceptSuggestion(StringView AText) {
    FSuggestBox->Masquer();
    FSuggestBox->SetVisible(false);
    if (CanFocus()) SetFocus();
    const int debut = std::max(1, FWordStart);
    if (!(FWordStart >= 0 && FWordEnd >= debut - 1)) return;
    const String l = GetCaretLine();
    const int n = static_cast<int>(l.size());
    const int s = debut - 1;
    const int e = std::min(FWordEnd, n);
    FWordStart = s;
    auto fermant = [](Char c) { return StringView(u" \"/:;>").find(c) != StringView::npos; };
    bool fermer = std::none_of(l.begin() + e, l.end(), fermant);
    if (fermer) {
        fermer = false;
        for (int i = s; i >= 1; --i) {
            const Char c = l[static_cast<std::size_t>(i - 1)];
            if (fermant(c)) break;
            if (c == u'<') {
                fermer = true;
                break;
            }
        }
    }
    String nouvelle = l.substr(0, static_cast<std::size_t>(s)) + String(AText);
    if (fermer) nouvelle += Format(u"></%s>", {String(AText)});
    nouvelle += l.substr(static_cast<std::size_t>(e));
    const int y = CaretY();
    RemplacerLigne(y, nouvelle);
    SetCaret(LineOffsetDe(y) + s + static_cast<int>(AText.size()));
}

bool TVXHTMLMemoDebug::SmartHome() {
    const String l = GetCaretLine();
    const int x = CaretX();
    const int c = EspacesEnTete(l);
    if (x >= 1 && c >= 1 && x != c) {
        SetCaret(LineOffset() + c);
        return true;
    }
    return false;
}

bool TVXHTMLMemoDebug::SmartBackspace() {
    const int x = CaretX();
    const int y = CaretY();
    if (x <= 0) return false;
    const String l = GetCaretLine();
    int n = 0;
    while (n < x && l[static_cast<std::size_t>(x - 1 - n)] == u' ') ++n;
    const bool seulement = n == x;
    if (n < 2) return false;
    const int offset = LineOffset();
    if (seulement) {
        if (y > 0) {
            const int p = EspacesEnTete(Ligne(y - 1));
            if (p < n) n -= p;
        }
        RemplacerLigne(y, l.substr(0, static_cast<std::size_t>(x - n)) +
                              l.substr(static_cast<std::size_t>(x)));
        SetCaret(offset + x - n);
    } else {
        RemplacerLigne(y, l.substr(0, static_cast<std::size_t>(x - n)) +
                              l.substr(static_cast<std::size_t>(x - 1)));
        SetCaret(offset + x - n + 1);
    }
    return true;
}

void TVXHTMLMemoDebug::AutoIndent() {
    const int y = CaretY();
    if (CaretX() != 0 || y <= 0) return;
    const int c = EspacesEnTete(Ligne(y - 1));
    if (c <= 0) return;
    RemplacerLigne(y, String(static_cast<std::size_t>(c), u' ') + GetCaretLine());
    SetCaret(LineOffsetDe(y) + c);
}

void TVXHTMLMemoDebug::SetRangeColor(int A, int B, unsigned ARgb, bool ABold) {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    QTextCursor c = CurseurPlage(*e, A, B);
    QTextCharFormat f;
    f.setFontWeight(ABold ? QFont::Bold : QFont::Normal);
    f.setForeground(QColor::fromRgb(ARgb));
    f.setUnderlineStyle(QTextCharFormat::NoUnderline);
    if (c.hasSelection())
        c.mergeCharFormat(f);
    else if (B >= A - 1) {
        // An empty range sets what typing there continues with.
        QTextCursor t = e->textCursor();
        if (t.position() == c.position()) {
            t.mergeCharFormat(f);
            e->setTextCursor(t);
        }
    }
}

void TVXHTMLMemoDebug::MarkUnknownTag(int A, int B) {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    QTextCursor c = CurseurPlage(*e, A, B);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0xFF, 0, 0));
    f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    f.setUnderlineColor(QColor(0xFF, 0, 0));
    c.mergeCharFormat(f);
}

void TVXHTMLMemoDebug::SetDefaultFormat() {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    QTextCursor c(e->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Courier New")});
    f.setForeground(QColor(0, 0, 0));
    f.setFontWeight(QFont::Normal);
    f.setUnderlineStyle(QTextCharFormat::NoUnderline);
    c.mergeCharFormat(f);
}

bool TVXHTMLMemoDebug::ColorPairs(StringView ALine, int AOffset, Char AOpen, Char AClose,
                                  unsigned ARgb, const std::vector<TypeMatch>* ARanges) {
    bool colore = false;
    int i = EspacesEnTete(ALine) + 1;
    while (true) {
        const int c = PositionDe(ALine, AOpen, i);
        if (c == 0) break;
        i = PositionDe(ALine, AClose, c + 1);
        if (i == 0) break;
        bool dedans = ARanges == nullptr;
        if (ARanges)
            for (const TypeMatch& r : *ARanges)
                if (r.Start <= c && c <= r.Stop && r.Start <= i && i <= r.Stop) {
                    dedans = true;
                    break;
                }
        if (dedans) {
            SetRangeColor(AOffset + c, AOffset + i, ARgb, true);
            colore = true;
        }
        ++i;
    }
    return colore;
}

void TVXHTMLMemoDebug::ColorLine(int AOffset, StringView ALine) {
    const int n = static_cast<int>(ALine.size());
    // The offsets are 0-based character indexes; ranges take 1-based
    // positions, hence the one added.
    const int o = AOffset;
    SetRangeColor(o + 1, o + n, 0x000000, false);
    constexpr unsigned kBleu = 0x0000FF, kRouge = 0xFF0000, kViolet = 0x800080;
    if (!ColorPairs(ALine, o, u'<', u'>', kBleu, nullptr)) return;
    std::vector<TypeMatch> plages;
    for (int i = 1; i <= n; ++i) {
        const Char c = ALine[static_cast<std::size_t>(i - 1)];
        if (c == u'<') {
            if (!plages.empty() && plages.back().Stop == n) plages.back().Stop = i - 1;
            plages.push_back({i, n});
        } else if (c == u'>' && !plages.empty()) {
            plages.back().Stop = i;
        }
    }
    const bool attributs = ColorPairs(ALine, o, u' ', u'=', kRouge, &plages);
    const bool valeurs = ColorPairs(ALine, o, u'"', u'"', kViolet, &plages);
    if (attributs && valeurs) ColorPairs(ALine, o, u'<', u' ', kBleu, &plages);
    FillSuggestions();
    for (const TypeMatch& r : plages) {
        int j = r.Start + 1;
        while (j <= n &&
               StringView(u" />").find(ALine[static_cast<std::size_t>(j - 1)]) == StringView::npos)
            ++j;
        if (j > n) continue;
        const String nom(ALine.substr(static_cast<std::size_t>(r.Start),
                                      static_cast<std::size_t>(j - r.Start - 1)));
        // An empty name is a closing tag's: never marked.
        if (nom.empty()) continue;
        // HTML names are read without regard to case: only the completion
        // asks for the vocabulary's own case.
        if (std::none_of(FSuggestions.begin(), FSuggestions.end(),
                         [&nom](const String& AMot) { return SameText(AMot, nom); }))
            MarkUnknownTag(o + r.Start + 1, o + j - 1);
    }
}

void TVXHTMLMemoDebug::ColorAll() {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    FillSuggestions();
    SetDefaultFormat();
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
        ColorLine(b.position(), S(b.text()));
    FColoring = true;
}

void TVXHTMLMemoDebug::ColorCaretLine() {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    const int y = CaretY();
    const int x = CaretX();
    const QTextBlock b = e->document()->findBlockByNumber(y);
    if (!b.isValid()) return;
    const String l = S(b.text());
    ColorLine(b.position(), l);
    if (x == static_cast<int>(l.size()))
        SetRangeColor(b.position() + x + 1, b.position() + x, 0x000000, false);
    SetCaret(b.position() + x);
}

void TVXHTMLMemoDebug::Reindent() {
    Font().SetName(u"Courier New");
    Font().SetSize(9);
    SetText(ReindenterHtml(Text()));
}

void TVXHTMLMemoDebug::FormatSource(bool AColor) {
    const int x = CaretX();
    const int y = CaretY();
    Reindent();
    if (AColor) ColorAll();
    QPlainTextEdit* e = Edition();
    if (!e) return;
    const QTextBlock b = e->document()->findBlockByNumber(y);
    if (b.isValid()) SetCaret(b.position() + std::min(x, b.length() - 1));
}

void TVXHTMLMemoDebug::StartColorTimer() {
    if (FColorTimer) return;
    FColorTimer = new QTimer();
    FColorTimer->setSingleShot(true);
    QObject::connect(FColorTimer, &QTimer::timeout, [this] {
        StopColorTimer();
        ColorCaretLine();
    });
    FColorTimer->start(kDelaiCouleurMs);
}

void TVXHTMLMemoDebug::StopColorTimer() {
    if (!FColorTimer) return;
    FColorTimer->stop();
    FColorTimer->deleteLater();
    FColorTimer = nullptr;
}

void TVXHTMLMemoDebug::KeyDown(WORD& AKey, TShiftState AShift) {
    if (BoiteVisible()) {
        switch (AKey) {
            case VK_RETURN:
                FSuggestBox->ValiderSuggestion();
                AKey = 0;
                return;
            case VK_ESCAPE:
            case VK_PRIOR:
            case VK_NEXT:
            case VK_END:
            case VK_HOME:
            case VK_LEFT:
            case VK_RIGHT:
                FSuggestBox->Masquer();
                FSuggestBox->SetVisible(false);
                AKey = 0;
                return;
            case VK_UP:
            case VK_DOWN: {
                const int i = FSuggestBox->ItemIndex() + (AKey == VK_UP ? -1 : 1);
                FSuggestBox->SetItemIndex(std::clamp(i, 0, FSuggestBox->Count() - 1));
                AKey = 0;
                return;
            }
            default:
                break;
        }
    } else if (AKey == VK_HOME && AShift == 0) {
        if (SmartHome()) {
            AKey = 0;
            return;
        }
    } else if (AKey == VK_BACK) {
        if (SmartBackspace()) {
            AKey = 0;
            return;
        }
    }
    TMemo::KeyDown(AKey, AShift);
}

void TVXHTMLMemoDebug::KeyPress(Char& AKey) {
    TMemo::KeyPress(AKey);
    if (AKey == 0 || ReadOnly()) return;
    QPlainTextEdit* e = Edition();
    if (!e) return;
    // The character goes in here, so that what follows it (indent,
    // completion) sees the line as typed.
    const Char touche = AKey;
    if (touche == u'\r') {
        AKey = 0;
        e->textCursor().insertBlock();
        AutoIndent();
    } else if (touche == u'\b' || touche == 27) {
        if (BoiteVisible()) UpdateSuggestions();
    } else if (touche >= 32) {
        AKey = 0;
        QTextCursor c = e->textCursor();
        c.insertText(QString(QChar(touche)));
        e->setTextCursor(c);
        // The punctuation from '!' to '(' starts no word to propose: it
        // only refreshes a box already open.
        const bool ponctuation = touche >= u'!' && touche <= u'(';
        if (!ponctuation || BoiteVisible()) UpdateSuggestions();
    }
    if (FColoring) {
        StopColorTimer();
        StartColorTimer();
    }
}

void TVXHTMLMemoDebug::Dispatch(TMessage& AMessage) {
    TMemo::Dispatch(AMessage);
    if (AMessage.Msg == WM_CANCELMODE || AMessage.Msg == WM_CAPTURECHANGED ||
        AMessage.Msg == CM_CANCELMODE) {
        if (BoiteVisible()) {
            FSuggestBox->Masquer();
            FSuggestBox->SetVisible(false);
        }
    }
}

}  // namespace vx
