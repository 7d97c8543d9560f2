#pragma once
// The showcase of the journal viewer (--vitrine-journal): a journal of
// the showcase's own (a live journal and two archives) in two viewers, one
// with every category (the category column shown), one with "HIST" only
// (the column hidden), and a third over a journal that holds nothing (its
// message). The focus is on the first viewer's list.

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameJournalDesEvenements;

class TVitrineJournal : public TForm {
public:
    static constexpr int kLargeur = 1100;
    static constexpr int kHauteur = 820;

    explicit TVitrineJournal(TComponent* AOwner);

    void MontrerFocus();

private:
    TFrameJournalDesEvenements* FPremier = nullptr;
};

}  // namespace vx
