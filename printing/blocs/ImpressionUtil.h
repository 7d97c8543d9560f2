#pragma once
// The failures of printing, and the one place that turns them into what
// the user is told.

#include <exception>

#include "foundation/core/Exception.h"
#include "ui/window/Police.h"

namespace vx {

// Printing given up without a word.
class EAbortImpression : public EAbort {
public:
    using EAbort::EAbort;
};

class EExceptionImpression : public Exception {
public:
    using Exception::Exception;
};

// The user stopped the printing.
class EExceptionImpressionInterruption : public EExceptionImpression {
public:
    using EExceptionImpression::EExceptionImpression;
};

// A failure the user is told about.
class EExceptionImpressionAnnoncee : public EExceptionImpression {
public:
    using EExceptionImpression::EExceptionImpression;
};

// An element does not fit on the page.
class EExceptionImpressionImpossibleEspace : public EExceptionImpressionAnnoncee {
public:
    using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};

// Nothing to print.
class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
public:
    using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
    // "Aucune donnée à imprimer !"
    EExceptionImpressionAucuneDonnee();
};

// A failure the user has already been told about.
class EExceptionImpressionErreur : public EExceptionImpressionAnnoncee {
public:
    using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};

class TExceptionImpression {
public:
    TExceptionImpression() = delete;
    // True when E was a printing failure now dealt with (told, or silent
    // when the user stopped or was told already); False when the caller
    // must deal with it.
    static bool Traiter(const std::exception& E);
};

// Puts a font back as it was when this goes out of use: create it before
// changing a canvas's font.
class TFontSauvegarde {
public:
    explicit TFontSauvegarde(TFont& AFont);
    ~TFontSauvegarde();
    TFontSauvegarde(const TFontSauvegarde&) = delete;
    TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;

private:
    TFont FFontSauvegarde;
    TFont* FFontReference;
};

}  // namespace vx
