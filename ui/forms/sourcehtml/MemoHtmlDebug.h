#pragma once
// TVXHTMLMemoDebug: a plain-text memo for editing HTML source by hand. It
// re-indents the text one tag per line, colours tags, attribute names and
// quoted values (an unknown tag name bold red with a wavy underline),
// completes tag, attribute and value names from the HTML engine's
// vocabulary in a floating box, and eases indentation (Home to the first
// non-space, Backspace by indentation steps, Return keeping the indent).
//
// Positions: X is the caret's 0-based column, Y its line; a line start's
// character index counts one character per line break. Colouring begins
// with the first full colouring (FormatSource(true)); from then on typing
// re-colours the caret line 200 ms after the last character.
//
//   auto* memo = new TVXHTMLMemoDebug(fiche);
//   memo->SetParent(fiche);
//   memo->SetText(u"<div><p>x</p></div>");
//   memo->FormatSource(true);
//
// UI thread only.

#include <vector>

#include "foundation/core/Types.h"
#include "ui/controls/saisies/ListeSuggestions.h"
#include "ui/window/controles/Memo.h"

class QPlainTextEdit;
class QTimer;

namespace vx {

class TVXHTMLMemoDebug;

// The completion box: Return or a double click puts the chosen word in
// the memo.
class TSuggestListBoxHTMLMemoDebug : public TSuggestListBox {
public:
    TSuggestListBoxHTMLMemoDebug(TComponent* AOwner, TVXHTMLMemoDebug* AMemo);
    void ValiderSuggestion() override;

private:
    TVXHTMLMemoDebug* FMemoDebug;
};

// The completion vocabulary, in the order the box lists it (duplicates
// kept: a word of two tables appears twice).
const std::vector<String>& VocabulaireMemoHtml();

class TVXHTMLMemoDebug : public TMemo {
public:
    explicit TVXHTMLMemoDebug(TComponent* AOwner);
    ~TVXHTMLMemoDebug() override;

    // Re-indents, and colours when AColor; the caret stays where it was.
    void FormatSource(bool AColor);
    // Puts AText in place of the word at the caret (found by the last
    // completion), closing the tag when a tag name is typed at the end of
    // its tag.
    void AcceptSuggestion(StringView AText);

    TSuggestListBoxHTMLMemoDebug* SuggestBox() const { return FSuggestBox; }
    bool Coloring() const { return FColoring; }

    // The caret, as a column and a line; SetCaret takes a character index.
    int CaretX() const;
    int CaretY() const;
    void SetCaret(int AIndex);
    // The character index of the caret line's start.
    int LineOffset() const;
    String GetCaretLine() const;

    // What the keys run, for a caller driving the memo.
    String GetWordAtCaret();
    void UpdateSuggestions();
    bool SmartHome();
    bool SmartBackspace();
    void AutoIndent();
    // Colours the caret line (what the pause after typing runs).
    void ColorCaretLine();

protected:
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    void Dispatch(TMessage& AMessage) override;

private:
    struct TypeMatch {
        int Start;
        int Stop;
    };

    QPlainTextEdit* Edition() const;
    String Ligne(int AY) const;
    int LineOffsetDe(int AY) const;
    void RemplacerLigne(int AY, StringView ATexte);
    void FillSuggestions();
    void SetRangeColor(int A, int B, unsigned ARgb, bool ABold);
    void MarkUnknownTag(int A, int B);
    bool ColorPairs(StringView ALine, int AOffset, Char AOpen, Char AClose, unsigned ARgb,
                    const std::vector<TypeMatch>* ARanges);
    void ColorLine(int AOffset, StringView ALine);
    void SetDefaultFormat();
    void ColorAll();
    void Reindent();
    void StartColorTimer();
    void StopColorTimer();
    bool BoiteVisible() const;

    bool FColoring = false;
    QTimer* FColorTimer = nullptr;
    std::vector<String> FSuggestions;
    TSuggestListBoxHTMLMemoDebug* FSuggestBox = nullptr;
    int FWordStart = 0;
    int FWordEnd = -1;
};

// Re-indents an HTML text one tag per line, two spaces per level; lines
// joined by CR LF.
String ReindenterHtml(StringView ATexte);
// The text as a string-literal expression for program sources: each line
// quoted, the lines after the first joined with "+", a final ";".
String TexteEnCode(StringView ATexte);

}  // namespace vx
