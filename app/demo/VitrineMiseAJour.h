#pragma once
// The console's update prompts in the dialogs' showcase
// (--vitrine-mise-a-jour): the service's stop request with its countdown,
// the questions of a proposal, the "already the latest" message and the
// box of a proxy's page in place of the update.

namespace vx {

class TVitrineDialogues;

void AjouterFenetresMiseAJour(TVitrineDialogues& AVitrine);

}  // namespace vx
